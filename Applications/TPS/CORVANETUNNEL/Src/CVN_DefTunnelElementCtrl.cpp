/*
 * Builds the definition line for the element number, limited to 1 to 1000; it starts at 1, the
 * lowest element.
 */
#include "CVN_DefTunnelElementCtrl.h"

#include "CVN_TunnelLineItems.h"
#include "GUI/ComboLineNumberInputC.h"
#include "ODM/DbApplicationC.h"

namespace CVN
{
DefTunnelElementCtrl::DefTunnelElementCtrl() : BaseIntegerCtrl(DEF_ITEM_Element, TLR_Definition)
{
    SetLabel(ODM::DbApplicationC::AT_Corvane, 783);
    GetIntegerInputCtrl()->SetRange(MIN_ELEMENT, MAX_ELEMENT);
    GetIntegerInputCtrl()->SetValue(MIN_ELEMENT);
}
} // namespace CVN
