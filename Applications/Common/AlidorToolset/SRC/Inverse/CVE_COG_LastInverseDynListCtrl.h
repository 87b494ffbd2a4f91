#pragma once
#include "GUI/ListDynCtrlC.h"

namespace CVE_COG
{
class LastInverseModelC;

// The table of the stored inverses: From, To and, by layout, the direction, the
// horizontal distance, the date or the time of storing.
class LastInverseDynListCtrl : public GUI::ListDynCtrlC
{
public:
    enum LayoutE : short
    {
        LAYOUT_Direction = 0,
        LAYOUT_Distance = 1,
        LAYOUT_Date = 2,
        LAYOUT_Time = 3
    };

    explicit LastInverseDynListCtrl(LastInverseModelC* poModel);

    bool FillRow(short nRowIndex, GUI::ListMultiColCtrlC& oRow) override;
    GUI::ListIteratorC* CreateIterator() override;

private:
    LastInverseModelC* m_poModel;
};
} // namespace CVE_COG
