/*
 * Lists the design or backup files of one device folder as rows sorted by name. Refresh does the
 * work: it searches the folder with the pattern of the current mode, has ReadRow check each file's
 * header, adds date, time and size, sorts the rows and restores the selection. SetMode and
 * SetDevice leave the rows alone, so the list shows the earlier mode or device until Refresh(true)
 * is called.
 */
#include "CVE_FileListIterator.h"

#include "CVE_XMLManager.h"
#include "GTK_FileListIterator.h"
#include "GUI/BusyScopeC.h"
#include "GUI/DateTime.h"
#include "IO/FileFindC.h"
#include "IO/FileServices.h"
#include "UTL/Report.h"

#include <algorithm>
#include <string>
#include <vector>

namespace CVE
{
namespace
{
constexpr size_t EXTENSION_LENGTH = 4;
} // namespace

FileListIteratorC::FileListIteratorC(unsigned long ulDevice) : m_ulDevice(ulDevice)
{
    // The folder comes first, because Refresh builds its search pattern from m_strFolder.
    BuildFolder();
    Refresh(true);
}

FileListIteratorC::~FileListIteratorC()
{
    DeleteAllRows();
}

StringC FileListIteratorC::DesignFolder(unsigned long ulDevice)
{
    return GTK::GtkFileListIteratorC::GetDeviceRoot(ulDevice) + StringC(L"Data\\XML\\");
}

void FileListIteratorC::BuildFolder()
{
    m_strFolder = DesignFolder(m_ulDevice);
    IO::CreateDirectory(m_strFolder);
}

void FileListIteratorC::SetDevice(unsigned long ulDevice)
{
    m_ulDevice = ulDevice;
    BuildFolder();
}

FileRowDataC* FileListIteratorC::ReadRow(const StringC& strFileName, long lKind) const
{
    StringC strApplication;
    // The length is tested first, so a bare ".xml" is turned away before its header is read, and
    // the name cut out below keeps at least one character: "A.xml" has five and gives "A".
    if (strFileName.Length() <= EXTENSION_LENGTH ||
        !XMLManagerC::Instance()->ReadFileHeader(m_strFolder + strFileName, strApplication))
    {
        return nullptr;
    }
    auto* poRow = new FileRowDataC;
    poRow->m_strName = strFileName.Mid(0, strFileName.Length() - EXTENSION_LENGTH);
    poRow->m_bForeign = strApplication != XMLManagerC::Instance()->GetApplicationName();
    poRow->m_lKind = lKind;
    return poRow;
}

void FileListIteratorC::Refresh(bool bReload)
{
    // A named object, so that it lasts until the method returns.
    const GUI::BusyScopeC oBusy(1);
    const StringC strCurrent = GetElementStr();
    if (bReload)
    {
        DeleteAllRows();
        // Any mode other than MODE_Backups lists the designs.
        const bool bBackups = m_lMode == MODE_Backups;
        const long lKind = bBackups ? FileRowDataC::FK_Backup : FileRowDataC::FK_Design;
        IO::FileFindC oFind;
        CPI::FileInfoC oEntry;
        const StringC strPattern = m_strFolder + StringC(bBackups ? L"*.xmb" : L"*.xml");
        std::vector<FileRowDataC*> vecRows;
        for (int nResult = oFind.FindFirst(strPattern, oEntry); nResult == 0; nResult = oFind.FindNext(oEntry))
        {
            FileRowDataC* poRow = ReadRow(oEntry.GetName(), lKind);
            if (poRow == nullptr)
            {
                continue;
            }
            poRow->m_strDate = GUI::DateText(oEntry.GetLastWriteTime(), 0);
            poRow->m_strTime = GUI::TimeText(oEntry.GetLastWriteTime(), 0);
            // Whole thousands plus one, so the size does not read zero: 2500 bytes give 2 + 1 = 3
            // KB, an empty file 1 KB.
            poRow->m_strSize = StringC(std::to_wstring(oEntry.GetSize() / 1000 + 1) + L" KB");
            vecRows.push_back(poRow);
        }
        // Sorted once rather than each row inserted in its place: a folder of a thousand designs
        // would compare its names half a million times. Stable, so the order is the insertion's.
        std::stable_sort(vecRows.begin(), vecRows.end(), [](const FileRowDataC* poLeft, const FileRowDataC* poRight) {
            return poLeft->m_strName.Compare(poRight->m_strName) < 0;
        });
        m_vecRowData.assign(vecRows.begin(), vecRows.end());
    }
    m_nIndex = 0;
    if (!strCurrent.IsEmpty())
    {
        // Nearest, so that a vanished file leaves the selection close by: with B gone from A, B, C
        // the row C becomes current.
        SearchName(strCurrent, true);
    }
}

bool FileListIteratorC::AddRowData(FileRowDataC* poRow)
{
    if (poRow == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    // Inserted by its key, so the name order made in Refresh also holds after single additions.
    InsertByKey(poRow, &FileRowDataC::m_strName);
    return true;
}

bool FileListIteratorC::SearchName(const StringC& strKey, bool bNearest)
{
    return SearchByKey(&FileRowDataC::m_strName, strKey, bNearest, false);
}

const StringC& FileListIteratorC::GetElementStr() const
{
    return GetCurrentKey(&FileRowDataC::m_strName);
}

bool FileListIteratorC::DeleteSelected()
{
    if (GetRowData() == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    DeleteCurrentRow();
    return true;
}

long FileListIteratorC::GetKind() const
{
    const FileRowDataC* poRow = GetRowData();
    // Without a current row the kind is FK_None, so callers can ask on an empty list.
    return poRow != nullptr ? poRow->m_lKind : static_cast<long>(FileRowDataC::FK_None);
}

bool FileListIteratorC::IsForeign() const
{
    const FileRowDataC* poRow = GetRowData();
    return poRow != nullptr && poRow->m_bForeign;
}
} // namespace CVE
