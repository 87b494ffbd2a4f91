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
namespace
{
// The labels of the in/out and left/right values by their sign (-1, 0, 1); the mirrored
// orientation turns both round.
unsigned long InOutLabel(int nSign, bool bMirrored)
{
    if (bMirrored)
        return nSign < 0 ? TpsDiffCheckDialogC::TOK_Out : TpsDiffCheckDialogC::TOK_In;
    return nSign < 0 ? TpsDiffCheckDialogC::TOK_In : TpsDiffCheckDialogC::TOK_Out;
}

unsigned long LeftRightLabel(int nSign, bool bMirrored)
{
    if (bMirrored)
        return nSign > 0 ? TpsDiffCheckDialogC::TOK_Left : TpsDiffCheckDialogC::TOK_Right;
    return nSign > 0 ? TpsDiffCheckDialogC::TOK_Right : TpsDiffCheckDialogC::TOK_Left;
}

int SignOf(double dValue)
{
    return dValue < 0.0 ? -1 : (dValue > 0.0 ? 1 : 0);
}
} // namespace

TpsDiffCheckDialogC::TpsDiffCheckDialogC(TpsStakeoutModelC* poModel) : DiffCheckDialogC(poModel) {}

TpsStakeoutModelC* TpsDiffCheckDialogC::GetTpsStakeModel() const
{
    auto* poModel = dynamic_cast<TpsStakeoutModelC*>(GetStakeModel());
    if (poModel == nullptr)
        UTL_ASSERT_TEXT("0 != poStakeModel");
    return poModel;
}

long TpsDiffCheckDialogC::GetStakeMode() const
{
    TpsStakeoutModelC* poModel = GetTpsStakeModel();
    const TpsConfigModelC* poConfig = poModel == nullptr ? nullptr : poModel->GetTpsConfigModel();
    return poConfig == nullptr ? -1 : poConfig->GetStakeMode();
}

GUI::ComboLineCtrlC* TpsDiffCheckDialogC::CreateSensorLineA()
{
    switch (GetStakeMode())
    {
    case 0:
    {
        GUI::ComboLineCtrlC* poLine = NewSensorLine(GUI::ComboLineCtrlC::IC_Angle, TOK_Angle);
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
    ShowSensorLine(LINE_SensorA, oInOut, std::fabs(oInOut.GetValue()),
                   oInOut.IsValid() ? InOutLabel(SignOf(oInOut.GetValue()), bMirrored) : TOK_Out);
    ShowSensorLine(LINE_SensorB, oLeftRight, std::fabs(oLeftRight.GetValue()),
                   oLeftRight.IsValid() ? LeftRightLabel(SignOf(oLeftRight.GetValue()), bMirrored) : TOK_Right);
}
} // namespace STO::TPS
