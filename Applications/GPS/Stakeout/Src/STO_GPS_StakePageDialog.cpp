/*
 * Shows the surveyor the way to the design point, as lines of text and on a bull's-eye. The
 * constructor creates the lines; UpdateCtrls then refills them from the stakeout model and its
 * settings, exchanging the first difference line when the stake mode needs another kind. An
 * antenna height goes the other way, from the entry through the observer into the receiver's
 * set-up and on to the controller. The bull's-eye's scale switch belongs to the process, so a
 * toggle on one page reaches another at its next update.
 */
#include "STO_GPS_StakePageDialog.h"

#include "ABL/DataManagementPointCtrlC.h"
#include "ABL/SystemStateC.h"
#include "GBL/BullsEyeDrawCtrlC.h"
#include "GMP/LineC.h"
#include "GMP/UndefinedValue.h"
#include "GUI/ComboLineCtrlC.h"
#include "GUI/ComboLineNumberInputC.h"
#include "GUI/ComboLineStringInputC.h"
#include "SensorData/AntennaSetupC.h"
#include "STO_ConfigModel.h"
#include "STO_GPS_DiffCheckDialog.h"
#include "STO_GPS_StakeoutController.h"
#include "STO_GPS_StakeoutModel.h"
#include "UTL/Report.h"

#include <cmath>
#include <numbers>

namespace STO::GPS
{
namespace
{
constexpr long TEXT_MODULE = 10005;
constexpr long ORI_Arrow = 1;
// One switch of the process: the bull's-eye's ring follows the distance left.
bool s_bScaleToggled = false;

// East becomes x and north y. The height is passed on as it stands, so callers check HasPlan first
// and get no promise about the height.
GMP::Point3DC Point(const SensorData::PositionC& oPosition)
{
    return GMP::Point3DC(oPosition.GetEast(), oPosition.GetNorth(), oPosition.GetHeight());
}
} // namespace

GpsStakePageDialogC::GpsStakePageDialogC(GpsStakeoutControllerC* poController, StakeoutModelC* poModel,
                                         ODM::DbDatabaseC* poDesignJob)
    : StakePageDialogC(0, poController, poModel), m_poGpsController(poController),
      m_poBullsEye(new GBL::BullsEyeDrawCtrlC()), m_oAntennaObserver(this, &GpsStakePageDialogC::OnReceiverEvent)
{
    auto* poPointCtrl = new ABL::DataManagementPointCtrlC(poDesignJob, LINE_PointId);
    poPointCtrl->SetLabel(StringC(TEXT_MODULE, TOK_StakePoint));
    SetPointCtrl(poPointCtrl);
    AddCtrl(poPointCtrl);
    // This line shares its label with the point control and starts hidden; ShowPointLine decides
    // which of the two is seen.
    GUI::ComboLineCtrlC* poManual = AddLine(LINE_ManualPoint, GUI::ComboLineCtrlC::IC_String, TOK_StakePoint, false);
    poManual->SetVisible(false);
    GUI::ComboLineCtrlC* poHeight = AddLine(LINE_DesignHeight, GUI::ComboLineCtrlC::IC_Distance, TOK_DesignHeight, false);
    poHeight->GetDistanceInputCtrl()->SetRange(-HEIGHT_LIMIT, HEIGHT_LIMIT);
    SetDesignHeightCtrl(poHeight);
    GUI::ComboLineCtrlC* poAntenna = AddLine(LINE_AntennaHeight, GUI::ComboLineCtrlC::IC_Distance, TOK_AntennaHeight, true);
    // A value entered in this line reaches OnReceiverEvent through this observer.
    poAntenna->GetSubject().Attach(&m_oAntennaObserver);
    // Created for stake mode 0; ShowFirstLineAs exchanges it for a distance line when the mode
    // asks for one.
    AddLine(LINE_DeltaA, GUI::ComboLineCtrlC::IC_AngleHz, StoGpsDiffCheckDialogC::TOK_Direction, false);
    AddLine(LINE_DeltaB, GUI::ComboLineCtrlC::IC_Distance, StoGpsDiffCheckDialogC::TOK_Distance, false);
    AddLine(LINE_Height, GUI::ComboLineCtrlC::IC_Distance, TOK_Fill, false);
    // A bull's-eye the page did not take must not be used again: the null pointer makes
    // ShowBullsEye and ToggleBullsEyeScale leave the drawing out.
    if (!AddBullsEye(*m_poBullsEye, LINE_BullsEye))
        m_poBullsEye = nullptr;
    PlaceLines({LINE_PointId, LINE_ManualPoint, LINE_DesignHeight, LINE_AntennaHeight, "GetHaCtrl()"}, m_poBullsEye);
}

GpsStakePageDialogC::~GpsStakePageDialogC() = default;

bool GpsStakePageDialogC::SetBullsEyeCtrl(GBL::BullsEyeDrawCtrlC* poBullsEye)
{
    if (!ReplaceBullsEye(m_poBullsEye, poBullsEye, LINE_BullsEye))
        return false;
    // The pointer moves only after the exchange succeeded, so a refusal leaves the page drawing on
    // its former bull's-eye. The new one gets its scale, settings and points at the next
    // ShowBullsEye.
    m_poBullsEye = poBullsEye;
    return true;
}

GUI::ComboLineCtrlC* GpsStakePageDialogC::AddLine(long lId, short nInputType, unsigned long ulLabel, bool bEditable)
{
    auto* poLine = new GUI::ComboLineCtrlC(nInputType, lId);
    poLine->SetLabel(TEXT_MODULE, ulLabel);
    poLine->SetCtrlState(bEditable ? GUI::BaseCtrlC::CS_ReadWrite : GUI::BaseCtrlC::CS_FocusUnable);
    AddCtrl(poLine);
    return poLine;
}

bool GpsStakePageDialogC::IsScaleToggled()
{
    return s_bScaleToggled;
}

bool GpsStakePageDialogC::GetBullsEyeScaleMode(long lOrientation)
{
    // The walking direction hides the switch but does not reset it: switched on, it applies again
    // once the orientation changes.
    return lOrientation != ORI_Arrow && s_bScaleToggled;
}

void GpsStakePageDialogC::ToggleBullsEyeScale()
{
    // The switch flips even when this page has no bull's-eye or model, since the other pages read
    // it too.
    s_bScaleToggled = !s_bScaleToggled;
    StakeoutModelC* poModel = GetStakeoutModel();
    if (m_poBullsEye != nullptr && poModel != nullptr)
    {
        m_poBullsEye->SetAutoRange(GetBullsEyeScaleMode(poModel->GetConfigModel()->GetOrientation()));
        m_poBullsEye->Redraw();
    }
}

// Several orientations share one mode: 2, 3 and 4 turn the drawing by a reference point, 5 and 6
// by a line. An unknown value is reported and drawn to north, so the caller still gets a usable
// mode.
int GpsStakePageDialogC::GetBullsEyeMode(long lOrientation)
{
    switch (lOrientation)
    {
    case 0: return ABL::BullsEyeDrawCtrlC::OM_North;
    case 1: return ABL::BullsEyeDrawCtrlC::OM_Arrow;
    case 2:
    case 3:
    case 4: return ABL::BullsEyeDrawCtrlC::OM_ReferencePoint;
    case 5:
    case 6: return ABL::BullsEyeDrawCtrlC::OM_Alignment;
    case 10: return GBL::BullsEyeDrawCtrlC::OM_Sun;
    default: UTL_ASSERT_TEXT("false"); return ABL::BullsEyeDrawCtrlC::OM_North;
    }
}

void GpsStakePageDialogC::OnPointIdChanged(long lMessage, long lId)
{
    if (ABL::SystemStateC::Instance()->IsMeasSysActive(ABL::SystemStateC::SENSOR_GNSS))
        StakePageDialogC::OnPointIdChanged(lMessage, lId);
}

void GpsStakePageDialogC::OnDialogActivated()
{
    StakePageDialogC::OnDialogActivated();
    // The set-up may have changed while the page was not active, so the line is read anew from it
    // at each activation.
    if (auto* poAntenna = dynamic_cast<GUI::ComboLineCtrlC*>(GetCtrl(LINE_AntennaHeight)))
        poAntenna->GetDistanceInputCtrl()->SetValue(SensorData::AntennaSetupC().GetMeasuredHeight());
}

void GpsStakePageDialogC::OnReceiverEvent(long lEvent, long)
{
    auto* poAntenna = dynamic_cast<GUI::ComboLineCtrlC*>(GetCtrl(LINE_AntennaHeight));
    if (lEvent != GUI::BaseCtrlC::EVT_ValueEntered || poAntenna == nullptr || m_poGpsController == nullptr)
        return;
    GUI::ComboLineNumberInputC* poInput = poAntenna->GetDistanceInputCtrl();
    SensorData::AntennaSetupC oAntenna;
    // Clearing the line is no entry of zero: the height in force is put back and the set-up stays
    // untouched.
    if (poInput->IsEmpty())
    {
        poInput->SetValue(oAntenna.GetMeasuredHeight());
        return;
    }
    oAntenna.SetMeasuredHeight(poInput->GetValue());
    // The set-up must be current before the controller is called, because ApplyAntennaHeight reads
    // the height from a fresh AntennaSetupC. For a finished occupation it corrects the ground
    // height by the change: a vertical height going from 2.00 to 2.10 lowers the point by 0.10.
    oAntenna.Set(SensorData::AntennaSetupC::SET_Current);
    m_poGpsController->ApplyAntennaHeight();
}

void GpsStakePageDialogC::ShowPointLine()
{
    auto* poManual = dynamic_cast<GUI::ComboLineCtrlC*>(GetCtrl(LINE_ManualPoint));
    GUI::BaseCtrlC* poPoint = GetCtrl(LINE_PointId);
    StakeoutModelC* poModel = GetStakeoutModel();
    if (m_poGpsController == nullptr || poModel == nullptr || poManual == nullptr || poPoint == nullptr)
        return;
    // Staking to the terrain there is no design point to choose: the line names the point
    // the rover stores next.
    const bool bManual = m_poGpsController->IsManualStake() || poModel->GetConfigModel()->GetDtmUse() == 1;
    // Both lines are set from the same flag, so exactly one of them is visible.
    poPoint->SetVisible(!bManual);
    poManual->SetVisible(bManual);
    if (bManual)
        poManual->GetStringInputCtrl()->SetString(m_poGpsController->GBL::MeasurementC::GetSurveyModel()->GetPointId());
}

void GpsStakePageDialogC::ShowHeightLines(const ConfigModelC& oConfig)
{
    auto* poHeight = dynamic_cast<GUI::ComboLineCtrlC*>(GetCtrl(LINE_DesignHeight));
    if (poHeight == nullptr)
        return;
    const bool bTyped = oConfig.GetUseDesignHeight() == YES;
    poHeight->SetLabel(TEXT_MODULE, bTyped ? TOK_EnteredHeight : TOK_DesignHeight);
    poHeight->SetCtrlState(bTyped ? GUI::BaseCtrlC::CS_ReadWrite : GUI::BaseCtrlC::CS_FocusUnable);
    // A height typed in is the base's to show; the one staked to is shown here (none for a
    // point outside the terrain model that gives the heights).
    if (!bTyped && m_poGpsController != nullptr)
    {
        // This is the height the differences are computed against, with the terrain and the height
        // offset already in it, not the bare height of the design point. Without a height the line
        // is emptied, so that the last point's does not linger.
        const SensorData::PositionC oDesign = m_poGpsController->GetStakedDesign();
        if (StakeoutControllerC::HasHeight(oDesign))
            poHeight->GetDistanceInputCtrl()->SetValue(oDesign.GetHeight());
        else
            poHeight->GetDistanceInputCtrl()->SetEmpty();
    }
}

void GpsStakePageDialogC::ShowBullsEye(StakeoutModelC& oModel, const ConfigModelC& oConfig)
{
    if (m_poBullsEye == nullptr || m_poGpsController == nullptr)
        return;
    const long lOrientation = oConfig.GetOrientation();
    m_poBullsEye->SetAutoRange(GetBullsEyeScaleMode(lOrientation));
    // The mode comes through the virtual BullsEyeModeFor, not the static GetBullsEyeMode, so that
    // a derived page can turn the drawing its own way.
    ShowBullsEyeSettings(*m_poBullsEye, oConfig, BullsEyeModeFor(lOrientation));
    ShowBullsEyeReference(*m_poBullsEye, oModel, oConfig);
    if (auto* poGpsModel = dynamic_cast<StoGpsStakeoutModelC*>(&oModel))
    {
        m_poBullsEye->TakeOrientationValue(*poGpsModel);
        // A position that did not reach the grid is drawn nowhere, not where the last one was.
        const SensorData::PositionC oCurrent = poGpsModel->GetPositionRecord();
        if (oCurrent.HasPlan())
            m_poBullsEye->SetCurrentPoint(Point(oCurrent), true);
        else
            m_poBullsEye->ClearCurrentPoint();
    }
    if (oModel.GetDesignPos().HasPlan())
        m_poBullsEye->SetTargetPoint(Point(oModel.GetDesignPos()), true);
    // Validity travels with the number, so the bull's-eye can tell a difference of 0.0 from one
    // that is not known.
    const auto Value = [](const DeltaValueC& oDelta) {
        return ABL::BullsEyeDrawCtrlC::DisplayValueS{oDelta.IsValid(), oDelta.GetValue()};
    };
    // These two keep their signs, unlike the text lines, and are handed over in either stake mode.
    m_poBullsEye->SetDisplayRecord({Value(oModel.GetDeltaInOut()), Value(oModel.GetDeltaLeftRight())});
}

// Exchanges the line only when its kind differs, so ordinary updates keep the control. After an
// exchange the old control is no longer the page's and is deleted here; after a refusal the new
// one is. Look the line up by its id each time, since a kept pointer would dangle.
void GpsStakePageDialogC::ShowFirstLineAs(short nInputType)
{
    auto* poLine = dynamic_cast<GUI::ComboLineCtrlC*>(GetCtrl(LINE_DeltaA));
    if (poLine == nullptr || poLine->GetInputType() == nInputType)
        return;
    auto* poNew = new GUI::ComboLineCtrlC(nInputType, LINE_DeltaA);
    poNew->SetCtrlState(GUI::BaseCtrlC::CS_FocusUnable);
    if (ReplaceCtrl(poLine, poNew))
        delete poLine;
    else
        delete poNew;
}

void GpsStakePageDialogC::UpdateCtrls()
{
    ShowPointLine();
    StakeoutModelC* poModel = GetStakeoutModel();
    const ConfigModelC* poConfig = poModel == nullptr ? nullptr : poModel->GetConfigModel();
    if (poConfig != nullptr)
    {
        ShowHeightLines(*poConfig);
        const bool bPolar = poConfig->GetStakeMode() == 0;
        // This must come before ShowDelta: an exchanged line is new and has neither label nor
        // value until ShowDelta fills it.
        ShowFirstLineAs(bPolar ? GUI::ComboLineCtrlC::IC_AngleHz : GUI::ComboLineCtrlC::IC_Distance);
        if (bPolar)
        {
            ShowDelta(LINE_DeltaA, poModel->GetDeltaA(), poModel->GetDeltaA().GetValue(), StoGpsDiffCheckDialogC::TOK_Direction);
            ShowDelta(LINE_DeltaB, poModel->GetDeltaB(), poModel->GetDeltaB().GetValue(), StoGpsDiffCheckDialogC::TOK_Distance);
        }
        else
        {
            // Nothing to go, or a way back, reads as in and left.
            const DeltaValueC& oInOut = poModel->GetDeltaInOut();
            const DeltaValueC& oLeftRight = poModel->GetDeltaLeftRight();
            // An invalid difference counts as out and right here, while a valid 0.0 counts as in
            // and left. An in/out of -1.25 is shown as In 1.25.
            const bool bOut = !oInOut.IsValid() || oInOut.GetValue() > 0.0;
            const bool bRight = !oLeftRight.IsValid() || oLeftRight.GetValue() > 0.0;
            ShowDelta(LINE_DeltaA, oInOut, std::fabs(oInOut.GetValue()),
                      bOut ? StoGpsDiffCheckDialogC::TOK_Out : StoGpsDiffCheckDialogC::TOK_In);
            ShowDelta(LINE_DeltaB, oLeftRight, std::fabs(oLeftRight.GetValue()),
                      bRight ? StoGpsDiffCheckDialogC::TOK_Right : StoGpsDiffCheckDialogC::TOK_Left);
        }
        const DeltaValueC& oHeight = poModel->GetDeltaHeight();
        // The difference is design less current height, so a negative one means the ground lies
        // too high: design 100.0 and rover 100.4 give -0.4, shown as Cut 0.4. Zero and an invalid
        // difference are labelled Fill.
        ShowDelta(LINE_Height, oHeight, std::fabs(oHeight.GetValue()),
                  oHeight.IsValid() && oHeight.GetValue() < 0.0 ? TOK_Cut : TOK_Fill);
        ShowBullsEye(*poModel, *poConfig);
    }
    // The base runs even without a model or settings. It comes after ShowHeightLines, which has by
    // then set the label and state of the line for a typed height.
    StakePageDialogC::UpdateCtrls();
}
} // namespace STO::GPS
