#include "CVN_ActHosRotPntCtlCtrl.h"

#include "CVN_TunnelLineItems.h"
#include "GUI/ComboLineNumberInputC.h"
#include "ODM/DbApplicationC.h"

namespace CVN
{
ActHosRotPntCtlCtrl::ActHosRotPntCtlCtrl() : BaseDistanceCtrl(MVI_ActHosRotPntCtl, TLR_Output)
{
    SetUpOutputLine(895, "SetCtrlState(GUI::TextCtrlC::CS_FocusUnable)");
}
} // namespace CVN
