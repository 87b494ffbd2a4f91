#pragma once
#include "GUI/ListDynCtrlC.h"

namespace GTK
{
class GtkSegmentListIteratorC;

// The table of an alignment's elements: chainage and kind of element.
class GtkSegmentListCtrlC : public GUI::ListDynCtrlC
{
public:
    enum ColumnE : short
    {
        colChainage = 0,
        colElement = 1,
    };

    // The iterator stays its giver's.
    explicit GtkSegmentListCtrlC(GtkSegmentListIteratorC* poSegmentListIter);
    ~GtkSegmentListCtrlC() override;

    bool FillRow(short nRowIndex, GUI::ListMultiColCtrlC& oRow) override;
    GUI::ListIteratorC* GetListIterator() const override;
    // Rebuilds the rows from the alignment and shows them.
    void UpdateList();

private:
    GtkSegmentListIteratorC* m_poSegmentListIter = nullptr;
};
} // namespace GTK
