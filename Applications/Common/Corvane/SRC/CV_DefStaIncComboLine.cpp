/*
 * Hands each event to the distance line first and then copies MVI_DefSta to MVI_DefStaSav, so the
 * steps count from the chainage defined at that moment.
 */
#include "CV_DefStaIncComboLine.h"

#include "CV_SetoutModel.h"
#include "CV_SetoutValueItems.h"
#include "UTL/Report.h"

namespace CV
{
DefStaIncComboLineC::DefStaIncComboLineC() : DistanceInComboLineC(566, MVI_DefStaInc, SCALE_Factor)
{
}

void DefStaIncComboLineC::OnCtrlEvent(long lEvent, long lArgument)
{
    DistanceInComboLineC::OnCtrlEvent(lEvent, lArgument);
    SetoutModelC* poModel = GetSetoutModel();
    if (poModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    poModel->SetChainage(MVI_DefStaSav, poModel->GetChainage(MVI_DefSta));
}
} // namespace CV
