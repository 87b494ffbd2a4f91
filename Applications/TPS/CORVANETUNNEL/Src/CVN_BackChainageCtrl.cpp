/*
 * Builds the line for the back chainage, tied to its scan item, labelled and empty at first.
 */
#include "CVN_BackChainageCtrl.h"

#include "CVN_TunnelLineItems.h"
#include "GUI/ComboLineNumberInputC.h"
#include "ODM/DbApplicationC.h"

namespace CVN
{
BackChainageCtrl::BackChainageCtrl() : BaseChainageCtrl(SCAN_ITEM_BackChainage, TLR_ItemOnly)
{
    SetLabel(ODM::DbApplicationC::AT_Corvane, 819);
    GetChainageInputCtrl()->SetEmpty();
}
} // namespace CVN
