#pragma once
#include "GUI/ListDynCtrlC.h"

namespace CVN
{
// The table of the measured profiles: chainage, number of points and date (or, in the
// second column set, the time).
class ProfilesDynCtrlC : public GUI::ListDynCtrlC
{
public:
    enum ColumnE : short
    {
        CI_Chainage = 0,
        CI_Date = 1,
        CI_Time = 2,
        CI_NumPoints = 3
    };

    ProfilesDynCtrlC();

    bool FillRow(short nRowIndex, GUI::ListMultiColCtrlC& oRow) override;
    GUI::ListIteratorC* CreateIterator() override;
};
} // namespace CVN
