#pragma once
#include "Common/StringC.h"
#include "GTK_RowData.h"

namespace CVE
{
// A design file or a backup of one as the file list shows it; the name (without its
// extension) is the row's key.
class FileRowDataC : public GTK::RowDataC
{
public:
    enum FileKindE : long
    {
        FK_None = 1,
        FK_Design = 3,
        FK_Backup = 4
    };

    // Another program wrote the file: its header names another application.
    bool m_bForeign = false;
    StringC m_strSize;
    StringC m_strName;
    long m_lKind = FK_None;
    StringC m_strDate;
    StringC m_strTime;
};
} // namespace CVE
