#include "CVN_StakeFaceMeasCtrl.h"

#include "CVN_StakeModel.h"
#include "CV_ConfigContainer.h"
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
    }
    TunnelMeasControllerC::OnMeasurementEvent(lEvent, lParameter);
}
} // namespace CVN
