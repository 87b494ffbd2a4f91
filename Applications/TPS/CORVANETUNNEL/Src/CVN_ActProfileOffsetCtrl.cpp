#include "CVN_ActProfileOffsetCtrl.h"

#include "CVN_TunnelLineItems.h"
#include "GUI/ComboLineNumberInputC.h"
#include "ODM/DbApplicationC.h"

namespace CVN
{
ActProfileOffsetCtrl::ActProfileOffsetCtrl() : BaseDistanceCtrl(MVI_ActProfileOffset, TLR_Output)
{
    SetUpOutputLine(814, "SetCtrlState(GUI::TextCtrlC::CS_FocusUnable)");
}
} // namespace CVN
