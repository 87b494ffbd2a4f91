#include "STO_GPS_StakeoutController.h"

#include "ABL/AppSystemInfoC.h"
#include "ABL/AveragedPointReportC.h"
#include "ABL/ConfigModelC.h"
#include "ABL/ControllerFactoryC.h"
#include "ABL/IdGeneratorC.h"
#include "ABL/MessageBoxC.h"
#include "CVT/ConverterC.h"
#include "CVT/ErrorC.h"
#include "GBL/InitMenuPanelControllerC.h"
#include "GMP/LineC.h"
#include "GMP/UndefinedValue.h"
#include "GUI/AppC.h"
#include "GUI/InfoMessage.h"
#include "GUI/MapSymbols.h"
#include "SensorData/AntennaSetupC.h"
#include "STO_DiffCheckController.h"
#include "STO_GPS_ConfigController.h"
#include "STO_GPS_ConfigModel.h"
#include "STO_GPS_DiffCheckController.h"
#include "STO_GPS_StakePageDialog.h"
#include "STO_GPS_StakeoutDialog.h"
#include "STO_GPS_StakeoutModel.h"
#include "STO_TransferStakeoutState.h"
#include "UTL/Report.h"

#include <cmath>
#include <numbers>
#include <optional>

namespace STO::GPS
{
namespace
{
constexpr long DTM_Only = 1;
// The stake page's states of a design height while staking to the terrain: the terrain's
// under the rover, or one typed in.
constexpr long DTM_STATE_Shown = 0;
constexpr long ORI_Arrow = 1;
constexpr long ORI_LastPoint = 2;
constexpr long ORI_Sun = 10;
// The keys' captions by the receiver's state: occupy, stop, store; the nearest point,
// the bull's-eye's scale, the survey; SHIFT F2 by the averaging mode; the initialisation.
constexpr unsigned long TOK_Occupy = 66;
constexpr unsigned long TOK_Stop = 67;
constexpr unsigned long TOK_Store = 68;
constexpr unsigned long TOK_Nearest = 69;
constexpr unsigned long TOK_Scale = 70;
constexpr unsigned long TOK_Survey = 7;
constexpr unsigned long TOK_Config = 8;
constexpr unsigned long TOK_AveragingMean = 109;
constexpr unsigned long TOK_AveragingConfirm = 108;
constexpr unsigned long TOK_Init = 7520;
// The framework's text of leaving while occupying.
constexpr unsigned long TXT_Occupying = 7519;
// The answers of the question whether to store the occupied point.
constexpr long ANSWER_Store = 4;
constexpr long ANSWER_Discard = 8;
constexpr long KIND_Question = 2;
constexpr long BUTTONS_YesNo = 12;
// The receiver's application record in the measurement job.
constexpr long SENSOR_KIND_GNSS = 3;

// The framework makes the stake-out by its number while the library is loaded.
const ABL::ControllerFactoryC<GpsStakeoutControllerC, GpsStakeoutControllerC::CONTROLLER_ID> s_oFactory;

// The angle brought into (-pi, pi].
double Turned(double dAngle)
{
    double d = std::fmod(dAngle, 2.0 * std::numbers::pi);
    if (d > std::numbers::pi)
        d -= 2.0 * std::numbers::pi;
    else if (d <= -std::numbers::pi)
        d += 2.0 * std::numbers::pi;
    return d;
}

// Why the receiver's position has no grid position; beyond the system's area the surveyor
// walks back into it.
StringC NoGridReason(long lConversionError)
{
    return lConversionError == CVT::ConverterC::ERR_OutsideDomain
               ? StringC(0, GpsStakeoutControllerC::MSG_OutsideArea)
               : StringC(0, CVT::ConverterMessageToken(lConversionError));
}

// Clockwise from north, from one plan position to another; false where they meet.
bool AzimuthOf(const SensorData::PositionC& oFrom, const SensorData::PositionC& oTo, double& dAzimuth)
{
    const double dEast = oTo.GetEast() - oFrom.GetEast();
    const double dNorth = oTo.GetNorth() - oFrom.GetNorth();
    if (!oFrom.HasPlan() || !oTo.HasPlan() || std::hypot(dEast, dNorth) <= 0.0)
        return false;
    dAzimuth = std::atan2(dEast, dNorth);
    return true;
}
} // namespace

GpsStakeoutControllerC::GpsStakeoutControllerC(ConfigModelC* poConfigModel, StoGpsStakeoutModelC* poModel,
                                               bool bCreateStakeoutDialog, bool bCreateConfigController)
    : m_oAveragingObserver(this, &GpsStakeoutControllerC::OnAveragingNotify),
      m_oIdObserver(this, &GpsStakeoutControllerC::OnIdGeneratorChanged)
{
    TakeSensorModel<StoGpsConfigModelC>(poConfigModel, poModel, m_poSensorModel);
    GBL::MeasurementC::SetSurveyModel(poModel);
    GetPointStore()->GetChangeSubject().Attach(&m_oAveragingObserver);
    if (!AddGuardController(CTL_MEAS_START, CreateMeasStartController()))
        UTL_ASSERT_TEXT("AddGuardController(CTL_MEAS_START, CreateMeasStartController())");
    if (bCreateStakeoutDialog)
    {
        m_poDialog = new GpsStakeoutDialogC(this, poModel);
        if (!AddDialog(DLG_STAKEOUT, m_poDialog, true))
        {
            UTL_ASSERT_TEXT("AddDialog(DLG_STAKEOUT, poStakeDlg, true)");
            m_poDialog = nullptr;
        }
        else
        {
            AttachSurveyRecordObserver(*m_poDialog);
        }
    }
    if (bCreateConfigController && !AddController(CTL_CONFIG, new GpsConfigControllerC(poConfigModel), false))
        UTL_ASSERT_TEXT("AddController(CTL_CONFIG, new GpsConfigControllerC(this, poConfigModel))");
    GetOptionKey().Bind(this, this, 10);
    // The receiver's status is shown from the start: whether the solution is good enough
    // to stake is the first thing the surveyor looks at.
    GBL::StatusToggleC& oStatus = GetStatusToggle();
    oStatus.Bind(this, this, GUI::FKEY_SHIFT_F3);
    oStatus.Init();
    oStatus.Switch(true);
    SetMeasFunctionKeys(GetState());
}

GpsStakeoutControllerC::~GpsStakeoutControllerC()
{
    GetPointStore()->GetChangeSubject().Detach(&m_oAveragingObserver);
}

ABL::MapDialogC* GpsStakeoutControllerC::GetMapDialog()
{
    return m_poDialog == nullptr ? nullptr : m_poDialog->GetMapPage();
}

unsigned int GpsStakeoutControllerC::GetTargetBitmapIndex()
{
    return GUI::MB_Antenna;
}

GpsStakePageDialogC* GpsStakeoutControllerC::GetGpsStakePage() const
{
    return dynamic_cast<GpsStakePageDialogC*>(GetStakePage());
}

bool GpsStakeoutControllerC::IsDtmOnly() const
{
    return m_poSensorModel->GetConfigModel()->GetDtmUse() == DTM_Only;
}

bool GpsStakeoutControllerC::HasPoint() const
{
    if (IsManualStake() || IsDtmOnly() || !m_poSensorModel->GetStakePtId().IsEmpty())
        return true;
    GUI::AppC::ShowMessage(StringC(0, MSG_NoPoint));
    return false;
}

void GpsStakeoutControllerC::SetMeasFunctionKeys(int nState)
{
    const bool bIdle = nState == MS_Idle;
    const unsigned long ulF1 = bIdle ? TOK_Occupy : nState == MS_Occupying ? TOK_Stop : TOK_Store;
    SetupFunctionKey(GUI::FKEY_F1, GUI::TextKey(TEXT_MODULE, ulF1));
    const auto Key = [](unsigned long ulToken, bool bEnabled) {
        GUI::FKeyDef oDef = GUI::TextKey(TEXT_MODULE, ulToken);
        oDef.bEnabled = bEnabled;
        return oDef;
    };
    const bool bDtmOnly = IsDtmOnly();
    if (!bDtmOnly)
        SetupFunctionKey(GUI::FKEY_F2, Key(TOK_Nearest, bIdle));
    else
        ClearFunctionKey(GUI::FKEY_F2);
    // The scale has no meaning where the bull's-eye shows only the walking direction.
    if (!bDtmOnly && m_poSensorModel->GetConfigModel()->GetOrientation() != ORI_Arrow && m_poDialog != nullptr &&
        IsActivePage(PAGE_Stake))
        SetupFunctionKey(GUI::FKEY_F3, Key(TOK_Scale, true));
    else
        ClearFunctionKey(GUI::FKEY_F3);
    SetupFunctionKey(GUI::FKEY_F5, Key(TOK_Survey, bIdle));
    const short nAveraging = GetPointStore()->GetAveragingMode();
    const unsigned long ulShiftF2 = nAveraging == ABL::PointStoreC::AVG_Automatic ? TOK_AveragingMean
                                    : nAveraging == ABL::PointStoreC::AVG_Confirm  ? TOK_AveragingConfirm
                                                                                   : TOK_Config;
    SetupFunctionKey(GUI::FKEY_SHIFT_F2, Key(ulShiftF2, bIdle));
    // The receiver is initialised between occupations only.
    if (bIdle)
        SetupFunctionKey(GUI::FKEY_SHIFT_F4, GUI::TextKey(0, TOK_Init));
    else
        ClearFunctionKey(GUI::FKEY_SHIFT_F4);
    if (bDtmOnly)
        GetOptionKey().Setup(true);
    else
        ClearFunctionKey(GUI::FKEY_SHIFT_F5);
    if (GetActiveDialogId() != NO_DIALOG)
        GUI::AppC::UpdateFunctionKeys();
}

void GpsStakeoutControllerC::Setup()
{
    StakeoutControllerC::Setup();
    GetIdGenerator()->GetSubject().Attach(&m_oIdObserver);
    short nValue = 0;
    if (m_poSensorModel->GetValue(StringC(L"StakeMode"), nValue))
        m_poSensorModel->GetConfigModel()->SetStakeMode(nValue);
    if (m_poSensorModel->GetValue(StringC(L"Orientation"), nValue))
        m_poSensorModel->GetConfigModel()->SetOrientation(nValue);
}

void GpsStakeoutControllerC::SetupSurveyApplication()
{
    if (!GetPointStore()->GetJobRecord().IsNull() ||
        ABL::AppSystemInfoC::Instance()->GetJobDatabase(ABL::AppSystemInfoC::JM_MeasJob) == nullptr)
        return;
    GetPointStore()->SetJobRecord(CreateJobRecord(StringC(L"ApplStakeout"), SENSOR_KIND_GNSS, STAKEOUT_APPLICATION, 0));
}

void GpsStakeoutControllerC::OnControllerActivated()
{
    UpdateOrientation();
    LoadLastStoredPoint(false);
    MarkAsStaked();
    SetupSurveyApplication();
    GetPointStore()->Activate(true);
    StakeoutControllerC::OnControllerActivated();
    AttachPositionObserver();
    SetMeasFunctionKeys(GetState());
}

void GpsStakeoutControllerC::OnControllerDeactivated(long lExitCode)
{
    // A running occupation ends with the screen; a finished one waits to be stored.
    Interrupt();
    GetPointStore()->Activate(false);
    StakeoutControllerC::OnControllerDeactivated(lExitCode);
    // The measurement job keeps the settings its stake-out results were made with, as
    // they stand when the surveyor leaves the screen.
    if (!GetPointStore()->GetJobRecord().IsNull())
        ABL::ConfigModelC::StoreWithResult(
            m_poSensorModel->GetConfigModel(),
            ABL::AppSystemInfoC::Instance()->GetJobDatabase(ABL::AppSystemInfoC::JM_MeasJob),
            GetPointStore()->GetJobRecord());
}

bool GpsStakeoutControllerC::OnControllerEvent(bool bCloseRequest)
{
    if (!bCloseRequest)
    {
        Interrupt();
        return true;
    }
    switch (GetState())
    {
    case MS_Occupying: GUI::AppC::ShowMessage(StringC(0, TXT_Occupying)); return false;
    case MS_Finished:
    {
        ABL::MessageBoxC oAsk(KIND_Question, MSG_NotStored, 0, MSG_NotStored, BUTTONS_YesNo);
        const long lAnswer = oAsk.Run();
        if (lAnswer == ANSWER_Store)
            StoreMeasurement();
        else if (lAnswer == ANSWER_Discard)
            ResetToIdle();
        return false;
    }
    default: return true;
    }
}

void GpsStakeoutControllerC::OnActiveDialogClosed(long lExitCode)
{
    if (lExitCode == GUI::EC_KEY_ESC && !OnControllerEvent(true))
        return;
    StakeoutControllerC::OnActiveDialogClosed(lExitCode);
}

void GpsStakeoutControllerC::OnMeasSysEvent(GUI::ControllerC* poOtherController, long)
{
    if (!TransferStakeoutState(this, poOtherController))
        UTL_ASSERT_TEXT("SetupMeasSysExchange(this, poOtherController)");
}

void GpsStakeoutControllerC::OnPositionUpdate(long lEventId)
{
    StakeoutControllerC::OnPositionUpdate(lEventId);
    if (lEventId != EVT_Position)
        return;
    if (const long lConversionError = m_poSensorModel->GetConversionError(); lConversionError != 0)
    {
        m_strNoGridShown = NoGridReason(lConversionError);
        GUI::AppC::ShowMessage(m_strNoGridShown);
    }
    else if (!m_strNoGridShown.IsEmpty())
    {
        // Back in the grid the reason goes; another information stays.
        if (GUI::GetInfoMessage() == m_strNoGridShown)
            GUI::ClearInfoMessage();
        m_strNoGridShown.Empty();
    }
}

void GpsStakeoutControllerC::OnModelChanged(long lChangeId)
{
    if (lChangeId == ConfigModelC::CHG_Orientation)
        SetMeasFunctionKeys(GetState());
    StakeoutControllerC::OnModelChanged(lChangeId);
}

void GpsStakeoutControllerC::OnAveragingNotify(long, long)
{
    // SHIFT F2 follows the averaging mode.
    SetMeasFunctionKeys(GetState());
}

void GpsStakeoutControllerC::OnIdGeneratorChanged(long lFlags, long)
{
    if ((lFlags & ABL::IdGeneratorC::NTF_Keys) != 0)
        SetMeasFunctionKeys(GetState());
}

void GpsStakeoutControllerC::OnF1Pressed()
{
    if (!HasPoint())
        return;
    switch (GetState())
    {
    case MS_Idle:
        if (!StartOccupation())
            UTL_ASSERT_TEXT("StartOccupation()");
        break;
    case MS_Occupying:
        // Without an epoch that had a position there is nothing to store: idle again.
        if (!StopOccupation())
            GUI::AppC::ShowMessage(StringC(0, MSG_NoPosition));
        break;
    case MS_Finished: StoreMeasurement(); break;
    default: break;
    }
}

void GpsStakeoutControllerC::OnF2Pressed()
{
    if (GetState() != MS_Idle || IsDtmOnly())
        return;
    const SensorData::PositionC oCurrent = m_poSensorModel->GetPositionRecord();
    if (!oCurrent.HasPlan())
    {
        GUI::AppC::ShowMessage(StringC(0, MSG_NoPosition));
        return;
    }
    StringC strUnique;
    StakePageDialogC* poPage = GetStakePage();
    if (poPage == nullptr || !FindNearestPoint(oCurrent, false, true, strUnique) || !poPage->SelectPointId(strUnique, true))
        return;
    // Chosen again when it was the page's choice already: it is the design point anew.
    poPage->OnComboSelectionChanged();
    UpdateMapSelection();
}

void GpsStakeoutControllerC::OnF3Pressed()
{
    if (GpsStakePageDialogC* poPage = GetGpsStakePage(); poPage != nullptr && HasFunctionKey(GUI::FKEY_F3))
        poPage->ToggleBullsEyeScale();
}

void GpsStakeoutControllerC::OnShiftF2Pressed()
{
    if (GetState() != MS_Idle)
        return;
    if (GetPointStore()->GetAveragingMode() == ABL::PointStoreC::AVG_Off)
        StakeoutControllerC::OnShiftF2Pressed();
    else
        ShowAveragedPoint(*GetPointStore());
}

void GpsStakeoutControllerC::OnShiftF3Pressed()
{
    GBL::StatusToggleC& oStatus = GetStatusToggle();
    oStatus.Switch(!oStatus.IsShown());
}

void GpsStakeoutControllerC::OnShiftF4Pressed()
{
    if (GetState() != MS_Idle)
        return;
    if (!AddController(CTL_INIT, new GBL::InitMenuPanelControllerC(), true))
        UTL_ASSERT_TEXT("AddController(CTL_INIT, new GBL::InitMenuPanelControllerC(), true)");
}

void GpsStakeoutControllerC::OnShiftF5Pressed()
{
    // Staking to the terrain there is no point to enter: the key is the receiver's option.
    if (!IsDtmOnly())
        return;
    GetOptionKey().Switch(!GetOptionKey().IsOn());
    SetMeasFunctionKeys(GetState());
}

void GpsStakeoutControllerC::RunInitialisation(long lCtrlId)
{
    const auto* poPanel = dynamic_cast<const GBL::InitMenuPanelControllerC*>(GetController(lCtrlId));
    const long lChoice = poPanel == nullptr ? static_cast<long>(Kesta::ReceiverC::INIT_OnTheMove) : poPanel->GetResult();
    switch (lChoice)
    {
    case Kesta::ReceiverC::INIT_OnTheMove: InitialiseOnTheMove(); break;
    case Kesta::ReceiverC::INIT_Static: InitialiseStatic(); break;
    case Kesta::ReceiverC::INIT_KnownPoint:
        m_poSensorModel->SetPointId(poPanel->GetKnownPointId());
        InitialiseOnKnownPoint(poPanel->GetKnownPosition(), poPanel->GetKnownAccuracy());
        break;
    default: UTL_ASSERT_TEXT("false"); break;
    }
}

void GpsStakeoutControllerC::OnActiveControllerClosed(long lCtrlId, long lExitCode)
{
    if (lCtrlId == CTL_INIT && lExitCode == GUI::EC_KEY_CONT)
        RunInitialisation(lCtrlId);
    StakeoutControllerC::OnActiveControllerClosed(lCtrlId, lExitCode);
    if (lCtrlId == CTL_AVERAGE && m_bCloseAfterAveraging)
    {
        m_bCloseAfterAveraging = false;
        Close(EC_StoredAndClosed);
        return;
    }
    if (lCtrlId == CTL_AVERAGE && GetPointStore()->GetAveragePointSet().GetCount(ABL::PointAveragingC::CK_Averaged) < 2)
    {
        // Fewer than two measurements left: averaging ends, SHIFT F2 offers the settings.
        GetPointStore()->SetAveragingMode(ABL::PointStoreC::AVG_Off);
    }
    else if (lCtrlId == CTL_DIFF_CHECK && lExitCode == STO::DiffCheckControllerC::EC_Store)
    {
        SetStorePending(true);
        StoreMeasurement();
    }
    else if (lCtrlId == CTL_DIFF_CHECK)
    {
        // Back from the check, or past the point: the occupation is dropped.
        ResetToIdle();
        if (lExitCode == STO::DiffCheckControllerC::EC_Next)
        {
            // The terrain has no next point: the next id does, as after a store, so that
            // the next stake does not take the skipped one's.
            if (IsDtmOnly())
                GetIdGenerator()->AfterStore();
            GoToNextPoint();
            ActivatePage(PAGE_Stake);
        }
    }
}

void GpsStakeoutControllerC::GoToNextPoint()
{
    // Staking to the terrain the next point is the terrain under the rover again.
    if (IsDtmOnly())
        SetDtmStakeState(DTM_STATE_Shown);
    else
        SelectNextPoint();
}

void GpsStakeoutControllerC::UpdateBeep()
{
    if (GetState() == MS_Idle)
    {
        StakeoutControllerC::UpdateBeep();
        return;
    }
    if (m_poSensorModel->GetConfigModel()->GetBeep() == YES)
        PlayBeep(false, 0);
}

SensorData::PositionC GpsStakeoutControllerC::GetStakedDesign()
{
    return RaisedByHeightOffset(DesignOnTerrain(m_poSensorModel->GetPositionRecord()));
}

double GpsStakeoutControllerC::UpDirection(const SensorData::PositionC& oCurrent, const SensorData::PositionC& oDesign)
{
    double dAzimuth = 0.0;
    switch (m_poSensorModel->GetConfigModel()->GetOrientation())
    {
    case ORI_Arrow: AzimuthOf(oCurrent, oDesign, dAzimuth); break;
    case ORI_LastPoint: AzimuthOf(m_poSensorModel->GetLastPos(), oDesign, dAzimuth); break;
    case ORI_DesignPoint:
    case ORI_MeasPoint: AzimuthOf(GetOrientationPos(), oDesign, dAzimuth); break;
    case ORI_DesignLine:
    case ORI_MeasLine:
        if (const GMP::LineC* poLine = m_poSensorModel->GetOriLine(); poLine != nullptr && !poLine->IsEmpty())
        {
            const GMP::Point3DC& oStart = poLine->GetStartPoint();
            const GMP::Point3DC& oEnd = poLine->GetEndPoint();
            dAzimuth = std::atan2(oEnd.GetX() - oStart.GetX(), oEnd.GetY() - oStart.GetY());
        }
        break;
    case ORI_Sun:
        if (!m_poSensorModel->GetBullsEyeValue(GBL::SurveyModelC::BULLSEYE_Sun, dAzimuth))
            dAzimuth = 0.0;
        break;
    default: break;
    }
    return dAzimuth;
}

void GpsStakeoutControllerC::UpdateBullsEye()
{
    StoGpsStakeoutModelC& oModel = *m_poSensorModel;
    const SensorData::PositionC oCurrent = oModel.GetPositionRecord();
    const SensorData::PositionC oOnTerrain = DesignOnTerrain(oCurrent);
    const SensorData::PositionC oDesign = RaisedByHeightOffset(oOnTerrain);
    const bool bPlan = oCurrent.HasPlan() && oDesign.HasPlan() && !IsDtmOnly();
    const double dEast = oDesign.GetEast() - oCurrent.GetEast();
    const double dNorth = oDesign.GetNorth() - oCurrent.GetNorth();
    const double dUp = bPlan ? UpDirection(oCurrent, oDesign) : 0.0;
    double dToDesign = 0.0;
    const bool bDirection = bPlan && AzimuthOf(oCurrent, oDesign, dToDesign);
    oModel.SetDeltaA(DeltaValueC(bDirection, Turned(dToDesign - dUp)));
    oModel.SetDeltaB(DeltaValueC(bPlan, std::hypot(dEast, dNorth)));
    oModel.SetDeltaHeight(DeltaValueC(oCurrent.HasPlan() && HasHeight(oCurrent) && HasHeight(oDesign),
                                oDesign.GetHeight() - oCurrent.GetHeight()));
    // In/out along the bull's-eye's up direction, left/right across it.
    oModel.SetDeltaInOut(DeltaValueC(bPlan, dEast * std::sin(dUp) + dNorth * std::cos(dUp)));
    oModel.SetDeltaLeftRight(DeltaValueC(bPlan, dEast * std::cos(dUp) - dNorth * std::sin(dUp)));
    oModel.SetDeltaEast(DeltaValueC(bPlan, dEast));
    oModel.SetDeltaNorth(DeltaValueC(bPlan, dNorth));
    double dAzimuth = 0.0;
    oModel.SetDeltaC(DeltaValueC(bPlan && ComputeAzimuth(oDesign, oCurrent, dAzimuth), dAzimuth));
    oModel.SetAzimuth(DeltaValueC(bDirection, dToDesign));
    if (IsDtmOnly())
        oModel.SetDesignPos(oOnTerrain);
}

void GpsStakeoutControllerC::ApplyAntennaHeight()
{
    GBL::SurveyModelC::MeasDataS oData = m_poSensorModel->GetMeasData();
    float fOccupied = 0.0F;
    if (GetState() != MS_Finished || !oData.GetAntHeight(fOccupied))
        return;
    const float fNow = SensorData::AntennaSetupC().GetVerticalHeight();
    SensorData::PositionC oGround = m_poSensorModel->GetWgs84Position();
    if (oGround.GetDimension() >= 3)
        oGround.SetHeight(oGround.GetHeight() - static_cast<double>(fNow - fOccupied));
    oData.fAntHeight = fNow;
    m_poSensorModel->SetOccupied(oGround, oData);
    UpdateBullsEye();
    UpdateDisplay();
}

bool GpsStakeoutControllerC::StoreMeasurement()
{
    UTL_LOG(UTL::LOG_Debug, "STO::GPS::GpsStakeoutControllerC::Store(void)\n");
    ABL::MeasuredStoreC::StepsS oSteps;
    oSteps.fnCheck = [this] { return PassesLimits([this] { return new DiffCheckControllerC(m_poSensorModel); }); };
    // The point, its position on the globe, its stake-out result and the DTM it was staked
    // to in one transaction of the measurement job: a refused record leaves no point.
    const bool bDtm = IsDtmUsed();
    oSteps.fnRecords = [this, bDtm](const ODM::DbObjectC& oPoint) {
        return StorePointResult(oPoint) && (!bDtm || StoreDtmInfo(oPoint));
    };
    oSteps.fnWritePoint = [this](const auto& fnSensorWrite, const ABL::PointStoreC::RecordsWriterT& fnRecords) {
        const bool bStored = fnSensorWrite(fnRecords);
        SetAddingPrefixSuffixNecessary(bStored);
        return bStored;
    };
    oSteps.fnStored = [this](const ABL::AveragedPointReportC* poAveraging) { AfterStored(poAveraging); };
    // AfterStored names the point, and says when its design point could not be marked.
    oSteps.bConfirm = false;
    return StoreMeasured(oSteps);
}

void GpsStakeoutControllerC::AfterStored(const ABL::AveragedPointReportC* poAveraging)
{
    const bool bDtmOnly = IsDtmOnly();
    // The mark lies in the design job, after the point's commit: a failure leaves the
    // point stored, so that storing again never stores it twice.
    const bool bMarked = bDtmOnly || MarkDesignPointStaked();
    const StringC strShown = StoredPointText(GetPointStore()->GetStoredPointId(), bMarked);
    bool bStoreClose = false;
    if (m_poSensorModel->GetValue(StringC(L"StoreClose"), bStoreClose) && bStoreClose)
    {
        // The application that asked for the close hears how the averaged point fits too.
        GUI::AppC::ShowMessage(strShown);
        if (poAveraging != nullptr)
            ReportAveraging(*poAveraging, *GetPointStore());
        m_bCloseAfterAveraging = GetActiveControllerId() == CTL_AVERAGE;
        if (!m_bCloseAfterAveraging)
            Close(EC_StoredAndClosed);
        return;
    }
    LoadLastStoredPoint(true);
    GoToNextPoint();
    if (IsActivePage(StakeoutDialogC::PAGE_DspMask))
        ActivatePage(PAGE_Stake);
    UpdateBullsEye();
    UpdateDisplay();
    // Last, so that the surveyor reads it once the next point has come up; what averaging
    // says of the point stays over it.
    GUI::AppC::ShowMessage(strShown);
    if (poAveraging != nullptr)
        ReportAveraging(*poAveraging, *GetPointStore());
}
} // namespace STO::GPS
