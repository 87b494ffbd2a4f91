#include "STO_TPS_StakeoutController.h"

#include "ABL/AveragedPointReportC.h"
#include "ABL/ControllerFactoryC.h"
#include "ABLMap/MapDialogC.h"
#include "ABL/PointStoreC.h"
#include "ABL/IdGeneratorC.h"
#include "GUI/AppC.h"
#include "GUI/MapSymbols.h"
#include "ABL/AppSystemInfoC.h"
#include "ABL/ReportDbError.h"
#include "ODM/DbDatabaseC.h"
#include "ODM/DbErrorC.h"
#include "ODM/DbGenericResultC.h"
#include "ODM/DbPointS.h"
#include "ODM/DbStorageC.h"
#include "ODM/DbTransactionC.h"
#include "ODM/DbUndefined.h"
#include "STO_StakePageDialog.h"
#include "STO_TPS_ConfigController.h"
#include "STO_TPS_ConfigModel.h"
#include "STO_TPS_DiffCheckController.h"
#include "STO_TPS_ManualEntryController.h"
#include "STO_TPS_StakePageDialog.h"
#include "STO_TPS_StakeoutDialog.h"
#include "STO_TPS_StakeoutModel.h"
#include "MAT/Angle.h"
#include "MAT/Inverse.h"
#include "TBL/BullsEyeDrawCtrlC.h"
#include "TBL/DistAvgDlgC.h"
#include "TBL/MeasTargetFlagsC.h"
#include "TBL/PositTelescopeControllerC.h"
#include "TPI/InstrumentSetupC.h"
#include "TPI/MeasDataC.h"
#include "TPI/OrlaCoreFacade.h"
#include "UTL/Report.h"

#include <cmath>
#include <numbers>
#include <optional>

namespace STO::TPS
{
namespace
{
constexpr long DTM_Only = 1;
// The keys' captions: measure, distance, store, the point by bearing and distance, the
// settings, quit.
constexpr unsigned long TOK_Measure = 4;
constexpr unsigned long TOK_Distance = 5;
constexpr unsigned long TOK_Store = 6;
constexpr unsigned long TOK_Survey = 7;
constexpr unsigned long TOK_Config = 8;
// SHIFT F2 while points are averaged: the averaged point's view, by the averaging mode.
constexpr unsigned long TOK_AveragingMean = 109;
constexpr unsigned long TOK_AveragingConfirm = 108;
constexpr unsigned long TOK_Manual = 9;
constexpr unsigned long TOK_PositHz = 10;
constexpr unsigned long TOK_PositHzV = 152;
constexpr unsigned long TOK_Quit = 76;
constexpr unsigned long TOK_LaserOn = 5732;
constexpr unsigned long TOK_LaserOff = 5733;
constexpr unsigned long TOK_Stop = 67;
constexpr unsigned long TOK_Finish = 75;
// The framework's message of a key that needs a design point.
constexpr long MSG_NoPoint = 5203;
// The sensor kind the total station's application records are made under.
constexpr long SENSOR_KIND_TPS = 2;
// The instrument's capability to turn its telescope by itself.
constexpr unsigned long CAP_Positioning = 1;
// The instrument's capability to measure a distance on a key.
constexpr unsigned long CAP_DistanceKeys = 2;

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

// The bearing the telescope sighted the prism in: the measurement's horizontal direction on
// face 1, turned by the station's orientation; none before a measurement.
std::optional<double> MeasuredBearing(const TpsStakeoutModelC& oModel)
{
    if (!oModel.HasCurrentRecord())
        return std::nullopt;
    TPI::MeasDataC oRecord = oModel.GetCurrentRecord();
    TPI::MeasDataC::ConvertToFace(oRecord.m_dHz, oRecord.m_dV, TPI::MeasDataC::FK_Face1);
    const TPI::InstrumentSetupC oSetup;
    return MAT::NormalizeAngle(oRecord.m_dHz + (oSetup.Get() != nullptr ? oSetup.Get()->dOrientation : 0.0));
}

// The framework makes the stake-out by its number while the library is loaded.
const ABL::ControllerFactoryC<TpsStakeoutControllerC, TpsStakeoutControllerC::CONTROLLER_ID> s_oFactory;
} // namespace

TpsStakeoutControllerC::TpsStakeoutControllerC(ConfigModelC* poConfigModel, TpsStakeoutModelC* poModel,
                                               bool bCreateStakeoutDialog, bool bCreateConfigController)
    : m_oAveragingObserver(this, &TpsStakeoutControllerC::OnAveragingNotify)
{
    TakeSensorModel<TpsConfigModelC>(poConfigModel, poModel, m_poSensorModel);
    TBL::MeasurementC::SetSurveyModel(poModel);
    GetPointStore()->GetChangeSubject().Attach(&m_oAveragingObserver);
    if (!AddDialog(DLG_DIST_AVG, new TBL::DistAvgDlgC(poModel)))
        UTL_ASSERT_TEXT("AddDialog(DLG_DIST_AVG, poDistAvgDlg)");
    if (bCreateStakeoutDialog)
    {
        m_poDialog = new TpsStakeoutDialogC(this, poModel);
        if (!AddDialog(DLG_STAKEOUT, m_poDialog, true))
        {
            UTL_ASSERT_TEXT("AddDialog(DLG_STAKEOUT, poStakeDlg)");
            m_poDialog = nullptr;
        }
        else
        {
            AttachSurveyRecordObserver(*m_poDialog);
        }
    }
    if (bCreateConfigController && !AddController(CTL_CONFIG, new TpsConfigControllerC(poConfigModel), false))
        UTL_ASSERT_TEXT("AddController(CTL_CONFIG, new TpsConfigControllerC(this, poConfigModel))");
    SetupKeys();
}

TpsStakeoutControllerC::~TpsStakeoutControllerC()
{
    StopMeasurement();
}

TpsStakeoutModelC* TpsStakeoutControllerC::GetStakeModel() const
{
    return m_poSensorModel;
}

ABL::MapDialogC* TpsStakeoutControllerC::GetMapDialog()
{
    return m_poDialog == nullptr ? nullptr : m_poDialog->GetMapPage();
}

unsigned int TpsStakeoutControllerC::GetTargetBitmapIndex()
{
    return GUI::MB_Prism;
}

void TpsStakeoutControllerC::SetupKeys()
{
    const short nAveraging = GetPointStore()->GetAveragingMode();
    const unsigned long ulShiftF2 = nAveraging == ABL::PointStoreC::AVG_Automatic ? TOK_AveragingMean
                                    : nAveraging == ABL::PointStoreC::AVG_Confirm  ? TOK_AveragingConfirm
                                                                                   : TOK_Config;
    // The measuring keys come with an instrument that measures distances on a key.
    if (TPI::OrlaCoreFacade::HasCapability(CAP_DistanceKeys))
    {
        SetupFunctionKey(GUI::FKEY_F1, GUI::TextKey(TEXT_MODULE, TOK_Measure));
        SetupFunctionKey(GUI::FKEY_F2, GUI::TextKey(TEXT_MODULE, TOK_Distance));
    }
    const std::pair<unsigned short, unsigned long> aKeys[] = {
        {2, TOK_Store}, {4, TOK_Survey}, {7, ulShiftF2}, {11, TOK_Quit}};
    for (const auto& [unIndex, ulToken] : aKeys)
        SetupFunctionKey(unIndex, GUI::TextKey(TEXT_MODULE, ulToken));
    if (IsHandedOver(L"F4Pos3D"))
        SetupFunctionKey(GUI::FKEY_F4, GUI::TextKey(TEXT_MODULE, TOK_PositHzV));
    else
        ClearFunctionKey(GUI::FKEY_F4);
    // Staking to the terrain there is no design point to turn to. The map page shows these
    // keys of the controller: a SHIFT F4 of the map page's own would stay offered there
    // while a measurement runs and the controller's is hidden.
    const bool bDtmOnly = m_poSensorModel->GetConfigModel()->GetDtmUse() == DTM_Only;
    for (const auto& [unIndex, ulToken] : {std::pair{8, TOK_PositHz}, std::pair{9, TOK_PositHzV}})
    {
        if (bDtmOnly)
            ClearFunctionKey(unIndex);
        else
            SetupFunctionKey(unIndex, GUI::TextKey(TEXT_MODULE, ulToken));
    }
    // Without a point to enter by hand (staking to the terrain, or one entered already)
    // SHIFT F5 switches the laser pointer.
    if (bDtmOnly || IsManualStake())
        SetupFunctionKey(GUI::FKEY_SHIFT_F5, GUI::TextKey(0, TPI::OrlaCoreFacade::IsLaserPointerOn() ? TOK_LaserOff : TOK_LaserOn));
    else
        SetupFunctionKey(GUI::FKEY_SHIFT_F5, GUI::TextKey(TEXT_MODULE, TOK_Manual));
}

void TpsStakeoutControllerC::SetMeasFunctionKeys(int nState)
{
    if (nState == MS_Idle)
    {
        SetupKeys();
        ShowStakeDialog();
        return;
    }
    SetupFunctionKey(GUI::FKEY_F1, GUI::TextKey(TEXT_MODULE, TOK_Stop));
    if (nState == MS_Running)
    {
        // While the prism is measured it can be stored, or the measuring stopped.
        SetupFunctionKey(GUI::FKEY_F3, GUI::TextKey(TEXT_MODULE, TOK_Store));
        for (const unsigned short unIndex : {1, 3, 4, 7, 8, 9, 10, 11})
            ClearFunctionKey(unIndex);
        ShowStakeDialog();
        return;
    }
    SetupFunctionKey(GUI::FKEY_F2, GUI::TextKey(TEXT_MODULE, TOK_Finish));
    for (const unsigned short unIndex : {2, 3, 4, 7, 8, 9, 10, 11})
        ClearFunctionKey(unIndex);
    if (GetActiveDialogId() != DLG_DIST_AVG && GetActiveDialogId() != NO_DIALOG && !SetActiveDialog(DLG_DIST_AVG, true))
        UTL_ASSERT_TEXT("SetActiveDialog(DLG_DIST_AVG, true)");
}

void TpsStakeoutControllerC::ShowStakeDialog()
{
    if (m_poDialog != nullptr && GetActiveDialogId() == DLG_DIST_AVG && !SetActiveDialog(DLG_STAKEOUT, true))
        UTL_ASSERT_TEXT("SetActiveDialog(DLG_STAKEOUT, true)");
}

void TpsStakeoutControllerC::OnActiveDialogClosed(long lExitCode)
{
    if (GetActiveDialogId() != DLG_DIST_AVG)
    {
        if (lExitCode == GUI::EC_KEY_ESC && !OnControllerEvent(true))
            return;
        StakeoutControllerC::OnActiveDialogClosed(lExitCode);
        return;
    }
    if (lExitCode == GUI::EC_KEY_ESC && GetState() == MS_UntilFinish)
        CancelMeasurement();
    ShowStakeDialog();
}

bool TpsStakeoutControllerC::OnControllerEvent(bool bCloseRequest)
{
    if (!bCloseRequest || !IsMeasurementActive())
        return StakeoutControllerC::OnControllerEvent(bCloseRequest);
    StopMeasurement();
    GUI::AppC::ShowMessage(StringC(TEXT_MODULE, TOK_DistanceStopped));
    return false;
}

void TpsStakeoutControllerC::OnControllerActivated()
{
    StakeoutControllerC::OnControllerActivated();
    MarkAsStaked();
    AttachPositionObserver();
    GetPointStore()->Activate(true);
    // Staking to the terrain the page names the point stored next from the first one on: the
    // id the store would give it.
    if (m_poSensorModel->GetConfigModel()->GetDtmUse() == DTM_Only && m_poSensorModel->GetPointId().IsEmpty())
        GetIdGenerator()->GenerateNextPointIdBeforeStore();
}

void TpsStakeoutControllerC::OnControllerDeactivated(long lExitCode)
{
    OnControllerExit(lExitCode);
    GetPointStore()->Activate(false);
    StakeoutControllerC::OnControllerDeactivated(lExitCode);
}

void TpsStakeoutControllerC::OnControllerExit(long lExitCode)
{
    switch (lExitCode)
    {
    case GUI::EC_KEY_CONT:
    case GUI::EC_KEY_ESC:
    case GUI::EC_KEY_QUIT:
    case EC_Application: TBL::MeasurementC::OnControllerExit(lExitCode); break;
    case EC_StoredAndMeasured:
    case EC_StoredAndTargetMeasured: TBL::MeasurementC::OnControllerExit(EC_Application); break;
    default: break;
    }
}

void TpsStakeoutControllerC::OnSensorRecord(long lEvent)
{
    // The difference check decides on the measurement it shows.
    if (GetActiveControllerId() != CTL_DIFF_CHECK)
        TBL::MeasurementC::OnSensorRecord(lEvent);
}

void TpsStakeoutControllerC::SetBeepSilent(bool bSilent)
{
    // Held while the beep is silent; let go only while a measurement runs.
    if (bSilent == IsHoldMode() || (!bSilent && GetState() != MS_Running))
        return;
    SetHoldMode(bSilent);
}

void TpsStakeoutControllerC::OnAveragingNotify(long, long)
{
    // SHIFT F2 follows the averaging mode.
    SetMeasFunctionKeys(GetState());
}

void TpsStakeoutControllerC::HandleSurveyRecord()
{
    // A measuring code while a measurement runs stores it.
    ABL::QuickCodeHandlerC* poCodes = m_poDialog == nullptr ? nullptr : &m_poDialog->GetEventSource();
    if (poCodes != nullptr && poCodes->HasCode() && GetState() != MS_Idle &&
        (poCodes->GetKind() == ABL::QuickCodeHandlerC::KIND_Measure ||
         poCodes->GetKind() == ABL::QuickCodeHandlerC::KIND_MeasureOther))
        OnF3Pressed();
    else
        StakeoutControllerC::HandleSurveyRecord();
}

bool TpsStakeoutControllerC::HasPoint() const
{
    if (IsManualStake() || m_poSensorModel->GetConfigModel()->GetDtmUse() == DTM_Only ||
        !m_poSensorModel->GetStakePtId().IsEmpty())
        return true;
    GUI::AppC::ShowMessage(StringC(0, MSG_NoPoint));
    return false;
}

bool TpsStakeoutControllerC::IsHandedOver(const wchar_t* pszKey) const
{
    bool bValue = false;
    return m_poSensorModel->GetValue(StringC(pszKey), bValue) && bValue;
}

bool TpsStakeoutControllerC::IsLiveUpdate()
{
    const TpsConfigModelC* poConfig = m_poSensorModel->GetTpsConfigModel();
    return poConfig == nullptr || poConfig->GetDistOnlyUpdate() == 0;
}

void TpsStakeoutControllerC::ComputeMessageLineValues(DeltaValueC& oAngle, DeltaValueC& oDistance)
{
    oAngle = DeltaValueC();
    oDistance = DeltaValueC();
    const TpsConfigModelC* poConfig = m_poSensorModel->GetTpsConfigModel();
    const SensorData::PositionC oStation = m_poSensorModel->GetStationPos();
    const SensorData::PositionC& oDesign = m_poSensorModel->GetDesignPos();
    if (poConfig == nullptr || !oDesign.HasPlan())
        return;
    // The way from the last stored point to the design needs no station: the line shows it
    // before any set-up, or after the set-up was lost.
    if (oStation.HasPlan())
    {
        const double dEast = oDesign.GetEast() - oStation.GetEast();
        const double dNorth = oDesign.GetNorth() - oStation.GetNorth();
        const double dPlan = std::hypot(dEast, dNorth);
        if (const std::optional<double> oBearing = MeasuredBearing(*m_poSensorModel); oBearing && dPlan > 0.0)
            oAngle = DeltaValueC(true, Turned(std::atan2(dEast, dNorth) - *oBearing));
        if (poConfig->GetMsgLineInfo() == 0)
            oDistance = DeltaValueC(true, dPlan);
    }
    if (poConfig->GetMsgLineInfo() == 1 && m_poSensorModel->GetLastPos().HasPlan())
        oDistance = DeltaValueC(true, std::hypot(oDesign.GetEast() - m_poSensorModel->GetLastPos().GetEast(),
                                                 oDesign.GetNorth() - m_poSensorModel->GetLastPos().GetNorth()));
}

void TpsStakeoutControllerC::OnMeasurementEvent(long lEvent, long lParameter)
{
    TBL::MeasurementC::OnMeasurementEvent(lEvent, lParameter);
    if (lEvent == MEV_Completed && !IsLiveUpdate())
    {
        UpdateBullsEye();
        UpdateDisplay();
    }
    if (lEvent == MEV_Completed && m_bStoreClose)
        Close(EC_StoredAndMeasured);
}

void TpsStakeoutControllerC::OnF1Pressed()
{
    if (IsHandedOver(L"F1Cont"))
        Close(GUI::EC_KEY_CONT);
    else if (IsMeasurementActive())
        StopMeasurement();
    else if (HasPoint() && IsMeasSequenceUsed())
        MeasureAndStore();
    else if (HasPoint())
        StartMeasurement();
}

bool TpsStakeoutControllerC::IsMeasSequenceUsed() const
{
    const TpsConfigModelC* poConfig = m_poSensorModel->GetTpsConfigModel();
    return poConfig != nullptr && poConfig->GetMeasSequenceUse() == YES;
}

void TpsStakeoutControllerC::MeasureAndStore()
{
    TBL::MeasTargetFlagsC oFlags;
    oFlags.Add(TBL::MeasTargetFlagsC::MTF_Distance);
    oFlags.Add(TBL::MeasTargetFlagsC::MTF_Store);
    MeasTargetPoint(oFlags);
}

void TpsStakeoutControllerC::OnF2Pressed()
{
    if (GetState() == MS_UntilFinish)
        FinishMeasurement();
    else if (!IsMeasurementActive())
        StartDist();
}

void TpsStakeoutControllerC::OnF3Pressed()
{
    if (HasPoint())
        Store();
}

void TpsStakeoutControllerC::OnShiftF2Pressed()
{
    if (GetPointStore()->GetAveragingMode() == ABL::PointStoreC::AVG_Off)
        StakeoutControllerC::OnShiftF2Pressed();
    else
        ShowAveragedPoint(*GetPointStore());
}

void TpsStakeoutControllerC::OnAveragingResult(const ABL::AveragedPointReportC& oReport)
{
    SetMeasFunctionKeys(GetState());
    ReportAveraging(oReport, *GetPointStore());
}

void TpsStakeoutControllerC::OnF4Pressed()
{
    if (IsHandedOver(L"F4Pos3D"))
        Position(true);
}

void TpsStakeoutControllerC::OnShiftF5Pressed()
{
    if (m_poSensorModel->GetConfigModel()->GetDtmUse() == DTM_Only || IsManualStake())
    {
        if (TPI::OrlaCoreFacade::SetLaserPointer(!TPI::OrlaCoreFacade::IsLaserPointerOn()))
            SetMeasFunctionKeys(GetState());
        return;
    }
    if (!AddController(CTL_MANUAL_ENTRY, new ManualEntryControllerC(m_poSensorModel), true))
        UTL_ASSERT_TEXT("SetActiveController(CTL_MANUAL_ENTRY, true)");
}

void TpsStakeoutControllerC::OnShiftF3Pressed()
{
    Position(false);
}

void TpsStakeoutControllerC::OnShiftF4Pressed()
{
    Position(true);
}

void TpsStakeoutControllerC::ComputePositAngles()
{
    TpsStakeoutModelC& oModel = *m_poSensorModel;
    const TPI::InstrumentSetupC oSetup;
    const SensorData::PositionC oStation = oModel.GetStationPos();
    const SensorData::PositionC& oDesign = oModel.GetDesignPos();
    MAT::InverseStatusE eStatus = MAT::INV_Nothing;
    double dAzimuth = 0.0, dInclination = 0.0, dSlope = 0.0, dPlan = 0.0, dHeight = 0.0;
    if (oStation.HasPlan() && oDesign.HasPlan())
    {
        const float fInstrumentHeight = oSetup.Get() != nullptr ? oSetup.Get()->fInstrumentHeight : 0.0F;
        const bool bHeights = HasHeight(oStation) && HasHeight(oDesign);
        const TpsConfigModelC* poConfig = oModel.GetTpsConfigModel();
        const double dOffset = poConfig != nullptr && poConfig->GetUseHeightOffset() == YES ? poConfig->GetHeightOffset() : 0.0;
        // From the telescope's axis to the reflector's centre above the design point.
        const GMP::Point3DC oFrom(oStation.GetEast(), oStation.GetNorth(),
                                  bHeights ? oStation.GetHeight() + fInstrumentHeight : GMP::UNDEFINED_DOUBLE);
        const GMP::Point3DC oTo(oDesign.GetEast(), oDesign.GetNorth(),
                                bHeights ? oDesign.GetHeight() + TPI::MeasConfigC().GetReflectorHeight() + dOffset
                                         : GMP::UNDEFINED_DOUBLE);
        eStatus = MAT::Inverse(oFrom, oTo, dAzimuth, dInclination, dSlope, dPlan, dHeight);
    }
    const bool bPlan = eStatus == MAT::INV_PlanOnly || eStatus == MAT::INV_PlanAndHeight;
    oModel.SetPositHz(DeltaValueC(bPlan, bPlan ? TBL::ConvertHzAngle(dAzimuth) : 0.0));
    oModel.SetPositV(DeltaValueC(eStatus == MAT::INV_PlanAndHeight, std::numbers::pi / 2.0 - dInclination));
}

void TpsStakeoutControllerC::Position(bool bBoth)
{
    // Turning the telescope while a distance is taken would spoil that distance; an
    // instrument without a motor cannot turn at all.
    if (IsBusy() || !TPI::OrlaCoreFacade::HasCapability(CAP_Positioning) || !HasPoint())
        return;
    ComputePositAngles();
    const DeltaValueC& oHz = *m_poSensorModel->GetPositHz();
    const DeltaValueC& oV = *m_poSensorModel->GetPositV();
    if (!oHz.IsValid())
    {
        GUI::AppC::ShowMessage(StringC(0, MSG_NoPositAngle));
        return;
    }
    auto* poPosit = new TBL::PositTelescopeControllerC();
    if (bBoth && oV.IsValid())
        poPosit->SetTargetHzV(oHz.GetValue(), oV.GetValue());
    else
        poPosit->SetTargetHz(oHz.GetValue());
    m_bResume = GetState() == MS_Running;
    if (m_bResume)
        StopMeasurement();
    if (!AddController(CTL_POSIT, poPosit, true))
        UTL_ASSERT_TEXT("SetActiveController(CTL_POSIT, true)");
}

void TpsStakeoutControllerC::UpdateBullsEye()
{
    TpsStakeoutModelC& oModel = *m_poSensorModel;
    const SensorData::PositionC oCurrent = oModel.GetPositionRecord();
    const SensorData::PositionC oOnTerrain = DesignOnTerrain(oCurrent);
    const SensorData::PositionC oDesign = RaisedByHeightOffset(oOnTerrain);
    using BullsEyeT = TBL::BullsEyeDrawCtrlC;
    // Staking to the terrain alone has no position to reach.
    const bool bPlan = oModel.GetConfigModel()->GetDtmUse() != DTM_Only;
    const BullsEyeT::DifferencesT aDiff = BullsEyeT::ComputeDifferences(oDesign, oCurrent, oModel.GetStationPos());
    auto fnDelta = [&aDiff, bPlan](int nEntry) {
        return DeltaValueC(bPlan && aDiff[nEntry].bValid, aDiff[nEntry].dValue);
    };
    oModel.SetDeltaEast(fnDelta(BullsEyeT::DIF_East));
    oModel.SetDeltaNorth(fnDelta(BullsEyeT::DIF_North));
    oModel.SetDeltaHeight(DeltaValueC(aDiff[BullsEyeT::DIF_Height].bValid, aDiff[BullsEyeT::DIF_Height].dValue));
    oModel.SetDeltaA(fnDelta(BullsEyeT::DIF_A));
    oModel.SetDeltaB(fnDelta(BullsEyeT::DIF_B));
    oModel.SetDeltaInOut(fnDelta(BullsEyeT::DIF_InOut));
    oModel.SetDeltaLeftRight(fnDelta(BullsEyeT::DIF_LeftRight));
    double dAzimuth = 0.0;
    const bool bAzimuth = bPlan && oCurrent.HasPlan() && oDesign.HasPlan() && ComputeAzimuth(oDesign, oCurrent, dAzimuth);
    oModel.SetDeltaC(DeltaValueC(bAzimuth, dAzimuth));
    // The direction measured, staking to the terrain alone too.
    const std::optional<double> oBearing = MeasuredBearing(oModel);
    oModel.SetAzimuth(DeltaValueC(oBearing.has_value(), oBearing.value_or(0.0)));
    // The stake page shows, and the result stores, the design the prism was staked to.
    if (!bPlan)
        oModel.SetDesignPos(oOnTerrain);
}

bool TpsStakeoutControllerC::Store()
{
    UTL_LOG(UTL::LOG_Debug, "STO::TPS::TpsStakeoutControllerC::Store(void)\n");
    ABL::MeasuredStoreC::StepsS oSteps;
    oSteps.fnCheck = [this] { return PassesLimits([this] { return new DiffCheckControllerC(m_poSensorModel); }); };
    const bool bResult = !IsHandedOver(L"NoResStore");
    // The same records as the receiver's store: the result and the DTM it was staked to.
    const bool bDtm = IsDtmUsed();
    oSteps.fnRecords = [this, bResult, bDtm](const ODM::DbObjectC& oPoint) {
        return (!bResult || StorePointResult(oPoint)) && (!bDtm || StoreDtmInfo(oPoint));
    };
    oSteps.fnWritePoint = [this](const auto& fnSensorWrite, const ABL::PointStoreC::RecordsWriterT& fnRecords) {
        const bool bStored = StoreInOne(fnSensorWrite, fnRecords);
        SetAddingPrefixSuffixNecessary(bStored);
        return bStored;
    };
    oSteps.fnStored = [this](const ABL::AveragedPointReportC* poAveraging) { AfterStored(poAveraging); };
    // AfterStored names the point, and says when its design point could not be marked.
    oSteps.bConfirm = false;
    return StoreMeasured(oSteps);
}

bool TpsStakeoutControllerC::StoreInOne(
    const std::function<bool(const ABL::PointStoreC::RecordsWriterT&)>& fnSensorWrite,
    const ABL::PointStoreC::RecordsWriterT& fnRecords)
{
    bool bManualStore = true;
    const bool bManual = IsManualStake() && (!m_poSensorModel->GetValue(StringC(L"ManStore"), bManualStore) || bManualStore);
    try
    {
        ODM::DbTransactionC oTransaction;
        oTransaction.Begin(1, 0);
        if (bManual && !StoreManualDesignPoint())
        {
            oTransaction.Abort();
            return false;
        }
        // Written after the design point's, so that the measured point is the newest of its id.
        if (!fnSensorWrite(fnRecords))
        {
            oTransaction.Abort();
            return false;
        }
        oTransaction.Commit();
    }
    catch (const ODM::DbErrorC& oError)
    {
        ABL::ReportDbError(oError, true);
        return false;
    }
    return true;
}

bool TpsStakeoutControllerC::StoreManualDesignPoint()
{
    ODM::DbDatabaseC* poJob = ABL::AppSystemInfoC::Instance()->GetJobDatabase(ABL::AppSystemInfoC::JM_MeasJob);
    const SensorData::PositionC& oDesign = m_poSensorModel->GetDesignPos();
    if (poJob == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    try
    {
        ODM::DbTransactionC oTransaction;
        oTransaction.Begin(1, 0);
        const StringC strId = m_poSensorModel->GetPointId();
        // The point the stake-out keeps for that id, never a point measured under it: each
        // stake's design position goes onto the one kept point.
        ODM::DbObjectC oPoint = FindEnteredDesignPoint(*poJob, strId);
        const double dNow = ODM::DbStorageC::Now();
        const bool bHeight = HasHeight(oDesign);
        if (oPoint.IsNull())
        {
            ODM::DbPointS oNew;
            oNew.m_strId = strId;
            oNew.m_dEast = oDesign.GetEast();
            oNew.m_dNorth = oDesign.GetNorth();
            oNew.m_dHeight = bHeight ? oDesign.GetHeight() : ODM::DB_UNDEFINED_DOUBLE;
            oNew.m_nDimension = bHeight ? 3 : 2;
            oNew.m_nCoordSystemKind = oDesign.GetCoordinateKind();
            oNew.m_dCreated = dNow;
            oNew.m_dModified = dNow;
            oPoint = poJob->StorePoint(oNew);
        }
        if (oPoint.IsNull())
        {
            UTL_ASSERT_TEXT("!oRefAP.IsNull()");
            return false;
        }
        ODM::DbGenericResultC oRecord = poJob->CreateRecord(oPoint, DESIGN_COORD_TABLE, "", dNow);
        // The stake-out's application record marks the point as one it keeps for a point
        // entered by hand: the stored result names it as its design point.
        const ODM::DbObjectC oApplication = GetPointStore()->GetJobRecord().IsNull()
                                                ? CreateJobRecord(StringC(L"ApplStakeout"), SENSOR_KIND_TPS,
                                                                  STAKEOUT_APPLICATION, 0)
                                                : GetPointStore()->GetJobRecord();
        if (!oApplication.IsNull())
            oRecord.SetField("JobRecord", ODM::DbVariantC(ODM::VT_UniqueId, oApplication.GetId(), 0));
        oRecord.SetField("East", ODM::DbVariantC(ODM::VT_Double, oDesign.GetEast(), 0));
        oRecord.SetField("North", ODM::DbVariantC(ODM::VT_Double, oDesign.GetNorth(), 0));
        if (bHeight)
            oRecord.SetField("Height", ODM::DbVariantC(ODM::VT_Double, oDesign.GetHeight(), 0));
        oRecord.SetField("Dimension", ODM::DbVariantC(ODM::VT_Short, static_cast<short>(bHeight ? 3 : 2), 0));
        oTransaction.Commit();
    }
    catch (const ODM::DbErrorC& oError)
    {
        ReportError(oError, ERR_ManualDesignPoint);
        return false;
    }
    return true;
}

void TpsStakeoutControllerC::AfterStored(const ABL::AveragedPointReportC* poAveraging)
{
    const bool bDtmOnly = m_poSensorModel->GetConfigModel()->GetDtmUse() == DTM_Only;
    // The mark lies in the design job, after the point's commit: a failure leaves the
    // point stored, so that storing again never stores it twice.
    const bool bMarked = bDtmOnly || MarkDesignPointStaked();
    const StringC strShown = StoredPointText(GetPointStore()->GetStoredPointId(), bMarked);
    if (IsHandedOver(L"StoreClose"))
    {
        m_bStoreClose = true;
        GUI::AppC::ShowMessage(strShown);
        if (poAveraging != nullptr)
            OnAveragingResult(*poAveraging);
        return;
    }
    LoadLastStoredPoint(true);
    if (IsManualStake())
        LeaveManualPoint();
    else if (!bDtmOnly)
        SelectNextPoint();
    else
        SetDtmStakeState(0); // the next point is the terrain under the prism again
    if (IsActivePage(StakeoutDialogC::PAGE_DspMask))
        ActivatePage(PAGE_Stake);
    UpdateBullsEye();
    UpdateDisplay();
    // Last, so that the surveyor reads it once the next point has come up; what averaging
    // says of the point stays over it.
    GUI::AppC::ShowMessage(strShown);
    if (poAveraging != nullptr)
        OnAveragingResult(*poAveraging);
    // The averaged point's view, when it opened, is seen before the telescope turns.
    if (!bDtmOnly && GetActiveControllerId() != CTL_AVERAGE)
        AutoPosition();
}

void TpsStakeoutControllerC::AutoPosition()
{
    const TpsConfigModelC* poConfig = m_poSensorModel->GetTpsConfigModel();
    if (poConfig == nullptr || poConfig->GetAutoPosUse() != YES)
        return;
    switch (poConfig->GetAutoPosType())
    {
    case 0: Position(false); break;
    case 1: Position(true); break;
    default: UTL_ASSERT_TEXT("false"); break;
    }
}

void TpsStakeoutControllerC::OnActiveControllerClosed(long lCtrlId, long lExitCode)
{
    StakeoutControllerC::OnActiveControllerClosed(lCtrlId, lExitCode);
    if (lCtrlId == CTL_POSIT && m_bResume)
    {
        m_bResume = false;
        StartMeasurement();
    }
    else if (lCtrlId == CTL_MANUAL_ENTRY)
    {
        if (lExitCode == ManualEntryControllerC::EC_Entered)
        {
            SetManualStake(true);
            SetMeasFunctionKeys(GetState());
            AutoPosition();
        }
        UpdateBullsEye();
        UpdateDisplay();
    }
    else if (lCtrlId == CTL_AVERAGE &&
             GetPointStore()->GetAveragePointSet().GetCount(ABL::PointAveragingC::CK_Averaged) < 2)
    {
        // Fewer than two measurements left: averaging ends, SHIFT F2 offers the settings.
        GetPointStore()->SetAveragingMode(ABL::PointStoreC::AVG_Off);
    }
    else if (lCtrlId == CTL_DIFF_CHECK && lExitCode == STO::DiffCheckControllerC::EC_Store)
    {
        SetStorePending(true);
        Store();
    }
    else if (lCtrlId == CTL_DIFF_CHECK)
    {
        // Only back to the point keeps a point entered by hand; leaving the check any other
        // way (past the point, ESC) gives the page its chosen design point again.
        if (lExitCode != STO::DiffCheckControllerC::EC_Back && IsManualStake())
            LeaveManualPoint();
        if (lExitCode == STO::DiffCheckControllerC::EC_Next)
            SkipPoint();
    }
}

void TpsStakeoutControllerC::SkipPoint()
{
    if (m_poSensorModel->GetConfigModel()->GetDtmUse() == DTM_Only)
    {
        // The terrain has no next point: the next id does, as after a store, so that the
        // next stake does not take the skipped one's.
        GetIdGenerator()->AfterStore();
        SetDtmStakeState(0);
    }
    else
    {
        // The next point as after a store, the telescope turned to it when the settings ask.
        SelectNextPoint();
        AutoPosition();
        auto* poPage = dynamic_cast<TpsStakePageDialogC*>(GetStakePage());
        if (poPage != nullptr && GetActiveControllerId() != CTL_POSIT)
            poPage->FilterStoreKey(0);
    }
    ActivatePage(PAGE_Stake);
}

void TpsStakeoutControllerC::LeaveManualPoint()
{
    SetManualStake(false);
    SetMeasFunctionKeys(GetState());
    // The design point chosen on the page is staked again.
    if (StakePageDialogC* poPage = GetStakePage())
        poPage->OnComboSelectionChanged();
}
} // namespace STO::TPS
