/*
 * Writes an entered distance to the setout model and then announces the item, whether it was
 * stored or reset.
 */
#include "CV_DistanceInComboLine.h"

#include "CV_ApiGeneralRoutines.h"
#include "CV_SetoutModel.h"
#include "GUI/ComboLineNumberInputC.h"
#include "UTL/Report.h"

namespace CV
{
DistanceInComboLineC::DistanceInComboLineC(unsigned long ulLabelTok, long lItemId, const ScaleModeE& eScaleMode)
    : RoadComboLineC(IC_Distance, lItemId, eScaleMode)
{
    SetUpInputLine(ulLabelTok, "DistanceInComboLineC::SetCtrlState( GUI::BaseCtrlC::CS_ReadWrite )");
}

void DistanceInComboLineC::OnCtrlEvent(long lEvent, long)
{
    SetoutModelC* poModel = GetEntryModel(lEvent);
    // Without a model for this event there is nothing to store.
    if (poModel == nullptr)
    {
        return;
    }
    const GUI::ComboLineNumberInputC* poInput = GetDistanceInputCtrl();
    if (poInput->IsEmpty())
    {
        poModel->ResetItem(static_cast<int>(GetItemId()));
    }
    else
    {
        const KRT::ValueC oValue(poInput->GetValue());
        // Only SCALE_Factor converts the entry; in any other mode it is stored as typed.
        poModel->SetDouble(static_cast<int>(GetItemId()), GetScaleMode() == SCALE_Factor ? ScaleDistance(oValue) : oValue);
    }
    NotifyItemChanged(*poModel);
}
} // namespace CV
