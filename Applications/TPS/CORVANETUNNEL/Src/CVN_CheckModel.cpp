/*
 * Adds the check's line names to the set-out data and stores the results of a checked point in
 * that point's database. StorePointResults takes the tunnel task from the active object wizard
 * model and passes the writing to StorePointRecords as a callback.
 */
#include "CVN_CheckModel.h"

#include "CVN_CheckData.h"
#include "CVN_PointsAccessor.h"
#include "CVN_TunnelObjectWizardModel.h"
#include "CV_ConfigContainer.h"
#include "CV_HeaderAccessor.h"
#include "UTL/Report.h"

namespace CVN
{
CheckModelC::CheckModelC() { AddSetoutData(new CheckDataC()); }

bool CheckModelC::StorePointResults(const ODM::DbObjectC& oPoint)
{
    const auto* poTask =
        dynamic_cast<const TunnelObjectWizardModelC*>(CV::ConfigContainerC::Instance()->GetActiveObjectWizardModel());
    if (poTask == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        // Without the tunnel task it is unknown whether a reflector radius applies, so nothing is
        // written.
        return false;
    }
    PointsAccessorC oAccessor(oPoint.GetDatabase());
    return StorePointRecords(oPoint, oAccessor, [&]() {
        if (poTask->GetTunnelTask().bApplyReflectorRadius)
        {
            oAccessor.SetReflectorRad(poTask->GetTunnelTask().dReflectorRadius);
        }
        UTL_VERIFY(StoreTunnelPointResults(oAccessor));
    });
}

void CheckModelC::SetMethodName(CV::DbHeaderAccessorC& oAccessor) { oAccessor.SetTaskType("Check Profile"); }
} // namespace CVN
