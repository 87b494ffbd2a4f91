/*
 * Builds an item-only chainage line with its own label, whose input starts empty rather than at 0.
 */
#include "CVN_FowardChainageCtrl.h"

#include "CVN_TunnelLineItems.h"
#include "GUI/ComboLineNumberInputC.h"
#include "ODM/DbApplicationC.h"

namespace CVN
{
FowardChainageCtrl::FowardChainageCtrl() : BaseChainageCtrl(SCAN_ITEM_ForwardChainage, TLR_ItemOnly)
{
    SetLabel(ODM::DbApplicationC::AT_Corvane, 820);
    GetChainageInputCtrl()->SetEmpty();
}
} // namespace CVN
