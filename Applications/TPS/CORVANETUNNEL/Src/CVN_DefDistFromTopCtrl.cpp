/*
 * Builds the definition line for the distance from the top, which starts at 0 instead of empty.
 */
#include "CVN_DefDistFromTopCtrl.h"

#include "CVN_TunnelLineItems.h"
#include "GUI/ComboLineNumberInputC.h"
#include "ODM/DbApplicationC.h"

namespace CVN
{
DefDistFromTopCtrl::DefDistFromTopCtrl() : BaseDistanceCtrl(DEF_ITEM_DistFromTop, TLR_Definition)
{
    SetLabel(ODM::DbApplicationC::AT_Corvane, 839);
    GetDistanceInputCtrl()->SetValue(0.0);
}
} // namespace CVN
