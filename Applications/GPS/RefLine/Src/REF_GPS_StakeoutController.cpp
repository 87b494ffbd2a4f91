#include "REF_GPS_StakeoutController.h"

#include "REF_GPS_BullsEye.h"
#include "REF_GPS_ConfigController.h"
#include "REF_GPS_ConfigModel.h"
#include "REF_GPS_Models.h"
#include "REF_GPS_StakePageDialog.h"
#include "REF_GPS_StakeoutDialog.h"

#include "REF_ConfigModel.h"
#include "REF_RefLineModel.h"
#include "REF_RefLineUtil.h"

#include "ABL/AveragedPointReportC.h"
#include "ABL/GridConverterC.h"
#include "ABL/IdGeneratorC.h"
#include "ABLMap/MapDialogC.h"
#include "ABL/PointStoreC.h"
#include "GBL/InitMenuPanelControllerC.h"
#include "GMP/LineC.h"
#include "GMP/UndefinedValue.h"
#include "GUI/AppC.h"
#include "STO_DiffCheckController.h"
#include "UTL/Report.h"

#include <optional>

namespace REF::GPS
{
namespace
{
constexpr long STAKE_TEXTS = 10005;
constexpr unsigned long TOK_OCCUPY = 66;
constexpr unsigned long TOK_STOP = 67;
constexpr unsigned long TOK_STORE = 68;
constexpr unsigned long TOK_SCALE = 70;
constexpr unsigned long TXT_POINT_STORED = 7109;
constexpr long ORI_ARROW = 1;
constexpr long ORI_DESIGN_POINT = 3;
constexpr long ORI_MEAS_POINT = 4;
constexpr short HEIGHT_KIND_MEASURED = 2;

bool HasMeasuredHeight(const SensorData::PositionC& oPosition)
{
    return oPosition.GetDimension() >= 3 && !GMP::IsUndefined(oPosition.GetHeight());
}
} // namespace

RefGpsStakeoutControllerC::RefGpsStakeoutControllerC(REF::RefLineModelC* poRefLineModel, ConfigModelC* poConfigModel,
                                                     RefGpsStakeoutModelC* poStakeoutModel)
    : STO::GPS::GpsStakeoutControllerC(poConfigModel, poStakeoutModel, false, false),
      REF::RefStakeoutControllerC(poRefLineModel), m_poRefGpsModel(poStakeoutModel), m_poConfig(poConfigModel)
{
    PrepareManualStake(poConfigModel != nullptr, poStakeoutModel != nullptr);
    m_poStakeDialog = new RefGpsStakeoutDialogC(this, poStakeoutModel);
    if (!AddDialog(DLG_STAKEOUT, m_poStakeDialog, true))
    {
        UTL_ASSERT_TEXT("AddDialog(DLG_STAKEOUT, poStakeDlg)");
        m_poStakeDialog = nullptr;
    }
    SetStakeoutDialog(m_poStakeDialog);
}

RefGpsStakeoutControllerC::~RefGpsStakeoutControllerC() = default;

void RefGpsStakeoutControllerC::Setup()
{
    SetUpOverFramework([this] { STO::GPS::GpsStakeoutControllerC::Setup(); });
}

void RefGpsStakeoutControllerC::OnControllerActivated()
{
    SetUpPointAndIds(*GetIdGenerator());
    if (GetController(CTL_CONFIG) == nullptr && !AddController(CTL_CONFIG, new GpsConfigControllerC(this, m_poConfig, 0)))
        UTL_ASSERT_TEXT("AddController(CTL_CONFIG, new GpsConfigControllerC(this, GetConfigModel(), false))");
    OrientAlongTheLine();
    // The staked points belong to the line's record, not to the receiver's stake-out.
    CreateApplicationRecord();
    STO::GPS::GpsStakeoutControllerC::OnControllerActivated();
    ShowActivatedStakeout();
}

void RefGpsStakeoutControllerC::OrientAlongTheLine()
{
    // The receiver's orientation to a line of a job is here the orientation to the
    // reference line: the line's element at the design point.
    const GMP::RefCountPtrC<GMP::SegmentC> spSegment =
        m_poRefGpsModel != nullptr ? m_poRefGpsModel->GetDesignSegment() : GMP::RefCountPtrC<GMP::SegmentC>();
    GMP::LineC oChord;
    if (spSegment && oChord.Create(spSegment->GetStartPoint(), spSegment->GetEndPoint()) == GMP::GMP_S_OK)
        m_poRefGpsModel->SetOriLine(oChord);
}

void RefGpsStakeoutControllerC::OnControllerDeactivated(long lExitCode)
{
    STO::GPS::GpsStakeoutControllerC::OnControllerDeactivated(EndStakeout(lExitCode));
}

void RefGpsStakeoutControllerC::UpdateDesignPoint(long lChangeId)
{
    STO::GPS::GpsStakeoutControllerC::UpdateDesignPoint(lChangeId);
    if (lChangeId == CHG_DesignPos)
        UpdateGridStakePoint();
}

void RefGpsStakeoutControllerC::UpdateBullsEye()
{
    auto* poPage = dynamic_cast<RefGpsStakePageDialogC*>(GetStakePage());
    if (poPage == nullptr || m_poRefGpsModel == nullptr || GetRefLineModel() == nullptr)
        return;
    GBL::BullsEyeDrawCtrlC* poBullsEye = poPage->GetBullsEyeCtrl();
    if (poBullsEye == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    RefGpsStakeoutModelC& oModel = *m_poRefGpsModel;
    SensorData::PositionC oCurrent = oModel.GetPositionRecord();
    SensorData::PositionC oDesign = oModel.GetDesignPos();
    // The receiver's position in the job's grid; one that does not convert is related to
    // nothing, the design point still is.
    ABL::GridConverterC* poConverter = GetGridConverter();
    const bool bConverted = oCurrent.HasPlan() && poConverter != nullptr && poConverter->Convert(oCurrent);
    if (bConverted)
    {
        if (poBullsEye->GetOrientationMode() == GBL::BullsEyeDrawCtrlC::OM_Sun)
            poBullsEye->SetCurrentPoint(PointOf(oCurrent), true);
        if (HasMeasuredHeight(oCurrent))
            oCurrent.SetHeightKind(HEIGHT_KIND_MEASURED);
        // The epoch was lowered by the antenna height of then: the one held now counts.
        float fEpochHeight = 0.0F;
        if (HasMeasuredHeight(oCurrent) && oModel.GetMeasData().GetAntHeight(fEpochHeight))
            oModel.FollowHeldAntennaHeight(oCurrent);
    }
    else
    {
        oCurrent = SensorData::PositionC();
    }
    // Only the position is staked where the defined height is unknown too.
    ApplyPageHeight(oDesign, true);
    EvaluateStakePosition(bConverted ? PointOf(oCurrent) : GMP::Point3DC(), oDesign);
    poBullsEye->UpdateValues(oDesign, oCurrent);
    TakeBullsEyeDifferences(*poBullsEye);
}

void RefGpsStakeoutControllerC::UpdateMap()
{
    if (m_poRefGpsModel != nullptr)
        ShowNormalToLine(m_poRefGpsModel->GetPositionRecord());
    STO::GPS::GpsStakeoutControllerC::UpdateMap();
    ShowMapDifferences();
}

void RefGpsStakeoutControllerC::OnModelChanged(long lChangeId)
{
    if (lChangeId != STO::ConfigModelC::CHG_Orientation)
    {
        STO::GPS::GpsStakeoutControllerC::OnModelChanged(lChangeId);
        return;
    }
    const long lOrientation = m_poConfig != nullptr ? m_poConfig->GetOrientation() : 0;
    if (lOrientation == ORI_DESIGN_POINT || lOrientation == ORI_MEAS_POINT)
        LoadLastStoredPoint(false);
    SetMeasFunctionKeys(GetState());
}

bool RefGpsStakeoutControllerC::IsDtmUsed()
{
    const REF::RefLineModelC* poModel = GetRefLineModel();
    return poModel != nullptr && poModel->IsDtmUsed();
}

bool RefGpsStakeoutControllerC::CreateApplicationRecord()
{
    REF::RefLineModelC* poModel = GetRefLineModel();
    if (poModel == nullptr)
        return false;
    return AttachLineRecord(*GetPointStore(), CreateJobRecord(StringC(REF::APPL_RECORD_NAME), APPL_VERSION,
                                                              IsGridTask() ? APPL_ID_GRID : APPL_ID_POINT,
                                                              REF::GetLineUseNumber(*poModel)));
}

bool RefGpsStakeoutControllerC::StoreMeasurement()
{
    if (m_poRefGpsModel == nullptr || GetRefLineModel() == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    ABL::MeasuredStoreC::StepsS oSteps;
    // A grid names its points itself; AfterStoredPoint gives the next id either way.
    oSteps.bOwnIds = true;
    bool bContinue = false;
    oSteps.fnCheck = [this, &bContinue] { return PassesBeforeStore(bContinue); };
    // The point, its WGS84 position, its stake-out and reference-line results and its
    // annotation in one transaction of the measurement job: a refused record leaves none.
    oSteps.fnRecords = [this](const ODM::DbObjectC& oPoint) { return StoreStakeoutResult(oPoint); };
    oSteps.fnWritePoint = [](const auto& fnSensorWrite, const ABL::PointStoreC::RecordsWriterT& fnRecords) {
        if (fnSensorWrite(fnRecords))
            return true;
        // Nothing stays: the occupation waits finished and F1 stores it under the same id.
        ShowNotStored();
        return false;
    };
    oSteps.fnStored = [this](const ABL::AveragedPointReportC* poAveraging) { AfterStoredPoint(poAveraging); };
    // AfterStoredPoint names the point once the next one has come up.
    oSteps.bConfirm = false;
    if (!StoreMeasured(oSteps))
        return false;
    if (bContinue && !IsGridTask())
        GoOnAfterStore();
    return true;
}

bool RefGpsStakeoutControllerC::PassesBeforeStore(bool& bContinue)
{
    if (!HasGridIds() && !GetIdGenerator()->GenerateNextPointIdBeforeStore())
        return false;
    if (IsStorePending())
    {
        SetStorePending(false);
    }
    else if (!ConfirmTolerances())
    {
        // Refused: the surveyor occupies again nearer the point.
        ResetToIdle();
        return false;
    }
    // The occupation's own differences are stored with it; never without the line's record.
    UpdateBullsEye();
    if (!CreateApplicationRecord())
    {
        // The job's refusal is in the log; the occupation waits under its id.
        ShowNotStored();
        return false;
    }
    bContinue = (m_poRefGpsModel->GetMeasData().unFlags & GBL::SurveyModelC::FLAG_Occupied) != 0;
    return true;
}

void RefGpsStakeoutControllerC::AfterStoredPoint(const ABL::AveragedPointReportC* poAveraging)
{
    ABL::PointStoreC* poStore = GetPointStore();
    const StringC strStored = poStore->GetStoredPointId();
    RemoveTrackObject(TRACK_Target);
    if (ABL::MapDialogC* poMap = GetMapDialog())
        poMap->Redraw(0);
    LoadLastStoredPoint(true);
    if (HasGridIds())
    {
        NextGridPoint();
        UpdateGridPointId(GetIdGenerator());
    }
    else
    {
        if (IsGridTask())
            NextGridPoint();
        AdvancePointId();
    }
    UpdateBullsEye();
    UpdateDisplay();
    GUI::AppC::ShowMessage(StringC::InsertArguments(StringC(0, TXT_POINT_STORED), {strStored}));
    if (poAveraging != nullptr)
        ReportAveraging(*poAveraging, *poStore);
}

void RefGpsStakeoutControllerC::GoOnAfterStore()
{
    if (!ShowStakeResults())
        StepToNextPoint(EC_SkippedNext);
}

void RefGpsStakeoutControllerC::StepToNextPoint(long)
{
    if (!StepAfterStoring())
        return;
    UpdateBullsEye();
    UpdateDisplay();
}

void RefGpsStakeoutControllerC::NextGridPointWithId()
{
    if (!NextGridPointWithGridId(GetIdGenerator()))
        AdvancePointId();
}

void RefGpsStakeoutControllerC::OnF1Pressed()
{
    // Occupy, stop, store as the receiver's stake-out does; the results (or the next point)
    // follow the store outside the grid.
    if (HasStakeModel())
        STO::GPS::GpsStakeoutControllerC::OnF1Pressed();
}

void RefGpsStakeoutControllerC::OnF4Pressed()
{
    if (HasStakeModel() && GetState() == MS_Idle)
        StepByKeyF4(GetIdGenerator());
}

void RefGpsStakeoutControllerC::OnF5Pressed()
{
    if (HasStakeModel() && GetState() == MS_Idle)
        StepByKeyF5(GetIdGenerator());
}

void RefGpsStakeoutControllerC::OnShiftF5Pressed()
{
    if (!HasStakeModel() || !GetOptionKey().IsBound())
        return;
    GetOptionKey().Switch(!GetOptionKey().IsOn());
    SetMeasFunctionKeys(GetState());
}

void RefGpsStakeoutControllerC::SetMeasFunctionKeys(int nState)
{
    const bool bIdle = nState == MS_Idle;
    const auto fnKey = [this](unsigned short unIndex, long lModule, unsigned long ulToken) {
        SetupFunctionKey(unIndex, GUI::TextKey(lModule, ulToken));
    };
    for (unsigned short unIndex = 0; unIndex < GUI::FunctionKeyI::FKEY_COUNT; ++unIndex)
        ClearFunctionKey(unIndex);
    fnKey(GUI::FKEY_F1, STAKE_TEXTS, bIdle ? TOK_OCCUPY : nState == MS_Occupying ? TOK_STOP : TOK_STORE);
    // The scale has no meaning where the bull's-eye shows only the walking direction.
    if (m_poConfig != nullptr && m_poConfig->GetOrientation() != ORI_ARROW && m_poStakeDialog != nullptr &&
        IsActivePage(PAGE_Stake))
        fnKey(GUI::FKEY_F3, STAKE_TEXTS, TOK_SCALE);
    if (bIdle)
        SetStepKeys();
    SetSettingsKey(GetPointStore()->GetAveragingMode());
    if (GetOptionKey().IsBound())
        GetOptionKey().Setup(true);
    else
        ClearFunctionKey(GUI::FKEY_SHIFT_F5);
    // The receiver's status key of the stake-out this one is built on.
    GetStatusToggle().Init();
    if (GetActiveDialogId() != NO_DIALOG)
        GUI::AppC::UpdateFunctionKeys();
}

void RefGpsStakeoutControllerC::OnActiveControllerClosed(long lCtrlId, long lExitCode)
{
    switch (lCtrlId)
    {
    case CTL_CONFIG:
        OnSettingsClosed();
        STO::GPS::GpsStakeoutControllerC::OnActiveControllerClosed(lCtrlId, lExitCode);
        SetMeasFunctionKeys(GetState());
        return;
    case CTL_INIT:
        if (lExitCode == GUI::EC_KEY_CONT)
            RunPanelResult(lCtrlId);
        RemoveController(CTL_INIT);
        STO::StakeoutControllerC::OnActiveControllerClosed(lCtrlId, lExitCode);
        SetMeasFunctionKeys(GetState());
        return;
    case CTL_DIFF_CHECK:
        OnDiffCheckClosed(lExitCode);
        STO::StakeoutControllerC::OnActiveControllerClosed(lCtrlId, lExitCode);
        ActivatePage(PAGE_Stake);
        UpdateBullsEye();
        UpdateDisplay();
        return;
    default: break;
    }
    STO::GPS::GpsStakeoutControllerC::OnActiveControllerClosed(lCtrlId, lExitCode);
    // Back from the stored point's results the stake-out goes on as the point page chose.
    if (lCtrlId == CTL_Results)
        StepToNextPoint(lExitCode);
}

void RefGpsStakeoutControllerC::RunPanelResult(long lCtrlId)
{
    const auto* poPanel = dynamic_cast<const GBL::InitMenuPanelControllerC*>(GetController(lCtrlId));
    switch (poPanel == nullptr ? 0L : poPanel->GetResult())
    {
    case Kesta::ReceiverC::INIT_OnTheMove: InitialiseOnTheMove(); break;
    case Kesta::ReceiverC::INIT_Static: InitialiseStatic(); break;
    case Kesta::ReceiverC::INIT_KnownPoint:
        InitialiseOnKnownPoint(poPanel->GetKnownPosition(), poPanel->GetKnownAccuracy());
        break;
    default: UTL_ASSERT_TEXT("false"); break;
    }
}

void RefGpsStakeoutControllerC::OnDiffCheckClosed(long lExitCode)
{
    const bool bStore = lExitCode == STO::DiffCheckControllerC::EC_Store;
    if (!bStore && lExitCode != STO::DiffCheckControllerC::EC_Next)
        return;
    if (bStore)
    {
        SetStorePending(true);
        if (!StoreMeasurement())
            return;
    }
    else
    {
        // Past the point: its occupation is dropped and the next one comes up.
        ResetToIdle();
        NextGridPointWithId();
    }
    SetMeasFunctionKeys(GetState());
}

} // namespace REF::GPS
