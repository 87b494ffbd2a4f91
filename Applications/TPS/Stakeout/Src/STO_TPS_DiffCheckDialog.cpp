/*
 * Builds and fills the two sensor lines of the difference check according to the stake mode. The
 * lines get their input type when they are created, while each update asks for the mode again and
 * then picks values and labels to match. In mode 0 the signed differences are shown as they are;
 * in mode 1 the label carries the direction and the number is its size.
 */
#include "STO_TPS_DiffCheckDialog.h"

#include "GUI/ComboLineCtrlC.h"
#include "GUI/ComboLineNumberInputC.h"
#include "STO_TPS_ConfigModel.h"
#include "STO_TPS_StakeoutModel.h"
#include "UTL/Report.h"

#include <cmath>
#include <numbers>

namespace STO::TPS
{

TpsDiffCheckDialogC::TpsDiffCheckDialogC(TpsStakeoutModelC* poModel) : DiffCheckDialogC(poModel) {}

unsigned long TpsDiffCheckDialogC::InOutLabel(const DeltaValueC& oDelta, bool bMirrored)
{
    if (!oDelta.IsValid())
        return TOK_Out;
    // Zero is not negative, so it reads out in the normal orientation and in when mirrored.
    if (bMirrored)
        return oDelta.GetValue() < 0.0 ? TOK_Out : TOK_In;
    return oDelta.GetValue() < 0.0 ? TOK_In : TOK_Out;
}

unsigned long TpsDiffCheckDialogC::LeftRightLabel(const DeltaValueC& oDelta, bool bMirrored)
{
    if (!oDelta.IsValid())
        return TOK_Right;
    // The tests ask for a positive value, so zero reads left in the normal orientation and right
    // when mirrored.
    if (bMirrored)
        return oDelta.GetValue() > 0.0 ? TOK_Left : TOK_Right;
    return oDelta.GetValue() > 0.0 ? TOK_Right : TOK_Left;
}

TpsStakeoutModelC* TpsDiffCheckDialogC::GetTpsStakeModel() const
{
    auto* poModel = dynamic_cast<TpsStakeoutModelC*>(GetStakeModel());
    if (poModel == nullptr)
        UTL_ASSERT_TEXT("0 != poStakeModel");
    return poModel;
}

GUI::ComboLineCtrlC* TpsDiffCheckDialogC::CreateSensorLineA()
{
    switch (GetStakeMode())
    {
    case 0:
    {
        GUI::ComboLineCtrlC* poLine = NewSensorLine(GUI::ComboLineCtrlC::IC_Angle, TOK_Angle);
        // The turn is signed, so the range is half a circle to either side rather than a full
        // circle from zero.
        poLine->GetAngleInputCtrl()->SetRangeStd(-std::numbers::pi, std::numbers::pi);
        return poLine;
    }
    case 1: return NewSensorLine(GUI::ComboLineCtrlC::IC_Distance, TOK_Out);
    default: UTL_ASSERT_TEXT("false"); return nullptr;
    }
}

GUI::ComboLineCtrlC* TpsDiffCheckDialogC::CreateSensorLineB()
{
    switch (GetStakeMode())
    {
    case 0: return NewSensorLine(GUI::ComboLineCtrlC::IC_Distance, TOK_Distance);
    case 1: return NewSensorLine(GUI::ComboLineCtrlC::IC_Distance, TOK_Right);
    default: UTL_ASSERT_TEXT("false"); return nullptr;
    }
}

void TpsDiffCheckDialogC::UpdateCtrls()
{
    ShowSensorLines();
    DiffCheckDialogC::UpdateCtrls();
}

void TpsDiffCheckDialogC::ShowSensorLines()
{
    TpsStakeoutModelC* poModel = GetTpsStakeModel();
    if (poModel == nullptr)
        return;
    const long lMode = GetStakeMode();
    if (lMode == 0)
    {
        ShowSensorLine(LINE_SensorA, poModel->GetDeltaA(), poModel->GetDeltaA().GetValue(), TOK_Angle);
        ShowSensorLine(LINE_SensorB, poModel->GetDeltaB(), poModel->GetDeltaB().GetValue(), TOK_Distance);
        return;
    }
    if (lMode != 1)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    const bool bMirrored = poModel->GetConfigModel()->GetOrientation() == ORI_Mirrored;
    const DeltaValueC& oInOut = poModel->GetDeltaInOut();
    const DeltaValueC& oLeftRight = poModel->GetDeltaLeftRight();
    // The sign moves into the label: a valid in/out difference of -0.25 shows 0.25 with the label
    // in, or with out when mirrored. Without the absolute value the direction would be given
    // twice.
    ShowSensorLine(LINE_SensorA, oInOut, std::fabs(oInOut.GetValue()), InOutLabel(oInOut, bMirrored));
    ShowSensorLine(LINE_SensorB, oLeftRight, std::fabs(oLeftRight.GetValue()), LeftRightLabel(oLeftRight, bMirrored));
}
} // namespace STO::TPS
