#pragma once
#include "GUI/ListDynCtrlC.h"

namespace CVN
{
// The table of the selected profile's points: id, offset from the centreline and the offset
// to the design surface (or, in the second column set, the height above the centreline).
class ProfilePointsDynCtrlC : public GUI::ListDynCtrlC
{
public:
    enum ColumnE : short
    {
        CI_PointId = 0,
        CI_OffsetHz = 1,
        CI_OffsetVt = 2,
        CI_OffsetTunnel = 3
    };

    ProfilePointsDynCtrlC();

    bool FillRow(short nRowIndex, GUI::ListMultiColCtrlC& oRow) override;
    GUI::ListIteratorC* CreateIterator() override;
};
} // namespace CVN
