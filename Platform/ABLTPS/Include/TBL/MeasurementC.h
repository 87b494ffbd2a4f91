#pragma once
#include "ABL/MeasuredStoreC.h"
#include "ABL/IdGeneratorC.h"
#include "ABL/PointStoreC.h"
#include "Common/StringC.h"
#include "GUI/ModelHandlerC.h"
#include "OBS/MemberCommandC.h"
#include "ODM/DbObjectC.h"
#include "TPI/MeasDataC.h"

#include <cstdint>
#include <memory>
#include <optional>

namespace GUI
{
class ControllerC;
}
namespace ODM
{
class DbDatabaseC;
}

namespace TBL
{
// The start guard's flag that asks for nothing beyond the set-up.
inline constexpr int MSF_Null = 0;

class MeasErrorHandlerC;
class MeasTargetFlagsC;
class PositionParamsC;
class SurveyModelC;

// The framework's total-station measurement: its state machine (1 idle; 2 a measurement
// runs, tracking or one distance; 3 an averaging distance runs until it is finished),
// the keys' actions, the records of the instrument paced by the framework's clock and
// handed to OnSensorRecord, the events of a measurement to OnMeasurementEvent, and the
// recording of a point through its point store and id generator. While tracking,
// distance records come at the tracking mode's rate and angle-only records (bit 4
// without 8) between them; a moving prism is followed.
class MeasurementC
{
public:
    enum StateE
    {
        MS_Idle = 1,
        MS_Running = 2,
        MS_UntilFinish = 3
    };
    // Events of a measurement: a distance measurement completed, a record arrived while
    // a measurement runs, a distance found no target.
    // A positioning brought the telescope onto its direction.
    enum EventE : long
    {
        MEV_Completed = 1,
        MEV_Record = 2,
        MEV_Failed = 3,
        MEV_Positioned = 4
    };
    // What OnMeasurementDone and OnPositioningFinished hear.
    enum DoneE : int
    {
        MD_Measured = 0,
        MD_NoTarget = 1
    };
    // The kinds of measurement a key asks IsMeasurementAllowed about.
    enum MeasureKindE : int
    {
        MK_Measure = 1,
        MK_Distance = 2
    };
    enum PositioningResultE : int
    {
        PR_Done = 0,
        PR_Failed = 1
    };
    // Texts of the measurement (module 0).
    static constexpr unsigned long TXT_NoSetup = 7101;
    static constexpr unsigned long TXT_NoTarget = 7102;
    static constexpr unsigned long TXT_NoDistance = 7108;
    static constexpr unsigned long TXT_PointStored = 7109;
    static constexpr unsigned long TXT_PositioningFailed = 254;
    // The error types a target-point measurement hands to the error handler: the
    // positioning failed, the distance found no target, the prism search found no prism.
    static constexpr unsigned ERR_Positioning = 6;
    static constexpr unsigned ERR_NoDistance = 7;
    static constexpr unsigned ERR_NoPrism = 8;
    // While tracking: the lock on the prism was lost.
    static constexpr unsigned ERR_LockLost = 21;
    // The instrument does not answer.
    static constexpr unsigned ERR_NotConnected = 1;
    // The contexts of the steps of a target-point measurement.
    static constexpr int CTX_Positioning = 1;
    static constexpr int CTX_PrismSearch = 2;
    static constexpr int CTX_Distance = 5;
    // The results OnTargetPointMeasFinished hears.
    enum TargetResultE : int
    {
        TMR_Measured = 0,
        TMR_Failed = 1,
        TMR_Cancelled = 2
    };

    MeasurementC();
    virtual ~MeasurementC();
    MeasurementC(const MeasurementC&) = delete;
    MeasurementC& operator=(const MeasurementC&) = delete;

    // Ends what runs; the controller leaves the screen.
    virtual void Deactivate(long lArgument);
    // The controller that measures left the screen with this exit code.
    virtual void OnControllerExit(long lExitCode) { Deactivate(lExitCode); }
    // The state changed: the keys follow it.
    virtual void SetMeasFunctionKeys(int nState) {}
    // Tracking modes measure continuously (state 2), the averaging mode until
    // FinishMeasurement (state 3), the standard mode one distance (state 2 until it comes).
    virtual bool StartMeasurement();
    // One distance now; false while a measurement runs or without a set-up. With target
    // aiming on (and an EDM that needs a reflector) the telescope first aims at the prism in
    // the search field; when there is none, the sensor notifies NKEY_Stopped of kind
    // NK_Distance before MEV_Failed. A distance that fails (FAIL DIST) brings the sight
    // without its distance (MEV_Completed with a record of the angles only).
    virtual bool StartDist();
    virtual void StopMeasurement();
    virtual void FinishMeasurement();
    // The framework's recording step: true when the current measurement can be recorded;
    // the application's record of the point is made then (CreateApplicationRecord).
    virtual bool StoreMeasurement();
    // The application's record the point about to be stored belongs to, and the kind of
    // measurement it is recorded as: the application sets them on the point store
    // (SetJobRecord, SetRecordKind). Nothing by default. False, the surveyor told why,
    // when the record cannot be made: nothing is stored then.
    virtual bool CreateApplicationRecord() { return true; }
    // The check before storing: a set-up and a measured position.
    virtual bool CanStore();
    // What the surveyor is told after F3: why CanStore refused (no set-up, no measured
    // distance), or the id of the point stored last; on the information line.
    void ShowWhyNotStorable() const;
    void ShowStored() const;
    // Stores the measurement when a distance asked to be stored completes (an override that
    // asks for it hands its events on here).
    virtual void OnMeasurementEvent(long lEvent, long lParameter);
    // The instrument's notifications (TPI::SensorC::NKEY_* and the kind), e.g. of a prism
    // search; the default does nothing.
    virtual void OnSensorNotify(long lKey, long lKind) {}
    // The prism searches' start and end (TPI::SensorC::NKEY_* and the kind NK_Search),
    // told after OnSensorNotify; the default does nothing.
    virtual void OnOperationSearchEvent(long lEvent, long lState) {}
    // Measures a target point as the flags say: turns the telescope to their direction,
    // searches the prism, measures, hands the measurement to Store and tells
    // OnTargetPointMeasFinished how it ended; with the EDM averaging, its distances are
    // averaged (state 3) until FinishMeasurement measures the target. A failing step goes to the installed error
    // handler (its types ERR_*); without one, or when it does not handle the error, the
    // information line says what failed. False while a measurement runs or without a set-up.
    bool MeasTargetPoint(const MeasTargetFlagsC& oFlags);
    virtual void OnTargetPointMeasFinished(int nResult) {}
    // Asked before each measurement of a target-point run (kind 0): false ends the run as
    // cancelled, nothing measured.
    virtual bool IsAutoMeasAllowed(int nKind) { return true; }
    // Whether the instrument can measure now: connected and set up.
    bool IsMeasurementAvailable() const;
    // The mode of the distances a tracking measurement takes (TPI::MeasDataC::MODE_*).
    void SetTrackingMode(int nMode) { m_nTrackingMode = nMode; }
    int GetTrackingMode() const { return m_nTrackingMode; }
    // Turns the telescope to the direction (radians) at the instrument's speed, then
    // announces MEV_Positioned; with bMeasure one distance of the EDM's kind follows (its
    // record, MEV_Completed and OnMeasurementDone; with the store option the point is
    // recorded). OnPositioningFinished ends it: PR_Failed when the instrument could not
    // turn. False while a measurement runs or without a set-up.
    bool StartPositioning(const PositionParamsC& oParams, double dHz, double dV, bool bMeasure);
    // Ends a positioning without a word to OnPositioningFinished.
    void StopPositioning();
    bool IsPositioning() const { return m_eRun == RUN_Positioning; }
    virtual void OnMeasurementDone(int nResult) {}
    virtual void OnPositioningFinished(int nResult) {}
    // Asked once a positioning's turn is done, before its distance: bStop tells that the
    // surveyor stopped the run meanwhile (a key during it, the host's ABORT). False ends the
    // positioning there, without its distance and without a word to OnPositioningFinished;
    // the default goes on.
    virtual bool OnMeasurementQuery(bool bStop) { return true; }
    // Whether a measure key may start a measurement of the kind: not while the telescope
    // is being positioned.
    bool IsMeasurementAllowed(int nKind) const;
    // The framework's store of the measurement just taken: a new point id, the point with
    // its raw record; false when it cannot be stored or the job refuses it.
    virtual bool Store();
    // The framework's one store of the measured point (ABL::MeasuredStoreC) with the
    // application's steps: every application's store goes through it.
    bool StoreMeasured(const ABL::MeasuredStoreC::StepsS& oSteps);
    // Ends what runs; a target-point measurement ends as cancelled.
    void CancelMeasurement();
    bool IsMeasurementActive() const { return m_nState != MS_Idle; }
    // The handler asked about the errors of a measurement; not owned, null for none.
    void SetMeasErrorHandler(MeasErrorHandlerC* poHandler) { m_poErrorHandler = poHandler; }
    // The handler set, else the one registered; null for none.
    MeasErrorHandlerC* GetErrorHandler() const;
    // The instrument reports an error now: the handler is asked (without one the
    // framework handles it) and the measurement acts on the answer, which it returns.
    int ReportMeasError(unsigned unError, int nKind, long lParameter);
    // The framework's handling of a record: it becomes the survey model's current record
    // and position, which are announced.
    virtual void OnSensorRecord(long lEvent);

    int GetState() const { return m_nState; }
    // The record being handled was asked for (a distance key), not tracked.
    bool IsDirectUpdate() const { return m_bDirect; }
    // A measurement that runs until it is finished cannot be recorded before.
    bool IsStoreRefused() const { return m_nState == MS_UntilFinish; }
    // Measuring needs a station set-up first.
    bool IsMeasStartRequired(int nFlags) const;
    bool IsSensorBusy() const { return m_nState != MS_Idle; }
    // A measurement whose distance is still to come (one distance, a target point): what it
    // will bring cannot be stored yet. A target point's own store comes once it has ended.
    bool IsBusy() const { return m_eRun == RUN_Single || m_eRun == RUN_Target; }
    // Tracking: the distances follow each other, and each record may be stored as it comes.
    bool IsContinuousMode() const { return m_eRun == RUN_Tracking; }
    // A sight in face 2 as the same sight in face 1; false (nothing changed) for a record
    // without angles or one in face 1 already.
    static bool ReduceToFaceOne(TPI::MeasDataC& oRecord);
    // The instrument's option SHIFT F5 switches on and off: the laser pointer.
    static bool IsTwoStateOptionOn();
    // False when the instrument refuses it.
    static bool SwitchTwoStateOption();
    // Gets the measurement ready for its controller's screen, which makes it the active
    // one until it is deactivated.
    void PrepareActivation();
    // The measurement of the screen shown; null while none was prepared.
    static MeasurementC* GetActive() { return s_poActive; }
    // The telescope was turned by hand: one record of its angles without a distance.
    void DeliverAngles();
    void SetSignal(bool bOn) { m_bSignal = bOn; }
    bool IsSignalOn() const { return m_bSignal; }
    // The instrument's hold mode as the application last switched it (a measurement starts
    // held); the simulated instrument measures alike in both.
    void SetHoldMode(bool bHold) { m_bHold = bHold; }
    bool IsHoldMode() const { return m_bHold; }
    void AfterStore();

    // With bHold the measurement keeps the model alive (a counted reference) while it uses it.
    void SetSurveyModel(SurveyModelC* poSurveyModel, bool bHold = false);
    SurveyModelC* GetSurveyModel() const { return m_poSurveyModel; }
    ABL::IdGeneratorC* GetIdGenerator() const { return m_poIdGenerator.get(); }
    ABL::PointStoreC* GetPointStore() const { return m_poPointStore.get(); }
    // The application object of the measurement job the stored points belong to (made
    // once per name, number, sub-application and derived number); null without a job.
    ODM::DbObjectC CreateJobRecord(const StringC& strApplication, long lNumber, long lSubApplication, long lDerived);
    // The guard that keeps measuring from starting without a set-up.
    GUI::ControllerC* CreateMeasStartController(int nFlags = 1);
    // Mean and spread of the current point id's measurements in the job; CONT stores
    // the mean.
    GUI::ControllerC* CreatePntAverageController(ODM::DbDatabaseC* poJob);
    // Measure and store: the measurement just started is stored (Store) when its distance
    // completes, an averaging one when it is finished. It is forgotten when the measurement
    // ends otherwise and when another one starts: a distance asked for later is not stored.
    void SetStoreWhenMeasured(bool bStore) { m_bStoreWhenMeasured = bStore; }

private:
    enum RunE
    {
        RUN_None,
        RUN_Single,
        RUN_Tracking,
        RUN_Averaging,
        RUN_Target,
        RUN_Positioning
    };
    // The steps of a target-point measurement, in their order.
    enum TargetStepE
    {
        TS_Turn,
        TS_Search,
        TS_Measure
    };
    bool CheckSetup() const;
    void DispatchSensorNotify(long lKey, long lKind);
    void SetState(int nState);
    void Schedule(int64_t llDueMs);
    void OnTick();
    void Deliver(const TPI::MeasDataC& oRecord, bool bDirect);
    void RunTargetStep(TargetStepE eStep);
    void FailTarget(unsigned unError);
    // The error with the context of the step that failed, to the installed handler.
    void FailTarget(unsigned unError, int nContext);
    void FinishTarget(int nResult);
    void OnPositioned();
    void MeasurePositioned();
    // The reading of the sight without its distance, delivered; false without a set-up.
    bool DeliverSightOnly(int64_t llNow);
    // With target aiming on and an EDM that needs a reflector a distance aims at the prism
    // first (true); false when it does not aim.
    static bool AimForDistance(int64_t llNow);
    void FinishPositioning(int nResult);
    // What the measurement does after the handler's answer; false once it has stopped.
    bool ActOnErrorAnswer(unsigned unError, int nAnswer);
    // While tracking: the lock is lost; false once tracking has stopped.
    bool OnLockLost(int64_t llNow);

    SurveyModelC* m_poSurveyModel = nullptr;
    GUI::ModelHandlerC m_oSurveyModelHolder;
    std::unique_ptr<ABL::PointStoreC> m_poPointStore;
    std::unique_ptr<ABL::IdGeneratorC> m_poIdGenerator;
    int m_nState = MS_Idle;
    RunE m_eRun = RUN_None;
    int m_nTrackingMode = TPI::MeasDataC::MODE_Tracking;
    int64_t m_llNextDistance = 0;
    int64_t m_llDistanceInterval = 0;
    bool m_bDirect = false;
    bool m_bSignal = true;
    bool m_bHold = true;
    bool m_bLockLossTold = false;
    std::unique_ptr<MeasTargetFlagsC> m_poTarget;
    struct PositioningS;
    std::unique_ptr<PositioningS> m_poPositioning;
    MeasErrorHandlerC* m_poErrorHandler = nullptr;
    OBS::MemberCommandC<MeasurementC> m_oSensorNotifyObserver;
    static MeasurementC* s_poActive;
    bool m_bStoreWhenMeasured = false;
};
} // namespace TBL
