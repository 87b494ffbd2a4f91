#pragma once
#include "GUI/ListDynCtrlC.h"

namespace CVE
{
class FileListIteratorC;

// The table of a design folder: the name with the date, the time or the size.
class FileListCtrlC : public GUI::ListDynCtrlC
{
public:
    enum ColumnE : short
    {
        colDate = 2,
        colTime = 3,
        colSize = 4,
        colFileName = 5
    };

    explicit FileListCtrlC(FileListIteratorC* poFileListIter);
    ~FileListCtrlC() override;

    bool FillRow(short nRowIndex, GUI::ListMultiColCtrlC& oRow) override;
    GUI::ListIteratorC* GetListIterator() const override;
    // With bReread the folder is read again; the rows are shown anew either way.
    void UpdateList(bool bReread);

private:
    FileListIteratorC* m_poFileListIter;
};
} // namespace CVE
