/*
 * Builds the total station's stake page and refreshes it from the stake-out model, whose
 * differences feed the value lines and the bull's-eye. UpdateCtrls is the central refresh and also
 * runs when the design-height setting changes. The message line keeps its own time: a wait starts
 * when the page is activated or when a choice leaves no point, and while it runs UpdateCtrls
 * leaves that line alone. The end of the wait, or FilterStoreKey called with 0, lets
 * UpdateInfoText write it. Deactivating the page ends a pending wait.
 */
#include "STO_TPS_StakePageDialog.h"

#include "ABL/AppSystemInfoC.h"
#include "ABL/DataManagementPointCtrlC.h"
#include "ABL/ReflectorHeightLineC.h"
#include "GUI/ComboLineCtrlC.h"
#include "ABL/SurveyModelC.h"
#include "GUI/ComboLineNumberInputC.h"
#include "GUI/ComboLineStringInputC.h"
#include "STO_StakeoutController.h"
#include "STO_StakeoutModel.h"
#include "STO_TPS_ConfigModel.h"
#include "STO_TPS_DiffCheckDialog.h"
#include "STO_TPS_StakeoutController.h"
#include "STO_TPS_StakeoutModel.h"
#include "GMP/LineC.h"
#include "GUI/AppManagerC.h"
#include "GUI/FormatValue.h"
#include "TBL/BullsEyeDrawCtrlC.h"
#include "UTL/Report.h"

#include <cmath>
#include <string>
#include <numbers>

namespace STO::TPS
{
namespace
{
constexpr long TEXT_MODULE = 10005;
// The reflector heights a pole can have, in metres.
constexpr double REFLECTOR_LIMIT = 100.0;
constexpr unsigned long TOK_StakePoint = 13;
constexpr unsigned long TOK_Cut = 104;
constexpr unsigned long TOK_Fill = 105;
// The orientation that GetBullsEyeMode turns into OM_ToStation; under it UpdateCtrls asks for the
// mirrored labels of in/out and left/right.
constexpr long ORI_Mirrored = 8;
constexpr unsigned long TOK_MsgAngle = 159;
constexpr unsigned long TOK_MsgDistance = 160;
// The total station's own bull's-eye orientation: the telescope's direction up.
constexpr int TBL_TelescopeMode = 3;
} // namespace

TpsStakePageDialogC::TpsStakePageDialogC(StakeoutControllerC* poController, StakeoutModelC* poModel,
                                         ODM::DbDatabaseC* poDesignJob)
    : StakePageDialogC(0, poController, poModel), m_poBullsEye(new TBL::BullsEyeDrawCtrlC()),
      m_oMessageObserver(this, &TpsStakePageDialogC::OnMessageTimer)
{
    auto* poPointCtrl = new ABL::DataManagementPointCtrlC(poDesignJob, LINE_PointId);
    poPointCtrl->SetLabel(StringC(TEXT_MODULE, TOK_StakePoint));
    SetPointCtrl(poPointCtrl);
    AddCtrl(poPointCtrl);
    // Shares its label with the point line above, since the two stand for the same thing:
    // ShowPointLine makes exactly one of them visible. It starts hidden and cannot take the focus.
    auto* poManual = new GUI::ComboLineCtrlC(GUI::ComboLineCtrlC::IC_String, LINE_ManualPoint);
    poManual->SetLabel(TEXT_MODULE, TOK_StakePoint);
    poManual->SetCtrlState(GUI::BaseCtrlC::CS_FocusUnable);
    poManual->SetVisible(false);
    AddCtrl(poManual);
    auto* poDesignHeight = new GUI::ComboLineCtrlC(GUI::ComboLineCtrlC::IC_Distance, LINE_DesignHeight);
    poDesignHeight->GetDistanceInputCtrl()->SetRange(-HEIGHT_LIMIT, HEIGHT_LIMIT);
    poDesignHeight->GetDistanceInputCtrl()->SetEmpty();
    SetDesignHeightCtrl(poDesignHeight);
    AddCtrl(poDesignHeight);
    // The framework's line: a height entered reaches the instrument's reflector setting.
    GUI::ComboLineCtrlC* poReflector = ABL::AppSystemInfoC::Instance()->CreateComboLine(
        ABL::ReflectorHeightLineC::LINE_ID, TEXT_MODULE, poModel == nullptr ? nullptr : poModel->GetSurveyModel());
    if (poReflector == nullptr)
    {
        UTL_ASSERT_TEXT("GetHrCtrl() != 0");
    }
    else
    {
        poReflector->SetLabel(TEXT_MODULE, TOK_ReflectorHeight);
        poReflector->GetDistanceInputCtrl()->SetRange(-REFLECTOR_LIMIT, REFLECTOR_LIMIT);
        AddCtrl(poReflector);
    }
    // The angle to turn carries a sign, hence the range from -pi to pi. UpdateCtrls sets the same
    // range when it makes this line anew.
    AddDelta(LINE_DeltaA, GUI::ComboLineCtrlC::IC_Angle)->GetAngleInputCtrl()->SetRangeStd(-std::numbers::pi, std::numbers::pi);
    AddDelta(LINE_DeltaB, GUI::ComboLineCtrlC::IC_Distance);
    AddDelta(LINE_Height, GUI::ComboLineCtrlC::IC_Distance);
    // From here on a null pointer means a page without a bull's-eye; ShowBullsEye returns at once
    // on it.
    if (!AddBullsEye(*m_poBullsEye, LINE_BullsEye))
        m_poBullsEye = nullptr;
    PlaceLines({LINE_PointId, LINE_ManualPoint, LINE_DesignHeight, ABL::ReflectorHeightLineC::LINE_ID, "GetHrCtrl()"},
               m_poBullsEye);
}

TpsStakePageDialogC::~TpsStakePageDialogC()
{
    // The observer calls back into this page, so it is detached before the members go, even if the
    // page was never deactivated.
    m_oMessageObserver.DetachAll();
}

void TpsStakePageDialogC::OnDialogActivated()
{
    // The wait starts before the page fills its lines, so that they leave the message line
    // alone until it ends.
    SetMessageLine(StringC());
    // Attached before the timer starts, so that the end of the wait finds its observer.
    m_oMessageTimer.GetSubject().Attach(&m_oMessageObserver);
    FilterStoreKey(MESSAGE_DELAY_MS);
    StakePageDialogC::OnDialogActivated();
}

void TpsStakePageDialogC::OnDialogDeactivated()
{
    // A wait still pending must not write to a page that is no longer shown; the next activation
    // attaches the observer and starts the wait afresh.
    m_oMessageObserver.DetachAll();
    m_oMessageTimer.Stop();
    StakePageDialogC::OnDialogDeactivated();
}

void TpsStakePageDialogC::OnModelChanged(long lChangeId, long lArgument)
{
    StakePageDialogC::OnModelChanged(lChangeId, lArgument);
    if (lChangeId == ConfigModelC::CHG_DesignHeight)
    {
        UpdateCtrls();
    }
}

void TpsStakePageDialogC::OnPointIdChanged(long lMessage, long lId)
{
    StakePageDialogC::OnPointIdChanged(lMessage, lId);
    // Only a choice made on the line goes further; for other messages, or an id of 0, the base
    // class has done the whole work.
    if (lMessage != GUI::BaseCtrlC::EVT_ChoiceChanged || lId == 0)
        return;
    auto* poController = dynamic_cast<TpsStakeoutControllerC*>(GetStakeoutController());
    ABL::DataManagementPointCtrlC* poPointCtrl = GetPointCtrl();
    if (poController == nullptr || poPointCtrl == nullptr)
    {
        UTL_ASSERT_TEXT("0 != poController && 0 != pDMPtCtrl");
        return;
    }
    // The point the surveyor chose here: the telescope follows it when the settings ask.
    // Points the controller moves to itself (the next after a store, the nearest) come
    // without the line's id, and the controller turns to them itself.
    const TpsConfigModelC* poConfig = GetTpsConfig();
    // AutoPosition checks for itself whether the settings want the telescope turned. The test here
    // keeps it from running without a valid point, or while staking to the terrain, where there is
    // no design point to turn to.
    if (poPointCtrl->IsInputValid() && poConfig != nullptr && poConfig->GetDtmUse() != 1)
        poController->AutoPosition();
    // While the telescope turns, the positioning brings the message line when it ends.
    if (poController->GetActiveControllerId() != TpsStakeoutControllerC::CTL_POSIT)
        FilterStoreKey(poPointCtrl->IsInputValid() ? 0 : NO_POINT_DELAY_MS);
}

// With 0 or less the line is written at once and a wait already running is left as it is. With a
// positive time the wait starts over, so of several calls in a row the last one sets the moment.
void TpsStakePageDialogC::FilterStoreKey(long lMilliseconds)
{
    if (lMilliseconds <= 0)
    {
        UpdateInfoText(0);
        return;
    }
    m_oMessageTimer.Stop();
    // The timer counts in ticks. The division rounds down, so a time that is no multiple of
    // TickLength gives a slightly shorter wait.
    m_oMessageTimer.Start(static_cast<unsigned long>(lMilliseconds / GUI::TimerC::TickLength), 0);
}

void TpsStakePageDialogC::OnMessageTimer(long lEventId, long)
{
    if (lEventId != m_oMessageTimer.GetEventId())
    {
        return;
    }
    // Stopping at the first event makes this a single wait. It also lets UpdateCtrls write the
    // message line again, which it does not do while the timer runs.
    m_oMessageTimer.Stop();
    FilterStoreKey(0);
}

// Null without a model, and also when the model's settings are not those of a total station;
// callers have to test for it.
const TpsConfigModelC* TpsStakePageDialogC::GetTpsConfig() const
{
    StakeoutModelC* poModel = GetStakeoutModel();
    return poModel == nullptr ? nullptr : dynamic_cast<const TpsConfigModelC*>(poModel->GetConfigModel());
}

bool TpsStakePageDialogC::IsDesignOnStation() const
{
    const auto* poModel = dynamic_cast<const TpsStakeoutModelC*>(GetStakeoutModel());
    if (poModel == nullptr)
    {
        return false;
    }
    const SensorData::PositionC& oDesign = poModel->GetDesignPos();
    const SensorData::PositionC oStation = poModel->GetStationPos();
    constexpr double TOLERANCE = 0.0001;
    return oDesign.HasPlan() && oStation.HasPlan() && std::fabs(oDesign.GetEast() - oStation.GetEast()) <= TOLERANCE &&
           std::fabs(oDesign.GetNorth() - oStation.GetNorth()) <= TOLERANCE &&
           (!StakeoutControllerC::HasHeight(oDesign) || !StakeoutControllerC::HasHeight(oStation) ||
            std::fabs(oDesign.GetHeight() - oStation.GetHeight()) <= TOLERANCE);
}

bool TpsStakePageDialogC::SetBullsEyeCtrl(TBL::BullsEyeDrawCtrlC* poBullsEye)
{
    // The exchange needs the old pointer, so the member changes only after it has succeeded. On
    // failure the page keeps the bull's-eye it had.
    if (!ReplaceBullsEye(m_poBullsEye, poBullsEye, LINE_BullsEye))
        return false;
    m_poBullsEye = poBullsEye;
    return true;
}

long TpsStakePageDialogC::UpdateInfoText(long lMode)
{
    auto* poController = dynamic_cast<TpsStakeoutControllerC*>(GetStakeoutController());
    const TpsConfigModelC* poConfig = GetTpsConfig();
    // Tested before the settings, so this notice appears even when they turn the message line off.
    if (IsDesignOnStation())
    {
        SetMessageLine(StringC(TEXT_MODULE, TOK_OnStation));
        return lMode;
    }
    if (poController == nullptr || poConfig == nullptr || poConfig->GetMsgLineUse() != YES || poConfig->GetDtmUse() == 1)
    {
        SetMessageLine(StringC());
        return lMode;
    }
    DeltaValueC oAngle;
    DeltaValueC oDistance;
    // Either value may come back invalid on its own. Without a station, and with the settings
    // naming the last stored point, the angle reads "-----" while the distance is still shown.
    poController->ComputeMessageLineValues(oAngle, oDistance);
    const std::wstring strNone = L"-----";
    SetMessageLine(StringC(StringC(TEXT_MODULE, TOK_MsgAngle).Std() + L"=" +
                           (oAngle.IsValid() ? GUI::FormatAngle(oAngle.GetValue()).Std() : strNone) + L" " +
                           StringC(TEXT_MODULE, TOK_MsgDistance).Std() + L"=" +
                           (oDistance.IsValid() ? GUI::FormatLength(oDistance.GetValue(), 0).Std() : strNone)));
    return lMode;
}

// Several orientations share a mode: 2, 3 and 4 give OM_ReferencePoint, and 5, 6 and 11 give
// OM_Alignment. A number not listed is reported and then treated like 7.
int TpsStakePageDialogC::GetBullsEyeMode(long lOrientation)
{
    switch (lOrientation)
    {
    case 0: return ABL::BullsEyeDrawCtrlC::OM_North;
    case 1: return ABL::BullsEyeDrawCtrlC::OM_Arrow;
    case 2:
    case 3:
    case 4: return ABL::BullsEyeDrawCtrlC::OM_ReferencePoint;
    case 5:
    case 6:
    case 11: return ABL::BullsEyeDrawCtrlC::OM_Alignment;
    case 7: return ABL::BullsEyeDrawCtrlC::OM_FromStation;
    case 8: return ABL::BullsEyeDrawCtrlC::OM_ToStation;
    case 9: return TBL_TelescopeMode;
    default: UTL_ASSERT_TEXT("false"); return ABL::BullsEyeDrawCtrlC::OM_FromStation;
    }
}

void TpsStakePageDialogC::ShowBullsEye(StakeoutModelC& oModel, const ConfigModelC& oConfig)
{
    if (m_poBullsEye == nullptr)
        return;
    const SensorData::PositionC& oDesign = oModel.GetDesignPos();
    ABL::SurveyModelC* poSurvey = oModel.GetSurveyModel();
    // The cast of a null survey model gives null as well, so one test covers both a missing model
    // and one that offers no position.
    const auto* poPosition = dynamic_cast<const ABL::SurveyModelPositionI*>(poSurvey);
    const SensorData::PositionC oCurrent = poPosition != nullptr ? poPosition->GetPositionRecord() : SensorData::PositionC();
    const auto Point = [](const SensorData::PositionC& oPosition) {
        return GMP::Point3DC(oPosition.GetEast(), oPosition.GetNorth(), oPosition.GetHeight());
    };
    const long lOrientation = oConfig.GetOrientation();
    // Goes through the virtual BullsEyeModeFor, not GetBullsEyeMode, so that a derived page can
    // choose another mode.
    ShowBullsEyeSettings(*m_poBullsEye, oConfig, BullsEyeModeFor(lOrientation));
    const auto* poTpsModel = dynamic_cast<const TpsStakeoutModelC*>(&oModel);
    const SensorData::PositionC oStation = poTpsModel != nullptr ? poTpsModel->GetStationPos() : SensorData::PositionC();
    // Orientations 7 and 8 refer to the station and need its plan position. Without one they fall
    // back to the reference used for the other orientations.
    if ((lOrientation == 7 || lOrientation == 8) && oStation.HasPlan())
        m_poBullsEye->SetStationReference(Point(oStation), StringC());
    else
        ShowBullsEyeReference(*m_poBullsEye, oModel, oConfig);
    if (oDesign.HasPlan())
        m_poBullsEye->SetTargetPoint(Point(oDesign), true);
    if (oCurrent.HasPlan())
        m_poBullsEye->SetCurrentPoint(Point(oCurrent), true);
    if (poSurvey != nullptr && poSurvey->HasCurrentRecord())
        m_poBullsEye->SetMeasurement(poSurvey->GetCurrentRecord(), true);
    const auto Value = [](const DeltaValueC& oDelta) {
        return ABL::BullsEyeDrawCtrlC::DisplayValueS{oDelta.IsValid(), oDelta.GetValue()};
    };
    // Takes in/out and left/right whatever the stake mode, so in polar mode these figures differ
    // from those in the lines. Each value carries its validity along.
    m_poBullsEye->SetDisplayRecord({Value(oModel.GetDeltaInOut()), Value(oModel.GetDeltaLeftRight())});
}

// These lines show results, so they refuse the focus. The line is returned so that the constructor
// can set the angle's range on it.
GUI::ComboLineCtrlC* TpsStakePageDialogC::AddDelta(long lId, short nInputType)
{
    auto* poLine = new GUI::ComboLineCtrlC(nInputType, lId);
    poLine->SetCtrlState(GUI::BaseCtrlC::CS_FocusUnable);
    AddCtrl(poLine);
    return poLine;
}

void TpsStakePageDialogC::ShowPointLine()
{
    StakeoutControllerC* poController = GetStakeoutController();
    StakeoutModelC* poModel = GetStakeoutModel();
    auto* poManual = dynamic_cast<GUI::ComboLineCtrlC*>(GetCtrl(LINE_ManualPoint));
    GUI::BaseCtrlC* poPoint = GetCtrl(LINE_PointId);
    if (poController == nullptr || poModel == nullptr || poManual == nullptr || poPoint == nullptr)
        return;
    // Staking to the terrain there is no design point to choose: the line names the point
    // the instrument stores next.
    const bool bManual = poController->IsManualStake() || poModel->GetConfigModel()->GetDtmUse() == 1;
    // The application that started the stake-out chooses the points itself.
    bool bChosenOutside = false;
    // The value has to exist and be true; if the application handed none over, the point line
    // keeps its state.
    if (poModel->GetValue(StringC(L"PtOutFld"), bChosenOutside) && bChosenOutside)
        poPoint->SetCtrlState(GUI::BaseCtrlC::CS_FocusUnable);
    poPoint->SetVisible(!bManual);
    poManual->SetVisible(bManual);
    ABL::SurveyModelC* poSurvey = poModel->GetSurveyModel();
    if (bManual && poSurvey != nullptr)
        poManual->GetStringInputCtrl()->SetString(poSurvey->GetPointId());
}

void TpsStakePageDialogC::ShowDesignHeightLine(const ConfigModelC& oConfig)
{
    // A page that lays out height lines of its own has taken this one off.
    auto* poLine = dynamic_cast<GUI::ComboLineCtrlC*>(GetCtrl(LINE_DesignHeight));
    // The line has to be on the page and also be the one registered as the design-height line;
    // another control found under the same id is left untouched.
    if (poLine == nullptr || poLine != GetDesignHeightCtrl())
    {
        return;
    }
    const bool bTyped = oConfig.GetUseDesignHeight() == YES;
    poLine->SetLabel(TEXT_MODULE, bTyped ? TOK_EnteredHeight : TOK_DesignHeight);
    poLine->SetCtrlState(bTyped ? GUI::BaseCtrlC::CS_ReadWrite : GUI::BaseCtrlC::CS_FocusUnable);
    // A typed height belongs to the surveyor: stopping here keeps the measured height from
    // overwriting it at the next refresh.
    if (bTyped)
    {
        return;
    }
    // The height measured now, left as it is while it reads the same to the millimetre.
    const auto* poPosition = dynamic_cast<const ABL::SurveyModelPositionI*>(GetStakeoutModel()->GetSurveyModel());
    const SensorData::PositionC oCurrent = poPosition != nullptr ? poPosition->GetPositionRecord() : SensorData::PositionC();
    GUI::ComboLineNumberInputC* poInput = poLine->GetDistanceInputCtrl();
    // Without a measured height the line is emptied, so that an earlier reading does not pass for
    // the current one.
    if (!StakeoutControllerC::HasHeight(oCurrent))
    {
        poInput->SetEmpty();
    }
    else if (poInput->IsEmpty() || std::lround(poInput->GetValue() * 1000.0) != std::lround(oCurrent.GetHeight() * 1000.0))
    {
        // With 12.3404 in the line, a measured 12.3401 is not written, as both round to 12340 mm;
        // a measured 12.3406 rounds to 12341 and is.
        poInput->SetValue(oCurrent.GetHeight());
    }
}

void TpsStakePageDialogC::UpdateCtrls()
{
    // Runs before the settings are tested, because it makes its own checks for a missing
    // controller or model.
    ShowPointLine();
    StakeoutModelC* poModel = GetStakeoutModel();
    const ConfigModelC* poConfig = poModel == nullptr ? nullptr : poModel->GetConfigModel();
    if (poConfig != nullptr)
    {
        // The angle line serves the angle to turn; in/out lies along the sight like a distance.
        const bool bPolar = poConfig->GetStakeMode() == 0;
        auto* poLineA = dynamic_cast<GUI::ComboLineCtrlC*>(GetCtrl(LINE_DeltaA));
        // True when the line's input type and the stake mode disagree. After a change from mode 0
        // to another mode the line is still an angle while bPolar is false, so a distance line
        // takes its place; while they agree, the line is kept.
        if (poLineA != nullptr && (poLineA->GetInputType() == GUI::ComboLineCtrlC::IC_Angle) != bPolar)
        {
            auto* poNew = new GUI::ComboLineCtrlC(bPolar ? GUI::ComboLineCtrlC::IC_Angle : GUI::ComboLineCtrlC::IC_Distance);
            poNew->SetCtrlState(GUI::BaseCtrlC::CS_FocusUnable);
            if (bPolar)
                poNew->GetAngleInputCtrl()->SetRangeStd(-std::numbers::pi, std::numbers::pi);
            // Exactly one of the two lines is deleted here: the old one once the page has let go
            // of it, or the new one if the page did not take it.
            if (ReplaceCtrl(poLineA, poNew))
                delete poLineA;
            else
                delete poNew;
        }
        const bool bMirrored = poConfig->GetOrientation() == ORI_Mirrored;
        if (bPolar)
        {
            // Polar differences keep their sign, since these labels do not depend on the
            // direction.
            ShowDelta(LINE_DeltaA, poModel->GetDeltaA(), poModel->GetDeltaA().GetValue(), TpsDiffCheckDialogC::TOK_Angle);
            ShowDelta(LINE_DeltaB, poModel->GetDeltaB(), poModel->GetDeltaB().GetValue(), TpsDiffCheckDialogC::TOK_Distance);
        }
        else
        {
            const DeltaValueC& oInOut = poModel->GetDeltaInOut();
            const DeltaValueC& oLeftRight = poModel->GetDeltaLeftRight();
            // Here the label tells the direction and the line shows only the size: a difference of
            // -0.25 appears as 0.25 under the label chosen from the signed value. Passing the
            // signed value to ShowDelta would state the direction twice.
            ShowDelta(LINE_DeltaA, oInOut, std::fabs(oInOut.GetValue()), TpsDiffCheckDialogC::InOutLabel(oInOut, bMirrored));
            ShowDelta(LINE_DeltaB, oLeftRight, std::fabs(oLeftRight.GetValue()),
                      TpsDiffCheckDialogC::LeftRightLabel(oLeftRight, bMirrored));
        }
        // A difference of -0.12 is shown as 0.12 under the cut label. Zero, a positive difference
        // and an invalid one take the fill label.
        const DeltaValueC& oHeight = poModel->GetDeltaHeight();
        ShowDelta(LINE_Height, oHeight, std::fabs(oHeight.GetValue()),
                  oHeight.IsValid() && oHeight.GetValue() < 0.0 ? TOK_Cut : TOK_Fill);
        ShowDesignHeightLine(*poConfig);
        ShowBullsEye(*poModel, *poConfig);
        // Until the page has been shown half a second the message line waits.
        if (!m_oMessageTimer.IsRunning())
        {
            UpdateInfoText(0);
        }
    }
    // Runs even without a model or settings, so the base class's part of the refresh is never
    // skipped.
    StakePageDialogC::UpdateCtrls();
}
} // namespace STO::TPS
