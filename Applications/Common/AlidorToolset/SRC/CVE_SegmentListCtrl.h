#pragma once
#include "GUI/ListDynCtrlC.h"

namespace CVE
{
class SegmentListIteratorC;

// The table of an alignment's elements: station and element.
class SegmentListCtrlC : public GUI::ListDynCtrlC
{
public:
    explicit SegmentListCtrlC(SegmentListIteratorC* poSegmentListIter);

    bool FillRow(short nRowIndex, GUI::ListMultiColCtrlC& oRow) override;
    GUI::ListIteratorC* GetListIterator() const override;

private:
    SegmentListIteratorC* m_poIterator;
};
} // namespace CVE
