/*
 * Lists the files of one folder that match a pattern, as rows sorted by name and limited to
 * MAX_ROWS. A reload empties the list, searches the folder, inserts each file through AddRow and
 * then looks up the name selected before, since its index may have moved. The iterator owns the
 * rows on the heap and frees them on reload, on overflow and in its destructor.
 */
#include "GUIEx_FileListIterator.h"
#include "GUIEx_NameSearch.h"
#include "IO_Path.h"
#include "CPI/FileInfoC.h"
#include "CPI/FileIteratorC.h"
#include "GUI/BusyScopeC.h"
#include "UTL/Report.h"

#include <algorithm>

namespace GUIEx
{
namespace
{
// The cast is unchecked and relies on AddRow, which takes nothing but FileRowDataC rows.
const StringC& NameOf(const RowDataC* poRow) { return static_cast<const FileRowDataC*>(poRow)->Filename; }
} // namespace

FileListIteratorC::FileListIteratorC(const StringC& strDirectory, const StringC& strPattern)
    : m_strDirectory(strDirectory), m_strPattern(strPattern)
{
    Refresh(true);
}

FileListIteratorC::~FileListIteratorC() { DeleteAllRows(); }

void FileListIteratorC::Refresh(bool bReload)
{
    const GUI::BusyScopeC oBusy(1);
    // Must be a copy: GetElementStr returns a reference into a row that DeleteAllRows is about to
    // free.
    const StringC strCurrent = GetElementStr();
    if (bReload)
    {
        DeleteAllRows();
    }
    // Without bReload the rows stay as they are, and only the position is set anew.
    if (bReload && IsSearchable())
    {
        CPI::FileIteratorC oSearch;
        CPI::FileInfoC oInfo;
        for (CPI::FileStatusE eFound = oSearch.FindFirst(IO::Path::Combine(m_strDirectory, m_strPattern), oInfo);
             eFound == CPI::FS_Ok; eFound = oSearch.FindNext(oInfo))
        {
            if (!oInfo.GetName().IsEmpty() && !oInfo.IsFolder())
            {
                auto* poRow = new FileRowDataC(oInfo);
                // AddRow takes ownership only when it returns true; a refused row is still ours to
                // delete.
                if (!AddRow(poRow))
                {
                    delete poRow;
                }
            }
        }
    }
    Reset(false);
    if (!strCurrent.IsEmpty())
    {
        SearchName(strCurrent, false);
    }
}

bool FileListIteratorC::IsSearchable() const
{
    // Without a folder the search would list the process's working folder, and a pattern
    // is a name: one naming a folder would list files beside the device's.
    const std::wstring& strPattern = m_strPattern.Std();
    return !m_strDirectory.IsEmpty() && !strPattern.empty() &&
           std::none_of(strPattern.begin(), strPattern.end(), IO::Path::IsSeparator);
}

bool FileListIteratorC::AddRow(FileRowDataC* poRow)
{
    if (poRow == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    // Finds the place behind all names that are not greater, so equal names keep the order in
    // which they were found.
    const auto it = std::upper_bound(m_vecRowData.begin(), m_vecRowData.end(), poRow->Filename,
                                     [](const StringC& strName, const RowDataC* poOther) { return strName < NameOf(poOther); });
    // With room for three and A, C, E in the list, B drops E and leaves A, B, C, while F is
    // refused. The list thus ends up with the first names in sort order, whatever order the search
    // finds them in.
    if (m_vecRowData.size() >= MAX_ROWS)
    {
        // Full: a name before the last one takes its place, any other is passed over.
        if (it == m_vecRowData.end())
        {
            return false;
        }
        delete m_vecRowData.back();
        m_vecRowData.pop_back();
    }
    m_vecRowData.insert(it, poRow);
    return true;
}

bool FileListIteratorC::SearchName(const StringC& strText, bool bPartial)
{
    // SearchNames works on an int, so the index goes through a local and is stored back whether or
    // not the name was found.
    int nIndex = m_nIndex;
    const bool bFound = SearchNames(GetItemCount(), [this](int i) { return NameOf(m_vecRowData[static_cast<size_t>(i)]); },
                                    strText, bPartial, nIndex);
    m_nIndex = static_cast<unsigned short>(nIndex);
    return bFound;
}

// The reference lives only as long as the row it points into. Without a row, or on the none entry,
// it is m_strNoName.
const StringC& FileListIteratorC::GetElementStr() const
{
    const FileRowDataC* poRow = GetRowData();
    return poRow != nullptr && !IsNoneEntry() ? poRow->Filename : m_strNoName;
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

// An index out of range gives null, so callers may probe without checking the count first.
FileRowDataC* FileListIteratorC::GetFileRowDataAt(int nIndex) const
{
    return nIndex >= 0 && nIndex < GetItemCount() ? static_cast<FileRowDataC*>(m_vecRowData[static_cast<size_t>(nIndex)]) : nullptr;
}

StringC FileListIteratorC::GetFilePath() const
{
    const StringC& strName = GetElementStr();
    // Without a selected name the result is empty, not the bare folder.
    return strName.IsEmpty() ? StringC() : IO::Path::Combine(m_strDirectory, strName);
}
} // namespace GUIEx
