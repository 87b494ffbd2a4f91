/*
 * Runs the volume task as two sub-controllers, one for the method and one for the results, each
 * built when it is first needed and given the same model. Setup has the surface manager select the
 * task's surface, and activation then brings up the method page. From there
 * OnActiveControllerClosed decides, by the closed page's id and exit code, whether to go on, go
 * back or end the task.
 */
#include "SUV_ComputeVolumeController.h"

#include "SUV_Model.h"
#include "SUV_VolResTabbedController.h"
#include "SUV_VolumeMethodController.h"
#include "UTL/Report.h"

namespace SUV
{
ComputeVolumeControllerC::ComputeVolumeControllerC(SurVolModelC* poModel)
{
    if (!GUI::ControllerC::SetModel(poModel))
    {
        UTL_ASSERT_TEXT("ControllerC::SetModel(pModel)");
    }
}

void ComputeVolumeControllerC::Setup()
{
    GUI::ControllerC::Setup();
    SurVolModelC* poModel = SurVolModelOf(*this);
    if (poModel == nullptr)
    {
        return;
    }
    poModel->m_oSurfaceManager.SelectTaskSurface();
}

void ComputeVolumeControllerC::OnControllerActivated()
{
    // A method page that already exists is activated again, not rebuilt, so its state outlasts a
    // visit to the results.
    if (GetController(CVC_VolumeMethod) == nullptr &&
        !AddController(CVC_VolumeMethod, new VolumeMethodControllerC(SurVolModelOf(*this)), false))
    {
        UTL_ASSERT_TEXT("AddController(CVC_VolumeMethod, pController, false)");
    }
    if (!SetActiveController(CVC_VolumeMethod, IsActive()))
    {
        UTL_ASSERT_TEXT("SetActiveController(CVC_VolumeMethod, IsActive())");
    }
    GUI::ControllerC::OnControllerActivated();
}

void ComputeVolumeControllerC::ShowResults()
{
    if (GetController(CVC_VolumeResults) == nullptr &&
        !AddController(CVC_VolumeResults, new VolResTabbedControllerC(SurVolModelOf(*this)), false))
    {
        UTL_ASSERT_TEXT("AddController(CVC_VolumeResults, pController, false)");
    }
    if (!SetActiveController(CVC_VolumeResults, true))
    {
        UTL_ASSERT_TEXT("SetActiveController(CVC_VolumeResults, true)");
    }
}

void ComputeVolumeControllerC::BackToMethod()
{
    if (GetController(CVC_VolumeMethod) == nullptr)
    {
        // Without its method page the task has nothing to go back to.
        UTL_ASSERT_TEXT("false");
        Close(GUI::EC_KEY_CONT);
        return;
    }
    if (!SetActiveController(CVC_VolumeMethod, true))
    {
        UTL_ASSERT_TEXT("SetActiveController(CVC_VolumeMethod, true)");
    }
    // Removed after the method page has taken over. The next ShowResults then finds no result page
    // and builds one for the new computation.
    RemoveController(CVC_VolumeResults);
}

void ComputeVolumeControllerC::OnActiveControllerClosed(long lCtrlId, long lExitCode)
{
    // Quit is tested before the page id, so it ends the task from either page.
    if (lExitCode == GUI::EC_KEY_QUIT)
    {
        Close(GUI::EC_KEY_QUIT);
    }
    else if (lCtrlId == CVC_VolumeMethod && lExitCode == GUI::EC_KEY_CONT)
    {
        ShowResults();
    }
    else if (lCtrlId == CVC_VolumeResults && lExitCode == GUI::EC_KEY_ESC)
    {
        BackToMethod();
    }
    else
    {
        // ESC on the method page and CONT on the results both end here.
        Close(GUI::EC_KEY_CONT);
    }
}
} // namespace SUV
