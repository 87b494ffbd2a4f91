/*
 * Shows and takes the height that the user defines by hand. Model changes set the displayed value
 * or enable the line, and an entry updates the active method's defined height before everything is
 * recomputed.
 */
#include "CV_DefManualHeightInOutComboline.h"

#include "CV_ConfigContainer.h"
#include "CV_MeasPageRoutines.h"
#include "CV_SetoutMethod.h"
#include "CV_SetoutModel.h"
#include "CV_SetoutValueItems.h"
#include "UTL/Report.h"

namespace CV
{
DefManualHeightInOutCombolineC::DefManualHeightInOutCombolineC() : DistanceInComboLineC(527, MVI_DefHgtUsr)
{
    // The height is optional, and the display below also goes empty when the model holds no valid
    // height.
    GetInputCtrl()->SetEmptyAllowed(true);
}

void DefManualHeightInOutCombolineC::OnModelItemChanged(long lItemId, long)
{
    const SetoutModelC* poModel = GetSetoutModel();
    if (poModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    if (lItemId == MVI_DefHgtUsr)
    {
        const KRT::ValueC oHeight = poModel->GetDouble(MVI_DefHgtUsr);
        if (oHeight.IsValid())
        {
            ShowDouble(oHeight);
        }
        else
        {
            SetEmpty();
        }
    }
    else if (lItemId == MVI_ApplyDefHgt)
    {
        // The line accepts input only while the model says that the user's height applies.
        SetCtrlState(poModel->GetBool(MVI_ApplyDefHgt) ? CS_ReadWrite : CS_Disabled);
    }
}

void DefManualHeightInOutCombolineC::OnCtrlEvent(long lEvent, long lArgument)
{
    if (lEvent != EVT_ValueEntered)
    {
        return;
    }
    SetoutMethodI* poMethod = ConfigContainerC::Instance()->GetActiveSetoutMethod();
    // Checked before the base class handles the entry, so without a model or method nothing is
    // processed.
    if (GetSetoutModel() == nullptr || poMethod == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    DistanceInComboLineC::OnCtrlEvent(lEvent, lArgument);
    // The defined height has to be updated before the recomputation, which would otherwise run
    // ahead of it.
    poMethod->UpdateDefinedHeight();
    RecomputeActiveSetoutMethod();
}
} // namespace CV
