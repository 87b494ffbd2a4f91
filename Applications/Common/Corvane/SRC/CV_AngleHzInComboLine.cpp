/*
 * Moves an angle entered on the line into the setout model: a value for a direction item is
 * converted first, then the value is stored, and only then is the change announced, so that
 * listeners find the new value in the model.
 */
#include "CV_AngleHzInComboLine.h"

#include "CV_SetoutModel.h"
#include "GUI/ComboLineNumberInputC.h"
#include "MAT/Angle.h"

namespace CV
{
AngleHzInComboLineC::AngleHzInComboLineC(unsigned long ulLabelTok, long lItemId)
    : RoadComboLineC(IC_AngleHz, lItemId, SCALE_None)
{
    SetUpInputLine(ulLabelTok, "AngleHzInComboLineC::SetCtrlState( GUI::BaseCtrlC::CS_ReadWrite )");
}

void AngleHzInComboLineC::OnCtrlEvent(long lEvent, long)
{
    SetoutModelC* poModel = GetEntryModel(lEvent);
    if (poModel == nullptr)
    {
        return;
    }
    const double dAngle = GetAngleHzInputCtrl()->GetValue();
    poModel->SetDouble(static_cast<int>(GetItemId()),
                       KRT::ValueC(IsDirectionItem(GetItemId()) ? MAT::ConvertAzimuthDirection(dAngle) : dAngle));
    NotifyItemChanged(*poModel);
}
} // namespace CV
