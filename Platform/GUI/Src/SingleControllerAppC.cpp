/*
 * Runs an application around one controller, registered under CTL_Single; a close goes to the base
 * class first and is then announced through m_oEndSubject with the exit code.
 */
#include "GUI/SingleControllerAppC.h"

#include "GUI/AppManagerC.h"
#include "GUI/ControllerC.h"

namespace GUI
{
SingleControllerAppC::SingleControllerAppC(ControllerC* poController)
{
    AddController(CTL_Single, poController, true);
}

void SingleControllerAppC::OnActiveControllerClosed(long lCtrlId, long lExitCode)
{
    ApplicationC::OnActiveControllerClosed(lCtrlId, lExitCode);
    m_oEndSubject.Notify(0, lExitCode);
}

void SingleControllerAppC::Run(long lApplicationId)
{
    AppManagerC::Instance().StartApplication(this, lApplicationId);
}
} // namespace GUI
