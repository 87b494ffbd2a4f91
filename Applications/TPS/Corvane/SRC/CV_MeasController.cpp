/*
 * Runs measuring and storing on the total station's stake page. The function keys change with the
 * measuring state: they start, stop or finish a measurement, store the point or turn the telescope
 * to the design point. Sensor records pass OnSensorRecord, where IsRecordForwarded holds back
 * those that bring nothing new, and then reach the survey model. StoreMeasurement first brings the
 * position up to date where records may have been held back, then stores through a list of steps.
 * The position updates of the road model are shared state: positioning stops them, and a store
 * with a valid projection pauses them.
 */
#include "CV_MeasController.h"

#include "ABL/AppSystemInfoC.h"
#include "ABL/IdGeneratorC.h"
#include "ABL/PointStoreC.h"
#include "CV_AutoposAdvancedMenuController.h"
#include "CV_ConfigContainer.h"
#include "CV_PositionTps.h"
#include "CV_RoadConfigModel.h"
#include "CV_SetoutMethod.h"
#include "CV_SetoutModel.h"
#include "CV_SetoutValueItems.h"
#include "CV_TpsRoadModel.h"
#include "GUI/AppC.h"
#include "GUI/MessageDialogC.h"
#include "ODM/DbApplicationC.h"
#include "ODM/DbStorageC.h"
#include "TBL/SurveyModelC.h"
#include "TPI/OrlaCoreFacade.h"
#include "UTL/Report.h"

#include <cmath>
#include <optional>

namespace CV
{
namespace
{
constexpr unsigned long TOK_K_ALL = 6699;
constexpr unsigned long TOK_K_DIST = 5729;
constexpr unsigned long TOK_K_REC = 5730;
constexpr unsigned long TOK_K_STOP = 5734;
constexpr unsigned long TOK_K_CLEAR = 5590;
constexpr unsigned long TOK_K_POSIT = 5078;
constexpr unsigned long TOK_K_AVG_AUTO = 5738;
constexpr unsigned long TOK_K_AVG_CONFIRM = 5407;
constexpr unsigned long TOK_K_CONF_AVERAGING = 6083;
constexpr long ITEM_STAKE_RIGHT = 91;
constexpr long ITEM_APPLY_OFFSET = 192;
constexpr long ITEM_CHECK_SIDE = 195;
constexpr long MSG_STAKE_SIDE = 6622;
constexpr unsigned long TOK_STAKE_SIDE = 337;
constexpr unsigned long TOK_LEFT = 338;
constexpr unsigned long TOK_RIGHT = 339;
constexpr unsigned long TOK_K_NO = 5527;
constexpr unsigned long TXT_MEASUREMENT_STOPPED = 250;

ConfigContainerC* Container()
{
    return ConfigContainerC::Instance();
}

GUI::FKeyDef CommonKey(unsigned long ulToken, GUI::FunctionKeyEventI* poReceiver, bool bEnabled = true)
{
    GUI::FKeyDef oKey;
    oKey.strLable = StringC(0, ulToken);
    oKey.bEnabled = bEnabled;
    oKey.poReceiver = poReceiver;
    return oKey;
}

bool IsDoubleEqual(double dA, double dB)
{
    // The comparison is exact, with no tolerance: 25.000 and 25.001 are two different distances.
    return dA == dB;
}

// The same observation: the same distance (or the new record brings none), the same
// reflector height and the same cross offset; the angles are not compared.
bool IsSameObservation(const TPI::MeasDataC& oRecord, const TPI::MeasDataC& oPrevious)
{
    // After a distance of 25.000, an angle-only record with the same reflector height and cross
    // offset is still the same observation. A changed reflector height makes it a new one even if
    // the distance is equal.
    const bool bDistance = IsDoubleEqual(oRecord.m_dSlopeDistance, oPrevious.m_dSlopeDistance) || !oRecord.HasDistance();
    return bDistance && oRecord.m_fReflectorHeight == oPrevious.m_fReflectorHeight &&
           IsDoubleEqual(oRecord.m_adTargetOffsets[TPI::MeasDataC::TO_Cross],
                         oPrevious.m_adTargetOffsets[TPI::MeasDataC::TO_Cross]);
}

// An unchanged record waits while the road model computes, and a marked one until a
// quarter second has passed since the last update.
bool IsDueForUpdate(const TPI::MeasDataC& oRecord, const RoadModelC& oRoadModel)
{
    if (oRoadModel.IsPositionUpdateBlocked())
    {
        // The block comes before the other test, so not even a record without a position gets
        // through while the model is blocked.
        return false;
    }
    return !oRecord.HasPosition() || oRoadModel.IsUpdateIntervalElapsed();
}

// A small derivation of the configuration's reference, the number under which the job
// record is made.
} // namespace

MeasControllerC::MeasControllerC(bool bMeasStart)
{
    TBL::MeasurementC::SetSurveyModel(new TBL::SurveyModelC(0), true);
    // The caller can force the measurement start; otherwise IsMeasStartRequired decides. It is
    // added as a guard controller.
    if (bMeasStart || IsMeasStartRequired(0))
    {
        if (!AddGuardController(CTL_ID_MEAS_START, CreateMeasStartController()))
        {
            UTL_ASSERT_TEXT("AddGuardController( CTL_ID_MEAS_START, CreateMeasStartController() )");
        }
    }
}

MeasControllerC::~MeasControllerC()
{
    // The road model follows no positions of a controller that is gone.
    if (auto* poRoadModel = dynamic_cast<RoadModelC*>(GetModel()))
    {
        poRoadModel->StopPositionUpdates();
    }
}

ABL::SurveyModelC* MeasControllerC::GetSurveyModel()
{
    return TBL::MeasurementC::GetSurveyModel();
}

void MeasControllerC::SetFunctionKeys()
{
    // The base class sets its keys first, and the positioning key is added to them. The check
    // application stops after the base keys and gets no positioning key.
    BaseMeasControllerC::SetFunctionKeys();
    if (Container()->IsCheckSetoutActive())
    {
        return;
    }
    RoadConfigModelC* poRoadCfgModel = Container()->GetActiveRoadConfigModel();
    if (poRoadCfgModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    // The start value stays if the setting cannot be read, so the key is then enabled.
    bool bAutoPositionEnable = true;
    if (!poRoadCfgModel->GetItemVal(RoadConfigModelC::MI_bAutoPosition, bAutoPositionEnable))
    {
        UTL_ASSERT_TEXT("poRoadCfgModel->GetItemVal(RoadConfigModelC::MI_bAutoPosition,bAutoPositionEnable)");
    }
    SetFunctionKey(GUI::FKEY_SHIFT_F3, CommonKey(TOK_K_POSIT, this, bAutoPositionEnable));
}

void MeasControllerC::OnConfigNotify(long lCode, long lParameter)
{
    if (lCode == 5019)
    {
        RoadConfigModelC* poRoadCfgModel = Container()->GetActiveRoadConfigModel();
        if (poRoadCfgModel == nullptr)
        {
            UTL_ASSERT_TEXT("false");
            return;
        }
        bool bAutoPosition = true;
        poRoadCfgModel->GetItemVal(RoadConfigModelC::MI_bAutoPosition, bAutoPosition);
        GUI::FKeyDef oKey;
        // The key is read back first, so its label and receiver stay and just the enabled state
        // follows the configuration.
        GetFunctionKey(GUI::FKEY_SHIFT_F3, oKey);
        oKey.bEnabled = bAutoPosition;
        SetFunctionKey(GUI::FKEY_SHIFT_F3, oKey);
        GUI::AppC::UpdateFunctionKeys();
    }
    // The base class hears of other codes as well, and of this one after the key has been updated.
    BaseMeasControllerC::OnConfigNotify(lCode, lParameter);
}

void MeasControllerC::SetMeasFunctionKeys(int nState)
{
    switch (nState)
    {
    case MS_Idle:
    {
        // Without this capability F1 and F2 are left as they are, and idle offers just recording
        // and the averaging key.
        if (TPI::OrlaCoreFacade::HasCapability(2))
        {
            SetFunctionKey(GUI::FKEY_F1, CommonKey(TOK_K_ALL, this));
            SetFunctionKey(GUI::FKEY_F2, CommonKey(TOK_K_DIST, this));
        }
        SetFunctionKey(GUI::FKEY_F3, CommonKey(TOK_K_REC, this));
        // The label shows the averaging mode: 0 automatic, 1 confirm, and any other value the text
        // for configuring it.
        const short nMode = GetAveragingMode();
        SetFunctionKey(GUI::FKEY_SHIFT_F2,
                       CommonKey(nMode == 0 ? TOK_K_AVG_AUTO : nMode == 1 ? TOK_K_AVG_CONFIRM : TOK_K_CONF_AVERAGING, this));
        break;
    }
    case MS_Running:
        SetFunctionKey(GUI::FKEY_F1, CommonKey(TOK_K_STOP, this));
        // A running measurement has no second action, so the key left from idle must go.
        ClearFunctionKey(GUI::FKEY_F2);
        SetFunctionKey(GUI::FKEY_F3, CommonKey(TOK_K_REC, this));
        break;
    case MS_UntilFinish:
        // F3 is not touched in this state and keeps what the state before gave it.
        SetFunctionKey(GUI::FKEY_F1, CommonKey(TOK_K_STOP, this));
        SetFunctionKey(GUI::FKEY_F2, CommonKey(TOK_K_CLEAR, this));
        break;
    default:
        break;
    }
    // The display is refreshed only when a dialog is active; the keys themselves are set in either
    // case.
    if (GetActiveDialogId() != NO_DIALOG)
    {
        GUI::AppC::UpdateFunctionKeys();
    }
}

void MeasControllerC::OnF1Pressed()
{
    if (Container()->GetActiveRoadConfigModel() == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    // F1 carries the stop label in both of these states, so the stop has to be tested before a new
    // measurement is considered.
    if (GetState() == MS_Running || GetState() == MS_UntilFinish)
    {
        StopMeasurement();
        return;
    }
    if (IsMeasurementAllowed(MK_Measure))
    {
        StartMeasurement();
    }
}

void MeasControllerC::OnF2Pressed()
{
    // In this state F2 is labelled as clear and finishes the measurement; in the others it asks
    // for a distance.
    if (GetState() == MS_UntilFinish)
    {
        FinishMeasurement();
        return;
    }
    if (!IsMeasurementAllowed(MK_Distance))
    {
        return;
    }
    if (!StartDist())
    {
        UTL_ASSERT_TEXT("StartDist()");
    }
}

void MeasControllerC::OnF3Pressed()
{
    // While averaging, the line already counts the point's measurements.
    if (StoreMeasurement() && !GetPointStore()->IsAveragingInUse())
    {
        ShowStored();
    }
}

void MeasControllerC::OnShiftF3Pressed()
{
    RoadConfigModelC* poRoadCfgModel = Container()->GetActiveRoadConfigModel();
    if (poRoadCfgModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    bool bAutoPosition = true;
    if (!poRoadCfgModel->GetItemVal(RoadConfigModelC::MI_bAutoPosition, bAutoPosition))
    {
        UTL_ASSERT_TEXT("poRoadCfgModel->GetItemVal(RoadConfigModelC::MI_bAutoPosition,bAutoPosition)");
    }
    // An unreadable type falls back to 3D positioning.
    short nType = AUTOPOS_3D;
    if (!poRoadCfgModel->GetItemVal(RoadConfigModelC::MI_nAutoPositionType, nType))
    {
        UTL_ASSERT_TEXT("poRoadCfgModel->GetItemVal(RoadConfigModelC::MI_nAutoPositionType,eAutoPosition)");
    }
    if (!bAutoPosition)
    {
        UTL_ASSERT_TEXT("false != bAutoPosition");
    }
    SetoutModelC* poSetoutModel = Container()->GetActiveSetoutModel();
    if (poSetoutModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    // A declined question ends the action here, before the updates are stopped or a controller is
    // added.
    if (!AskStakeSide(*poSetoutModel))
    {
        return;
    }
    auto* poRoadModel = dynamic_cast<RoadModelC*>(GetModel());
    if (poRoadModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    // This comes after the last early return, so a refused or impossible positioning leaves the
    // updates running.
    poRoadModel->StopPositionUpdates();
    // The advanced type is no way of positioning itself: it opens the menu, which starts the
    // telescope controller with the type picked there. The other types start that controller
    // directly.
    if (nType == AUTOPOS_Advanced)
    {
        if (!AddController(CTL_ID_AUTOPOS_ADVANCED, new AutoposAdvancedMenuControllerC()))
        {
            UTL_ASSERT_TEXT("AddController(CTL_ID_AUTOPOS_ADVANCED, new AutoposAdvancedMenuControllerC())");
        }
        if (!SetActiveController(CTL_ID_AUTOPOS_ADVANCED, true))
        {
            UTL_ASSERT_TEXT("SetActiveController(CTL_ID_AUTOPOS_ADVANCED, true)");
        }
        return;
    }
    const auto eAutoPosition = static_cast<AutoPositionT>(nType);
    if (!AddController(CTL_ID_POS_TELESCOPE, new PositTelescopeControllerC(eAutoPosition)))
    {
        UTL_ASSERT_TEXT("AddController(CTL_ID_POS_TELESCOPE, new PositTelescopeControllerC(eAutoPosition))");
    }
    if (!SetActiveController(CTL_ID_POS_TELESCOPE, true))
    {
        UTL_ASSERT_TEXT("SetActiveController(CTL_ID_POS_TELESCOPE, true)");
    }
}

bool MeasControllerC::AskStakeSide(SetoutModelC& oSetoutModel)
{
    const long lMethod = Container()->GetActiveSetoutMethodId();
    const bool bSideMethod = lMethod == 1 || lMethod == 3 || lMethod == 5 || lMethod == 501 || lMethod == 503 || lMethod == 505;
    // The question is asked only for one of these methods with both the side check and the offset
    // switched on. Otherwise true lets the positioning go on with the side as it stands.
    if (!bSideMethod || !oSetoutModel.GetBool(ITEM_CHECK_SIDE) || !oSetoutModel.GetBool(ITEM_APPLY_OFFSET))
    {
        return true;
    }
    GUI::MessageDialogC oBox(0);
    oBox.SetMessageId(2, MSG_STAKE_SIDE);
    oBox.SetText(StringC(ODM::DbApplicationC::AT_Corvane, TOK_STAKE_SIDE));
    GUI::FKeyDef oKey;
    oKey.strLable = StringC(0, TOK_K_NO);
    oBox.SetFunctionKey(GUI::FKEY_F6, oKey);
    oKey.strLable = StringC(ODM::DbApplicationC::AT_Corvane, TOK_LEFT);
    oBox.SetFunctionKey(GUI::FKEY_F1, oKey);
    oKey.strLable = StringC(ODM::DbApplicationC::AT_Corvane, TOK_RIGHT);
    oBox.SetFunctionKey(GUI::FKEY_F4, oKey);
    const long lResult = oBox.Run();
    // Left on F1 comes back as 0 and right on F4 as 3. Everything else, such as no on F6, cancels
    // the positioning and leaves the side unchanged.
    if (lResult != 0 && lResult != 3)
    {
        return false;
    }
    // The side is set before the method is told of the change, so the method finds the new side
    // when it runs.
    oSetoutModel.SetBool(ITEM_STAKE_RIGHT, lResult == 3);
    SetoutMethodI* poMethod = Container()->GetActiveSetoutMethod();
    if (poMethod == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    // Zero from the method lets the positioning continue. With any other answer it is cancelled,
    // but the chosen side stays set.
    return poMethod->OnChainageChanged(true) == 0;
}

void MeasControllerC::TriggerMeasurement()
{
    // One trigger serves both purposes: from idle it measures as F1 does, and in any other state
    // it stores as F3 does. Calling F1 while measuring would stop the measurement instead.
    if (GetState() == MS_Idle)
    {
        OnF1Pressed();
        return;
    }
    OnF3Pressed();
}

void MeasControllerC::SetMeasurementSignal(bool bOn)
{
    if (bOn)
    {
        SetSignal(true);
        return;
    }
    // Switching on works in every state, but switching off only while a measurement is running;
    // otherwise the request is ignored.
    if (GetState() == MS_Running)
    {
        SetSignal(false);
    }
}

void MeasControllerC::OnControllerActivated()
{
    ActivatePointStore();
    TBL::MeasurementC::PrepareActivation();
    MarkAsStaked();
    BaseMeasControllerC::OnControllerActivated();
}

void MeasControllerC::OnControllerDeactivated(long lExitCode)
{
    // The running measurement is stopped while the measurement part is still active, before both
    // base classes are deactivated.
    if (GetState() == MS_Running)
    {
        StopMeasurement();
    }
    TBL::MeasurementC::Deactivate(lExitCode);
    BaseMeasControllerC::OnControllerDeactivated(lExitCode);
}

bool MeasControllerC::OnControllerEvent(bool bCloseRequest)
{
    if (!BaseMeasControllerC::OnControllerEvent(bCloseRequest))
    {
        return false;
    }
    // The first request to close while the sensor is busy only stops the measurement and is
    // refused with a message. The surveyor has to close again to leave.
    if (!bCloseRequest || !IsSensorBusy())
    {
        return true;
    }
    StopMeasurement();
    GUI::AppC::ShowMessage(StringC(0, TXT_MEASUREMENT_STOPPED));
    return false;
}

void MeasControllerC::OnMeasurementEvent(long lEvent, long lParameter)
{
    TBL::MeasurementC::OnMeasurementEvent(lEvent, lParameter);
}

bool MeasControllerC::IsRecordForwarded(const TPI::MeasDataC& oRecord, const TPI::MeasDataC& oPrevious,
                                        bool bHasPrevious) const
{
    const RoadConfigModelC* poRoadCfgModel = Container()->GetActiveRoadConfigModel();
    const auto* poRoadModel = dynamic_cast<const RoadModelC*>(GetModel());
    const auto* poSurveyModel = TBL::MeasurementC::GetSurveyModel();
    if (poRoadCfgModel == nullptr || poRoadModel == nullptr || poSurveyModel == nullptr)
    {
        return false;
    }
    // Without a previous record the new one is compared with an empty record, so a first record
    // with a real distance counts as changed.
    const bool bSame = IsSameObservation(oRecord, bHasPrevious ? oPrevious : TPI::MeasDataC());
    bool bUpdateOnlyIsDistance = true;
    if (!poRoadCfgModel->GetItemVal(RoadConfigModelC::MI_bUpdateOnlyIsDistance, bUpdateOnlyIsDistance))
    {
        UTL_ASSERT_TEXT("poRoadCfgModel->GetItemVal(RoadConfigModelC::MI_bUpdateOnlyIsDistance,bUpdateOnlyIsDistance)");
    }
    if (!bUpdateOnlyIsDistance)
    {
        // When angles update the position too, a changed observation goes through at once, and an
        // unchanged one only when an update is due. This limits the stream of angle records
        // without delaying a new distance.
        return !bSame || IsDueForUpdate(oRecord, *poRoadModel);
    }
    if (IsDirectUpdate())
    {
        return true;
    }
    // In this state the interval alone decides, even for a changed observation.
    if (poSurveyModel->GetState() == 2)
    {
        return IsDueForUpdate(oRecord, *poRoadModel);
    }
    // In the remaining case only a changed observation counts: turning the telescope with the same
    // distance, reflector height and cross offset forwards nothing.
    return !bSame;
}

void MeasControllerC::OnSensorRecord(long lEvent)
{
    TBL::SurveyModelC* poSurveyModel = TBL::MeasurementC::GetSurveyModel();
    if (Container()->GetActiveRoadConfigModel() == nullptr || dynamic_cast<RoadModelC*>(GetModel()) == nullptr ||
        poSurveyModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    // An event need not bring a record; without one there is nothing to compare or forward.
    const std::optional<TPI::MeasDataC> oRecord = TPI::OrlaCoreFacade::GetRecord(lEvent);
    if (!oRecord)
    {
        return;
    }
    // The comparison uses the record that the survey model holds before this one is passed on.
    if (IsRecordForwarded(*oRecord, poSurveyModel->GetCurrentRecord(), poSurveyModel->HasCurrentRecord()))
    {
        TBL::MeasurementC::OnSensorRecord(lEvent);
    }
}

bool MeasControllerC::StoreMeasurement()
{
    SetoutModelC* poSetoutModel = Container()->GetActiveSetoutModel();
    auto* poRoadModel = dynamic_cast<RoadModelC*>(GetModel());
    RoadConfigModelC* poRoadCfgModel = Container()->GetActiveRoadConfigModel();
    TBL::SurveyModelC* poSurveyModel = TBL::MeasurementC::GetSurveyModel();
    if (poSetoutModel == nullptr || poRoadModel == nullptr || poRoadCfgModel == nullptr || poSurveyModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    bool bUpdateOnlyIsDistance = true;
    if (!poRoadCfgModel->GetItemVal(RoadConfigModelC::MI_bUpdateOnlyIsDistance, bUpdateOnlyIsDistance))
    {
        UTL_ASSERT_TEXT("poRoadCfgModel->GetItemVal(RoadConfigModelC::MI_bUpdateOnlyIsDistance,bUpdateOnlyIsDistance)");
    }
    // These are the cases in which IsRecordForwarded does not go by a changed observation alone,
    // so the position may lag behind the instrument. It is computed now, so that the tolerance
    // check and the stored results use the latest one.
    if (IsDirectUpdate() || poSurveyModel->GetState() == 2 || !bUpdateOnlyIsDistance)
    {
        poRoadModel->UpdatePositionNow();
    }
    ABL::MeasuredStoreC::StepsS oSteps;
    // ConfirmTolerance answers true to cancel, while this step answers true to go on, hence the
    // negation.
    oSteps.fnCheck = [poSetoutModel] { return !poSetoutModel->ConfirmTolerance(); };
    oSteps.fnRecords = [poSetoutModel](const ODM::DbObjectC& oPoint) { return poSetoutModel->StorePointResults(oPoint); };
    // The write step is wrapped so that the design-related position can stand in for the measured
    // one just while the point is written.
    oSteps.fnWritePoint = [this, poSurveyModel, poRoadModel](const auto& fnSensorWrite,
                                                            const ABL::PointStoreC::RecordsWriterT& fnRecords) {
        return StoreWithRecordReplaced(poSurveyModel->GetPositionRecord(), poRoadModel->IsProjectionValid(),
                                       fnSensorWrite, fnRecords);
    };
    oSteps.fnStored = [this](const ABL::AveragedPointReportC*) {
        // Messages follow the store only while averaging is in use; OnF3Pressed uses the opposite
        // condition, so the surveyor gets one of the two and not both.
        if (GetPointStore()->IsAveragingInUse())
        {
            ExecuteWithMessages();
        }
    };
    // F3 names the point; while averaging the averaging's message stands instead.
    oSteps.bConfirm = false;
    return StoreMeasured(oSteps);
}

bool MeasControllerC::StoreWithRecordReplaced(
    const SensorData::PositionC& oCopied, bool bProjectionValid,
    const std::function<bool(const ABL::PointStoreC::RecordsWriterT&)>& fnSensorWrite,
    const ABL::PointStoreC::RecordsWriterT& fnRecords)
{
    SetoutModelC* poSetoutModel = Container()->GetActiveSetoutModel();
    auto* poRoadModel = dynamic_cast<RoadModelC*>(GetModel());
    TBL::SurveyModelC* poSurveyModel = TBL::MeasurementC::GetSurveyModel();
    // Without a valid projection the measured record is stored as it is, and the updates are not
    // paused.
    if (bProjectionValid)
    {
        // The updates stop before the record is replaced, so that none of them works with the
        // replaced coordinates.
        poRoadModel->StopPositionUpdates();
        const GMP::Point3DC oMeasured = poSetoutModel->GetPoint(MVI_ActPnt);
        // If the set-out model has no actual point, the measured coordinates stay in the record.
        if (!oMeasured.IsEmpty())
        {
            // Working on a copy keeps the record's other data and exchanges the three coordinates
            // only. With a measured east of 100.000 and an actual point at 100.020, the point is
            // stored with 100.020, and 100.000 is put back afterwards.
            SensorData::PositionC oReplaced = oCopied;
            oReplaced.SetEast(oMeasured.GetX());
            oReplaced.SetNorth(oMeasured.GetY());
            oReplaced.SetHeight(oMeasured.GetZ());
            poSurveyModel->SetPositionRecord(oReplaced);
        }
    }
    // The set-out results go into the point's own transaction: a point is never left
    // without them.
    const bool bStored = fnSensorWrite(fnRecords);
    // The reference to the last point moves on only after a successful store, so a failed one
    // leaves it at the point before.
    if (bStored)
    {
        UpdateLastPointReference();
    }
    // Whatever the store answered, the measured record is back and the updates run again.
    if (bProjectionValid)
    {
        // The record has to be back before the updates start, or the first update could take the
        // replaced coordinates for a measurement.
        poSurveyModel->SetPositionRecord(oCopied);
        poRoadModel->StartPositionUpdates();
    }
    return bStored;
}
} // namespace CV
