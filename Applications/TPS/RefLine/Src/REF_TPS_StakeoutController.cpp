/*
 * Controls staking to a reference line with the total station, joining the sensor's stake-out flow
 * with the line's own points and grids. Store hands its check, its records, the transaction and
 * the follow-up to the common storing code. AfterStoredPoint then moves the ids on, and
 * OnTargetPointMeasFinished shows the results or steps to the next point. The difference check and
 * the results come back through OnActiveControllerClosed, which joins the same path again.
 * Positions pass through OnPositionUpdate, which marks the refreshes they cause and starts a
 * pending automatic positioning.
 */
#include "REF_TPS_StakeoutController.h"

#include "REF_TPS_ConfigController.h"
#include "REF_TPS_ConfigModel.h"
#include "REF_TPS_DiffCheckController.h"
#include "REF_TPS_StakePageDialog.h"
#include "REF_TPS_StakeoutDialog.h"
#include "REF_TPS_StakeoutModel.h"

#include "REF_ConfigModel.h"
#include "REF_RefLineModel.h"
#include "REF_RefLineUtil.h"

#include "ABL/IdGeneratorC.h"
#include "ABLMap/MapDialogC.h"
#include "ABL/PointStoreC.h"
#include "ABL/ReportDbError.h"
#include "GMP/UndefinedValue.h"
#include "GUI/AppC.h"
#include "ODM/DbErrorC.h"
#include "ODM/DbStorageC.h"
#include "ODM/DbTransactionC.h"
#include "STO_DiffCheckController.h"
#include "TBL/BullsEyeDrawCtrlC.h"
#include "TPI/OrlaCoreFacade.h"
#include "UTL/Report.h"

namespace REF::TPS
{
namespace
{
constexpr long STAKE_TEXTS = 10005;
constexpr unsigned long TOK_MEASURE = 4;
constexpr unsigned long TOK_DISTANCE = 5;
constexpr unsigned long TOK_STORE = 6;
constexpr unsigned long TOK_POSIT_HZ = 10;
constexpr unsigned long TOK_POSIT_HZV = 152;
constexpr unsigned long TOK_QUIT = 76;
constexpr unsigned long TOK_STOP = 67;
constexpr unsigned long TOK_FINISH = 75;
constexpr unsigned long TOK_LASER_ON = 5732;
constexpr unsigned long TOK_LASER_OFF = 5733;
// The instrument's feature of measuring by the keys.
constexpr unsigned long CAP_DISTANCE_KEYS = 2;
} // namespace

RefTpsStakeoutControllerC::RefTpsStakeoutControllerC(REF::RefLineModelC* poRefLineModel, ConfigModelC* poConfigModel,
                                                     RefTpsStakeoutModelC* poStakeoutModel)
    : STO::TPS::TpsStakeoutControllerC(poConfigModel, poStakeoutModel, false, false),
      REF::RefStakeoutControllerC(poRefLineModel), m_poRefTpsModel(poStakeoutModel), m_poConfig(poConfigModel)
{
    PrepareManualStake(poConfigModel != nullptr, poStakeoutModel != nullptr);
    m_poStakeDialog = new RefTpsStakeoutDialogC(this, poStakeoutModel);
    // A dialog that is not accepted is deleted here and the pointer cleared, because GetMapDialog
    // tests it. GetMapDialog can therefore give null, and its callers have to check.
    if (!AddDialog(DLG_STAKEOUT, m_poStakeDialog, true))
    {
        UTL_ASSERT_TEXT("AddDialog(DLG_STAKEOUT, poStakeDlg)");
        delete m_poStakeDialog;
        m_poStakeDialog = nullptr;
    }
    if (!AddController(CTL_DIFF_CHECK, new RefTpsDiffCheckControllerC(poStakeoutModel), false))
        UTL_ASSERT_TEXT("AddController(CTL_DIFF_CHECK, new RefTpsDiffCheckControllerC(this, poStakeoutModel))");
}

RefTpsStakeoutControllerC::~RefTpsStakeoutControllerC() = default;

ABL::MapDialogC* RefTpsStakeoutControllerC::GetMapDialog()
{
    return m_poStakeDialog == nullptr ? nullptr : m_poStakeDialog->GetMapPage();
}

bool RefTpsStakeoutControllerC::IsAutoPosOn() const
{
    return m_poConfig != nullptr && m_poConfig->GetAutoPosUse() == STO::YES;
}

void RefTpsStakeoutControllerC::Setup()
{
    // The framework's own setup is passed in as a function, so the reference-line part decides
    // when it runs within its own steps.
    SetUpOverFramework([this] { STO::TPS::TpsStakeoutControllerC::Setup(); });
}

void RefTpsStakeoutControllerC::OnControllerActivated()
{
    SetUpPointAndIds(*GetIdGenerator());
    // The settings controller is added only when there is none yet, so a further activation does
    // not add a second one.
    if (GetController(CTL_CONFIG) == nullptr && !AddController(CTL_CONFIG, new TpsConfigControllerC(this, m_poConfig, 0)))
        UTL_ASSERT_TEXT("AddController(CTL_CONFIG, new TpsConfigControllerC(this, GetConfigModel(), false))");
    STO::TPS::TpsStakeoutControllerC::OnControllerActivated();
    // The instrument is not turned here: the flag waits for the first position event, which clears
    // it, so this happens once for each activation.
    m_bAutoPositionPending = IsAutoPosOn();
    ShowActivatedStakeout();
}

void RefTpsStakeoutControllerC::OnControllerDeactivated(long lExitCode)
{
    // EndStakeout runs first, as the argument, and its result is the exit code the framework gets.
    STO::TPS::TpsStakeoutControllerC::OnControllerDeactivated(EndStakeout(lExitCode));
}

void RefTpsStakeoutControllerC::UpdateDesignPoint(long lChangeId)
{
    STO::TPS::TpsStakeoutControllerC::UpdateDesignPoint(lChangeId);
    if (lChangeId == CHG_DesignPos)
        UpdateGridStakePoint();
}

void RefTpsStakeoutControllerC::UpdateBullsEye()
{
    auto* poPage = dynamic_cast<RefTpsStakePageDialogC*>(GetStakePage());
    if (poPage == nullptr || m_poRefTpsModel == nullptr)
        return;
    TBL::BullsEyeDrawCtrlC* poBullsEye = poPage->GetBullsEyeCtrl();
    if (poBullsEye == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    RefTpsStakeoutModelC& oModel = *m_poRefTpsModel;
    // A local record, so that the reduction to face one is made for the display and not on the
    // model's own record.
    TPI::MeasDataC oRecord = oModel.GetCurrentRecord();
    // The differences are those of one face.
    TBL::MeasurementC::ReduceToFaceOne(oRecord);
    const SensorData::PositionC oCurrent = oModel.GetPositionRecord();
    SensorData::PositionC oDesign = oModel.GetDesignPos();
    // A defined height not given yet keeps the design position's.
    ApplyPageHeight(oDesign, false);
    // An empty point is passed unless there is both a distance and a plan position, so a reading
    // of angles alone is not evaluated as a place beside the line.
    EvaluateStakePosition(oRecord.HasDistance() && oCurrent.HasPlan() ? PointOf(oCurrent) : GMP::Point3DC(), oDesign);
    poBullsEye->SetStation(oModel.GetStationPos());
    poBullsEye->SetMeasurement(oRecord, true);
    poBullsEye->UpdateValues(oDesign, oCurrent);
    TakeBullsEyeDifferences(*poBullsEye);
}

void RefTpsStakeoutControllerC::UpdateMap()
{
    // The normal to the line is set before the framework updates the map, and the differences are
    // shown after it.
    if (m_poRefTpsModel != nullptr)
        ShowNormalToLine(m_poRefTpsModel->GetPositionRecord());
    STO::TPS::TpsStakeoutControllerC::UpdateMap();
    ShowMapDifferences();
}

void RefTpsStakeoutControllerC::OnPositionUpdate(long lEventId)
{
    // Set only while the framework handles the position. The stake page limits refreshes by
    // position; were the flag left on, refreshes by keys would be held back too.
    m_bPositionUpdate = true;
    STO::TPS::TpsStakeoutControllerC::OnPositionUpdate(lEventId);
    m_bPositionUpdate = false;
    if (lEventId == EVT_Position && m_bAutoPositionPending)
    {
        // Cleared before the positioning starts, so that a position arriving meanwhile does not
        // start another one.
        m_bAutoPositionPending = false;
        PositionToPoint();
    }
}

void RefTpsStakeoutControllerC::PositionToPoint()
{
    if (!IsAutoPosOn())
        return;
    // The types are the item ids of the general page. Type 0 takes the way of the Shift-F3 key and
    // type 1 that of Shift-F4, so automatic positioning acts just as the keys do; another type
    // does nothing.
    switch (m_poConfig->GetAutoPosType())
    {
    case 0: OnShiftF3Pressed(); break;
    case 1: OnShiftF4Pressed(); break;
    default: break;
    }
}

void RefTpsStakeoutControllerC::OnModelChanged(long lChangeId)
{
    if (lChangeId == 5005)
        return;
    STO::TPS::TpsStakeoutControllerC::OnModelChanged(lChangeId);
}

bool RefTpsStakeoutControllerC::IsDtmUsed()
{
    const REF::RefLineModelC* poModel = GetRefLineModel();
    if (poModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    return poModel->IsDtmUsed();
}

bool RefTpsStakeoutControllerC::CreateApplicationRecord()
{
    REF::RefLineModelC* poModel = GetRefLineModel();
    if (poModel == nullptr)
        return false;
    ABL::PointStoreC* poStore = GetPointStore();
    // Asked once, as the record kind on the point store and the application id of the job record
    // must both speak of a grid or both of a single point.
    const bool bGrid = IsGridTask();
    poStore->SetRecordKind(bGrid ? KIND_GRID : KIND_POINT);
    const ODM::DbObjectC oRecord = CreateJobRecord(StringC(REF::APPL_RECORD_NAME), APPL_VERSION,
                                                   bGrid ? APPL_ID_GRID : APPL_ID_POINT, REF::GetLineUseNumber(*poModel));
    if (oRecord.IsNull())
    {
        // The job's refusal is in the log; the point waits under its id.
        ShowNotStored();
        return false;
    }
    // A point is never stored without the line's settings on its record.
    return AttachLineRecord(*poStore, oRecord);
}

// Gives StoreMeasured the parts of a store as callbacks and returns whether the point was stored.
// The bull's-eye and the display are refreshed after a failed or refused store as well.
bool RefTpsStakeoutControllerC::Store()
{
    if (m_poRefTpsModel == nullptr || GetRefLineModel() == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    ABL::MeasuredStoreC::StepsS oSteps;
    // A grid names its points itself; NextGridPointWithId gives the next id either way.
    oSteps.bOwnIds = true;
    oSteps.fnCheck = [this] { return PassesBeforeStore(); };
    oSteps.fnRecords = [this](const ODM::DbObjectC& oPoint) { return StoreStakeoutResult(oPoint); };
    oSteps.fnWritePoint = [this](const auto& fnSensorWrite, const ABL::PointStoreC::RecordsWriterT& fnRecords) {
        return StoreAllInOne(fnSensorWrite, fnRecords);
    };
    oSteps.fnStored = [this](const ABL::AveragedPointReportC* poAveraging) { AfterStoredPoint(poAveraging); };
    // AfterStoredPoint names the point once the next one has come up.
    oSteps.bConfirm = false;
    const bool bStored = StoreMeasured(oSteps);
    UpdateBullsEye();
    UpdateDisplay();
    return bStored;
}

bool RefTpsStakeoutControllerC::PassesBeforeStore()
{
    // The order of the tests matters: while busy no id is generated, and with grid ids the
    // generator is not asked at all. Otherwise a failure to generate an id ends the store before
    // anything is written.
    if (IsBusy() || (!HasGridIds() && !GetIdGenerator()->GenerateNextPointIdBeforeStore()))
        return false;
    // While measuring continuously the differences are brought up to date first, so that the
    // tolerances are checked against the latest position.
    if (IsContinuousMode())
        UpdateBullsEye();
    if (IsStorePending())
    {
        // Set when the user has chosen to store in the difference check, so the tolerances are not
        // asked about again. The flag is used up here, and the next store is checked as usual.
        SetStorePending(false);
        return true;
    }
    return ConfirmTolerances();
}

// Writes the point and its records in one transaction, so that they are kept or dropped together.
// A refused write is aborted and shown; a database error, also one from the commit, is reported.
// Both give false.
bool RefTpsStakeoutControllerC::StoreAllInOne(
    const std::function<bool(const ABL::PointStoreC::RecordsWriterT&)>& fnSensorWrite,
    const ABL::PointStoreC::RecordsWriterT& fnRecords)
{
    try
    {
        ODM::DbTransactionC oTransaction;
        oTransaction.Begin(1, 0);
        if (!fnSensorWrite(fnRecords))
        {
            // Nothing stays: the same point id is offered again.
            oTransaction.Abort();
            ShowNotStored();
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

void RefTpsStakeoutControllerC::AfterStoredPoint(const ABL::AveragedPointReportC* poAveraging)
{
    ABL::PointStoreC* poStore = GetPointStore();
    RemoveTrackObject(TRACK_Target);
    if (ABL::MapDialogC* poMap = GetMapDialog())
        poMap->Redraw(0);
    // Read before the step to the next id: if P7 was stored and P8 comes up, the message below
    // still has to name P7.
    const StringC strStored = poStore->GetStoredPointId();
    NextGridPointWithId();
    SetMeasFunctionKeys(GetState());
    // A grid moves on at once, by the way of Shift-F4 whichever kind the settings hold. A single
    // point is positioned later, from StepToNextPoint.
    if (IsGridTask() && IsAutoPosOn())
        OnShiftF4Pressed();
    LoadLastStoredPoint(true);
    GUI::AppC::ShowMessage(StringC::InsertArguments(StringC(0, TXT_PointStored), {strStored}));
    // What the averaging says of the point stays over the message of its store.
    if (poAveraging != nullptr)
        OnAveragingResult(*poAveraging);
}

void RefTpsStakeoutControllerC::OnTargetPointMeasFinished(int nResult)
{
    // A grid has already moved on in AfterStoredPoint; another step here would pass over a point.
    if (nResult != TMR_Measured || IsGridTask())
        return;
    // If the results are shown, the step waits until their controller closes; otherwise it is
    // taken now.
    if (!ShowStakeResults())
        StepToNextPoint(EC_SkippedNext);
}

void RefTpsStakeoutControllerC::StepToNextPoint(long)
{
    // Without a step the point stays as it is and the instrument is not turned.
    if (!StepAfterStoring())
        return;
    UpdateBullsEye();
    UpdateDisplay();
    PositionToPoint();
}

void RefTpsStakeoutControllerC::NextGridPointWithId()
{
    // The generator moves on only when the grid gives no id of its own, so one point does not use
    // up an id of both.
    if (!NextGridPointWithGridId(GetIdGenerator()))
        GetIdGenerator()->AfterStore();
}

void RefTpsStakeoutControllerC::OnF1Pressed()
{
    if (!HasStakeModel())
        return;
    STO::TPS::TpsStakeoutControllerC::OnF1Pressed();
}

bool RefTpsStakeoutControllerC::IsMeasSequenceUsed() const
{
    return m_poConfig != nullptr && m_poConfig->GetOption132() == STO::YES;
}

void RefTpsStakeoutControllerC::OnF3Pressed()
{
    if (!HasStakeModel())
        return;
    if (IsMeasSequenceUsed() && GetState() == MS_Idle && !CanStore())
    {
        // No distance to store yet: measured and stored in one go; the measurement's end
        // goes on as below.
        MeasureAndStore();
        return;
    }
    // The point staked is always the one defined on the line: no stake point to choose.
    // A point stored goes on as after a target point measured and stored.
    if (Store())
        OnTargetPointMeasFinished(TMR_Measured);
}

void RefTpsStakeoutControllerC::OnF4Pressed()
{
    if (HasStakeModel())
        StepByKeyF4(GetIdGenerator());
}

void RefTpsStakeoutControllerC::OnF5Pressed()
{
    if (HasStakeModel())
        StepByKeyF5(GetIdGenerator());
}

void RefTpsStakeoutControllerC::OnShiftF5Pressed()
{
    if (!HasStakeModel())
        return;
    if (!SwitchTwoStateOption())
        return;
    if (!IsTwoStateOptionOn() && HasGridIds())
        UpdateGridPointId(nullptr);
    SetMeasFunctionKeys(GetState());
}

void RefTpsStakeoutControllerC::SetMeasFunctionKeys(int nState)
{
    const auto fnKey = [this](unsigned short unIndex, long lModule, unsigned long ulToken) {
        SetupFunctionKey(unIndex, GUI::TextKey(lModule, ulToken));
    };
    // Each state sets only some of the keys, so all are cleared first; otherwise the quit text of
    // Shift-F6 would stay from the idle state into a measurement.
    for (unsigned short unIndex = 0; unIndex < GUI::FunctionKeyI::FKEY_COUNT; ++unIndex)
        ClearFunctionKey(unIndex);
    if (nState == MS_Idle)
    {
        // Measuring by the keys needs an instrument that offers it.
        if (TPI::OrlaCoreFacade::HasCapability(CAP_DISTANCE_KEYS))
        {
            fnKey(GUI::FKEY_F1, STAKE_TEXTS, TOK_MEASURE);
            fnKey(GUI::FKEY_F2, STAKE_TEXTS, TOK_DISTANCE);
        }
        fnKey(GUI::FKEY_F3, STAKE_TEXTS, TOK_STORE);
        SetStepKeys();
        SetSettingsKey(GetPointStore()->GetAveragingMode());
        fnKey(GUI::FKEY_SHIFT_F3, STAKE_TEXTS, TOK_POSIT_HZ);
        fnKey(GUI::FKEY_SHIFT_F4, STAKE_TEXTS, TOK_POSIT_HZV);
        // The text names what the key will do, so an option that is on shows the text for off.
        // That is why OnShiftF5Pressed sets the keys again after switching.
        fnKey(GUI::FKEY_SHIFT_F5, 0, IsTwoStateOptionOn() ? TOK_LASER_OFF : TOK_LASER_ON);
        fnKey(GUI::FKEY_SHIFT_F6, STAKE_TEXTS, TOK_QUIT);
    }
    else
    {
        fnKey(GUI::FKEY_F1, STAKE_TEXTS, TOK_STOP);
        // A running measurement can be stored directly with F3; the other measuring states offer
        // finishing with F2 instead.
        if (nState == MS_Running)
            fnKey(GUI::FKEY_F3, STAKE_TEXTS, TOK_STORE);
        else
            fnKey(GUI::FKEY_F2, STAKE_TEXTS, TOK_FINISH);
        fnKey(GUI::FKEY_SHIFT_F3, STAKE_TEXTS, TOK_POSIT_HZ);
    }
    // Keeps the averaging dialog in step with the state: it is opened for MS_UntilFinish and left
    // for the stake-out dialog in any other state. The switch is itself the last part of each
    // condition, so the report comes only when it fails. With no dialog active nothing is
    // switched.
    if (nState == MS_UntilFinish && GetActiveDialogId() != DLG_DIST_AVG && GetActiveDialogId() != NO_DIALOG &&
        !SetActiveDialog(DLG_DIST_AVG, true))
        UTL_ASSERT_TEXT("SetActiveDialog(DLG_DIST_AVG, true)");
    else if (nState != MS_UntilFinish && GetActiveDialogId() == DLG_DIST_AVG && !SetActiveDialog(DLG_STAKEOUT, true))
        UTL_ASSERT_TEXT("SetActiveDialog(DLG_STAKEOUT, true)");
    GUI::AppC::UpdateFunctionKeys();
}

void RefTpsStakeoutControllerC::OnActiveControllerClosed(long lCtrlId, long lExitCode)
{
    if (lCtrlId == CTL_CONFIG)
    {
        OnSettingsClosed();
        // The settings may have changed what the keys show, such as the averaging mode on the
        // settings key.
        SetMeasFunctionKeys(GetState());
    }
    if (lCtrlId == CTL_DIFF_CHECK && (lExitCode == STO::DiffCheckControllerC::EC_Store ||
                                       lExitCode == STO::DiffCheckControllerC::EC_Next))
    {
        bool bGoOn = lExitCode == STO::DiffCheckControllerC::EC_Next;
        bool bStored = false;
        if (!bGoOn)
        {
            // Has to be set before Store, since PassesBeforeStore reads it to skip the tolerance
            // question already answered in the check.
            SetStorePending(true);
            bGoOn = bStored = Store();
        }
        // Only going on without storing moves the ids here. After a store AfterStoredPoint has
        // done so, and a second step would lose a point.
        if (bGoOn && lExitCode == STO::DiffCheckControllerC::EC_Next)
        {
            NextGridPointWithId();
            if (IsGridTask() && IsAutoPosOn())
                OnShiftF4Pressed();
            SetMeasFunctionKeys(GetState());
        }
        // Goes straight to the general controller, past the total station's handling, because this
        // exit has been dealt with above.
        GUI::ControllerC::OnActiveControllerClosed(lCtrlId, lExitCode);
        ActivatePage(PAGE_Stake);
        UpdateBullsEye();
        UpdateDisplay();
        // Stored past the check it goes on as any point stored: its results first.
        if (bStored)
            OnTargetPointMeasFinished(TMR_Measured);
        return;
    }
    STO::TPS::TpsStakeoutControllerC::OnActiveControllerClosed(lCtrlId, lExitCode);
    // Back from the stored point's results the stake-out goes on as the point page chose.
    if (lCtrlId == CTL_Results)
        StepToNextPoint(lExitCode);
}

} // namespace REF::TPS
