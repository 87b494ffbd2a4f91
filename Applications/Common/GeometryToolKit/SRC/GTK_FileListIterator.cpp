/*
 * Fills and maintains a sorted list of the files that match a name filter and an extension in one
 * folder of a device. The setters store a part of the search and, when asked, start a reread.
 * Refresh joins the parts into one pattern, turns each hit into a row and restores the former
 * current row by its shown name. Rows carry both the shown name, used for sorting and searching,
 * and the real file name, needed for work on the disk.
 */
#include "GTK_FileListIterator.h"

#include "ABL/AppSystemInfoC.h"
#include "GUI/BusyScopeC.h"
#include "GUI/DateTime.h"
#include "IO/FileFindC.h"
#include "IO/FileServices.h"
#include "UTL/Report.h"

#include <filesystem>

namespace GTK
{
namespace
{
constexpr size_t EXTENSION_LENGTH = 4; // a dot and three letters
}

GtkFileListIteratorC::GtkFileListIteratorC(unsigned long ulDevice, const StringC& strFolder,
                                           const StringC& strExtension, const StringC& strNameFilter,
                                           bool bShowExtensions)
    : m_bShowExtensions(bShowExtensions), m_ulDevice(ulDevice)
{
    // The setters run without rereading, so the folder is read once, at the end, with all filters
    // in place. The device is already set by then, which BuildFolderPath needs.
    SetFolder(strFolder, false);
    SetExtension(strExtension, false);
    SetNameFilter(strNameFilter, false);
    BuildFolderPath();
    Refresh(true);
}

GtkFileListIteratorC::~GtkFileListIteratorC()
{
    DeleteAllRows();
}

StringC GtkFileListIteratorC::GetDeviceRoot(unsigned long ulDevice)
{
    const std::string strPath = ABL::AppSystemInfoC::Instance()->GetDevicePath(ulDevice);
    if (strPath.empty())
    {
        // An unknown device gives an empty string, not a lone separator, which would name the root
        // of the host's file system.
        return StringC();
    }
    return StringC::FromUtf8(strPath) + StringC(std::wstring(1, std::filesystem::path::preferred_separator));
}

void GtkFileListIteratorC::BuildFolderPath()
{
    // The folder is appended as it stands and Refresh appends the file pattern directly to the
    // result, so a folder name must bring its own trailing separator.
    m_strFolderPath = GetDeviceRoot(m_ulDevice) + m_strFolder;
    IO::CreateDirectory(m_strFolderPath);
}

StringC GtkFileListIteratorC::CleanFilter(const StringC& strFilter)
{
    StringC strClean = strFilter;
    strClean.Trim(L" \t");
    if (strClean.IsEmpty())
    {
        // A blank filter matches everything.
        return StringC(L"*");
    }
    std::wstring strKept;
    for (const wchar_t c : strClean.Std())
    {
        // Refresh puts the dot between name and extension itself, so ".txt" has to become "txt"
        // here. Wildcards pass through.
        if (c != L'/' && c != L'\\' && c != L'.')
        {
            strKept.push_back(c);
        }
    }
    return StringC(strKept);
}

void GtkFileListIteratorC::SetFolder(const StringC& strFolder, bool bReread)
{
    m_strFolder = strFolder;
    BuildFolderPath();
    if (bReread)
    {
        Refresh(true);
    }
}

void GtkFileListIteratorC::SetExtension(const StringC& strExtension, bool bReread)
{
    m_strExtension = CleanFilter(strExtension);
    if (bReread)
    {
        Refresh(true);
    }
}

void GtkFileListIteratorC::SetNameFilter(const StringC& strNameFilter, bool bReread)
{
    m_strNameFilter = CleanFilter(strNameFilter);
    if (bReread)
    {
        Refresh(true);
    }
}

void GtkFileListIteratorC::SetMemoryDevice(unsigned long ulDevice, bool bReread)
{
    m_ulDevice = ulDevice;
    BuildFolderPath();
    if (bReread)
    {
        Refresh(true);
    }
}

void GtkFileListIteratorC::Refresh(bool bReload)
{
    const GUI::BusyScopeC oBusy(1);
    // This must be a copy: GetElementStr returns a reference into a row, and the reload discards
    // the rows.
    const StringC strCurrent = GetElementStr();
    if (bReload)
    {
        DeleteAllRows();
        GoToEnd(false);
        IO::FileFindC oFind;
        CPI::FileInfoC oEntry;
        const StringC strPattern = m_strFolderPath + m_strNameFilter + StringC(L".") + m_strExtension;
        // Zero means that an entry was found; any other result ends the loop.
        for (int nResult = oFind.FindFirst(strPattern, oEntry); nResult == 0; nResult = oFind.FindNext(oEntry))
        {
            const StringC& strName = oEntry.GetName();
            if (strName.IsEmpty())
            {
                continue;
            }
            auto* poRow = new GtkFileRowDataC;
            poRow->m_strFileName = strName;
            const size_t nLength = strName.Length();
            // Only an ending of exactly three letters is cut: "AB.txt" has its dot at 6 - 4 = 2
            // and shows as "AB", while "A.jpeg" stays whole.
            const bool bCut = !m_bShowExtensions && nLength >= EXTENSION_LENGTH &&
                              strName.Std()[nLength - EXTENSION_LENGTH] == L'.';
            poRow->m_strName = bCut ? strName.Mid(0, nLength - EXTENSION_LENGTH) : strName;
            poRow->m_strDate = GUI::DateText(oEntry.GetLastWriteTime(), 0);
            poRow->m_strTime = GUI::TimeText(oEntry.GetLastWriteTime(), 0);
            // Whole thousands of bytes plus one, so that a small file never shows as 0 KB: 300
            // bytes give 1 KB, 2500 give 3 KB.
            poRow->m_strSize = StringC::Format(L"%d KB", static_cast<int>(oEntry.GetSize() / 1000) + 1);
            AddRowData(poRow);
        }
    }
    GoToEnd(false);
    if (!strCurrent.IsEmpty())
    {
        SearchName(strCurrent, false);
    }
}

bool GtkFileListIteratorC::AddRowData(GtkFileRowDataC* poRow)
{
    if (poRow == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    InsertByKey(poRow, &GtkFileRowDataC::m_strName);
    return true;
}

bool GtkFileListIteratorC::SearchName(const StringC& strKey, bool bNearest)
{
    // The key is compared with the shown name, so it must lack the extension when the list hides
    // extensions.
    return SearchByKey(&GtkFileRowDataC::m_strName, strKey, bNearest, false);
}

const StringC& GtkFileListIteratorC::GetElementStr() const
{
    const GtkFileRowDataC* poRow = GetRowData();
    // The empty name is a member because a reference is returned, and a local string would be gone
    // by then.
    return poRow != nullptr ? poRow->m_strName : m_strEmptyName;
}

bool GtkFileListIteratorC::DeleteSelected()
{
    GtkFileRowDataC* poRow = GetRowData();
    if (poRow == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    // Only the row goes; removing the file from the disk is up to the caller.
    DeleteCurrentRow();
    return true;
}

void GtkFileListIteratorC::DeleteAllRows()
{
    FreeAllRows();
}

GtkFileRowDataC* GtkFileListIteratorC::GetRowDataAt(unsigned short nIndex) const
{
    // The cast gives null for a null row as well as for one of another type, so callers must test
    // the result.
    return dynamic_cast<GtkFileRowDataC*>(RowDataListIteratorC::GetRowDataAt(nIndex));
}

GtkFileRowDataC* GtkFileListIteratorC::GetRowData() const
{
    return GetRowDataAt(m_nIndex);
}
} // namespace GTK
