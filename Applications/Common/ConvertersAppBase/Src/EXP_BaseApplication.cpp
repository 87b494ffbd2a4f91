/*
 * Starts an export application with its model and main controller, and closes it when that
 * controller ends.
 */
#include "EXP_BaseApplication.h"

#include "EXP_BaseModel.h"
#include "GUI/ControllerC.h"
#include "UTL/Report.h"

namespace EXP
{
void BaseApplicationC::Start(long lApplicationId)
{
    GUI::ApplicationC::Start(lApplicationId);
    // The model comes first because the main controller is built over it; a repeated start keeps
    // both.
    if (GetModel() == nullptr && !SetModel(CreateModel()))
    {
        UTL_ASSERT_TEXT("SetModel( CreateModel() )");
        return;
    }
    if (GetController(CTL_Main) == nullptr && !AddController(CTL_Main, CreateMainController()))
    {
        UTL_ASSERT_TEXT("AddController( 1, CreateMainController() )");
        return;
    }
    SetActiveController(CTL_Main, IsActive());
}

void BaseApplicationC::OnActiveControllerClosed(long lCtrlId, long lExitCode)
{
    // The quit code ends the application from whichever controller it comes, Esc from the main one
    // alone.
    if (lExitCode == GUI::EC_KEY_QUIT || (lCtrlId == CTL_Main && lExitCode == GUI::EC_KEY_ESC))
    {
        Close(lExitCode);
    }
}
} // namespace EXP
