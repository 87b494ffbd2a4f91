/*
 * Moves an angle entered on the line into the setout model just as the control gives it, without
 * the conversion that the horizontal input line makes for direction items; the value is stored
 * before the change is announced.
 */
#include "CV_AngleInComboLine.h"

#include "CV_SetoutModel.h"
#include "GUI/ComboLineNumberInputC.h"
#include "UTL/Report.h"

namespace CV
{
AngleInComboLineC::AngleInComboLineC(unsigned long ulLabelTok, long lItemId)
    : RoadComboLineC(IC_Angle, lItemId, SCALE_None)
{
    SetUpInputLine(ulLabelTok, "AngleInComboLineC::SetCtrlState( GUI::BaseCtrlC::CS_ReadWrite )");
}

void AngleInComboLineC::OnCtrlEvent(long lEvent, long)
{
    SetoutModelC* poModel = GetEntryModel(lEvent);
    if (poModel == nullptr)
    {
        return;
    }
    poModel->SetDouble(static_cast<int>(GetItemId()), KRT::ValueC(GetAngleInputCtrl()->GetValue()));
    NotifyItemChanged(*poModel);
}
} // namespace CV
