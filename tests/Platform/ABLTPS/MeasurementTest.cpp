// The measurement's state machine and the records it hands on, paced by the clock.
#include "TpsTestSupport.h"

#include "GUI/InfoMessage.h"
#include "ODM/DbGenericResultC.h"
#include "OBS/SubjectC.h"
#include "TBL/MeasurementC.h"
#include "TBL/StationSetupC.h"
#include "TBL/SurveyModelC.h"
#include "TPI/InstrumentSetupC.h"
#include "TPI/SensorC.h"

#include <numbers>
#include <utility>
#include <vector>

namespace
{
using TPI::MeasDataC;
using TPI::SimulatedInstrumentC;

// Keeps what the framework hands to a measurement's subclass.
class RecordingMeasurementC : public TBL::MeasurementC
{
public:
    RecordingMeasurementC() { SetSurveyModel(&m_oSurveyModel); }
    void OnSensorRecord(long lEvent) override
    {
        // The base class handles the event first, so what is copied below is the model's state
        // after this record.
        TBL::MeasurementC::OnSensorRecord(lEvent);
        m_vRecords.push_back(m_oSurveyModel.GetCurrentRecord());
        m_vPositions.push_back(m_oSurveyModel.GetPositionRecord());
        // The three lists grow together, so the same index gives the record, its position and
        // whether it came as a direct update.
        m_vbDirect.push_back(IsDirectUpdate());
    }
    // The events are only noted and not passed on to the base class, as are the notifications and
    // key states below.
    void OnMeasurementEvent(long lEvent, long) override { m_vlEvents.push_back(lEvent); }
    void OnSensorNotify(long lKey, long lKind) override { m_vNotified.emplace_back(lKey, lKind); }
    void SetMeasFunctionKeys(int nState) override { m_vnStates.push_back(nState); }

    TBL::SurveyModelC m_oSurveyModel;
    std::vector<MeasDataC> m_vRecords;
    std::vector<SensorData::PositionC> m_vPositions;
    std::vector<bool> m_vbDirect;
    std::vector<long> m_vlEvents;
    std::vector<std::pair<long, long>> m_vNotified;
    std::vector<int> m_vnStates;
};

class MeasurementTest : public TpsJobFixture
{
protected:
    // Sets the mode through the instrument's active configuration. It has to be called before the
    // measurement is started.
    static void SetMode(int nMode)
    {
        TPI::MeasConfigC oConfig;
        oConfig.SetEDMMode(nMode);
        oConfig.Activate();
    }
    // The tests mostly put the prism at 110, 200, 50 with the same height of 1.6. That is 10 m
    // east of this station and level with the instrument's axis.
    static void SetUpStation()
    {
        TBL::StationSetupC::Apply(StringC(L"ST1"), SensorData::PositionC(100, 200, 50, 3, SensorData::PositionC::CK_Grid),
                                  1.6F, 0.0);
    }
};

// Both ways of starting must refuse without a station. The wait afterwards makes sure that a
// refused start has not left a record on its way.
TEST_F(MeasurementTest, WithoutASetUpMeasuringSaysSoAndNoRecordComes)
{
    RecordingMeasurementC oMeasurement;
    SimulatedInstrumentC::Instance().SetPrism({110, 200, 50}, 1.6F);
    // An older message could otherwise satisfy the check below.
    GUI::ClearInfoMessage();
    EXPECT_TRUE(oMeasurement.IsMeasStartRequired(0));
    EXPECT_FALSE(oMeasurement.StartDist());
    EXPECT_FALSE(oMeasurement.StartMeasurement());
    EXPECT_EQ(StringC(0, TBL::MeasurementC::TXT_NoSetup), GUI::GetInfoMessage());
    Wait(5000);
    EXPECT_TRUE(oMeasurement.m_vRecords.empty());
    EXPECT_EQ(TBL::MeasurementC::MS_Idle, oMeasurement.GetState());
}

TEST_F(MeasurementTest, ADistanceComesAfterItsMeasuringTimeAsADirectUpdate)
{
    SetUpStation();
    RecordingMeasurementC oMeasurement;
    SimulatedInstrumentC::Instance().SetPrism({110, 200, 50}, 1.6F);
    ASSERT_TRUE(oMeasurement.StartDist());
    EXPECT_EQ(TBL::MeasurementC::MS_Running, oMeasurement.GetState());
    // A second start is refused while the distance is being measured. The single record and the
    // single event below show that it did not disturb the first.
    EXPECT_FALSE(oMeasurement.StartDist());
    // One millisecond before the measuring time is over nothing may have come. The next one
    // completes it.
    Wait(SimulatedInstrumentC::SINGLE_DISTANCE_MS - 1);
    EXPECT_TRUE(oMeasurement.m_vRecords.empty());
    Wait(1);
    ASSERT_EQ(1u, oMeasurement.m_vRecords.size());
    EXPECT_TRUE(oMeasurement.m_vbDirect.front());
    EXPECT_EQ(MeasDataC::FLAG_Angles | MeasDataC::FLAG_Distance | MeasDataC::FLAG_Position,
              oMeasurement.m_vRecords.front().m_unFlags);
    EXPECT_NEAR(110.0, oMeasurement.m_vPositions.front().GetEast(), 1e-4);
    EXPECT_NEAR(50.0, oMeasurement.m_vPositions.front().GetHeight(), 1e-4);
    EXPECT_EQ(std::vector<long>{TBL::MeasurementC::MEV_Completed}, oMeasurement.m_vlEvents);
    // The keys are switched to state 2 while the distance is measured and back to 1 when it is
    // done.
    EXPECT_EQ((std::vector<int>{2, 1}), oMeasurement.m_vnStates);
    EXPECT_TRUE(oMeasurement.CanStore());
}

// A distance with target aiming aims at the prism in the search field; with none there (or
// the sight to it blocked) the sensor tells it stopped and the distance fails without a record. FAIL DIST brings the
// sight without its distance.
TEST_F(MeasurementTest, ADistanceAimsInTheSearchFieldAndTellsWhenItFoundNothing)
{
    SetUpStation();
    const double GON = std::numbers::pi / 200.0;
    const std::pair<long, long> STOPPED{TPI::SensorC::NKEY_Stopped, TPI::SensorC::NK_Distance};
    const struct
    {
        const char* pszCase;
        int nATRMode;
        double dHzOff;  // the telescope turned off the prism (gon), the lock let go
        bool bFailDistance;
        bool bBlocked;
        long lEvent;
        unsigned unFlags;  // of the record; 0: none
        std::vector<std::pair<long, long>> vNotified;
    } aCases[] = {
        {"aiming, prism in the field", TPI::MeasConfigC::AM_Aim, 1.5, false, false, TBL::MeasurementC::MEV_Completed,
         MeasDataC::FLAG_Angles | MeasDataC::FLAG_Distance | MeasDataC::FLAG_Position, {}},
        {"aiming, prism off the field", TPI::MeasConfigC::AM_Aim, 10.0, false, false, TBL::MeasurementC::MEV_Failed, 0,
         {STOPPED}},
        {"aiming, the sight blocked", TPI::MeasConfigC::AM_Aim, 0.0, false, true, TBL::MeasurementC::MEV_Failed, 0,
         {STOPPED}},
        {"no aiming, off the prism", TPI::MeasConfigC::AM_Off, 1.5, false, false, TBL::MeasurementC::MEV_Failed, 0, {}},
        {"FAIL DIST", TPI::MeasConfigC::AM_Aim, 0.0, true, false, TBL::MeasurementC::MEV_Completed, MeasDataC::FLAG_Angles,
         {}},
    };
    for (const auto& oCase : aCases)
    {
        SCOPED_TRACE(oCase.pszCase);
        SimulatedInstrumentC& oInstrument = SimulatedInstrumentC::Instance();
        oInstrument.SetPrism({110, 200, 50}, 1.6F);
        TPI::MeasConfigC oConfig;
        oConfig.SetATRMode(oCase.nATRMode);
        oConfig.Activate();
        // The lock is let go before the telescope is turned, so that the offset of the row stands
        // when the distance starts.
        oInstrument.SetTargetLock(false);
        // The prism is 100 gon from north: east of the station, level with the axis.
        oInstrument.SetDirection((100.0 + oCase.dHzOff) * GON, std::numbers::pi / 2.0);
        if (oCase.bFailDistance)
        {
            oInstrument.FailNext(SimulatedInstrumentC::FAIL_Distance);
        }
        // The block is set anew in each row, with 0 ms where the sight is free. The 5000 ms of the
        // blocked row could otherwise reach into the rows after it.
        oInstrument.BlockSight(GUI::ClockC::Instance().GetMilliseconds(), oCase.bBlocked ? 5000 : 0);
        RecordingMeasurementC oMeasurement;
        ASSERT_TRUE(oMeasurement.StartDist());
        Wait(SimulatedInstrumentC::SINGLE_DISTANCE_MS);
        EXPECT_EQ(std::vector<long>{oCase.lEvent}, oMeasurement.m_vlEvents);
        // The sensor reports a stop only where aiming was on and found no prism. Without aiming
        // the distance fails with no such notification.
        EXPECT_EQ(oCase.vNotified, oMeasurement.m_vNotified);
        ASSERT_EQ(oCase.unFlags == 0 ? 0u : 1u, oMeasurement.m_vRecords.size());
        if (oCase.unFlags != 0)
        {
            EXPECT_EQ(oCase.unFlags, oMeasurement.m_vRecords.front().m_unFlags);
        }
        // The message is also expected for FAIL DIST, although that row ends as completed: its
        // record has angles but no distance.
        if (oCase.lEvent == TBL::MeasurementC::MEV_Failed || oCase.bFailDistance)
        {
            EXPECT_EQ(StringC(0, TBL::MeasurementC::TXT_NoTarget), GUI::GetInfoMessage());
        }
        // Cleared for the next row, which must bring its own message and not pass on this one.
        GUI::ClearInfoMessage();
    }
}

// Tracking delivers its records in time steps while the prism walks, so the count, the kind of
// record and the measured position can be predicted from the clock.
TEST_F(MeasurementTest, TrackingBringsDistancesAtItsRateAndAnglesBetweenFollowingTheMovingPrism)
{
    SetUpStation();
    SetMode(MeasDataC::EM_Tracking);
    RecordingMeasurementC oMeasurement;
    SimulatedInstrumentC::Instance().SetPrism({110, 200, 50}, 1.6F);
    // The prism goes 10 m north and 1 m up in 2000 ms, which is 5 mm and 0.5 mm per millisecond.
    // The walk starts at the same clock time as the measurement.
    SimulatedInstrumentC::Instance().MovePrism({110, 210, 51}, GUI::ClockC::Instance().GetMilliseconds(), 2000);
    ASSERT_TRUE(oMeasurement.StartMeasurement());
    EXPECT_EQ(TBL::MeasurementC::MS_Running, oMeasurement.GetState());
    Wait(2000);
    // A record every 100 ms; every fifth one brings a distance.
    ASSERT_EQ(20u, oMeasurement.m_vRecords.size());
    for (size_t n = 0; n < oMeasurement.m_vRecords.size(); ++n)
    {
        SCOPED_TRACE(n);
        const MeasDataC& oRecord = oMeasurement.m_vRecords[n];
        EXPECT_EQ(MeasDataC::MODE_Tracking, oRecord.m_nMode);
        EXPECT_TRUE(oRecord.HasPosition());
        // The records 0, 5, 10 and 15 carry a distance, while the others bring new angles. A
        // position is expected with every one of them.
        EXPECT_EQ(n % 5 == 0, oRecord.HasDistance());
        EXPECT_FALSE(oMeasurement.m_vbDirect[n]);
    }
    EXPECT_EQ(2, oMeasurement.m_oSurveyModel.GetState());
    // The record of a distance measures the prism where it walks then.
    const SensorData::PositionC& oAtOneSecond = oMeasurement.m_vPositions[10];
    // Index 10 is the eleventh record and comes at 1100 ms, not at 1000. The prism has then walked
    // 1100 / 2000 of its way: 200 + 5.5 = 205.5 north and 50 + 0.55 = 50.55 high.
    EXPECT_NEAR(205.5, oAtOneSecond.GetNorth(), 1e-4);
    EXPECT_NEAR(50.55, oAtOneSecond.GetHeight(), 1e-4);
    oMeasurement.StopMeasurement();
    // Another second on the clock shows that stopping ended the records for good.
    Wait(1000);
    EXPECT_EQ(20u, oMeasurement.m_vRecords.size());
    EXPECT_EQ(TBL::MeasurementC::MS_Idle, oMeasurement.GetState());
}

// An averaging does not end by itself. Storing is refused while it runs and possible again once it
// has been finished.
TEST_F(MeasurementTest, TheAveragingModeMeasuresUntilItIsFinished)
{
    SetUpStation();
    SetMode(MeasDataC::EM_Averaging);
    RecordingMeasurementC oMeasurement;
    SimulatedInstrumentC::Instance().SetPrism({110, 200, 50}, 1.6F);
    ASSERT_TRUE(oMeasurement.StartMeasurement());
    EXPECT_EQ(TBL::MeasurementC::MS_UntilFinish, oMeasurement.GetState());
    EXPECT_TRUE(oMeasurement.IsStoreRefused());
    Wait(2000);
    EXPECT_EQ(3u, oMeasurement.m_vRecords.size());
    oMeasurement.FinishMeasurement();
    EXPECT_EQ(TBL::MeasurementC::MS_Idle, oMeasurement.GetState());
    // Finishing ends the averaging as completed, in the same way as a single distance that
    // arrived.
    EXPECT_EQ(TBL::MeasurementC::MEV_Completed, oMeasurement.m_vlEvents.back());
    EXPECT_FALSE(oMeasurement.IsStoreRefused());
}

// The set-up is checked in three places: the notification to an observer, the record in the job
// and the handle the survey model keeps.
TEST_F(MeasurementTest, AStationSetUpIsWrittenIntoTheJobAndAnnounced)
{
    RecordingMeasurementC oMeasurement;
    struct CounterS : OBS::CommandC
    {
        int nCount = 0;
        void Execute(long, long) override { ++nCount; }
    } oCounter;
    // The counter has to be attached before the station is set up, or it would miss the one
    // notification it is to count.
    oMeasurement.m_oSurveyModel.GetSubject().Attach(&oCounter);
    SetUpStation();
    EXPECT_EQ(1, oCounter.nCount);
    const ODM::DbObjectC oStation = m_oJob.FindPoint(StringC(L"ST1"));
    ASSERT_FALSE(oStation.IsNull());
    const ODM::DbGenericResultC oRecord = m_oJob.FindRecord(oStation, TBL::StationSetupC::STATION_TABLE);
    ASSERT_FALSE(oRecord.IsNull());
    // The model must refer to the very record that was written into the job for this station.
    EXPECT_EQ(oRecord.GetHandle(), oMeasurement.m_oSurveyModel.GetStationRecord());
    ODM::DbVariantC oValue;
    ASSERT_TRUE(oRecord.GetField("InstrHeight", oValue));
    // The field comes back as a double. 1.6F widened to double is not exactly 1.6, so the
    // comparison is made in float.
    EXPECT_FLOAT_EQ(1.6F, static_cast<float>(oValue.GetDouble()));
}
} // namespace

namespace
{
// Counts the application records asked for, as an application's measurement makes them.
class ApplicationRecordMeasurementC : public RecordingMeasurementC
{
public:
    bool CreateApplicationRecord() override
    {
        ++m_nRecords;
        return true;
    }
    int m_nRecords = 0;
};
// Measure and store: what the key's own measurement brings is stored once it completes,
// nothing when it ends otherwise, and never a measurement started after it.
class StoreCountingMeasurementC : public TBL::MeasurementC
{
public:
    // Replaces the framework's store entirely, so the count tells how often a store was called
    // for, whatever the state of the measurement.
    bool Store() override
    {
        ++m_nStores;
        return true;
    }
    int m_nStores = 0;
};

// The wish to store belongs to the measurement that is running when it is set. It must be used up
// when that one ends, whether it completes, fails or is stopped.
TEST_F(MeasurementTest, MeasureAndStoreStoresOnlyTheDistanceOfItsOwnMeasurement)
{
    SetUpStation();
    SimulatedInstrumentC::Instance().SetPrism({110, 200, 50}, 1.6F);
    struct CaseS
    {
        const char* pszName;
        int nEdmMode;
        bool bFail;
        bool bStopAndMeasureAgain;
        int nStores;
    };
    const CaseS aCases[] = {
        {"its distance completes", MeasDataC::EM_Standard, false, false, 1},
        {"no target", MeasDataC::EM_Standard, true, false, 0},
        {"stopped, then a distance of its own", MeasDataC::EM_Standard, false, true, 0},
        {"averaging finished", MeasDataC::EM_Averaging, false, false, 1},
        {"tracking stopped, then a distance of its own", MeasDataC::EM_Tracking, false, true, 0},
    };
    for (const CaseS& oCase : aCases)
    {
        SCOPED_TRACE(oCase.pszName);
        SetMode(oCase.nEdmMode);
        StoreCountingMeasurementC oMeasurement;
        if (oCase.bFail)
        {
            // The failure is armed before the start, so that it hits the distance of this row.
            SimulatedInstrumentC::Instance().FailNext(SimulatedInstrumentC::FAIL_Distance);
        }
        ASSERT_TRUE(oMeasurement.StartMeasurement());
        // Set after the start, as it applies to the measurement already running.
        oMeasurement.SetStoreWhenMeasured(true);
        if (oCase.bStopAndMeasureAgain)
        {
            oMeasurement.StopMeasurement();
            // This distance does complete, but it is a new measurement. If the wish outlived the
            // stop, the count would be 1 here instead of 0.
            ASSERT_TRUE(oMeasurement.StartDist());
        }
        Wait(2 * SimulatedInstrumentC::SINGLE_DISTANCE_MS);
        // Completes the averaging row, which would otherwise go on. In the other rows it must not
        // add a store.
        oMeasurement.FinishMeasurement();
        EXPECT_EQ(oCase.nStores, oMeasurement.m_nStores);
        // A distance after it is shown, not stored.
        ASSERT_TRUE(oMeasurement.StartDist());
        Wait(SimulatedInstrumentC::SINGLE_DISTANCE_MS);
        // The count must stand still although another distance has just completed. In the first
        // row a wish that was not used up would make it 2.
        EXPECT_EQ(oCase.nStores, oMeasurement.m_nStores);
    }
}
} // namespace

// A distance on its way is busy and no continuous measurement; tracking is continuous and
// not busy, so that its records may be stored as they come; each store of the framework
// asks the application for its record first, only once the measurement can be stored.
TEST_F(MeasurementTest, BusyWhileADistanceComesContinuousWhileTrackingTheRecordAskedAtEachStore)
{
    SetUpStation();
    ApplicationRecordMeasurementC oMeasurement;
    SimulatedInstrumentC::Instance().SetPrism({110, 200, 50}, 1.6F);
    // Nothing has been measured, so the store is refused, and the count of 0 shows that the
    // refusal comes before the application is asked for its record.
    EXPECT_FALSE(oMeasurement.Store());
    EXPECT_EQ(0, oMeasurement.m_nRecords);
    ASSERT_TRUE(oMeasurement.StartDist());
    EXPECT_TRUE(oMeasurement.IsBusy());
    EXPECT_FALSE(oMeasurement.IsContinuousMode());
    Wait(SimulatedInstrumentC::SINGLE_DISTANCE_MS);
    EXPECT_FALSE(oMeasurement.IsBusy());
    // The point store is activated before the store that has to succeed.
    oMeasurement.GetPointStore()->Activate(true);
    EXPECT_TRUE(oMeasurement.Store());
    EXPECT_EQ(1, oMeasurement.m_nRecords);
    SetMode(MeasDataC::EM_Tracking);
    ASSERT_TRUE(oMeasurement.StartMeasurement());
    // The tracking is given time to run, so that both states are read in the middle of it and not
    // just at its start.
    Wait(500);
    EXPECT_TRUE(oMeasurement.IsContinuousMode());
    EXPECT_FALSE(oMeasurement.IsBusy());
    oMeasurement.StopMeasurement();
    EXPECT_FALSE(oMeasurement.IsContinuousMode());
}

// A sight in face 2 becomes the same sight in face 1; face 1 and a record without angles
// stay as they are.
TEST_F(MeasurementTest, FaceTwoIsReducedToFaceOne)
{
    struct CaseS
    {
        const char* pszName;
        int nMode;
        double dHz, dV;
        bool bReduced;
        double dHzOut, dVOut;
    };
    // In radians face 2 is a vertical angle above pi. The reduction turns the horizontal angle by
    // pi and takes the vertical one from 2 pi. In the row across zero 1.5 pi + pi = 2.5 pi comes
    // back into the circle as 0.5 pi, and 2 pi - 1.6 pi gives 0.4 pi.
    const double dPi = std::numbers::pi;
    const CaseS aCases[] = {
        {"face 2", MeasDataC::MODE_Single, 0.5, 1.5 * dPi, true, 0.5 + dPi, 0.5 * dPi},
        {"face 2 across zero", MeasDataC::MODE_Single, 1.5 * dPi, 1.6 * dPi, true, 0.5 * dPi, 0.4 * dPi},
        {"face 1", MeasDataC::MODE_Single, 0.5, 0.4 * dPi, false, 0.5, 0.4 * dPi},
        {"no angles", MeasDataC::MODE_None, 0.5, 1.5 * dPi, false, 0.5, 1.5 * dPi},
    };
    for (const CaseS& oCase : aCases)
    {
        SCOPED_TRACE(oCase.pszName);
        MeasDataC oRecord;
        // The mode tells whether the record has angles. With MODE_None a vertical angle of 1.5 pi,
        // which looks like face 2, must stay untouched.
        oRecord.m_nMode = oCase.nMode;
        oRecord.m_dHz = oCase.dHz;
        oRecord.m_dV = oCase.dV;
        EXPECT_EQ(oCase.bReduced, TBL::MeasurementC::ReduceToFaceOne(oRecord));
        EXPECT_NEAR(oCase.dHzOut, oRecord.m_dHz, 1e-12);
        EXPECT_NEAR(oCase.dVOut, oRecord.m_dV, 1e-12);
    }
}

// SHIFT F5's option is the laser pointer: each switch turns it the other way.
TEST_F(MeasurementTest, TheTwoStateOptionSwitchesTheLaserPointer)
{
    // The state found is remembered, not assumed, since the option is static and may have been
    // left either way. The second switch brings it back to where it was.
    const bool bBefore = TBL::MeasurementC::IsTwoStateOptionOn();
    ASSERT_TRUE(TBL::MeasurementC::SwitchTwoStateOption());
    EXPECT_NE(bBefore, TBL::MeasurementC::IsTwoStateOptionOn());
    ASSERT_TRUE(TBL::MeasurementC::SwitchTwoStateOption());
    EXPECT_EQ(bBefore, TBL::MeasurementC::IsTwoStateOptionOn());
}
