/*
 * Runs the total station's measurements as timed steps: m_eRun tells the kind of run, m_nState
 * what the keys and the instrument are told, and each step is posted with this object as its
 * owner. The starting methods refuse unless the state is idle and a set-up exists. A record passes
 * from the instrument through Deliver to the facade, and OnSensorRecord fetches it back by its
 * event number for the survey model, whose current record is what gets stored. StopMeasurement
 * ends a run without announcing it; the Finish methods announce the end.
 */
#include "TBL/MeasurementC.h"

#include "ABL/AppSystemInfoC.h"
#include "ABL/ReportDbError.h"
#include "ABL/SystemStateC.h"
#include "GUI/AppC.h"
#include "GUI/AppManagerC.h"
#include "GUI/ClockC.h"
#include "ODM/DbApplicationC.h"
#include "ODM/DbDatabaseC.h"
#include "ODM/DbErrorC.h"
#include "ODM/DbStorageC.h"
#include "TBL/MeasErrorHandlerC.h"
#include "TBL/MeasStartControllerC.h"
#include "TBL/MeasTargetFlagsC.h"
#include "TBL/PositionParamsC.h"
#include "ABL/PntAverageControllerC.h"
#include "TBL/SurveyModelC.h"
#include "TPI/InstrumentSetupC.h"
#include "TPI/OrlaCoreFacade.h"
#include "TPI/SensorC.h"
#include "TPI/SimulatedInstrumentC.h"

namespace TBL
{
namespace
{
int64_t Now()
{
    return GUI::ClockC::Instance().GetMilliseconds();
}
} // namespace

// What a positioning still needs when the turn is over. The parameters are held by value, so the
// caller's object may be gone by then.
struct MeasurementC::PositioningS
{
    PositionParamsC oParams;
    double dHz = 0.0;
    double dV = 0.0;
    bool bMeasure = false;
};

MeasurementC::MeasurementC() : m_oSensorNotifyObserver(this, &MeasurementC::DispatchSensorNotify)
{
    TPI::Sensor()->GetNotifySubject().Attach(&m_oSensorNotifyObserver);
}

// Search notifications reach both methods, the general one first; the other kinds reach
// OnSensorNotify only.
void MeasurementC::DispatchSensorNotify(long lKey, long lKind)
{
    OnSensorNotify(lKey, lKind);
    if (lKind == TPI::SensorC::NK_Search)
    {
        OnOperationSearchEvent(lKey, lKind);
    }
}

// The measurement activated last, not owned. An object clears it only while it is the active one
// itself, so a late deactivation does not take the place away from its successor.
MeasurementC* MeasurementC::s_poActive = nullptr;

MeasurementC::~MeasurementC()
{
    // The posted steps capture this object; one left in the queue would run on a destroyed
    // measurement.
    GUI::AppManagerC::Instance().Cancel(this);
    if (s_poActive == this)
    {
        s_poActive = nullptr;
    }
}

void MeasurementC::SetSurveyModel(SurveyModelC* poSurveyModel, bool bHold)
{
    if (bHold)
    {
        m_oSurveyModelHolder.SetModel(poSurveyModel);
    }
    m_poSurveyModel = poSurveyModel;
    m_poPointStore = std::make_unique<ABL::PointStoreC>(poSurveyModel, poSurveyModel);
    // Made after the point store because it is given the new store's address. Both are replaced
    // with each model, so pointers fetched earlier from GetPointStore or GetIdGenerator do not
    // outlast this call.
    m_poIdGenerator = std::make_unique<ABL::IdGeneratorC>(poSurveyModel, m_poPointStore.get());
}

bool MeasurementC::IsMeasStartRequired(int) const
{
    return !CheckSetup();
}

bool MeasurementC::CheckSetup() const
{
    // The set-up is asked for anew on each call, so one made or removed in between counts at once.
    return TPI::InstrumentSetupC().Get() != nullptr;
}

// The instrument is told the state on each call, the function keys are set only when it changes.
// Leaving idle clears the store request, so a key that measures and stores has to set it after the
// start has succeeded; going back to idle keeps it for the completed event.
void MeasurementC::SetState(int nState)
{
    TPI::SimulatedInstrumentC::Instance().SetMeasurementState(nState);
    // A new measurement is stored only when its own key asks for it.
    if (m_nState == MS_Idle && nState != MS_Idle)
    {
        m_bStoreWhenMeasured = false;
    }
    if (nState != m_nState)
    {
        m_nState = nState;
        SetMeasFunctionKeys(nState);
    }
}

void MeasurementC::Schedule(int64_t llDueMs)
{
    GUI::AppManagerC::Instance().PostAt(this, llDueMs, [this]() { OnTick(); });
}

// The configured EDM mode chooses the run: the tracking modes repeat until stopped, averaging
// repeats until FinishMeasurement, and the rest take a single distance. True means only that the
// run has begun; its records and its end come through the events.
bool MeasurementC::StartMeasurement()
{
    if (m_nState != MS_Idle)
    {
        return false;
    }
    if (!CheckSetup())
    {
        GUI::AppC::ShowMessage(StringC(0, TXT_NoSetup));
        return false;
    }
    const TPI::MeasConfigC oConfig;
    switch (oConfig.GetEDMMode())
    {
    case TPI::MeasDataC::EM_Tracking:
    case TPI::MeasDataC::EM_FastTracking:
    case TPI::MeasDataC::EM_Lockstep:
    {
        const int nEDMMode = oConfig.GetEDMMode();
        m_eRun = RUN_Tracking;
        m_nTrackingMode =
            nEDMMode == TPI::MeasDataC::EM_Tracking ? TPI::MeasDataC::MODE_Tracking : TPI::MeasDataC::MODE_FastTracking;
        // Lockstep measures the distance with every record.
        m_llDistanceInterval = nEDMMode == TPI::MeasDataC::EM_Lockstep ? TPI::SimulatedInstrumentC::ANGLE_INTERVAL_MS
                               : nEDMMode == TPI::MeasDataC::EM_FastTracking
                                   ? TPI::SimulatedInstrumentC::FAST_TRACKING_DISTANCE_MS
                                   : TPI::SimulatedInstrumentC::TRACKING_DISTANCE_MS;
        // Due together with the first tick, so the first record of a tracking run already asks for
        // a distance.
        m_llNextDistance = Now() + TPI::SimulatedInstrumentC::ANGLE_INTERVAL_MS;
        // The lock takes up the prism when it is in view.
        if (TPI::SimulatedInstrumentC::Instance().IsTargetLock())
        {
            TPI::SimulatedInstrumentC::Instance().LockIn(Now());
        }
        m_bLockLossTold = false;
        Schedule(Now() + TPI::SimulatedInstrumentC::ANGLE_INTERVAL_MS);
        SetState(MS_Running);
        return true;
    }
    case TPI::MeasDataC::EM_Averaging:
        m_eRun = RUN_Averaging;
        Schedule(Now() + TPI::SimulatedInstrumentC::SINGLE_DISTANCE_MS);
        SetState(MS_UntilFinish);
        return true;
    default:
        return StartDist();
    }
}

// Takes one distance whatever EDM mode is configured. StartMeasurement ends here for the modes it
// has no run of its own for.
bool MeasurementC::StartDist()
{
    if (m_nState != MS_Idle)
    {
        return false;
    }
    if (!CheckSetup())
    {
        GUI::AppC::ShowMessage(StringC(0, TXT_NoSetup));
        return false;
    }
    m_eRun = RUN_Single;
    Schedule(Now() + TPI::SimulatedInstrumentC::SINGLE_DISTANCE_MS);
    SetState(MS_Running);
    return true;
}

void MeasurementC::StopMeasurement()
{
    // The posted steps go first, because they would otherwise run against the target or
    // positioning data released below. The store request is left alone, which lets
    // FinishMeasurement stop the run and still store.
    GUI::AppManagerC::Instance().Cancel(this);
    m_eRun = RUN_None;
    m_poTarget.reset();
    m_poPositioning.reset();
    SetState(MS_Idle);
}

// Turns the telescope and, with bMeasure, measures a distance there. The call returns before the
// turn is over: OnPositioned follows after the turn's duration and MeasurePositioned one distance
// time later.
bool MeasurementC::StartPositioning(const PositionParamsC& oParams, double dHz, double dV, bool bMeasure)
{
    if (m_nState != MS_Idle)
    {
        return false;
    }
    if (!CheckSetup())
    {
        GUI::AppC::ShowMessage(StringC(0, TXT_NoSetup));
        return false;
    }
    m_poPositioning = std::make_unique<PositioningS>(PositioningS{oParams, dHz, dV, bMeasure});
    TPI::SimulatedInstrumentC& oInstrument = TPI::SimulatedInstrumentC::Instance();
    // A copy of the request for the instrument to keep; the run itself works from m_poPositioning.
    TPI::SimulatedInstrumentC::PositioningS oShown;
    oShown.dHz = dHz;
    oShown.dV = dV;
    oShown.bMeasure = bMeasure;
    oShown.vnModes = oParams.GetModes();
    oShown.nSensorSetting = oParams.GetSensorSetting();
    oShown.abSwitches[0] = oParams.IsSwitchA();
    oShown.abSwitches[1] = oParams.IsSwitchB();
    oShown.abSwitches[2] = oParams.IsSwitchC();
    oShown.vnOptions = oParams.GetOptions();
    oInstrument.SetLastPositioning(oShown);
    m_eRun = RUN_Positioning;
    SetState(MS_Running);
    GUI::AppManagerC::Instance().PostAt(this, Now() + oInstrument.GetTurnDuration(dHz, dV), [this]() { OnPositioned(); });
    return true;
}

// Other kinds of run are left going. A positioning stopped this way does not reach
// OnPositioningFinished.
void MeasurementC::StopPositioning()
{
    if (IsPositioning())
    {
        StopMeasurement();
    }
}

bool MeasurementC::IsMeasurementAllowed(int) const
{
    return !IsPositioning();
}

void MeasurementC::OnPositioned()
{
    TPI::SimulatedInstrumentC& oInstrument = TPI::SimulatedInstrumentC::Instance();
    if (oInstrument.RefusesTurn())
    {
        GUI::AppC::ShowMessage(StringC(0, TXT_PositioningFailed));
        FinishPositioning(PR_Failed);
        return;
    }
    oInstrument.SetDirection(m_poPositioning->dHz, m_poPositioning->dV);
    OnMeasurementEvent(MEV_Positioned, 0);
    // The event's receiver may have stopped the positioning, which releases m_poPositioning;
    // reading bMeasure after that would go through a null pointer.
    if (!IsPositioning())
    {
        return;
    }
    if (!m_poPositioning->bMeasure)
    {
        FinishPositioning(PR_Done);
        return;
    }
    // The query can refuse the distance after the turn, for example on a requested abort. The
    // telescope stays where it has turned to.
    if (!OnMeasurementQuery(ABL::SystemStateC::Instance()->IsAbortRequested()))
    {
        StopPositioning();
        return;
    }
    GUI::AppManagerC::Instance().PostAt(this, Now() + TPI::SimulatedInstrumentC::SINGLE_DISTANCE_MS,
                                        [this]() { MeasurePositioned(); });
}

// Ends with PR_Done even when no distance came: the turn itself succeeded, and the missing
// distance is told separately through OnMeasurementDone with MD_NoTarget.
void MeasurementC::MeasurePositioned()
{
    TPI::SimulatedInstrumentC& oInstrument = TPI::SimulatedInstrumentC::Instance();
    const int64_t llNow = Now();
    const bool bAiming = AimForDistance(llNow);
    const std::optional<TPI::MeasDataC> oRecord = oInstrument.Measure(true, TPI::MeasDataC::MODE_Single, llNow);
    if (oRecord)
    {
        Deliver(*oRecord, true);
        OnMeasurementEvent(MEV_Completed, 0);
        OnMeasurementDone(MD_Measured);
        // Asked again because the events before may have ended the positioning, and its parameters
        // with it. The record has to be delivered before Store, which works on the survey model's
        // current record.
        if (IsPositioning() && m_poPositioning->oParams.HasOption(PositionParamsC::OPT_StoreAfterMeasuring))
        {
            Store();
        }
    }
    else
    {
        DeliverSightOnly(llNow);
        GUI::AppC::ShowMessage(StringC(0, TXT_NoTarget));
        if (bAiming)
        {
            TPI::Sensor()->AnnounceNotify(TPI::SensorC::NKEY_Stopped, TPI::SensorC::NK_Distance);
        }
        OnMeasurementDone(MD_NoTarget);
    }
    if (IsPositioning())
    {
        FinishPositioning(PR_Done);
    }
}

bool MeasurementC::DeliverSightOnly(int64_t llNow)
{
    // The sight brings its angles only, so that no earlier distance passes for its own.
    std::optional<TPI::MeasDataC> oAngles =
        TPI::SimulatedInstrumentC::Instance().Measure(false, TPI::MeasDataC::MODE_Single, llNow);
    if (!oAngles)
    {
        return false;
    }
    // Flags and distance are both overwritten, so the record holds the angles alone whatever the
    // instrument put into it.
    oAngles->m_unFlags = TPI::MeasDataC::FLAG_Angles;
    oAngles->m_dSlopeDistance = 0.0;
    Deliver(*oAngles, true);
    return true;
}

// True means that this measurement aims at a prism, not that one was found: the result of the
// aiming is not looked at here. The callers use it after a failed distance to decide whether the
// sensor's distance notification is announced as stopped.
bool MeasurementC::AimForDistance(int64_t llNow)
{
    const TPI::MeasConfigC oConfig;
    if (oConfig.GetATRMode() == TPI::MeasConfigC::AM_Off || oConfig.GetEDMKind() == TPI::MeasDataC::EK_RL)
    {
        return false;
    }
    // The lock follows the prism by itself; without it the aiming looks in the search field.
    TPI::SimulatedInstrumentC& oInstrument = TPI::SimulatedInstrumentC::Instance();
    if (!oInstrument.IsTargetLock())
    {
        oInstrument.AimInField(llNow);
    }
    return true;
}

// The data is released and the state is idle before the announcement, so an override of
// OnPositioningFinished can start the next run straight away.
void MeasurementC::FinishPositioning(int nResult)
{
    m_eRun = RUN_None;
    m_poPositioning.reset();
    SetState(MS_Idle);
    OnPositioningFinished(nResult);
}

void MeasurementC::CancelMeasurement()
{
    // Read before the stop, which resets m_eRun. Only a target run announces its cancelling.
    const bool bTarget = m_eRun == RUN_Target;
    StopMeasurement();
    if (bTarget)
    {
        OnTargetPointMeasFinished(TMR_Cancelled);
    }
}

bool MeasurementC::IsMeasurementAvailable() const
{
    return TPI::SimulatedInstrumentC::Instance().IsConnected() && CheckSetup();
}

// Starts the steps turn, search and measure for one target. False means that nothing was started
// and no result follows; after true the outcome comes through OnTargetPointMeasFinished.
bool MeasurementC::MeasTargetPoint(const MeasTargetFlagsC& oFlags)
{
    if (m_nState != MS_Idle)
    {
        return false;
    }
    if (!CheckSetup())
    {
        GUI::AppC::ShowMessage(StringC(0, TXT_NoSetup));
        return false;
    }
    m_poTarget = std::make_unique<MeasTargetFlagsC>(oFlags);
    m_eRun = RUN_Target;
    SetState(MS_Running);
    // The instrument answers later, never inside the call that starts it.
    GUI::AppManagerC::Instance().PostAt(this, Now(), [this]() { RunTargetStep(TS_Turn); });
    return true;
}

// Each step either ends the target or leads to the next one, directly when there is nothing to
// wait for and by a posted call otherwise. It needs m_poTarget, so a step may only run while the
// target run is on.
void MeasurementC::RunTargetStep(TargetStepE eStep)
{
    TPI::SimulatedInstrumentC& oInstrument = TPI::SimulatedInstrumentC::Instance();
    const MeasTargetFlagsC& oFlags = *m_poTarget;
    switch (eStep)
    {
    case TS_Turn:
    {
        if (!IsAutoMeasAllowed(0))
        {
            FinishTarget(TMR_Cancelled);
            return;
        }
        if (!oInstrument.IsConnected())
        {
            FailTarget(ERR_NotConnected, CTX_Distance);
            return;
        }
        // A failure the instrument has ready takes the place of the turn: it either cancels the
        // target or goes to the error handling with its own code and context.
        if (const std::optional<TPI::SimulatedInstrumentC::TargetFailureS> oFailure = oInstrument.TakeTargetFailure())
        {
            if (oFailure->bCancel)
            {
                FinishTarget(TMR_Cancelled);
            }
            else
            {
                FailTarget(oFailure->unCode, oFailure->nContext);
            }
            return;
        }
        // Without a direction the telescope stays where it points, and the search begins at once.
        if (!oFlags.HasDirection())
        {
            RunTargetStep(TS_Search);
            return;
        }
        GUI::AppManagerC::Instance().PostAt(this, Now() + oInstrument.GetTurnDuration(oFlags.GetHz(), oFlags.GetV()), [this]() {
            TPI::SimulatedInstrumentC& oTurned = TPI::SimulatedInstrumentC::Instance();
            if (oTurned.RefusesTurn())
            {
                FailTarget(ERR_Positioning);
                return;
            }
            oTurned.SetDirection(m_poTarget->GetHz(), m_poTarget->GetV());
            RunTargetStep(TS_Search);
        });
        return;
    }
    case TS_Search:
        // Target aiming finds the prism as the instrument measures; a search first is asked for.
        // A reflectorless distance aims at nothing.
        if ((oFlags.IsSearchRequired() || (oFlags.IsDistance() && oInstrument.IsTargetLock() &&
                                           TPI::MeasConfigC().GetEDMKind() != TPI::MeasDataC::EK_RL)) &&
            !oInstrument.SearchPrism(Now()))
        {
            FailTarget(ERR_NoPrism);
            return;
        }
        // Angles need no distance time, so they are measured within this call.
        if (!oFlags.IsDistance())
        {
            RunTargetStep(TS_Measure);
            return;
        }
        if (TPI::MeasConfigC().GetEDMMode() == TPI::MeasDataC::EM_Averaging)
        {
            // The EDM averages its distances until the surveyor finishes them
            // (FinishMeasurement), which measures the target.
            Schedule(Now() + TPI::SimulatedInstrumentC::SINGLE_DISTANCE_MS);
            // m_eRun stays RUN_Target, and this state is what makes OnTick deliver averaging
            // records for a target.
            SetState(MS_UntilFinish);
            return;
        }
        GUI::AppManagerC::Instance().PostAt(this, Now() + TPI::SimulatedInstrumentC::SINGLE_DISTANCE_MS,
                                            [this]() { RunTargetStep(TS_Measure); });
        return;
    case TS_Measure:
    {
        const std::optional<TPI::MeasDataC> oRecord = oInstrument.Measure(oFlags.IsDistance(), TPI::MeasDataC::MODE_Single, Now());
        if (!oRecord)
        {
            FailTarget(ERR_NoDistance);
            return;
        }
        Deliver(*oRecord, true);
        OnMeasurementEvent(MEV_Completed, 0);
        // Copied now, because oFlags refers to the target that is released below.
        const bool bStore = oFlags.IsStore();
        // Store may start the next measurement: this one ends first.
        m_eRun = RUN_None;
        m_poTarget.reset();
        SetState(MS_Idle);
        // Store is called only when the flags ask for it. Not asked for gives TMR_Measured, asked
        // for and stored gives TMR_Measured, asked for and refused gives TMR_Failed.
        OnTargetPointMeasFinished(!bStore || Store() ? TMR_Measured : TMR_Failed);
        return;
    }
    }
}

void MeasurementC::FailTarget(unsigned unError)
{
    // The context names the step that failed: the turn (1), the prism search (2) or the
    // distance (5).
    FailTarget(unError, unError == ERR_Positioning ? CTX_Positioning : unError == ERR_NoPrism ? CTX_PrismSearch : CTX_Distance);
}

// Asks only the handler set on this measurement, not the registered one. An answer other than 0
// keeps the message away, but the target ends with TMR_Failed in either case.
void MeasurementC::FailTarget(unsigned unError, int nContext)
{
    int nAction = 0;
    if (m_poErrorHandler != nullptr)
    {
        // A handler that leaves the context open is asked about the error alone.
        nAction = m_poErrorHandler->HandleError(unError, nContext, 0);
        if (nAction == 0)
        {
            nAction = m_poErrorHandler->HandleMeasError(unError, 0, 0);
        }
    }
    if (nAction == 0)
    {
        const unsigned long ulText =
            unError == ERR_Positioning ? TXT_PositioningFailed : unError == ERR_NoPrism ? 256UL : TXT_NoTarget;
        GUI::AppC::ShowMessage(StringC(0, ulText));
    }
    FinishTarget(TMR_Failed);
}

// True lets the current tick go on to measure; false ends the tick. While a handler has taken the
// loss over, the ticks continue without records until the prism is in view again.
bool MeasurementC::OnLockLost(int64_t llNow)
{
    TPI::SimulatedInstrumentC& oInstrument = TPI::SimulatedInstrumentC::Instance();
    if (m_bLockLossTold && oInstrument.IsPrismInView(llNow))
    {
        // The prism came back into the field while the handler waited: the lock is taken up.
        oInstrument.LockIn(llNow);
        return true;
    }
    // The lock on the prism is lost: the handler hears of it once; unless it takes it over
    // tracking ends.
    if (!m_bLockLossTold)
    {
        // Set before the handler is asked: a repeat answer restarts the measurement, which clears
        // the flag, and setting it afterwards would keep the restarted run from telling its first
        // loss.
        m_bLockLossTold = true;
        MeasErrorHandlerC* poHandler = GetErrorHandler();
        const int nAnswer =
            poHandler == nullptr ? MeasErrorHandlerC::ANS_Handled : poHandler->HandleMeasError(ERR_LockLost, 0, 0);
        if (!ActOnErrorAnswer(ERR_LockLost, nAnswer))
        {
            // Nothing is scheduled here: the run has been stopped, or a repeat has restarted it
            // with a tick of its own, and a second tick would double the records.
            return false;
        }
    }
    Schedule(llNow + TPI::SimulatedInstrumentC::ANGLE_INTERVAL_MS);
    return false;
}

MeasErrorHandlerC* MeasurementC::GetErrorHandler() const
{
    // The measurement's own handler goes before the registered one; null when there is neither.
    return m_poErrorHandler != nullptr ? m_poErrorHandler : MeasErrorHandlerC::GetRegistered();
}

int MeasurementC::ReportMeasError(unsigned unError, int nKind, long lParameter)
{
    MeasErrorHandlerC* poHandler = GetErrorHandler();
    const int nAnswer =
        poHandler == nullptr ? MeasErrorHandlerC::ANS_Framework : poHandler->HandleMeasError(unError, nKind, lParameter);
    ActOnErrorAnswer(unError, nAnswer);
    return nAnswer;
}

// Turns a handler's answer into action. True means that the handler has taken the error over and a
// measurement is still on; after false the run that met the error must not go on.
bool MeasurementC::ActOnErrorAnswer(unsigned unError, int nAnswer)
{
    switch (nAnswer)
    {
    case MeasErrorHandlerC::ANS_TakenOver:
        return m_nState != MS_Idle;
    case MeasErrorHandlerC::ANS_Repeat:
        if (m_nState != MS_Idle)
        {
            // StartMeasurement refuses unless idle, so the stop comes first. The new run follows
            // the configured EDM mode, whatever kind of run met the error.
            StopMeasurement();
            StartMeasurement();
        }
        return false;
    case MeasErrorHandlerC::ANS_MessageShown:
    case MeasErrorHandlerC::ANS_Handled:
        break;
    default:
        // ANS_Framework has no case of its own and comes here, as does an answer that is not
        // known. The message is shown before the run is stopped below.
        MeasErrorHandlerC::ShowFrameworkMessage(unError);
        break;
    }
    if (m_nState != MS_Idle)
    {
        StopMeasurement();
    }
    return false;
}

void MeasurementC::FinishTarget(int nResult)
{
    // Idle comes before the result, so the receiver may start the next target from within
    // OnTargetPointMeasFinished.
    m_eRun = RUN_None;
    m_poTarget.reset();
    SetState(MS_Idle);
    OnTargetPointMeasFinished(nResult);
}

void MeasurementC::FinishMeasurement()
{
    if (m_nState != MS_UntilFinish)
    {
        return;
    }
    if (m_eRun == RUN_Target)
    {
        // The next averaging tick is dropped before the target's final distance is measured and
        // judged by TS_Measure.
        GUI::AppManagerC::Instance().Cancel(this);
        RunTargetStep(TS_Measure);
        return;
    }
    StopMeasurement();
    // Sent after the stop, when the state is idle. A store request made during the averaging is
    // carried out here, on the record delivered last.
    OnMeasurementEvent(MEV_Completed, 0);
}

void MeasurementC::Deactivate(long)
{
    StopMeasurement();
    if (s_poActive == this)
    {
        s_poActive = nullptr;
    }
}

void MeasurementC::PrepareActivation()
{
    StopMeasurement();
    // Needed besides the stop, because SetState leaves the keys alone when the state was idle
    // already.
    SetMeasFunctionKeys(m_nState);
    s_poActive = this;
}

void MeasurementC::DeliverAngles()
{
    std::optional<TPI::MeasDataC> oRecord =
        TPI::SimulatedInstrumentC::Instance().Measure(false, TPI::MeasDataC::MODE_Single, Now());
    if (!oRecord)
    {
        return;
    }
    // Only the distance flag is removed; the other flags stay as the instrument set them.
    oRecord->m_unFlags &= ~static_cast<unsigned>(TPI::MeasDataC::FLAG_Distance);
    Deliver(*oRecord, false);
}

void MeasurementC::Deliver(const TPI::MeasDataC& oRecord, bool bDirect)
{
    // Holds only while the record is being handled, so that OnSensorRecord and what it calls can
    // tell a record asked for by a single sight from one of a running series.
    m_bDirect = bDirect;
    const long lEvent = TPI::OrlaCoreFacade::AddRecord(oRecord);
    OnSensorRecord(lEvent);
    m_bDirect = false;
}

// One step of the current run. A single distance ends its run here, while tracking and averaging
// post their next tick themselves; a tick that does not post one ends the series.
void MeasurementC::OnTick()
{
    TPI::SimulatedInstrumentC& oInstrument = TPI::SimulatedInstrumentC::Instance();
    const int64_t llNow = Now();
    switch (m_eRun)
    {
    case RUN_Single:
    {
        // Idle before the result is delivered, so a receiver of the events can start the next
        // measurement.
        m_eRun = RUN_None;
        SetState(MS_Idle);
        if (oInstrument.TakeFailure(TPI::SimulatedInstrumentC::FAIL_Distance))
        {
            GUI::AppC::ShowMessage(StringC(0, TXT_NoTarget));
            // A sight without its distance is not what a measure-and-store key asked for.
            m_bStoreWhenMeasured = false;
            if (DeliverSightOnly(llNow))
            {
                OnMeasurementEvent(MEV_Completed, 0);
            }
            return;
        }
        const bool bAiming = AimForDistance(llNow);
        const std::optional<TPI::MeasDataC> oRecord = oInstrument.Measure(true, TPI::MeasDataC::MODE_Single, llNow);
        if (!oRecord)
        {
            GUI::AppC::ShowMessage(StringC(0, TXT_NoTarget));
            if (bAiming)
            {
                TPI::Sensor()->AnnounceNotify(TPI::SensorC::NKEY_Stopped, TPI::SensorC::NK_Distance);
            }
            OnMeasurementEvent(MEV_Failed, 0);
            return;
        }
        Deliver(*oRecord, true);
        OnMeasurementEvent(MEV_Completed, 0);
        return;
    }
    case RUN_Tracking:
    {
        if (oInstrument.IsTargetLock() && oInstrument.IsLockLost() && !OnLockLost(llNow))
        {
            return;
        }
        // The lock is held again or is not in use, so a later loss will be told to the handler
        // anew.
        m_bLockLossTold = false;
        if (oInstrument.IsInRecordGap(llNow))
        {
            Schedule(llNow + TPI::SimulatedInstrumentC::ANGLE_INTERVAL_MS);
            return;
        }
        const bool bDistance = llNow >= m_llNextDistance;
        if (bDistance)
        {
            // Counted from this tick, not from the time the distance was due. With an interval of
            // two and a half ticks and a distance at tick 1, the next ones come at ticks 4 and 7.
            m_llNextDistance = llNow + m_llDistanceInterval;
        }
        std::optional<TPI::MeasDataC> oRecord = oInstrument.Measure(bDistance, m_nTrackingMode, llNow);
        if (!oRecord && bDistance)
        {
            // No target this time: the angles still come.
            oRecord = oInstrument.Measure(false, m_nTrackingMode, llNow);
        }
        // Posted before the record is delivered: a receiver that stops the run then cancels this
        // tick too, which it could not do if the tick were posted afterwards.
        Schedule(llNow + TPI::SimulatedInstrumentC::ANGLE_INTERVAL_MS);
        if (oRecord)
        {
            Deliver(*oRecord, false);
            OnMeasurementEvent(MEV_Record, 0);
        }
        return;
    }
    case RUN_Target:
        // A target's distances averaged until finished come as the averaging run's do.
        if (m_nState != MS_UntilFinish)
            return;
        [[fallthrough]];
    case RUN_Averaging:
    {
        const std::optional<TPI::MeasDataC> oRecord = oInstrument.Measure(true, TPI::MeasDataC::MODE_Single, llNow);
        // Posted whether or not a distance came, so the averaging goes on over a missed one
        // without a message.
        Schedule(llNow + TPI::SimulatedInstrumentC::TRACKING_DISTANCE_MS);
        if (oRecord)
        {
            Deliver(*oRecord, false);
            OnMeasurementEvent(MEV_Record, 0);
        }
        return;
    }
    case RUN_None:
    case RUN_Positioning:
        return;
    }
}

void MeasurementC::OnSensorRecord(long lEvent)
{
    const std::optional<TPI::MeasDataC> oRecord = TPI::OrlaCoreFacade::GetRecord(lEvent);
    if (m_poSurveyModel != nullptr && oRecord)
    {
        m_poSurveyModel->OnSensorRecord(*oRecord);
    }
}

// The survey model must hold a record that is not yet stored and whose position has plan
// coordinates; a sight with angles alone is refused when its position has none.
bool MeasurementC::CanStore()
{
    return CheckSetup() && m_poSurveyModel != nullptr && m_poSurveyModel->HasCurrentRecord() &&
           !m_poSurveyModel->IsRecordStored() && m_poSurveyModel->GetPositionRecord().HasPlan();
}

void MeasurementC::ShowWhyNotStorable() const
{
    GUI::AppC::ShowMessage(StringC(0, CheckSetup() ? TXT_NoDistance : TXT_NoSetup));
}

void MeasurementC::ShowStored() const
{
    if (m_poPointStore != nullptr)
    {
        GUI::AppC::ShowMessage(StringC::InsertArguments(StringC(0, TXT_PointStored), {m_poPointStore->GetStoredPointId()}));
    }
}

bool MeasurementC::StoreMeasurement()
{
    if (!CanStore() || m_poPointStore == nullptr || m_poIdGenerator == nullptr || !m_poPointStore->IsActive())
    {
        return false;
    }
    return CreateApplicationRecord();
}

// True only when the record was changed. A record without angles, or one not in the second face,
// stays as it is.
bool MeasurementC::ReduceToFaceOne(TPI::MeasDataC& oRecord)
{
    if (!oRecord.HasAngles() || oRecord.GetFace() != TPI::MeasDataC::FK_Face2)
    {
        return false;
    }
    TPI::MeasDataC::ChangeFace(oRecord.m_dHz, oRecord.m_dV);
    return true;
}

bool MeasurementC::IsTwoStateOptionOn()
{
    return TPI::OrlaCoreFacade::IsLaserPointerOn();
}

bool MeasurementC::SwitchTwoStateOption()
{
    return TPI::OrlaCoreFacade::SetLaserPointer(!TPI::OrlaCoreFacade::IsLaserPointerOn());
}

namespace
{
// The total station's part of the framework's store.
class TpsStoreStepsC : public ABL::MeasuredStoreC::SensorI
{
public:
    explicit TpsStoreStepsC(MeasurementC& oMeasurement) : m_oMeasurement(oMeasurement) {}
    bool CanStoreMeasured() override { return m_oMeasurement.CanStore() && !m_oMeasurement.IsStoreRefused(); }
    void ShowWhyNotStored() override
    {
        if (!m_oMeasurement.IsStoreRefused())
        {
            m_oMeasurement.ShowWhyNotStorable();
        }
    }
    // The framework's recording step itself: an application's override of it is the
    // application's store, which is what calls this path.
    bool PrepareMeasuredStore() override { return m_oMeasurement.MeasurementC::StoreMeasurement(); }
    // The survey model's own records come before the application's, and a failure there keeps the
    // application's writer from being called. An empty fnRecords counts as success. The survey
    // model is used unchecked because StoreMeasured has already refused a null one.
    bool WriteMeasuredPoint(const ABL::PointStoreC::RecordsWriterT& fnRecords) override
    {
        ABL::PointStoreC* poStore = m_oMeasurement.GetPointStore();
        const ABL::PointStoreC::RecordsWriterT& fnSurvey = m_oMeasurement.GetSurveyModel()->GetRecordsWriter();
        poStore->SetTimeStamp(ODM::DbStorageC::Now());
        if (!fnSurvey)
        {
            return poStore->StorePoint(fnRecords);
        }
        return poStore->StorePoint([&fnSurvey, &fnRecords](const ODM::DbObjectC& oPoint) {
            return fnSurvey(oPoint) && (!fnRecords || fnRecords(oPoint));
        });
    }
    void AfterMeasuredStore() override
    {
        // While tracking the instrument's next record follows by itself.
        if (m_oMeasurement.GetState() != MeasurementC::MS_Running)
        {
            TPI::OrlaCoreFacade::AfterStore();
        }
        m_oMeasurement.AfterStore();
    }
    ABL::PointStoreC* GetMeasuredPointStore() override { return m_oMeasurement.GetPointStore(); }
    ABL::IdGeneratorC* GetMeasuredIdGenerator() override { return m_oMeasurement.GetIdGenerator(); }

private:
    MeasurementC& m_oMeasurement;
};
} // namespace

bool MeasurementC::Store()
{
    ABL::MeasuredStoreC::StepsS oSteps;
    // The callers of the plain store tell the surveyor themselves.
    oSteps.bConfirm = false;
    return StoreMeasured(oSteps);
}

bool MeasurementC::StoreMeasured(const ABL::MeasuredStoreC::StepsS& oSteps)
{
    if (m_poSurveyModel == nullptr)
    {
        return false;
    }
    TpsStoreStepsC oSensor(*this);
    return ABL::MeasuredStoreC::Store(oSensor, oSteps);
}

// Marks the current record, which CanStore asks about, so that the same measurement does not go
// into the job a second time.
void MeasurementC::AfterStore()
{
    if (m_poSurveyModel != nullptr)
    {
        m_poSurveyModel->MarkRecordStored();
    }
    if (m_nState != MS_Running)
    {
        // The position stays on the screen; a new one needs a new measurement.
        m_bDirect = false;
    }
}

ODM::DbObjectC MeasurementC::CreateJobRecord(const StringC& strApplication, long lNumber, long lSubApplication,
                                            long lDerived)
{
    return ABL::PointStoreC::CreateJobRecord(strApplication, lNumber, lSubApplication, lDerived);
}

GUI::ControllerC* MeasurementC::CreateMeasStartController(int)
{
    return new MeasStartControllerC();
}

GUI::ControllerC* MeasurementC::CreatePntAverageController(ODM::DbDatabaseC* poJob)
{
    // The controller is created with the survey model set at this moment; a later SetSurveyModel
    // does not pass through here.
    return new ABL::PntAverageControllerC(poJob, m_poSurveyModel);
}

void MeasurementC::OnMeasurementEvent(long lEvent, long)
{
    // The records of a running series leave the store request standing, so a request made while
    // averaging waits for the completed event.
    if (lEvent == MEV_Record)
    {
        return;
    }
    const bool bStore = lEvent == MEV_Completed && m_bStoreWhenMeasured;
    // Cleared before Store, which may start a new measurement, and cleared by the other events
    // too: a failed measurement drops the request instead of handing it to the next one.
    m_bStoreWhenMeasured = false;
    if (bStore)
    {
        Store();
    }
}
} // namespace TBL
