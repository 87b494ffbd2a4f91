#pragma once
#include "GUIEx_RowDataListIterator.h"
#include "Common/StringC.h"

namespace CPI
{
class FileInfoC;
}

namespace GUIEx
{
// A file of the picker's table: its name and the texts of its size, date and time.
class FileRowDataC : public RowDataC
{
public:
    explicit FileRowDataC(const CPI::FileInfoC& oInfo);
    ~FileRowDataC() override = default;

    StringC Filename;
    // Started kilobytes: bytes / 1000 + 1.
    StringC Size;
    StringC Date;
    StringC Time;
};
} // namespace GUIEx
