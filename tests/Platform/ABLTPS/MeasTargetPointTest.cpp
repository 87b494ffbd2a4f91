// A target point measured in one go: turned to, searched, measured, stored and reported,
// with its errors going to the error handler; the face test and the face change.
#include "TpsTestSupport.h"

#include "GUI/ApplicationC.h"
#include "GUI/InfoMessage.h"
#include "TBL/ChangeFaceControllerC.h"
#include "TBL/MeasErrorHandlerC.h"
#include "TBL/MeasTargetFlagsC.h"
#include "TBL/MeasurementC.h"
#include "TBL/StationSetupC.h"
#include "TBL/SurveyModelC.h"
#include "TPI/InstrumentSetupC.h"

#include <vector>

namespace
{
using TBL::MeasTargetFlagsC;
using TBL::MeasurementC;
using TPI::MeasDataC;
using TPI::SimulatedInstrumentC;
// Measures target points with the simulated instrument and checks the result, the stored records
// and the errors reported for each run. MeasTargetPoint only starts a run; the outcome arrives
// while Wait moves the clock on, through Store, OnTargetPointMeasFinished and the error handler,
// which the helper classes override to keep what they receive. The instrument is one shared
// instance, so directions, failures and the connection have to be set before the run they are
// meant for. Further tests cover the face check, the face change and a reflectorless shot.
constexpr double PI = 3.141592653589793;
constexpr double GON = PI / 200.0;

// Overrides the two-argument form and keeps the error alone. Its answer decides what follows: 1
// handles the error, while 0 leaves it unhandled, so that the framework writes its own message.
class RecordingHandlerC : public TBL::MeasErrorHandlerC
{
public:
    int HandleMeasError(unsigned unError, unsigned) override
    {
        m_vunErrors.push_back(unError);
        return m_nAction;
    }
    std::vector<unsigned> m_vunErrors;
    int m_nAction = 1;
};

// Keeps its children when they close, as a survey controller keeps its positioning.
class KeepingApplicationC : public GUI::ApplicationC
{
public:
    void OnActiveControllerClosed(long, long) override {}
};

class TargetMeasurementC : public MeasurementC
{
public:
    // The model is handed over in the constructor's body because the member is constructed by
    // then, which it is not while the base class is being built.
    TargetMeasurementC() { SetSurveyModel(&m_oSurveyModel); }
    bool Store() override
    {
        // The record is copied before the answer is given, so a store that refuses still leaves
        // its record here. The test with m_bStoreAnswer false counts on that.
        m_vRecords.push_back(m_oSurveyModel.GetCurrentRecord());
        return m_bStoreAnswer;
    }
    void OnTargetPointMeasFinished(int nResult) override { m_vnResults.push_back(nResult); }

    TBL::SurveyModelC m_oSurveyModel;
    std::vector<MeasDataC> m_vRecords;
    std::vector<int> m_vnResults;
    bool m_bStoreAnswer = true;
};

class MeasTargetPointTest : public TpsJobFixture
{
protected:
    // Both targets stand 100 m from the station at the height of the instrument's axis. The sight
    // to N therefore reads 0 gon and the one to E 100 gon, both with a vertical angle of 100 gon
    // and a slope distance of 100 m.
    void SetUp() override
    {
        TpsJobFixture::SetUp();
        TBL::StationSetupC::Apply(StringC(L"ST1"), SensorData::PositionC(0, 0, 0, 3, SensorData::PositionC::CK_Grid), 1.5F,
                                  0.0);
        SimulatedInstrumentC& oInstrument = SimulatedInstrumentC::Instance();
        oInstrument.AddTarget({"N", {0, 100, 0}, 1.5F});
        oInstrument.AddTarget({"E", {100, 0, 0}, 1.5F});
        GUI::ClearInfoMessage();
    }
    // The new handle changes just the aiming mode, and the change reaches the instrument with
    // Activate, so this has to be called before the measurement starts.
    static void SetTargetAiming(bool bOn)
    {
        TPI::MeasConfigC oConfig;
        oConfig.SetATRMode(bOn ? TPI::MeasConfigC::AM_Aim : TPI::MeasConfigC::AM_Off);
        oConfig.Activate();
    }
    static MeasTargetFlagsC Flags(std::initializer_list<int> lnFlags)
    {
        MeasTargetFlagsC oFlags;
        for (const int nFlag : lnFlags)
        {
            oFlags.Add(nFlag);
        }
        return oFlags;
    }
};

// Each row sets up the instrument, starts one run and compares its result, errors and stored
// records. Among these rows a record is stored only where flag 5 is given and nothing failed.
TEST_F(MeasTargetPointTest, EachStartFlagMeasuresAsItSaysAndEachFailureReachesTheHandler)
{
    enum WorldE
    {
        W_AsIs,
        W_FailAim,
        W_FailDistance,
        W_Away
    };
    const struct
    {
        const char* pszCase;
        std::initializer_list<int> lnFlags;
        bool bAiming;
        WorldE eWorld;
        int nResult;
        int nError;       // 0: none
        int nStored;      // records handed to Store
        bool bDistance;   // the stored record carries a distance
    } aCases[] = {
        {"3, 5 with aiming, off the target by 1 gon", {3, 5}, true, W_AsIs, 0, 0, 1, true},
        {"9, 5 without aiming searches", {9, 5}, false, W_AsIs, 0, 0, 1, true},
        {"13, 5 with aiming", {13, 5}, true, W_AsIs, 0, 0, 1, true},
        {"3 without 5 is not stored", {3}, true, W_AsIs, 0, 0, 0, false},
        {"5 alone: the angles with the last distance", {5}, true, W_AsIs, 0, 0, 1, false},
        {"3, 5 without aiming, off the target", {3, 5}, false, W_AsIs, 1, MeasurementC::ERR_NoDistance, 0, false},
        {"FAIL AIM", {3, 5}, true, W_FailAim, 1, MeasurementC::ERR_NoPrism, 0, false},
        {"nothing in the search field", {9, 5}, true, W_Away, 1, MeasurementC::ERR_NoPrism, 0, false},
        {"FAIL DIST", {3, 5}, true, W_FailDistance, 1, MeasurementC::ERR_NoDistance, 0, false},
    };
    for (const auto& oCase : aCases)
    {
        SCOPED_TRACE(oCase.pszCase);
        SimulatedInstrumentC& oInstrument = SimulatedInstrumentC::Instance();
        SetTargetAiming(oCase.bAiming);
        // 1 gon leaves the telescope just beside N, where aiming or a search can find it. 50 gon
        // is midway between N at 0 and E at 100, so neither lies in the search field.
        oInstrument.SetDirection((oCase.eWorld == W_Away ? 50.0 : 1.0) * GON, PI / 2.0);
        if (oCase.eWorld == W_FailAim)
        {
            // The failure has to be armed before the run starts, as it hits the next aiming.
            oInstrument.FailNext(SimulatedInstrumentC::FAIL_Aim);
        }
        if (oCase.eWorld == W_FailDistance)
        {
            oInstrument.FailNext(SimulatedInstrumentC::FAIL_Distance);
        }
        TargetMeasurementC oMeasurement;
        RecordingHandlerC oHandler;
        oMeasurement.SetMeasErrorHandler(&oHandler);
        // The start succeeds even in the rows that fail. Their failure shows later, in the result
        // and at the handler.
        ASSERT_TRUE(oMeasurement.MeasTargetPoint(Flags(oCase.lnFlags)));
        EXPECT_TRUE(oMeasurement.IsMeasurementActive());
        // A second start is refused while the first run is active. It must leave no trace either:
        // exactly one result is expected below.
        EXPECT_FALSE(oMeasurement.MeasTargetPoint(Flags({3})));
        // The flags carry no direction, so no time for turning has to be added to that of the
        // distance.
        Wait(SimulatedInstrumentC::SINGLE_DISTANCE_MS);
        EXPECT_FALSE(oMeasurement.IsMeasurementActive());
        EXPECT_EQ(std::vector<int>{oCase.nResult}, oMeasurement.m_vnResults);
        EXPECT_EQ(oCase.nError == 0 ? std::vector<unsigned>() : std::vector<unsigned>{unsigned(oCase.nError)},
                  oHandler.m_vunErrors);
        ASSERT_EQ(size_t(oCase.nStored), oMeasurement.m_vRecords.size());
        if (oCase.nStored > 0)
        {
            EXPECT_EQ(oCase.bDistance, oMeasurement.m_vRecords.front().HasDistance());
            // Tells whether the record must point at N itself. Flags 9, 5 without aiming count
            // because flag 9 searches, and flag 5 alone with aiming on is expected at 0 as well,
            // although the telescope was set 1 gon beside the target.
            const bool bOnN = oCase.bAiming || (oCase.lnFlags.size() == 2 && *oCase.lnFlags.begin() == 9);
            EXPECT_NEAR(bOnN ? 0.0 : 1.0 * GON, oMeasurement.m_vRecords.front().m_dHz, 1e-12);
        }
    }
}

TEST_F(MeasTargetPointTest, WithoutAHandlerOrUnhandledTheInformationLineSaysWhatFailed)
{
    TargetMeasurementC oMeasurement;
    SimulatedInstrumentC::Instance().FailNext(SimulatedInstrumentC::FAIL_Aim);
    ASSERT_TRUE(oMeasurement.MeasTargetPoint(Flags({3, 5})));
    Wait(SimulatedInstrumentC::SINGLE_DISTANCE_MS);
    // No handler is set for this first run, so the failed aiming ends in the framework's
    // information line.
    EXPECT_EQ(StringC(0, 256), GUI::GetInfoMessage());
    RecordingHandlerC oHandler;
    // With the answer 0 the handler is asked but does not take the error over, and the framework's
    // message must appear as if there were no handler.
    oHandler.m_nAction = 0;
    oMeasurement.SetMeasErrorHandler(&oHandler);
    SimulatedInstrumentC::Instance().FailNext(SimulatedInstrumentC::FAIL_Distance);
    ASSERT_TRUE(oMeasurement.MeasTargetPoint(Flags({3, 5})));
    Wait(SimulatedInstrumentC::SINGLE_DISTANCE_MS);
    EXPECT_EQ(StringC(0, MeasurementC::TXT_NoTarget), GUI::GetInfoMessage());
    // The results add up over the runs of the same measurement: one for the failed aiming, one for
    // the failed distance.
    EXPECT_EQ((std::vector<int>{1, 1}), oMeasurement.m_vnResults);
    // A store that refuses ends the measurement as failed.
    oMeasurement.m_bStoreAnswer = false;
    ASSERT_TRUE(oMeasurement.MeasTargetPoint(Flags({3, 5})));
    Wait(SimulatedInstrumentC::SINGLE_DISTANCE_MS);
    EXPECT_EQ((std::vector<int>{1, 1, 1}), oMeasurement.m_vnResults);
    // The two failed runs never reached Store. The single record is that of the third run, kept
    // although the store refused it.
    EXPECT_EQ(1u, oMeasurement.m_vRecords.size());
}

TEST_F(MeasTargetPointTest, ADirectionIsTurnedToInItsFaceBeforeTheTargetIsMeasuredAndStored)
{
    SimulatedInstrumentC& oInstrument = SimulatedInstrumentC::Instance();
    TargetMeasurementC oMeasurement;
    // E predicted in face 1 readings, measured in face 2.
    const MeasTargetFlagsC oFlags(MeasDataC::FK_Face2, 100.5 * GON, 100.0 * GON, 1);
    // Going from face 1 to face 2 adds 200 gon to the horizontal angle and takes the vertical one
    // from 400 gon: 100.5 becomes 300.5 and 100 becomes 300.
    EXPECT_NEAR(300.5 * GON, oFlags.GetHz(), 1e-12);
    EXPECT_NEAR(300.0 * GON, oFlags.GetV(), 1e-12);
    // The duration depends on where the telescope stands, so it is asked for before the run starts
    // to turn it.
    const int64_t llTurn = oInstrument.GetTurnDuration(oFlags.GetHz(), oFlags.GetV());
    ASSERT_TRUE(oMeasurement.MeasTargetPoint(oFlags));
    // One millisecond before the turn and the distance are both over there must be no result yet.
    // The next millisecond brings it, which shows that the two times follow one another.
    Wait(llTurn + SimulatedInstrumentC::SINGLE_DISTANCE_MS - 1);
    EXPECT_TRUE(oMeasurement.m_vnResults.empty());
    Wait(1);
    EXPECT_EQ(std::vector<int>{0}, oMeasurement.m_vnResults);
    ASSERT_EQ(1u, oMeasurement.m_vRecords.size());
    const MeasDataC& oRecord = oMeasurement.m_vRecords.front();
    EXPECT_EQ(MeasDataC::FK_Face2, oRecord.GetFace());
    // The prediction was 300.5 gon but the record says 300.0: after the turn the instrument aimed
    // at the target and removed the half gon.
    EXPECT_NEAR(300.0 * GON, oRecord.m_dHz, 1e-12);
    EXPECT_NEAR(100.0, oRecord.m_dSlopeDistance, 1e-9);

    // A failed positioning is the handler's error 6; a cancel ends as cancelled.
    RecordingHandlerC oHandler;
    oMeasurement.SetMeasErrorHandler(&oHandler);
    oInstrument.FailNext(SimulatedInstrumentC::FAIL_Position);
    ASSERT_TRUE(oMeasurement.MeasTargetPoint(MeasTargetFlagsC(1, 0.0, PI / 2.0, 1)));
    Wait(5000);
    EXPECT_EQ(std::vector<unsigned>{MeasurementC::ERR_Positioning}, oHandler.m_vunErrors);
    ASSERT_TRUE(oMeasurement.MeasTargetPoint(MeasTargetFlagsC(1, 0.0, PI / 2.0, 1)));
    // The clock has not moved since the start, so the cancel meets the run while it is still on
    // its way. The wait after it shows that nothing more is delivered.
    oMeasurement.CancelMeasurement();
    Wait(5000);
    // In order: the measured point, the failed positioning, the cancelled run.
    EXPECT_EQ((std::vector<int>{0, 1, 2}), oMeasurement.m_vnResults);
    EXPECT_EQ(1u, oMeasurement.m_vRecords.size());
    EXPECT_FALSE(oMeasurement.IsMeasurementActive());
}

TEST_F(MeasTargetPointTest, TheFaceTestAsksForTheFaceAndTheFaceChangeTurnsIntoTheOther)
{
    SimulatedInstrumentC& oInstrument = SimulatedInstrumentC::Instance();
    // A vertical angle of 90 gon, below 200, is a face 1 reading. The checks for face 1 and face 2
    // rest on this direction.
    oInstrument.SetDirection(20.0 * GON, 90.0 * GON);
    EXPECT_TRUE(TBL::CheckFace(1));
    EXPECT_TRUE(GUI::GetInfoMessage().IsEmpty());
    EXPECT_FALSE(TBL::CheckFace(2));
    EXPECT_EQ(StringC::InsertArguments(StringC(0, 7115), {StringC(L"2")}), GUI::GetInfoMessage());

    auto* poApplication = new KeepingApplicationC();
    auto* poChangeFace = new TBL::ChangeFaceControllerC();
    ASSERT_TRUE(poApplication->AddController(1, poChangeFace, false));
    GUI::AppManagerC::Instance().StartApplication(poApplication, 4711);
    // The other face of 20 and 90 gon is 20 + 200 = 220 and 400 - 90 = 310. The way back is the
    // same turn reversed, so one duration serves both passes.
    const int64_t llTurn = oInstrument.GetTurnDuration(220.0 * GON, 310.0 * GON);
    for (const double dHzGon : {220.0, 20.0})
    {
        // The same controller is activated twice, which needs the application to keep it after its
        // first turn has closed it.
        ASSERT_TRUE(poApplication->SetActiveController(1, true));
        GUI::AppManagerC::Instance().DispatchEvents();
        Wait(llTurn);
        EXPECT_NEAR(dHzGon * GON, oInstrument.GetHz(), 1e-12) << "each activation changes the face again";
    }
    // Two changes cancel out: 90 became 310 and is 90 again.
    EXPECT_NEAR(90.0 * GON, oInstrument.GetV(), 1e-12);
    EXPECT_TRUE(TBL::CheckFace(1));
    GUI::AppManagerC::Instance().DeleteApplications();
}
} // namespace

namespace
{
// Records each error with the context of the step that failed.
class ContextHandlerC : public TBL::MeasErrorHandlerC
{
public:
    // This form also gets the context of the failed step. Error and context are kept as a pair,
    // and 1 answers that the error is handled.
    int HandleError(unsigned unError, int nContext, long) override
    {
        m_vErrors.emplace_back(unError, nContext);
        return 1;
    }
    std::vector<std::pair<unsigned, int>> m_vErrors;
};

// Answers the question asked before measuring with m_bAllowed and keeps the kinds it was asked
// for, so that a test can tell both that it was asked and how often.
class RefusingMeasurementC : public TargetMeasurementC
{
public:
    bool IsAutoMeasAllowed(int nKind) override
    {
        m_vnKinds.push_back(nKind);
        return m_bAllowed;
    }
    std::vector<int> m_vnKinds;
    bool m_bAllowed = true;
};

// A refusal and a cancel must end as cancelled without a call to the handler. A failure and a lost
// connection end as failed, with the error and its context reported.
TEST_F(MeasTargetPointTest, ARunAsksBeforeItMeasuresAndTheWorldCanFailCancelOrLoseTheInstrument)
{
    const struct
    {
        const char* pszCase;
        bool bAllowed;
        std::optional<SimulatedInstrumentC::TargetFailureS> oFailure;
        bool bConnected;
        int nResult;
        std::vector<std::pair<unsigned, int>> vErrors;
    } aCases[] = {
        {"refused", false, std::nullopt, true, MeasurementC::TMR_Cancelled, {}},
        {"FAIL MEAS 27 1", true, SimulatedInstrumentC::TargetFailureS{false, 27, 1}, true, MeasurementC::TMR_Failed, {{27, 1}}},
        {"FAIL MEAS CANCEL", true, SimulatedInstrumentC::TargetFailureS{true, 0, 0}, true, MeasurementC::TMR_Cancelled, {}},
        {"disconnected", true, std::nullopt, false, MeasurementC::TMR_Failed, {{1, 5}}},
    };
    for (const auto& oCase : aCases)
    {
        SCOPED_TRACE(oCase.pszCase);
        SimulatedInstrumentC& oInstrument = SimulatedInstrumentC::Instance();
        oInstrument.SetConnected(oCase.bConnected);
        if (oCase.oFailure)
        {
            oInstrument.FailNextTarget(*oCase.oFailure);
        }
        RefusingMeasurementC oMeasurement;
        oMeasurement.m_bAllowed = oCase.bAllowed;
        ContextHandlerC oHandler;
        oMeasurement.SetMeasErrorHandler(&oHandler);
        // Without a connection measuring is reported as unavailable, yet the start below still
        // returns true. The missing instrument shows up as the run's error 1 in context 5.
        EXPECT_EQ(oCase.bConnected, oMeasurement.IsMeasurementAvailable());
        ASSERT_TRUE(oMeasurement.MeasTargetPoint(Flags({3, 5})));
        Wait(SimulatedInstrumentC::SINGLE_DISTANCE_MS);
        EXPECT_EQ(std::vector<int>{oCase.nResult}, oMeasurement.m_vnResults);
        // The question is put exactly once per run, also when the instrument is disconnected.
        EXPECT_EQ(std::vector<int>{0}, oMeasurement.m_vnKinds);
        EXPECT_TRUE(oMeasurement.m_vRecords.empty());
        EXPECT_EQ(oCase.vErrors, oHandler.m_vErrors);
        // The instrument outlives the row, so the connection is restored before the next one sets
        // its own.
        oInstrument.SetConnected(true);
    }
}

TEST_F(MeasTargetPointTest, AReflectorlessShotAtAPanelSearchesNoPrism)
{
    SimulatedInstrumentC& oInstrument = SimulatedInstrumentC::Instance();
    // The triangle stands upright 20 m to the north and covers the line straight ahead from height
    // -5 to 10, so a level shot to the north meets it.
    ASSERT_TRUE(oInstrument.AddPanel({{{-5, 20, -5}, {5, 20, -5}, {0, 20, 10}}}));
    // These three corners lie on one straight line. They span no surface, and the panel is
    // refused.
    EXPECT_FALSE(oInstrument.AddPanel({{{0, 20, 0}, {1, 20, 1}, {2, 20, 2}}}));
    TPI::MeasConfigC oConfig;
    oConfig.SetEDMKind(MeasDataC::EK_RL);
    oConfig.Activate();
    // The armed failure works as a probe: if the run tried to aim, it would fail. The result
    // TMR_Measured therefore shows that no prism was searched.
    oInstrument.FailNext(SimulatedInstrumentC::FAIL_Aim);
    TargetMeasurementC oMeasurement;
    ASSERT_TRUE(oMeasurement.MeasTargetPoint(MeasTargetFlagsC(1, 0.0, PI / 2.0, 1)));
    Wait(SimulatedInstrumentC::SINGLE_DISTANCE_MS + 1000);
    EXPECT_EQ(std::vector<int>{MeasurementC::TMR_Measured}, oMeasurement.m_vnResults);
    ASSERT_EQ(1u, oMeasurement.m_vRecords.size());
    // The target N lies in the same direction at 100 m. 20 m shows that the panel in front of it
    // was measured.
    EXPECT_NEAR(20.0, oMeasurement.m_vRecords.front().m_dSlopeDistance, 1e-9);
}
} // namespace
