#pragma once
#include "CVE_ElementPageAbs.h"

namespace CVE
{
// The page of one row of a PI list, a PI or a PVI: a store writes the model's row and may
// refuse, SHIFT F4 shows the row as it opened.
class RowPageC : public ElementPageAbstractC
{
public:
    using ElementPageAbstractC::ElementPageAbstractC;

    virtual void Reset() = 0;
    // The first of the lines shown whose value is empty; null when all have one.
    virtual GUI::ComboLineCtrlC* FindEmptyValueLine() const = 0;
    bool IsPageValid() const { return m_bPageValid; }

protected:
    bool m_bPageValid = true;
};
} // namespace CVE
