/*
 * Builds the definition line for the distance along the profile, which starts at 0 instead of
 * empty.
 */
#include "CVN_DefDistAlongProfCtrl.h"

#include "CVN_TunnelLineItems.h"
#include "GUI/ComboLineNumberInputC.h"
#include "ODM/DbApplicationC.h"

namespace CVN
{
DefDistAlongProfCtrl::DefDistAlongProfCtrl() : BaseDistanceCtrl(DEF_ITEM_DistAlongProfile, TLR_Definition)
{
    SetLabel(ODM::DbApplicationC::AT_Corvane, 776);
    GetDistanceInputCtrl()->SetValue(0.0);
}
} // namespace CVN
