#include "CVN_ActDistAlongProfCtrl.h"

#include "CVN_TunnelLineItems.h"
#include "GUI/ComboLineNumberInputC.h"
#include "ODM/DbApplicationC.h"

namespace CVN
{
ActDistAlongProfCtrl::ActDistAlongProfCtrl() : BaseDistanceCtrl(MVI_ActDistAlongProfile, TLR_Output)
{
    SetUpOutputLine(811, "SetCtrlState(GUI::TextCtrlC::CS_FocusUnable)");
}
} // namespace CVN
