#pragma once
#include "GUI/ListDynCtrlC.h"

namespace GUIEx
{
class FileListIteratorC;

// The table of the design-file picker: the file name with its date, its time or its size.
class FileListCtrlC : public GUI::ListDynCtrlC
{
public:
    enum ColumnE : short
    {
        colDate = 0,
        colTime = 1,
        colSize = 2,
        colFilename = 3
    };

    FileListCtrlC(FileListIteratorC* poFileListIter, long lApplicationId);
    ~FileListCtrlC() override;

    bool FillRow(short nRowIndex, GUI::ListMultiColCtrlC& oRow) override;
    GUI::ListIteratorC* GetListIterator() const override;

private:
    FileListIteratorC* m_pFileListIter;
};
} // namespace GUIEx
