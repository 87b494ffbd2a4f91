/*
 * Handles a toggle in three steps: the base check box takes the event, the defined height is
 * renewed or dropped, and the active set-out method recomputes with the result.
 */
#include "CV_DefUseManualHeightInOutCheckBox.h"

#include "CV_ConfigContainer.h"
#include "CV_MeasPageRoutines.h"
#include "CV_SetoutMethod.h"
#include "CV_SetoutModel.h"
#include "CV_SetoutValueItems.h"
#include "ODM/DbApplicationC.h"
#include "UTL/Report.h"

namespace CV
{
namespace
{
constexpr unsigned long TOK_UseManualHeight = 621;
} // namespace

DefUseManualHeightInOutCheckBoxC::DefUseManualHeightInOutCheckBoxC() : RoadCheckBoxC(MVI_ApplyDefHgt)
{
    SetLabel(StringC(ODM::DbApplicationC::AT_Corvane, TOK_UseManualHeight));
}

void DefUseManualHeightInOutCheckBoxC::OnCtrlEvent(long lEvent, long lArgument)
{
    if (lEvent != EVT_Toggled)
    {
        return;
    }
    RoadCheckBoxC::OnCtrlEvent(lEvent, lArgument);
    const ConfigContainerC* poContainer = ConfigContainerC::Instance();
    SetoutModelC* poModel = GetSetoutModel();
    SetoutMethodI* poMethod = poContainer->GetActiveSetoutMethod();
    if (poModel == nullptr || poMethod == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    if (IsChecked())
    {
        poMethod->UpdateDefinedHeight();
    }
    else
    {
        poModel->ResetItem(MVI_DefHgt);
        // The height was reset just above, so the method goes through the chainage again to supply
        // it; false says that the chainage itself is unchanged. Without a valid chainage, or when
        // checking, the height stays empty at this point.
        if (!poContainer->IsCheckSetoutActive() && poModel->GetChainage(MVI_DefSta).IsChainageValid())
        {
            poMethod->OnChainageChanged(false);
        }
    }
    RecomputeActiveSetoutMethod();
}
} // namespace CV
