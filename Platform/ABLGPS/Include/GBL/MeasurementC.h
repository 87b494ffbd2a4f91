#pragma once
#include "ABL/IdGeneratorC.h"
#include "ABL/MeasuredStoreC.h"
#include "ABL/PointStoreC.h"
#include "GBL/OptionKeyC.h"
#include "GBL/StatusToggleC.h"
#include "GBL/SurveyModelC.h"
#include "GUI/ModelHandlerC.h"
#include "OBS/MemberCommandC.h"

#include <memory>

namespace GUI
{
class ControllerC;
}

namespace GBL
{
// The framework's GNSS measurement: occupations of a point (1 idle, 2 occupying, 3 finished
// and not yet stored), the receiver's epochs handed to the survey model through the
// position-event filter, and the storing of the occupied point through its point store and
// id generator. An occupation's position is the mean of its epochs that had a position.
class MeasurementC
{
public:
    enum StateE
    {
        MS_Idle = 1,
        MS_Occupying = 2,
        MS_Finished = 3
    };

    MeasurementC();
    virtual ~MeasurementC();
    MeasurementC(const MeasurementC&) = delete;
    MeasurementC& operator=(const MeasurementC&) = delete;

    // The model the measurement works on, held with a reference when asked (else not
    // owned); null detaches it.
    void SetSurveyModel(SurveyModelC* poSurveyModel, bool bHold = false);
    SurveyModelC* GetSurveyModel() const { return m_poSurveyModel; }
    ABL::IdGeneratorC* GetIdGenerator() const { return m_poIdGenerator.get(); }
    ABL::PointStoreC* GetPointStore() const { return m_poPointStore.get(); }

    int GetState() const { return m_nState; }
    // False outside state 1, or without a survey model.
    bool StartOccupation();
    // Ends the occupation: its mean becomes the survey model's occupied position (state
    // 3). False outside state 2 or when no epoch of it had a position (back to idle).
    bool StopOccupation();
    // Drops a running occupation.
    void Interrupt();
    void ResetToIdle();
    // The initialisations of the panel's ways: the receiver then has a fixed solution, on
    // a known point with that point's accuracy; the information line says whether it has.
    static constexpr unsigned long TXT_Initialised = 7513;
    static constexpr unsigned long TXT_InitFailed = 7514;
    bool InitialiseOnTheMove();
    bool InitialiseStatic();
    bool InitialiseOnKnownPoint(const SensorData::PositionC& oGrid, double dAccuracy);

    // The kind of the receiver's antenna set-up: how its height is measured
    // (SensorData::AntennaSetupC::MeasureKindE, 1 slant).
    int GetAntennaKind() const;

    // The guard that runs before measuring starts (owned by the caller).
    GUI::ControllerC* CreateMeasStartController();
    // The key-binding object: the key of the receiver's option.
    OptionKeyC& GetOptionKey() { return m_oOptionKey; }
    // The receiver's status on the screen, shown and hidden by a key of its owner.
    StatusToggleC& GetStatusToggle() { return m_oStatusToggle; }
    // The point averaging of the survey model's current point id in the job, for the
    // caller to add and run (owned by it).
    GUI::ControllerC* CreatePntAverageController(ODM::DbDatabaseC* poJob);
    // The number of epochs the running or finished occupation averaged.
    size_t GetEpochCount() const { return m_nEpochs; }

    // Without an occupied grid position nothing is stored; the information line says so.
    static constexpr unsigned long TXT_NoGridPosition = 7518;
    // The store slot: true when a point was stored. This one checks and stores only.
    virtual bool StoreMeasurement();
    // The framework's one store of the occupied point (ABL::MeasuredStoreC) with the
    // application's steps: every application's store goes through it.
    bool StoreMeasured(const ABL::MeasuredStoreC::StepsS& oSteps);
    // The checks before storing: an occupation finished with a grid position and an
    // active point store.
    bool CanStore() const;
    // Stores the occupied point with its WGS84 position and what the writer records, in
    // one transaction of the measurement job: all or nothing.
    bool StorePoint(const ABL::PointStoreC::RecordsWriterT& fnWriteRecords = ABL::PointStoreC::RecordsWriterT());

    // The application object of the measurement job the stored points belong to, by the
    // application's name, the sensor kind (3 for GNSS), its sub-application and derived
    // number; the caller gives it to the point store.
    ODM::DbObjectC CreateJobRecord(const StringC& strApplication, long lSensorKind, long lSubApplication, long lDerived);

    // The position-event filter: an epoch of the receiver (its id). The default passes each
    // on; a derived filter returns without calling it to hold an epoch back.
    virtual long OnPositionEvent(long lEvent, long lPositionId);
    // The state changed: the keys follow it.
    virtual void SetMeasFunctionKeys(int nState) {}

protected:
    // Hands the epoch to the survey model and, while occupying, to the occupation.
    long PassPositionEvent(long lPositionId);
    // After a stored point: the id generator gives the next id, and what shows the survey
    // model hears of it.
    void AdvancePointId();

private:
    bool Initialise(Kesta::ReceiverC::InitWayE eWay, double dAccuracy);
    void SetState(int nState);
    void OnReceiverEvent(long lEvent, long lArgument);

    SurveyModelC* m_poSurveyModel = nullptr;
    GUI::ModelHandlerC m_oSurveyModelHolder;
    std::unique_ptr<ABL::PointStoreC> m_poPointStore;
    std::unique_ptr<ABL::IdGeneratorC> m_poIdGenerator;
    OBS::MemberCommandC<MeasurementC> m_oReceiverObserver;
    OptionKeyC m_oOptionKey;
    StatusToggleC m_oStatusToggle;
    int m_nState = MS_Idle;
    size_t m_nEpochs = 0;
    double m_adSum[3] = {0.0, 0.0, 0.0};
    // Every epoch of the occupation had a height.
    bool m_bHeights = true;
    SurveyModelC::MeasDataS m_oLastData;
};
} // namespace GBL
