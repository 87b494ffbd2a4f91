#pragma once
#include "GUIEx_FileRowData.h"
#include "GUIEx_RowDataListIterator.h"

namespace GUIEx
{
// The files of one folder that match a name pattern, sorted by name (case-sensitive, equal
// names in the order found); sub-folders are not listed. The 16-bit rows take the first
// MAX_ROWS files in name order.
class FileListIteratorC : public RowDataListIteratorC
{
public:
    static constexpr size_t MAX_ROWS = 65535;

    FileListIteratorC(const StringC& strDirectory, const StringC& strPattern);
    ~FileListIteratorC() override;

    // Exact: the first file of that name. Partial: the smallest name beginning with the
    // text (ignoring case); without one the first file, and true.
    bool SearchName(const StringC& strText, bool bPartial) override;
    const StringC& GetElementStr() const override;
    // Takes the current row off the list; the file stays on the device.
    bool DeleteSelected() override;
    // bReload searches the folder again; the current file stays current while it is listed.
    // Without a folder, and for a pattern with a folder in it, the list is empty.
    void Refresh(bool bReload) override;
    void DeleteAllRows() override { FreeAllRows(); }
    FileRowDataC* GetFileRowDataAt(int nIndex) const;
    FileRowDataC* GetRowData() const { return GetFileRowDataAt(m_nIndex); }
    // Sorted insert; false for a null row and for a full list.
    bool AddRow(FileRowDataC* poRow);

    // Empty while no file is current.
    StringC GetFilePath() const;
    const StringC& GetDirectory() const { return m_strDirectory; }
    // Neither searches again: the caller refreshes.
    void SetDirectory(const StringC& strDirectory) { m_strDirectory = strDirectory; }
    void SetPattern(const StringC& strPattern) { m_strPattern = strPattern; }

private:
    // A folder is there to search with a pattern that names no other folder.
    bool IsSearchable() const;

    StringC m_strNoName;
    StringC m_strDirectory;
    StringC m_strPattern;
};
} // namespace GUIEx
