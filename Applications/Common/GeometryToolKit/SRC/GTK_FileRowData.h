#pragma once
#include "GTK_RowData.h"

#include "Common/StringC.h"

namespace GTK
{
// A file of a folder as the file list shows it: size, name (with or without its
// extension), date and time, and the file's real name that copies, deletions and the
// picker's path use.
class GtkFileRowDataC : public RowDataC
{
public:
    ~GtkFileRowDataC() override;

    StringC m_strSize;
    StringC m_strName;
    StringC m_strDate;
    StringC m_strTime;
    StringC m_strFileName;
};
} // namespace GTK
