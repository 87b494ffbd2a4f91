/*
 * Fills the check page's two sensor lines with the way to go that the stakeout model holds. The
 * stake mode decides both the kind of line created and the values shown in it: 0 takes an angle
 * and a distance, 1 takes two distances. Any other mode is reported and leaves the lines uncreated
 * or unfilled.
 */
#include "STO_GPS_DiffCheckDialog.h"

#include "GUI/ComboLineCtrlC.h"
#include "STO_GPS_ConfigModel.h"
#include "STO_GPS_StakeoutModel.h"
#include "UTL/Report.h"

#include <cmath>

namespace STO::GPS
{
StoGpsDiffCheckDialogC::StoGpsDiffCheckDialogC(StoGpsStakeoutModelC* poModel) : DiffCheckDialogC(poModel) {}

StoGpsStakeoutModelC* StoGpsDiffCheckDialogC::GetGpsStakeModel() const
{
    auto* poModel = dynamic_cast<StoGpsStakeoutModelC*>(GetStakeModel());
    if (poModel == nullptr)
        UTL_ASSERT_TEXT("0 != poStakeModel");
    return poModel;
}

// The kind of line is settled here for the mode in force; ShowSensorLines later changes value and
// label, not the kind.
GUI::ComboLineCtrlC* StoGpsDiffCheckDialogC::CreateSensorLineA()
{
    switch (GetStakeMode())
    {
    case 0: return NewSensorLine(GUI::ComboLineCtrlC::IC_AngleHz, TOK_Direction);
    case 1: return NewSensorLine(GUI::ComboLineCtrlC::IC_Distance, TOK_Out);
    default: UTL_ASSERT_TEXT("false"); return nullptr;
    }
}

GUI::ComboLineCtrlC* StoGpsDiffCheckDialogC::CreateSensorLineB()
{
    switch (GetStakeMode())
    {
    case 0: return NewSensorLine(GUI::ComboLineCtrlC::IC_Distance, TOK_Distance);
    case 1: return NewSensorLine(GUI::ComboLineCtrlC::IC_Distance, TOK_Right);
    default: UTL_ASSERT_TEXT("false"); return nullptr;
    }
}

void StoGpsDiffCheckDialogC::UpdateCtrls()
{
    ShowSensorLines();
    DiffCheckDialogC::UpdateCtrls();
}

void StoGpsDiffCheckDialogC::ShowSensorLines()
{
    StoGpsStakeoutModelC* poModel = GetGpsStakeModel();
    if (poModel == nullptr)
        return;
    const long lMode = GetStakeMode();
    if (lMode == 0)
    {
        ShowSensorLine(LINE_SensorA, poModel->GetDeltaA(), poModel->GetDeltaA().GetValue(), TOK_Direction);
        ShowSensorLine(LINE_SensorB, poModel->GetDeltaB(), poModel->GetDeltaB().GetValue(), TOK_Distance);
        return;
    }
    if (lMode != 1)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    // Nothing to go, or a way back, reads as in and left.
    const DeltaValueC& oInOut = poModel->GetDeltaInOut();
    const DeltaValueC& oLeftRight = poModel->GetDeltaLeftRight();
    const bool bOut = oInOut.IsValid() && oInOut.GetValue() > 0.0;
    const bool bRight = oLeftRight.IsValid() && oLeftRight.GetValue() > 0.0;
    // The label carries the sign, so the amount is shown without it: -1.25 reads In 1.25, and 0.0
    // reads In as well. An invalid value gets Out, the label the line was created with.
    ShowSensorLine(LINE_SensorA, oInOut, std::fabs(oInOut.GetValue()), bOut || !oInOut.IsValid() ? TOK_Out : TOK_In);
    ShowSensorLine(LINE_SensorB, oLeftRight, std::fabs(oLeftRight.GetValue()),
                   bRight || !oLeftRight.IsValid() ? TOK_Right : TOK_Left);
}
} // namespace STO::GPS
