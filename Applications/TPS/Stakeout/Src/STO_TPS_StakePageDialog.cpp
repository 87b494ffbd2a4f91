#include "STO_TPS_StakePageDialog.h"

#include "ABL/DataManagementPointCtrlC.h"
#include "GUI/ComboLineCtrlC.h"
#include "ABL/SurveyModelC.h"
#include "GUI/ComboLineNumberInputC.h"
#include "GUI/ComboLineStringInputC.h"
#include "STO_StakeoutController.h"
#include "STO_StakeoutModel.h"
#include "STO_TPS_ConfigModel.h"
#include "STO_TPS_DiffCheckDialog.h"

#include <cmath>
#include <numbers>

namespace STO::TPS
{
namespace
{
constexpr long TEXT_MODULE = 10005;
constexpr unsigned long TOK_StakePoint = 13;
constexpr unsigned long TOK_Cut = 104;
constexpr unsigned long TOK_Fill = 105;
constexpr long ORI_Mirrored = 8;
} // namespace

TpsStakePageDialogC::TpsStakePageDialogC(StakeoutControllerC* poController, StakeoutModelC* poModel,
                                         ODM::DbDatabaseC* poDesignJob)
    : StakePageDialogC(0, poController, poModel)
{
    auto* poPointCtrl = new ABL::DataManagementPointCtrlC(poDesignJob, LINE_PointId);
    poPointCtrl->SetLabel(StringC(TEXT_MODULE, TOK_StakePoint));
    SetPointCtrl(poPointCtrl);
    AddCtrl(poPointCtrl);
    auto* poManual = new GUI::ComboLineCtrlC(GUI::ComboLineCtrlC::IC_String, LINE_ManualPoint);
    poManual->SetLabel(TEXT_MODULE, TOK_StakePoint);
    poManual->SetCtrlState(GUI::BaseCtrlC::CS_FocusUnable);
    poManual->SetVisible(false);
    AddCtrl(poManual);
    AddDelta(LINE_DeltaA, GUI::ComboLineCtrlC::IC_Angle)->GetAngleInputCtrl()->SetRangeStd(-std::numbers::pi, std::numbers::pi);
    AddDelta(LINE_DeltaB, GUI::ComboLineCtrlC::IC_Distance);
    AddDelta(LINE_Height, GUI::ComboLineCtrlC::IC_Distance);
}

GUI::ComboLineCtrlC* TpsStakePageDialogC::AddDelta(long lId, short nInputType)
{
    auto* poLine = new GUI::ComboLineCtrlC(nInputType, lId);
    poLine->SetCtrlState(GUI::BaseCtrlC::CS_FocusUnable);
    AddCtrl(poLine);
    return poLine;
}

void TpsStakePageDialogC::ShowDelta(long lId, const DeltaValueC& oDelta, double dShown, unsigned long ulLabel)
{
    auto* poLine = dynamic_cast<GUI::ComboLineCtrlC*>(GetCtrl(lId));
    auto* poInput = poLine == nullptr ? nullptr : dynamic_cast<GUI::ComboLineNumberInputC*>(poLine->GetInputCtrl());
    if (poInput == nullptr)
        return;
    poLine->SetLabel(TEXT_MODULE, ulLabel);
    if (!oDelta.IsValid() || !poInput->SetValue(dShown))
        poInput->SetEmpty();
}

void TpsStakePageDialogC::ShowPointLine()
{
    StakeoutControllerC* poController = GetStakeoutController();
    StakeoutModelC* poModel = GetStakeoutModel();
    auto* poManual = dynamic_cast<GUI::ComboLineCtrlC*>(GetCtrl(LINE_ManualPoint));
    GUI::BaseCtrlC* poPoint = GetCtrl(LINE_PointId);
    if (poController == nullptr || poModel == nullptr || poManual == nullptr || poPoint == nullptr)
        return;
    const bool bManual = poController->IsManualStake();
    poPoint->SetVisible(!bManual);
    poManual->SetVisible(bManual);
    ABL::SurveyModelC* poSurvey = poModel->GetSurveyModel();
    if (bManual && poSurvey != nullptr)
        poManual->GetStringInputCtrl()->SetString(poSurvey->GetPointId());
}

void TpsStakePageDialogC::UpdateCtrls()
{
    ShowPointLine();
    StakeoutModelC* poModel = GetStakeoutModel();
    const ConfigModelC* poConfig = poModel == nullptr ? nullptr : poModel->GetConfigModel();
    if (poConfig != nullptr)
    {
        // The angle line serves the angle to turn; in/out lies along the sight like a distance.
        const bool bPolar = poConfig->GetStakeMode() == 0;
        auto* poLineA = dynamic_cast<GUI::ComboLineCtrlC*>(GetCtrl(LINE_DeltaA));
        if (poLineA != nullptr && (poLineA->GetInputType() == GUI::ComboLineCtrlC::IC_Angle) != bPolar)
        {
            auto* poNew = new GUI::ComboLineCtrlC(bPolar ? GUI::ComboLineCtrlC::IC_Angle : GUI::ComboLineCtrlC::IC_Distance);
            poNew->SetCtrlState(GUI::BaseCtrlC::CS_FocusUnable);
            if (bPolar)
                poNew->GetAngleInputCtrl()->SetRangeStd(-std::numbers::pi, std::numbers::pi);
            if (ReplaceCtrl(poLineA, poNew))
                delete poLineA;
            else
                delete poNew;
        }
        const bool bMirrored = poConfig->GetOrientation() == ORI_Mirrored;
        if (bPolar)
        {
            ShowDelta(LINE_DeltaA, poModel->GetDeltaA(), poModel->GetDeltaA().GetValue(), TpsDiffCheckDialogC::TOK_Angle);
            ShowDelta(LINE_DeltaB, poModel->GetDeltaB(), poModel->GetDeltaB().GetValue(), TpsDiffCheckDialogC::TOK_Distance);
        }
        else
        {
            const DeltaValueC& oInOut = poModel->GetDeltaInOut();
            const DeltaValueC& oLeftRight = poModel->GetDeltaLeftRight();
            ShowDelta(LINE_DeltaA, oInOut, std::fabs(oInOut.GetValue()), TpsDiffCheckDialogC::InOutLabel(oInOut, bMirrored));
            ShowDelta(LINE_DeltaB, oLeftRight, std::fabs(oLeftRight.GetValue()),
                      TpsDiffCheckDialogC::LeftRightLabel(oLeftRight, bMirrored));
        }
        const DeltaValueC& oHeight = poModel->GetDeltaHeight();
        ShowDelta(LINE_Height, oHeight, std::fabs(oHeight.GetValue()),
                  oHeight.IsValid() && oHeight.GetValue() < 0.0 ? TOK_Cut : TOK_Fill);
    }
    StakePageDialogC::UpdateCtrls();
}
} // namespace STO::TPS
