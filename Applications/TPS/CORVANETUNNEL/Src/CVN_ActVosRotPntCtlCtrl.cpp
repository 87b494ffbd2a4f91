#include "CVN_ActVosRotPntCtlCtrl.h"

#include "CVN_TunnelLineItems.h"
#include "GUI/ComboLineNumberInputC.h"
#include "ODM/DbApplicationC.h"

namespace CVN
{
ActVosRotPntCtlCtrl::ActVosRotPntCtlCtrl() : BaseDistanceCtrl(MVI_ActVosRotPntCtl, TLR_Output)
{
    SetUpOutputLine(896, "SetCtrlState(GUI::TextCtrlC::CS_FocusUnable)");
}
} // namespace CVN
