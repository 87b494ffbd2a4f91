#include "STO_StakeoutNoDtmAppl.h"

#include "STO_StakePageDialog.h"
#include "STO_StakeoutController.h"
#include "ABL/SystemStateC.h"
#include "UTL/Report.h"

namespace STO
{
void StakeoutNoDtmApplC::StartControllers()
{
    if (ABL::SystemStateC::Instance()->GetPreselectedObjects().empty())
    {
        StartWithJobSelection(&DTM_USE);
    }
    else
    {
        CreateConfigModels(&DTM_USE);
        const long lCtrlId = GetControllerSelector().GetGnssTpsCtrl();
        if (!CreateController(lCtrlId))
            UTL_ASSERT_TEXT("CreateController(m_oCtrlSelector.GetGnssTpsCtrl(CTL_PeglineGPS))");
        if (!SetActiveController(lCtrlId, false))
            UTL_ASSERT_TEXT("SetActiveController(m_oCtrlSelector.GetGnssTpsCtrl(CTL_PeglineGPS), false )");
    }
}

void StakeoutNoDtmApplC::OnRun()
{
    ABL::SystemStateC* poState = ABL::SystemStateC::Instance();
    const std::vector<ABL::PreselectedObjectS> vObjects = poState->GetPreselectedObjects();
    if (vObjects.empty())
        return;
    const StringC strUniqueId = StringC::Format(L"%d", static_cast<int>(vObjects.front().ulUniqueId));
    auto* poStoController = dynamic_cast<StakeoutControllerC*>(GetActiveController());
    StakePageDialogC* poPage = poStoController == nullptr ? nullptr : poStoController->GetStakePage();
    if (poStoController == nullptr)
        UTL_ASSERT_TEXT("poStoController != 0");
    else if (poPage == nullptr)
        UTL_ASSERT_TEXT("pDialog != 0");
    else
        poPage->SelectPointId(strUniqueId, true);
    poState->ResetTaskJobs();
}
} // namespace STO
