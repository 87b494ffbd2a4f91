#include "CVN_StakeFaceMeasCtrl.h"

#include "CVN_StakeModel.h"
#include "CV_ConfigContainer.h"
#include "CV_SetoutCodes.h"
#include "CV_SetoutMethod.h"
#include "UTL/Report.h"

namespace CVN
{
StakeFaceMeasCtrlC::StakeFaceMeasCtrlC() = default;

void StakeFaceMeasCtrlC::OnMeasurementEvent(long lEvent, long lParameter)
{
    if (lEvent == MEV_Completed)
    {
        auto* poModel = dynamic_cast<StakeModelC*>(CV::ConfigContainerC::Instance()->GetActiveSetoutModel());
        if (poModel == nullptr)
        {
            UTL_ASSERT_TEXT("false");
            return;
        }
        poModel->SetDistanceMeasured(true);
        // The measurement announces its end after its position was computed: a jumbo check
        // asked for runs on that position computed again.
        CV::SetoutMethodI* poMethod = CV::ConfigContainerC::Instance()->GetActiveSetoutMethod();
        if (poModel->IsJumboCheckRequested() && poMethod != nullptr)
        {
            poMethod->OnCommand(CV::CMD_RECOMPUTE, 0);
        }
    }
    TunnelMeasControllerC::OnMeasurementEvent(lEvent, lParameter);
}
} // namespace CVN
