#pragma once
#include "EXP_FileData.h"
#include "GUI/ListIteratorC.h"

#include <vector>

namespace EXP
{
// The files of one folder that match a pattern, in the order the folder search gives them,
// read once when made. The empty list counts as both first and last.
class FileIteratorC : public GUI::ListIteratorC
{
public:
    enum SearchModeE
    {
        SM_Equal = 0,  // the file of that name, or no move
        SM_After = 1   // the first name after the text, or the first file
    };

    // strFolder with its closing separator; strPattern with "*" and "?".
    FileIteratorC(const StringC& strFolder, const StringC& strPattern);

    bool Next() override;
    bool Previous() override;
    void GoToEnd(bool bLast) override;
    bool IsAtFirst() const override { return m_nCurrent == 0; }
    bool IsAtLast() const override { return m_vecFiles.empty() || m_nCurrent + 1 == m_vecFiles.size(); }
    bool SearchName(const StringC& strText, bool bNearest) override { return Search(strText, bNearest ? SM_After : SM_Equal); }
    // Another mode searches for the name and, without it, goes on as SM_After does.
    bool Search(const StringC& strText, int nMode);
    const StringC& GetElementStr() const override;
    unsigned short GetItemCount() const override { return CountOf(m_vecFiles.size()); }
    // Deletes the current file; its row goes only when the file is gone.
    bool DeleteSelected() override;

    // The current file; an empty one for the empty list.
    FileDataC GetFileInfo() const;
    const StringC& GetFolder() const { return m_strFolder; }

private:
    std::vector<FileDataC> m_vecFiles;
    size_t m_nCurrent = 0;
    mutable StringC m_strElement;
    StringC m_strFolder;
};
} // namespace EXP
