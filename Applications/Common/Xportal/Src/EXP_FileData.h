#pragma once
#include "Common/StringC.h"

namespace CPI
{
class FileInfoC;
}

namespace EXP
{
// One file of a folder as its table shows it: name with extension, size in whole
// kilobytes begun (bytes / 1000 + 1), date and time of its last change.
class FileDataC
{
public:
    FileDataC() = default;
    explicit FileDataC(const CPI::FileInfoC& oInfo);
    virtual ~FileDataC() = default;
    FileDataC(const FileDataC&) = default;
    FileDataC& operator=(const FileDataC&) = default;

    StringC strName;
    StringC strSize;
    StringC strDate;
    StringC strTime;
};
} // namespace EXP
