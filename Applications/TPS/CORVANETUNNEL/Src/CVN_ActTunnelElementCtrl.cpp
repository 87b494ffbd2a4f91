#include "CVN_ActTunnelElementCtrl.h"

#include "CVN_TunnelLineItems.h"
#include "GUI/ComboLineNumberInputC.h"
#include "ODM/DbApplicationC.h"

namespace CVN
{
ActTunnelElementCtrl::ActTunnelElementCtrl() : BaseIntegerCtrl(MVI_ActTunnelElement, TLR_Output)
{
    SetUpOutputLine(813, "SetCtrlState(GUI::TextCtrlC::CS_FocusUnable)");
}
} // namespace CVN
