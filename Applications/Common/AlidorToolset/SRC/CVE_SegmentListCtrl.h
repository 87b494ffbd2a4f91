#pragma once
#include "GUI/ListDynCtrlC.h"

namespace CVE
{
class SegmentListIteratorC;

// The table of the element list: station and element.
class SegmentListCtrlC : public GUI::ListDynCtrlC
{
public:
    enum ColumnE : short
    {
        colStation = 0,
        colElement = 1,
    };

    // The iterator stays its giver's.
    explicit SegmentListCtrlC(SegmentListIteratorC* poSegmentListIter);

    bool FillRow(short nRowIndex, GUI::ListMultiColCtrlC& oRow) override;
    GUI::ListIteratorC* GetListIterator() const override;
    // The rows built anew (from the alignment with bReload) and shown.
    void RefreshRows(bool bReload);
    void SelectRow(unsigned short nIndex);

private:
    SegmentListIteratorC* m_poSegmentListIter = nullptr;
};
} // namespace CVE
