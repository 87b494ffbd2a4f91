/*
 * Builds an item-only distance line that accepts 0 to 1000 and starts empty, so an unset distance
 * differs from 0.
 */
#include "CVN_FowardDistanceCtrl.h"

#include "CVN_TunnelLineItems.h"
#include "GUI/ComboLineNumberInputC.h"
#include "ODM/DbApplicationC.h"

namespace CVN
{
FowardDistanceCtrl::FowardDistanceCtrl() : BaseDistanceCtrl(SCAN_ITEM_ForwardDistance, TLR_ItemOnly)
{
    SetLabel(ODM::DbApplicationC::AT_Corvane, 741);
    GetDistanceInputCtrl()->SetRangeStd(0.0, MAX_DISTANCE);
    GetDistanceInputCtrl()->SetEmpty();
}
} // namespace CVN
