/*
 * Starts the importer with its main controller and closes the application when a controller exits
 * with quit, or the main controller with escape.
 */
#include "CVI_Application.h"
#include "CVI_MainController.h"

#include "UTL/Report.h"

namespace CVI
{
void ImportersApplicationC::Start(long lApplicationId)
{
    GUI::ApplicationC::Start(lApplicationId);
    if (!AddController(CID_Main, new MainControllerC(this)))
    {
        UTL_ASSERT_TEXT("AddController(CID_Main , new MainControllerC(this))");
        return;
    }
    if (!SetActiveController(CID_Main, false))
    {
        UTL_ASSERT_TEXT("SetActiveController(CID_Main)");
    }
}

void ImportersApplicationC::OnActiveControllerClosed(long lCtrlId, long lExitCode)
{
    // Escape from a controller other than the main one leaves the application running.
    if (lExitCode == GUI::EC_KEY_QUIT || (lCtrlId == CID_Main && lExitCode == GUI::EC_KEY_ESC))
    {
        Close(lExitCode);
    }
}
} // namespace CVI
