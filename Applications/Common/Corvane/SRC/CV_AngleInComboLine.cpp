#include "CV_AngleInComboLine.h"

#include "CV_SetoutModel.h"
#include "GUI/ComboLineNumberInputC.h"
#include "ODM/DbApplicationC.h"
#include "UTL/Report.h"

namespace CV
{
AngleInComboLineC::AngleInComboLineC(unsigned long ulLabelTok, long lItemId)
    : RoadComboLineC(IC_Angle, lItemId, SCALE_None)
{
    SetLabelTok(ODM::DbApplicationC::AT_Corvane, ulLabelTok);
    InitInputLine("AngleInComboLineC::SetCtrlState( GUI::BaseCtrlC::CS_ReadWrite )");
    AttachCtrlObserver(&GetSubject());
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
