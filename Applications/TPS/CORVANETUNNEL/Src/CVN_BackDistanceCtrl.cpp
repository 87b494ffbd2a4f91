/*
 * Builds the back distance line of the scan: labelled, limited to 0 to 1000, and empty at first
 * rather than zero.
 */
#include "CVN_BackDistanceCtrl.h"

#include "CVN_TunnelLineItems.h"
#include "GUI/ComboLineNumberInputC.h"
#include "ODM/DbApplicationC.h"

namespace CVN
{
BackDistanceCtrl::BackDistanceCtrl() : BaseDistanceCtrl(SCAN_ITEM_BackDistance, TLR_ItemOnly)
{
    SetLabel(ODM::DbApplicationC::AT_Corvane, 739);
    GetDistanceInputCtrl()->SetRangeStd(0.0, MAX_DISTANCE);
    GetDistanceInputCtrl()->SetEmpty();
}
} // namespace CVN
