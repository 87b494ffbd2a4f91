/*
 * Runs the surface pages as the one sub-controller of this step: activation puts them in place and
 * makes them active, and when they close with one of three key exit codes, this controller closes
 * with the same code.
 */
#include "SUV_TriangulateController.h"

#include "SUV_Model.h"
#include "SUV_TriSurfTabbedController.h"
#include "UTL/Report.h"

namespace SUV
{
TriangulateControllerC::TriangulateControllerC(SurVolModelC* poModel)
{
    if (!GUI::ControllerC::SetModel(poModel))
    {
        UTL_ASSERT_TEXT("ControllerC::SetModel(pModel)");
    }
}

void TriangulateControllerC::OnActiveControllerClosed(long lCtrlId, long lExitCode)
{
    (void)lCtrlId;
    if (lExitCode == GUI::EC_KEY_CONT || lExitCode == GUI::EC_KEY_ESC || lExitCode == GUI::EC_KEY_QUIT)
    {
        Close(lExitCode);
    }
}

void TriangulateControllerC::OnControllerActivated()
{
    // The pages are added only when they are not there yet, so a repeated activation uses the
    // existing ones.
    if (GetController(TCL_Surface) == nullptr &&
        !AddController(TCL_Surface, new TriSurfTabbedControllerC(dynamic_cast<SurVolModelC*>(GetModel())), false))
    {
        UTL_ASSERT_TEXT("AddController(TCL_Surface, pController, false)");
    }
    if (!SetActiveController(TCL_Surface, false))
    {
        UTL_ASSERT_TEXT("SetActiveController(TCL_Surface)");
    }
    GUI::ControllerC::OnControllerActivated();
}
} // namespace SUV
