#include "CVN_AngularLimitisCtrl.h"

#include "CVN_AngularLimitsModel.h"
#include "UTL/Report.h"

namespace CVN
{
AngularLimitisCtrlC::AngularLimitisCtrlC(AngularLimitsModelC* poModel)
{
    if (!SetModel(poModel))
    {
        UTL_ASSERT_TEXT("SetModel(poModel)");
    }
}

void AngularLimitisCtrlC::OnControllerActivated()
{
    GUI::ControllerC::OnControllerActivated();
    Close(EXIT_Continue);
}
} // namespace CVN
