#pragma once
#include "GUI/ListDynCtrlC.h"

namespace GTK
{
class GtkFileListIteratorC;

// The table of a file list in one of three layouts: name with date, time or size.
class GtkFileListCtrlC : public GUI::ListDynCtrlC
{
public:
    enum ColumnE : short
    {
        colDate = 0,
        colTime = 1,
        colSize = 2,
        colFileName = 3,
    };

    explicit GtkFileListCtrlC(GtkFileListIteratorC* poFileListIter);
    // The text module the list's three layouts are named from (101 to 103): the toolkit's
    // own unless the application carrying the toolkit gives its own at load.
    static void SetLayoutTextModule(long lTextModule);
    static long GetLayoutTextModule();
    ~GtkFileListCtrlC() override;

    bool FillRow(short nRowIndex, GUI::ListMultiColCtrlC& oRow) override;
    GUI::ListIteratorC* GetListIterator() const override;
    // Reads the folder again when asked and shows the rows.
    void UpdateList(bool bReread);

private:
    GtkFileListIteratorC* m_poFileListIter;
};
} // namespace GTK
