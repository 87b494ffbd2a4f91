#pragma once
#include "GUI/ListDynCtrlC.h"

namespace CVE
{
class XSectionListIteratorC;

// The table of the design's template assignments: station and template.
class XSectionListCtrlC : public GUI::ListDynCtrlC
{
public:
    explicit XSectionListCtrlC(XSectionListIteratorC* poXSectionListIter);
    ~XSectionListCtrlC() override;

    bool FillRow(short nRowIndex, GUI::ListMultiColCtrlC& oRow) override;
    GUI::ListIteratorC* GetListIterator() const override;

private:
    XSectionListIteratorC* m_poIterator;
};
} // namespace CVE
