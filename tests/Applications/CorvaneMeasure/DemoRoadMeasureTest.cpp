// The measuring controller on the demo road with the stake stringline method: a station
// and a prism walking along the road under the virtual clock, the point stored, the
// chainage stepped and the telescope turned onto the design point.
#include "DemoRoadMeasFixture.h"

#include "GUI/InfoMessage.h"
#include "ODM/DbFaultC.h"
#include "UTL/Report.h"

#include <cmath>
#include <fstream>
#include <numbers>
#include <sys/wait.h>

#include <csignal>
#include <unistd.h>

using namespace MeasTest;
using TPI::MeasDataC;
using TPI::SimulatedInstrumentC;

namespace
{
// Drives the measuring controller by its function keys and reads the outcome from the set-out
// model, the measuring job and the simulated instrument. A measurement needs a key press and then
// a Wait, which lets the virtual clock run, before F3 can store it. The expected numbers follow
// from the state the fixture leaves: chainage 40 defined, a step of 10, and the prism at chainage
// 35.
class DemoRoadMeasureTest : public DemoRoadMeasFixture
{
};

TEST_F(DemoRoadMeasureTest, AWalkingPrismIsFollowedAtThePacedRateAndItsPointStored)
{
    TPI::MeasConfigC oConfig;
    oConfig.SetEDMMode(MeasDataC::EM_Tracking);
    oConfig.Activate();
    const GMP::Point3DC oTo = OnFirstStraight(39.0);
    // The prism walks 4 m, from chainage 35 to 39, and rises 0.2 m in 2000 ms. The wait of 3000 ms
    // leaves it a second at rest, so the last reading is of the end point and can be compared
    // tightly.
    SimulatedInstrumentC::Instance().MovePrism({oTo.GetX(), oTo.GetY(), 100.2}, GUI::ClockC::Instance().GetMilliseconds(), 2000);
    // The recorder has been attached since SetUp, so what it counted there must go first.
    m_oRecomputations.nCount = 0;
    m_poController->OnF1Pressed();
    Wait(3000);
    // Thirty records, a recomputation at most every quarter second.
    EXPECT_GE(m_oRecomputations.nCount, 9);
    // 3000 ms at one recomputation per 250 ms gives 12 at most.
    EXPECT_LE(m_oRecomputations.nCount, 12);
    EXPECT_NEAR(39.0, SetoutModel()->GetChainage(CV::MVI_ActSta).GetDbl(), 1e-3);
    const GMP::Point3DC oMeasured = SetoutModel()->GetPoint(CV::MVI_ActPnt);
    EXPECT_NEAR(oTo.GetX(), oMeasured.GetX(), 1e-4);
    EXPECT_NEAR(oTo.GetY(), oMeasured.GetY(), 1e-4);

    const unsigned long ulPoints = m_poMeasJob->GetPointCount();
    m_poController->OnF3Pressed();
    ASSERT_EQ(ulPoints + 1, m_poMeasJob->GetPointCount());
    ODM::DbPointS oPoint;
    ASSERT_TRUE(m_poMeasJob->LoadPoint(m_poController->GetPointStore()->GetStoredPoint(), oPoint));
    EXPECT_NEAR(oTo.GetX(), oPoint.m_dEast, 1e-4);
    EXPECT_NEAR(100.2, oPoint.m_dHeight, 1e-4);
    EXPECT_GE(m_poMeasJob->ListRecords(m_poController->GetPointStore()->GetStoredPoint()).size(), 2u);
    m_poController->OnF1Pressed();
}

// The points stored after the first ones that lack their raw record or their stake-out results.
std::string PointsWithoutResults(ODM::DbDatabaseC& oJob, unsigned long ulFirst)
{
    std::string strMissing;
    const std::vector<ODM::DbObjectC> vecPoints = oJob.FindPoints(ODM::DbPointFilterS());
    // The number of points stored before serves as the index of the first new one, which relies on
    // FindPoints listing older points first.
    for (size_t n = ulFirst; n < vecPoints.size(); ++n)
    {
        for (const char* pszTable : {"TpsMeasurement", "CVStringlinePoints", "CV2ndLinPoints"})
        {
            if (oJob.FindRecord(vecPoints[n], pszTable).IsNull())
            {
                strMissing += std::to_string(vecPoints[n].GetId()) + " lacks " + pszTable + "; ";
            }
        }
    }
    // An empty result means that each new point has its record in all three tables; otherwise the
    // text names each gap, for the failure message.
    return strMissing;
}

TEST_F(DemoRoadMeasureTest, AStoreKilledAnywhereLeavesNoPointOrThePointWithAllItsResults)
{
    m_poController->OnF2Pressed();
    Wait(1000);
    const unsigned long ulFirst = m_poMeasJob->GetPointCount();
    // The first store also makes the task's records; the second, of a new distance, is the
    // one to cut off.
    m_poController->OnF3Pressed();
    // Counting starts afresh after the first store, so the records made once for the task do not
    // shift the positions used below.
    ODM::DbFaultC::Clear();
    m_poController->OnF2Pressed();
    Wait(1000);
    m_poController->OnF3Pressed();
    const unsigned long ulPoints = m_poMeasJob->GetPointCount();
    ASSERT_EQ(ulFirst + 2, ulPoints);
    ASSERT_EQ("", PointsWithoutResults(*m_poMeasJob, ulFirst));
    // The number of passes in one complete store is also the position of its last pass. The kills
    // below use it to strike at the last field, the middle field, the last record and the last
    // commit.
    const unsigned nFields = ODM::DbFaultC::GetPassCount("SetField");
    const unsigned nRecords = ODM::DbFaultC::GetPassCount("CreateRecord");
    const unsigned nCommits = ODM::DbFaultC::GetPassCount("Commit");
    ASSERT_GT(nFields, 20u);
    ASSERT_GE(nRecords, 3u);
    // The distance the killed stores try to store.
    m_poController->OnF2Pressed();
    Wait(1000);
    const struct
    {
        const char* pszOperation;
        unsigned nOccurrence;
    } aKills[] = {{"StorePoint", 1},         {"CreateRecord", 2}, {"CreateRecord", nRecords}, {"SetField", 1},
                  {"SetField", nFields / 2}, {"SetField", nFields}, {"Commit", nCommits}};
    for (const auto& oKill : aKills)
    {
        SCOPED_TRACE(std::string(oKill.pszOperation) + " " + std::to_string(oKill.nOccurrence));
        const ODM::JobInfoC oInfo = m_poMeasJob->GetJobInfo();
        // The job is closed before the fork, so parent and child do not share an open database;
        // each opens it again for itself. The job info is copied beforehand because it is needed
        // to reopen.
        m_poMeasJob->Close();
        // The child gets a copy of the memory, with the measured distance in it. The parent's
        // controller stays untouched by the kill, so each round tries to store the same distance.
        const pid_t nChild = fork();
        if (nChild == 0)
        {
            m_poMeasJob->OpenJob(oInfo);
            // Set after the job is open, so that opening it cannot be what gets killed.
            ODM::DbFaultC::KillAt(oKill.pszOperation, oKill.nOccurrence);
            m_poController->OnF3Pressed();
            // Reached when the kill did not strike. The child then leaves at once, without running
            // the rest of the tests, and its normal exit fails the signal check in the parent.
            _exit(0);
        }
        int nStatus = 0;
        waitpid(nChild, &nStatus, 0);
        EXPECT_TRUE(WIFSIGNALED(nStatus) && WTERMSIG(nStatus) == SIGKILL) << nStatus;
        m_poMeasJob->OpenJob(oInfo);
        // The count is the same after each kill, even one at the last commit: what was written
        // before it must not show when the job is reopened.
        EXPECT_EQ(ulPoints, m_poMeasJob->GetPointCount());
        EXPECT_EQ("", PointsWithoutResults(*m_poMeasJob, ulFirst));
    }
    // Here the process lives on after the failure, so the store itself has to take back the point.
    ODM::DbFaultC::FailAt("SetField", nFields);
    m_poController->OnF3Pressed();
    EXPECT_EQ(ulPoints, m_poMeasJob->GetPointCount()) << "a failed result leaves no point";
    UTL::ClearAssertionReports();
    // F2 is not pressed again: the failed store must have kept the distance for this second try.
    m_poController->OnF3Pressed();
    EXPECT_EQ(ulPoints + 1, m_poMeasJob->GetPointCount());
    EXPECT_EQ("", PointsWithoutResults(*m_poMeasJob, ulFirst));
    ODM::DbFaultC::Clear();
}

TEST_F(DemoRoadMeasureTest, F5StepsTheChainageAndShiftF3TurnsTheTelescopeOntoItsPoint)
{
    m_poController->OnF5Pressed();
    EXPECT_NEAR(50.0, SetoutModel()->GetChainage(CV::MVI_DefSta).GetDbl(), 1e-9);
    const GMP::Point3DC oDesign = OnFirstStraight(50.0);
    // Values 80 and 81 are the east and north of the design point; at chainage 50 they are about
    // 2040.958 and 5028.679.
    EXPECT_NEAR(oDesign.GetX(), SetoutModel()->GetDouble(80).GetDbl(), 1e-4);
    EXPECT_NEAR(oDesign.GetY(), SetoutModel()->GetDouble(81).GetDbl(), 1e-4);
    m_poController->OnF4Pressed();
    EXPECT_NEAR(40.0, SetoutModel()->GetChainage(CV::MVI_DefSta).GetDbl(), 1e-9);

    m_poController->OnShiftF3Pressed();
    Wait(5000);
    // No positioning controller is left after five seconds, so the turn has ended before the
    // direction is read.
    EXPECT_EQ(nullptr, m_poController->GetController(CV::BaseMeasControllerC::CTL_ID_POS_TELESCOPE));
    const TPI::InstrumentSetupC oSetup;
    const double dEast = SetoutModel()->GetDouble(80).GetDbl() - oSetup.GetStationPosition().GetEast();
    const double dNorth = SetoutModel()->GetDouble(81).GetDbl() - oSetup.GetStationPosition().GetNorth();
    // With east as the first argument the angle runs clockwise from north, and a negative one is
    // moved into the range from 0 to 2 pi. For chainage 40 the differences are about 0.824 east
    // and -36.046 north, a bearing of about 178.7 degrees.
    double dBearing = std::atan2(dEast, dNorth);
    dBearing += dBearing < 0.0 ? 2.0 * std::numbers::pi : 0.0;
    EXPECT_NEAR(dBearing, SimulatedInstrumentC::Instance().GetHz(), 1e-9);
}
TEST_F(DemoRoadMeasureTest, F3StoresAPointOutsideTheLimitsOnlyWhenTheSurveyorAnswersToStoreIt)
{
    using RM = CV::RoadConfigModelC;
    RoadTest::ConfigItemScopeC<bool> oCheck(RoadConfig(), RM::MI_bQualityCheck, true);
    RoadTest::ConfigItemScopeC<short> oType(RoadConfig(), RM::MI_nQualityCheckType, short(RM::QUAL_ChOff));
    RoadTest::ConfigItemScopeC<double> oLimit(RoadConfig(), RM::MI_dChainageLimit, 0.02);
    // The prism stands at chainage 35, five metres before the defined chainage.
    m_poController->OnF2Pressed();
    Wait(1000);
    const unsigned long ulPoints = m_poMeasJob->GetPointCount();
    const struct
    {
        unsigned short unKey;
        bool bStored;
    } aCases[] = {{0, false}, {5, true}};
    // Both rounds use the one measurement taken above, so declining must not discard it. Being 5 m
    // off against a limit of 0.02 m, each F3 has to ask.
    for (const auto& oCase : aCases)
    {
        SCOPED_TRACE(oCase.unKey);
        m_vecBoxes.clear();
        // The answer is laid ready before the key is pressed, because the box is answered while F3
        // is still being handled.
        m_vecAnswers = {oCase.unKey};
        m_poController->OnF3Pressed();
        ASSERT_EQ(1u, m_vecBoxes.size());
        EXPECT_EQ(6617, m_vecBoxes[0].lNumber);
        EXPECT_EQ(ulPoints + (oCase.bStored ? 1 : 0), m_poMeasJob->GetPointCount());
    }
    ODM::DbPointS oPoint;
    ASSERT_TRUE(m_poMeasJob->LoadPoint(m_poController->GetPointStore()->GetStoredPoint(), oPoint));
    EXPECT_NEAR(OnFirstStraight(35.0).GetX(), oPoint.m_dEast, 1e-4);
    // The declined point used no id: the stored one has the first free id.
    EXPECT_EQ(StringC(L"ST2"), oPoint.m_strId);
}
TEST_F(DemoRoadMeasureTest, LeavingTheScreenKeepsTheTasksChainageAndLogsTheConfigurationItMeasuredWith)
{
    ObjectWizard()->SetTaskName(StringC(L"Walk"));
    ASSERT_TRUE(ObjectWizard()->StoreTask(false));
    // The task is stored with chainage 40, so the 50 expected at the end has to be written when
    // the screen closes.
    const unsigned long ulTask = ObjectWizard()->GetCurrentTaskId();
    RoadConfig()->SetLogEnabled(true);
    RoadConfig()->SetLogFileName(StringC(L"road.log"));
    m_poController->OnF5Pressed();
    ASSERT_NEAR(50.0, SetoutModel()->GetChainage(CV::MVI_DefSta).GetDbl(), 1e-9);
    ASSERT_TRUE(m_poController->Close(1));
    GUI::AppManagerC::Instance().DispatchEvents();
    RoadConfig()->SetLogEnabled(false);
    RoadConfig()->SetLogFileName(StringC());

    // Overwritten with 0, so that the 50 read below can come from the loaded task and not from
    // what the model still held.
    SetoutModel()->SetChainage(CV::MVI_DefSta, KRT::ChainageC(0.0, 0));
    ASSERT_TRUE(ObjectWizard()->LoadTask(ulTask));
    EXPECT_NEAR(50.0, SetoutModel()->GetChainage(CV::MVI_DefSta).GetDbl(), 1e-9);

    std::ifstream oLog(ABL::AppSystemInfoC::Instance()->GetDevicePath(ODM::DEV_LocalMemory) + "/road.log");
    std::string strLine;
    ASSERT_TRUE(std::getline(oLog, strLine));
    EXPECT_NE(std::string::npos, strLine.find("\tMeas\tApplCorvane\t10041\t")) << strLine;
    // One visit to the screen leaves exactly one line in the log.
    EXPECT_FALSE(std::getline(oLog, strLine));
}
} // namespace
