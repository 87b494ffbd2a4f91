#pragma once
#include "GUI/ListDynCtrlC.h"

namespace CVE
{
class PIListIteratorC;
class PIRowDataC;

// The table of a PI list: the PIs' coordinates with the values of their curve sets, or the
// PVIs' stations and elevations with their vertical curves; one column set at a time,
// chosen by the configuration's input method of the sets with two transitions (PIs) or of
// the vertical curves (PVIs). A value a row does not have reads "----".
class PIListCtrlC : public GUI::ListDynCtrlC
{
public:
    explicit PIListCtrlC(PIListIteratorC* poPIListIter);
    ~PIListCtrlC() override;

    bool FillRow(short nRowIndex, GUI::ListMultiColCtrlC& oRow) override;
    GUI::ListIteratorC* GetListIterator() const override;
    static short GetPIConfig(short nClothoidCurveClothoidMethod);
    static short GetPVIConfig(short nParabolaMethod, short nCurveMethod);

private:
    void AddPIColumns();
    void AddPVIColumns();
    void FillPIRow(const PIRowDataC& oPI, short nRowIndex, GUI::ListMultiColCtrlC& oRow) const;
    void FillPVIRow(PIRowDataC& oPVI, short nRowIndex, GUI::ListMultiColCtrlC& oRow) const;

    PIListIteratorC* m_poPIListIter;
};
} // namespace CVE
