// Positioning the telescope: turned at the instrument's speed, the positioned event, one
// distance of the EDM's kind with its record and the done answer, the finish; a failed
// turn, no target, a stop, the store option and the measure keys held meanwhile.
#include "TpsTestSupport.h"

#include "ABL/SystemStateC.h"
#include "GUI/InfoMessage.h"
#include "TBL/MeasurementC.h"
#include "TBL/PositionParamsC.h"
#include "TBL/StationSetupC.h"
#include "TBL/SurveyModelC.h"
#include "TPI/InstrumentSetupC.h"
#include "TPI/SensorC.h"

#include <string>
#include <vector>

namespace
{
using TBL::MeasurementC;
using TPI::MeasDataC;
using TPI::SimulatedInstrumentC;
// The tests run a measurement that writes down its callbacks through a positioning on the
// simulated instrument and compare the whole list with the expected one. The fixture sets up a
// station, chooses the reflectorless EDM and lays a ground below it, so the vertical angle turned
// to decides whether a distance is found. StartPositioning merely begins the run; its outcome
// arrives through the callbacks while Wait moves the time on. The instrument, the station set-up
// and the info message are shared by the whole process, so each test depends on the state the
// fixture prepares.
constexpr double PI = 3.141592653589793;

// Every callback of a positioning, in order, as words.
class PositioningMeasurementC : public MeasurementC
{
public:
    // Done in the body, when m_oSurveyModel is already constructed; the base gets a pointer into
    // this very object.
    PositioningMeasurementC() { SetSurveyModel(&m_oSurveyModel); }
    void OnSensorRecord(long lEvent) override
    {
        // The base goes first because it brings the event's record into the survey model; read
        // before that, the current record would still be the previous one.
        MeasurementC::OnSensorRecord(lEvent);
        m_vstrCalls.push_back(m_oSurveyModel.GetCurrentRecord().HasDistance() ? "record" : "angles");
    }
    void OnMeasurementEvent(long lEvent, long) override { m_vstrCalls.push_back("event " + std::to_string(lEvent)); }
    void OnMeasurementDone(int nResult) override { m_vstrCalls.push_back("done " + std::to_string(nResult)); }
    // Goes on unless the surveyor stopped the run.
    bool OnMeasurementQuery(bool bStop) override
    {
        m_vstrCalls.push_back(std::string("query ") + (bStop ? "1" : "0"));
        // True lets the positioning go on to its distance; false ends it right after this query.
        return !bStop;
    }
    void OnPositioningFinished(int nResult) override
    {
        // The suffix would show a positioning still marked as running during its finish. The
        // expected lists hold a bare "finished 0", so the state must be cleared before this call.
        m_vstrCalls.push_back("finished " + std::to_string(nResult) + (IsPositioning() ? " positioning" : ""));
    }
    bool Store() override
    {
        m_vstrCalls.push_back("store");
        // Answers success without storing anything; what counts is that the word falls between
        // "done 0" and "finished 0".
        return true;
    }

    TBL::SurveyModelC m_oSurveyModel;
    std::vector<std::string> m_vstrCalls;
};

class PositioningTest : public TpsJobFixture
{
protected:
    void SetUp() override
    {
        TpsJobFixture::SetUp();
        // Station height 0 and instrument height 0 put the axis at height 0, from which the depth
        // of the ground is counted.
        TBL::StationSetupC::Apply(StringC(L"ST1"), SensorData::PositionC(0, 0, 0, 3, SensorData::PositionC::CK_Grid), 0.0F,
                                  0.0);
        TPI::MeasConfigC oConfig;
        // Reflectorless, so that the bare ground can return a distance although no prism is set;
        // the choice takes effect with Activate.
        oConfig.SetEDMKind(MeasDataC::EK_RL);
        oConfig.Activate();
        // A level ground 10 m below the axis: a sight 45 gon down meets it.
        SimulatedInstrumentC::Instance().SetGround(-10.0);
        // The message is global: one left by an earlier test could satisfy the comparison with
        // TXT_NoSetup without this test having caused it.
        GUI::ClearInfoMessage();
    }
    // Modes 1 and 3 and the switches A and C are read back by the test of the kept request, which
    // also expects the switch between them, untouched here, to be off. Changes here must be
    // followed there.
    static TBL::PositionParamsC Params(bool bStore = false)
    {
        TBL::PositionParamsC oParams;
        oParams.AddMode(1);
        oParams.SetSensorSetting(0);
        oParams.SetSwitchA(true);
        oParams.SetSwitchC(true);
        oParams.AddMode(3);
        if (bStore)
        {
            oParams.AddOption(TBL::PositionParamsC::OPT_StoreAfterMeasuring);
        }
        return oParams;
    }
};

TEST_F(PositioningTest, EachPositioningEndsAsTheWorldLetsItWithItsCallsInOrder)
{
    // V counts from the zenith, so PI / 2 is level and 0.75 * PI lies PI / 4 below the horizon.
    const double dDown = 0.75 * PI;
    // The two results answer different questions: a missing distance gives "done 1" but still
    // "finished 0", since the turn succeeded, while a failed turn gives "finished 1" alone,
    // without event, query or done.
    const struct
    {
        const char* pszCase;
        bool bMeasure;
        bool bStore;
        double dV;
        // Counts only together with bFail; in the other rows it just fills its place.
        SimulatedInstrumentC::FailureE eFailure;
        bool bFail;
        std::vector<std::string> vstrCalls;
        // Last and with a default, so that the rows with a motor can leave it out.
        bool bMotorised = true;
    } aCases[] = {
        {"measured", true, false, dDown, SimulatedInstrumentC::FAIL_Distance, false,
         {"event 4", "query 0", "record", "event 1", "done 0", "finished 0"}},
        {"measured and stored", true, true, dDown, SimulatedInstrumentC::FAIL_Distance, false,
         {"event 4", "query 0", "record", "event 1", "done 0", "store", "finished 0"}},
        {"turned only", false, false, dDown, SimulatedInstrumentC::FAIL_Distance, false, {"event 4", "finished 0"}},
        {"no target above the horizon", true, false, 0.25 * PI, SimulatedInstrumentC::FAIL_Distance, false,
         {"event 4", "query 0", "angles", "done 1", "finished 0"}},
        {"FAIL DIST", true, false, dDown, SimulatedInstrumentC::FAIL_Distance, true,
         {"event 4", "query 0", "angles", "done 1", "finished 0"}},
        {"FAIL POSITION", true, false, dDown, SimulatedInstrumentC::FAIL_Position, true, {"finished 1"}},
        {"no motor to turn it", true, false, dDown, SimulatedInstrumentC::FAIL_Position, false, {"finished 1"}, false},
    };
    for (const auto& oCase : aCases)
    {
        SCOPED_TRACE(oCase.pszCase);
        SimulatedInstrumentC& oInstrument = SimulatedInstrumentC::Instance();
        // The instrument keeps its direction from row to row; starting again at Hz 0 also gives
        // the untouched value which the rows that don't turn are checked against.
        oInstrument.SetDirection(0.0, PI / 2.0);
        // Set in every row, true as well as false, so that no row inherits the capability of the
        // one before.
        oInstrument.SetCapability(SimulatedInstrumentC::CAP_Motorised, oCase.bMotorised);
        if (oCase.bFail)
        {
            oInstrument.FailNext(oCase.eFailure);
        }
        PositioningMeasurementC oMeasurement;
        // The start succeeds even where the turn is going to fail or there is no motor; that
        // failure is reported later, by the finish.
        ASSERT_TRUE(oMeasurement.StartPositioning(Params(oCase.bStore), 1.0, oCase.dV, oCase.bMeasure));
        EXPECT_TRUE(oMeasurement.IsPositioning());
        EXPECT_EQ(MeasurementC::MS_Running, oMeasurement.GetState());
        // While the positioning runs, a distance is neither offered nor started.
        EXPECT_FALSE(oMeasurement.IsMeasurementAllowed(MeasurementC::MK_Distance));
        EXPECT_FALSE(oMeasurement.StartDist());
        // Asked before the time moves on, while the whole turn still lies ahead.
        const int64_t llTurn = oInstrument.GetTurnDuration(1.0, oCase.dV);
        // Stops one millisecond short of the turn's end, where not even a failure may have been
        // reported. The next wait adds that millisecond and the time of one distance.
        Wait(llTurn - 1);
        EXPECT_TRUE(oMeasurement.m_vstrCalls.empty());
        Wait(1 + SimulatedInstrumentC::SINGLE_DISTANCE_MS);
        EXPECT_EQ(oCase.vstrCalls, oMeasurement.m_vstrCalls);
        EXPECT_FALSE(oMeasurement.IsPositioning());
        EXPECT_EQ(MeasurementC::MS_Idle, oMeasurement.GetState());
        EXPECT_TRUE(oMeasurement.IsMeasurementAllowed(MeasurementC::MK_Measure));
        // The telescope arrives unless the motor is missing or the turn itself fails; a failed
        // distance leaves it turned.
        if (oCase.bMotorised && (oCase.eFailure != SimulatedInstrumentC::FAIL_Position || !oCase.bFail))
        {
            EXPECT_DOUBLE_EQ(1.0, oInstrument.GetHz());
            EXPECT_DOUBLE_EQ(oCase.dV, oInstrument.GetV());
        }
        else
        {
            EXPECT_DOUBLE_EQ(0.0, oInstrument.GetHz());
        }
    }
}

// Once turned, the measurement is asked whether it goes on to the distance: stopped by the
// surveyor (a key during the turn) and answering no, the positioning ends there, turned,
// without a distance and without its finish.
TEST_F(PositioningTest, AMeasurementStoppedDuringTheTurnEndsWithoutItsDistance)
{
    PositioningMeasurementC oMeasurement;
    // Requested before the start; it reaches the measurement as bStop in the query after the turn.
    ABL::SystemStateC::Instance()->RequestAbortAfter(1);
    ASSERT_TRUE(oMeasurement.StartPositioning(Params(), 1.0, 0.75 * PI, true));
    // Long enough for a distance to have followed if the answer to the query had been ignored.
    Wait(20000);
    EXPECT_EQ(oMeasurement.m_vstrCalls, (std::vector<std::string>{"event 4", "query 1"}));
    EXPECT_FALSE(oMeasurement.IsPositioning());
    EXPECT_EQ(MeasurementC::MS_Idle, oMeasurement.GetState());
    EXPECT_DOUBLE_EQ(1.0, SimulatedInstrumentC::Instance().GetHz());
}

TEST_F(PositioningTest, TheMeasuredDistanceIsTheSensorsLastMeasurementAndTheRequestIsKeptForTheScreen)
{
    PositioningMeasurementC oMeasurement;
    ASSERT_TRUE(oMeasurement.StartPositioning(Params(), 0.5, 0.75 * PI, true));
    Wait(10000);
    MeasDataC oMeasData;
    ASSERT_TRUE(TPI::Sensor()->GetMeasurement(TPI::Sensor()->GetMeasHandleLast(), oMeasData));
    EXPECT_TRUE(oMeasData.HasDistance());
    // Masked, so that further flags in the record don't matter.
    EXPECT_EQ(MeasDataC::FLAG_Angles, oMeasData.m_unFlags & MeasDataC::FLAG_Angles);
    // 10 m down at 45 gon below the horizon.
    EXPECT_NEAR(10.0 * std::sqrt(2.0), oMeasData.m_dSlopeDistance, 1e-6);
    // The handle before the last one yields nothing: the positioning left a single measurement
    // behind.
    EXPECT_FALSE(TPI::Sensor()->GetMeasurement(TPI::Sensor()->GetMeasHandleLast() - 1, oMeasData));
    const auto& oShown = SimulatedInstrumentC::Instance().GetLastPositioning();
    ASSERT_TRUE(oShown.has_value());
    EXPECT_EQ((std::vector<int>{1, 3}), oShown->vnModes);
    EXPECT_TRUE(oShown->abSwitches[0]);
    EXPECT_FALSE(oShown->abSwitches[1]);
    EXPECT_TRUE(oShown->abSwitches[2]);
    EXPECT_DOUBLE_EQ(0.5, oShown->dHz);
    EXPECT_TRUE(oShown->bMeasure);
}

TEST_F(PositioningTest, AStoppedPositioningSaysNothingMoreAndNoneStartsWithoutASetUpOrWhileMeasuring)
{
    PositioningMeasurementC oMeasurement;
    ASSERT_TRUE(oMeasurement.StartPositioning(Params(), 1.0, 0.75 * PI, true));
    EXPECT_FALSE(oMeasurement.StartPositioning(Params(), 1.0, 0.75 * PI, true));
    oMeasurement.StopPositioning();
    EXPECT_FALSE(oMeasurement.IsPositioning());
    // Time for the turn and the distance to have ended; the empty list shows that the stop dropped
    // them, without even a finish.
    Wait(10000);
    EXPECT_TRUE(oMeasurement.m_vstrCalls.empty());
    ASSERT_TRUE(oMeasurement.StartDist());
    EXPECT_FALSE(oMeasurement.StartPositioning(Params(), 1.0, 0.75 * PI, true));
    // Needed so that the next refusal comes from the missing set-up and not from a distance still
    // running.
    oMeasurement.StopMeasurement();
    TPI::InstrumentSetupC::ClearCurrent();
    EXPECT_FALSE(oMeasurement.StartPositioning(Params(), 1.0, 0.75 * PI, true));
    EXPECT_EQ(StringC(0, MeasurementC::TXT_NoSetup), GUI::GetInfoMessage());
}

TEST_F(PositioningTest, TheLaserPointerAndTheValuePairGoThroughTheFacade)
{
    EXPECT_EQ(0, TPI::Sensor()->ActivateLaserPointer());
    EXPECT_TRUE(TPI::Sensor()->IsLaserPointerOn());
    EXPECT_EQ(0, TPI::Sensor()->DeactivateLaserPointer());
    EXPECT_FALSE(TPI::Sensor()->IsLaserPointerOn());
    TPI::MeasConfigC oConfig;
    EXPECT_FALSE(oConfig.GetValuePair().has_value());
    // Changes this object alone. A newly made MeasConfigC reads the active configuration, so it
    // sees the pair only after Activate.
    oConfig.SetValuePair(0, 3);
    EXPECT_FALSE(TPI::MeasConfigC().GetValuePair().has_value());
    oConfig.Activate();
    EXPECT_EQ(std::make_pair(0, 3), *TPI::MeasConfigC().GetValuePair());
}
} // namespace
