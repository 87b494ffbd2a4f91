#include "CVN_ActDistFromTopCtrl.h"

#include "CVN_TunnelLineItems.h"
#include "GUI/ComboLineNumberInputC.h"
#include "ODM/DbApplicationC.h"

namespace CVN
{
ActDistFromTopCtrl::ActDistFromTopCtrl() : BaseDistanceCtrl(MVI_ActDistFromTop, TLR_Output)
{
    SetUpOutputLine(839, "SetCtrlState(GUI::TextCtrlC::CS_FocusUnable)");
}
} // namespace CVN
