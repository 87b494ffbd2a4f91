#pragma once
#include "GUI/ListDynCtrlC.h"

namespace CVE
{
class EquationListIteratorC;

// The table of the station equations: station back and station ahead.
class EquationListCtrlC : public GUI::ListDynCtrlC
{
public:
    explicit EquationListCtrlC(EquationListIteratorC* poEquationListIter);

    bool FillRow(short nRowIndex, GUI::ListMultiColCtrlC& oRow) override;
    GUI::ListIteratorC* GetListIterator() const override;
    // The equations read again from the design and shown.
    void RefreshList();

private:
    EquationListIteratorC* m_poIterator;
};
} // namespace CVE
