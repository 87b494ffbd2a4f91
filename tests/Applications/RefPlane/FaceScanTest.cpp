// The scan run on the simulated instrument: the grid point by point on the plane, points too
// far from it rejected, failed shots tried again, pauses, the stop, and what the scan gives
// back when it ends.
#include "ABL/JobHelperC.h"
#include "ABL/VideoDialogC.h"
#include "FaceScanFixture.h"
#include "GUI/TabbedDialogC.h"
#include "ODM/DbApplicationC.h"
#include "ODM/DbFaultC.h"
#include "TPI/SensorC.h"

#include <algorithm>
#include <cmath>

namespace
{
using Scan = REP::TPS::FaceScanTabbedControllerC;
using Instrument = TPI::SimulatedInstrumentC;

// Drives the reference plane's scan on the simulated instrument and checks states, counters,
// stored points and job properties. A test aims at a grid, sets up panels or faults, starts the
// scan, and lets simulated time pass until the scan ends or reaches the state of interest. Results
// come back by three ways: the configurator's counters, the points read from the job, and the
// exits and messages that the fixture collects. The simulated instrument, the configuration model,
// the fault counters and the video flag are shared through statics, so faults and settings must be
// in place before the step they are meant to affect.
class FaceScanTest : public FaceScanFixture
{
protected:
    void SetUp() override
    {
        // The base set-up comes first because the property is written through m_poDb. HIGH differs
        // from the LOW that the scan sets while it runs, so a missing restore shows up.
        FaceScanFixture::SetUp();
        ODM::SetJobProperty(*m_poDb, StringC(ODM::PROP_SecurityLevel), StringC(L"HIGH"));
    }
    // Until the scan has stored that many points, at most a minute.
    void WaitForScanned(int32_t nCount)
    {
        // 600 rounds of 100 ms make the minute. Running out of time raises no failure here, so the
        // caller's own checks must notice a count that was never reached.
        for (int n = 0; n < 600 && m_poTps->GetScanConfigurator()->GetScannedCount() < nCount; ++n)
        {
            Wait(100);
        }
    }
    StringC SecurityLevel() const { return ODM::GetJobProperty(*m_poDb, StringC(ODM::PROP_SecurityLevel)); }
};

TEST_F(FaceScanTest, APlaneScanStoresEveryNodeWithItsRecordAndEnds)
{
    // East runs from -1 to 1 and height from 3 to 1 in 1 m steps: 3 columns by 3 rows, the 9 nodes
    // expected below.
    REP::TPS::ScanConfiguratorC& oConfigurator = Area(REP::TSK_ScanPlane, -1.0, 3.0, 1.0, 1.0, 1.0);
    const int32_t nExpected = oConfigurator.GetEstimatedPointCount(nullptr);
    ASSERT_EQ(9, nExpected);
    Start();
    EXPECT_EQ(Scan::SS_Scanning, m_poScan->GetScanState());
    EXPECT_EQ(StringC(L"LOW"), SecurityLevel());
    WaitWhileScanning();
    ASSERT_EQ(Scan::SS_Completed, m_poScan->GetScanState());
    const std::vector<StoredS> vecStored = Stored();
    ASSERT_EQ(size_t(nExpected), vecStored.size());
    EXPECT_EQ(nExpected, oConfigurator.GetScannedCount());
    EXPECT_EQ(0, oConfigurator.GetRejectedCount());
    for (size_t n = 0; n < vecStored.size(); ++n)
    {
        SCOPED_TRACE(n);
        // The ids are padded to four digits: n = 0 gives Scan0001 and n = 8 gives Scan0009.
        EXPECT_EQ(L"Scan" + std::wstring(n + 1 < 10 ? L"000" : L"00") + std::to_wstring(n + 1), vecStored[n].strId);
        ASSERT_TRUE(vecStored[n].bRecord);
        // The record's counter starts at 1, so it runs level with the number in the point id.
        EXPECT_EQ(long(n + 1), vecStored[n].lCounter);
        EXPECT_NEAR(0.0, vecStored[n].dDeltaD, 1e-6);
        EXPECT_NEAR(10.0, vecStored[n].oPoint.m_dNorth, 1e-6);
        // The nodes of a 1 m grid.
        EXPECT_NEAR(std::round(vecStored[n].oPoint.m_dEast), vecStored[n].oPoint.m_dEast, 1e-6);
        // A coordinate on a node equals its own rounding, so this holds without assuming the order
        // in which the nodes are visited.
        EXPECT_NEAR(std::round(vecStored[n].oPoint.m_dHeight), vecStored[n].oPoint.m_dHeight, 1e-6);
    }
    // Back to what it was once the scan ended; F1 then closes with continue.
    EXPECT_EQ(StringC(L"HIGH"), SecurityLevel());
    // The exit is looked for after the events are dispatched, as closing goes through the event
    // queue.
    m_poScan->OnF1Pressed();
    GUI::AppManagerC::Instance().DispatchEvents();
    EXPECT_EQ(std::vector<long>{GUI::EC_KEY_CONT}, m_poApp->m_vecExits);
    EXPECT_EQ(StringC(L"Scan0010"), m_poTps->GetStartPtId());
    // The scan's own application record carries its description.
    const std::vector<ODM::DbObjectC> vecScans = m_poDb->FindApplications(Scan::APPL_RECORD_NUMBER);
    // One application record is expected for the whole scan, and the nine points are listed as
    // belonging to it.
    ASSERT_EQ(1u, vecScans.size());
    EXPECT_EQ(size_t(nExpected), m_poDb->ListRecords(vecScans.front(), ABL::PointStoreC::JOB_POINT_TABLE, nullptr).size());
    EXPECT_TRUE(UTL::GetAssertionReports().empty());
}

TEST_F(FaceScanTest, PointsBeyondTheFaceScanDistanceAreRejectedAndCountedWithoutAPoint)
{
    // A panel 0.10 m in front of the wall over the left column, one 0.04 m over the right.
    TPI::SimulatedInstrumentC::Instance().ClearPanels();
    // The last two arguments bound the panel in east: the column at -1 falls on the 0.10 m panel,
    // the one at 1 on the 0.04 m panel, and the middle column on the wall itself. The tolerance in
    // force must lie between 0.04 and 0.10 for the counts below.
    AddPanel(0.10, -20, -0.5);
    AddPanel(0.04, 0.5, 20);
    AddPanel(0.0, -0.5, 0.5);
    REP::TPS::ScanConfiguratorC& oConfigurator = Area(REP::TSK_ScanPlane, -1.0, 3.0, 1.0, 1.0, 1.0);
    Start();
    WaitWhileScanning();
    ASSERT_EQ(Scan::SS_Completed, m_poScan->GetScanState());
    // One column of three rows is rejected, which leaves 9 - 3 = 6 points.
    EXPECT_EQ(3, oConfigurator.GetRejectedCount());
    EXPECT_EQ(6, oConfigurator.GetScannedCount());
    const std::vector<StoredS> vecStored = Stored();
    ASSERT_EQ(6u, vecStored.size());
    for (const StoredS& oStored : vecStored)
    {
        EXPECT_GT(oStored.oPoint.m_dEast, -0.5);
        // The absolute value is compared, so the check does not depend on which side of the plane
        // counts as positive.
        EXPECT_NEAR(oStored.oPoint.m_dEast > 0.0 ? 0.04 : 0.0, std::fabs(oStored.dDeltaD), 1e-6);
    }
    // A rejected direction still takes its id.
    EXPECT_EQ(StringC(L"Scan0010"), m_poScan->GetPointIdIncrement().GetID());
}

TEST_F(FaceScanTest, AnOffsetEqualToTheToleranceIsStoredAndOneJustBeyondItIsRejected)
{
    TPI::SimulatedInstrumentC::Instance().ClearPanels();
    AddPanel(0.05);
    REP::ConfigModelC* poConfig = REP::ConfigModelC::GetLastUsedConfigModel();
    // A tolerance of 1 m lets all nine points through, so that this first scan can serve as the
    // measurement of the offsets.
    poConfig->SetFaceScanDistance(1.0);
    REP::TPS::ScanConfiguratorC& oConfigurator = Area(REP::TSK_ScanPlane, -1.0, 3.0, 1.0, 1.0, 1.0);
    Start();
    WaitWhileScanning();
    const std::vector<StoredS> vecMeasured = Stored();
    ASSERT_EQ(9u, vecMeasured.size());
    // The offsets as the scan computes them, to the last bit: the largest one as the tolerance
    // passes, the next double below it rejects every point that far from the plane.
    double dLargest = 0.0;
    for (const StoredS& oStored : vecMeasured)
        dLargest = std::max(dLargest, std::fabs(oStored.dDeltaD));
    // Exact equality is intended: several nodes may share the largest offset to the last bit, and
    // each of them is rejected once the tolerance drops below it.
    const auto nAtLargest = std::count_if(vecMeasured.begin(), vecMeasured.end(),
                                          [dLargest](const StoredS& o) { return std::fabs(o.dDeltaD) == dLargest; });
    ASSERT_NEAR(0.05, dLargest, 1e-6);
    // The first scan's application has to be closed and its events dispatched before the next
    // Start; the pointer is cleared so that nothing reaches the closed application.
    m_poApp->Close(GUI::EC_KEY_QUIT);
    GUI::AppManagerC::Instance().DispatchEvents();
    m_poApp = nullptr;
    const struct
    {
        double dTolerance;
        // nextafter towards zero gives the largest double still below dLargest, the smallest
        // possible step across the limit.
        int32_t nRejected;
    } aCases[] = {{dLargest, 0}, {std::nextafter(dLargest, 0.0), static_cast<int32_t>(nAtLargest)}};
    for (const auto& oCase : aCases)
    {
        SCOPED_TRACE(oCase.nRejected);
        poConfig->SetFaceScanDistance(oCase.dTolerance);
        // Points of earlier scans stay in the job, so the growth is checked instead of the total.
        // The first case goes from 9 to 18; if two nodes share the largest offset, the second goes
        // from 18 to 25. The configurator's counters, in contrast, start afresh with each scan.
        const size_t nBefore = Stored().size();
        Start();
        WaitWhileScanning();
        ASSERT_EQ(Scan::SS_Completed, m_poScan->GetScanState());
        EXPECT_EQ(oCase.nRejected, oConfigurator.GetRejectedCount());
        EXPECT_EQ(9 - oCase.nRejected, oConfigurator.GetScannedCount());
        EXPECT_EQ(nBefore + 9 - static_cast<size_t>(oCase.nRejected), Stored().size());
        m_poApp->Close(GUI::EC_KEY_QUIT);
        GUI::AppManagerC::Instance().DispatchEvents();
        m_poApp = nullptr;
    }
}

TEST_F(FaceScanTest, AFailingDirectionIsTriedThreeTimesThenRejectedAndItsIdSkipped)
{
    // Nothing behind the middle of the grid: a sight there finds no distance.
    TPI::SimulatedInstrumentC::Instance().ClearPanels();
    // The gap from -0.5 to 0.5 takes in the column at east 0, so three of the nine directions have
    // no target.
    AddPanel(0.0, -20, -0.5);
    AddPanel(0.0, 0.5, 20);
    REP::TPS::ScanConfiguratorC& oConfigurator = Area(REP::TSK_ScanPlane, -1.0, 3.0, 1.0, 1.0, 1.0);
    // Every shot is a debug line of the scan.
    std::vector<std::string> vecLines;
    // The sink holds a reference to vecLines, so it must be removed before that vector goes out of
    // scope.
    UTL::SetReportSink([&vecLines](const std::string& strLine) { vecLines.push_back(strLine); });
    UTL::SetLogLevel(UTL::LOG_Debug);
    Start();
    WaitWhileScanning();
    UTL::SetLogLevel(UTL::LOG_Info);
    // Taken off ahead of the first ASSERT, which would leave the test at once and leave the sink
    // with a dangling reference.
    UTL::SetReportSink(nullptr);
    ASSERT_EQ(Scan::SS_Completed, m_poScan->GetScanState());
    EXPECT_EQ(3, oConfigurator.GetRejectedCount());
    EXPECT_EQ(6, oConfigurator.GetScannedCount());
    const auto nShots = std::count_if(vecLines.begin(), vecLines.end(),
                                      [](const std::string& strLine) { return strLine.find("Measuring point") != std::string::npos; });
    // Six directions succeed at their first shot and three are shot three times each, 15 lines in
    // all.
    EXPECT_EQ(6 + 3 * 3, nShots);
    // Nine directions use up nine ids although six points are stored, so the next id is Scan0010.
    EXPECT_EQ(StringC(L"Scan0010"), m_poScan->GetPointIdIncrement().GetID());
}

TEST_F(FaceScanTest, Error27PausesAtOnceAndF3ResumesOnTheSameDirection)
{
    Area(REP::TSK_ScanPlane, -1.0, 3.0, 1.0, 1.0, 1.0);
    // Queued before the start so that it meets the scan's first direction.
    TPI::SimulatedInstrumentC::Instance().FailNextTarget({false, 27, 1});
    Start();
    Wait(100);
    ASSERT_EQ(Scan::SS_Paused, m_poScan->GetScanState());
    EXPECT_EQ(std::vector<long>{0}, m_vecMessages);
    // A pause already gives the job its own security level back, not just the end of the scan.
    EXPECT_EQ(StringC(L"HIGH"), SecurityLevel());
    EXPECT_TRUE(Stored().empty());
    m_poScan->OnF3Pressed();
    EXPECT_EQ(Scan::SS_Scanning, m_poScan->GetScanState());
    WaitWhileScanning();
    ASSERT_EQ(Scan::SS_Completed, m_poScan->GetScanState());
    const std::vector<StoredS> vecStored = Stored();
    ASSERT_EQ(9u, vecStored.size());
    // The failed shot used up neither an id nor a counter: the first direction is measured again
    // as Scan0001 with counter 1. A rejected direction, by contrast, loses its id.
    EXPECT_EQ(L"Scan0001", vecStored.front().strId);
    EXPECT_EQ(1, vecStored.front().lCounter);
}

TEST_F(FaceScanTest, ALostInstrumentPausesAndF3WaitsForIt)
{
    Area(REP::TSK_ScanPlane, -1.0, 3.0, 1.0, 1.0, 1.0);
    Start();
    TPI::SimulatedInstrumentC::Instance().SetConnected(false);
    // Leaves the running scan three seconds to run into the lost connection.
    Wait(3000);
    ASSERT_EQ(Scan::SS_Paused, m_poScan->GetScanState());
    // With the instrument still away, F3 must not resume; the same key works once it is connected
    // again.
    m_poScan->OnF3Pressed();
    EXPECT_EQ(Scan::SS_Paused, m_poScan->GetScanState());
    TPI::SimulatedInstrumentC::Instance().SetConnected(true);
    m_poScan->OnF3Pressed();
    EXPECT_EQ(Scan::SS_Scanning, m_poScan->GetScanState());
    WaitWhileScanning();
    // All nine nodes are there, so the interruption cost no direction.
    EXPECT_EQ(9u, Stored().size());
}

TEST_F(FaceScanTest, F1WhilePausedStopsAndThenCloses)
{
    Area(REP::TSK_ScanPlane, -1.0, 3.0, 1.0, 1.0, 1.0);
    Start();
    // Long enough for the scan to be under way but short of its end, as F3 can pause it only while
    // it runs.
    Wait(2500);
    m_poScan->OnF3Pressed();
    ASSERT_EQ(Scan::SS_Paused, m_poScan->GetScanState());
    const size_t nStored = Stored().size();
    m_poScan->OnF1Pressed();
    EXPECT_EQ(Scan::SS_Stopped, m_poScan->GetScanState());
    EXPECT_TRUE(m_poApp->m_vecExits.empty());
    // Five more seconds would show any shot still pending after the stop as an extra point.
    Wait(5000);
    EXPECT_EQ(nStored, Stored().size());
    m_poScan->OnF1Pressed();
    GUI::AppManagerC::Instance().DispatchEvents();
    EXPECT_EQ(std::vector<long>{GUI::EC_KEY_CONT}, m_poApp->m_vecExits);
}

// Records what the model's change event announces besides the counters.
class StateRecorderC : public OBS::CommandC
{
public:
    void Execute(long lItem, long) override
    {
        // Counter and position changes come with the scan's progress, so their number depends on
        // timing; without them the list holds the changes of state alone.
        if (lItem != REP::TPS::ScanConfiguratorC::CHG_ScanCounters && lItem != REP::RefPlaneModelC::CHG_Position)
        {
            m_vecItems.push_back(lItem);
        }
    }
    std::vector<long> m_vecItems;
};

TEST_F(FaceScanTest, EachChangeOfStateIsAnnouncedOnce)
{
    Area(REP::TSK_ScanPlane, -1.0, 3.0, 1.0, 1.0, 1.0);
    StateRecorderC oRecorder;
    // Attached before the start to catch whatever the start announces, and detached before this
    // local recorder goes out of scope.
    m_poTps->GetChangeEvent().Attach(&oRecorder);
    Start();
    Wait(1500);
    m_poScan->OnF3Pressed();
    m_poScan->OnF3Pressed();
    m_poScan->OnF3Pressed();
    m_poScan->OnF1Pressed();
    m_poScan->OnF1Pressed();
    GUI::AppManagerC::Instance().DispatchEvents();
    m_poTps->GetChangeEvent().Detach(&oRecorder);
    // Paused, resumed, paused, stopped; leaving completes.
    EXPECT_EQ((std::vector<long>{3, 4, 3, 6, 5}), oRecorder.m_vecItems);
}

TEST_F(FaceScanTest, ACancelledShotStopsTheScan)
{
    Area(REP::TSK_ScanPlane, -1.0, 3.0, 1.0, 1.0, 1.0);
    // The first member marks the shot as cancelled. Unlike error 27, which pauses, this ends the
    // scan as stopped, with nothing to resume.
    TPI::SimulatedInstrumentC::Instance().FailNextTarget({true, 0, 0});
    Start();
    Wait(100);
    EXPECT_EQ(Scan::SS_Stopped, m_poScan->GetScanState());
    EXPECT_TRUE(Stored().empty());
}

TEST_F(FaceScanTest, LeavingWhileScanningStopsFirstAndRestoresTheJobTheInstrumentAndTheLaser)
{
    Area(REP::TSK_ScanPlane, -1.0, 3.0, 1.0, 1.0, 1.0);
    ABL::VideoDialogC::SetVideoAvailable(true);
    TPI::SensorC::Instance()->ActivateLaserPointer();
    // Read before the start, because the scan switches the distance measurement to RL and the old
    // kind must be known to compare it afterwards.
    TPI::MeasConfigC oBefore;
    ASSERT_TRUE(oBefore.Get());
    Start();
    ABL::VideoDialogC::SetVideoAvailable(false);
    EXPECT_FALSE(ABL::VideoDialogC::IsLive());
    EXPECT_FALSE(TPI::SensorC::Instance()->IsLaserPointerOn());
    EXPECT_EQ(TPI::MeasDataC::EK_RL, TPI::MeasConfigC().GetEDMKind());
    // The first request to leave is refused but stops the scan and restores the settings; the
    // second, with the scan stopped, is granted.
    EXPECT_FALSE(m_poScan->OnControllerEvent(true));
    EXPECT_EQ(Scan::SS_Stopped, m_poScan->GetScanState());
    EXPECT_TRUE(TPI::SensorC::Instance()->IsLaserPointerOn());
    EXPECT_TRUE(ABL::VideoDialogC::IsLive());
    EXPECT_EQ(oBefore.GetEDMKind(), TPI::MeasConfigC().GetEDMKind());
    EXPECT_EQ(StringC(L"HIGH"), SecurityLevel());
    EXPECT_TRUE(m_poScan->OnControllerEvent(true));
}

TEST_F(FaceScanTest, ASurfaceScanStoresItsPointsWithoutScanningRecords)
{
    m_poTps->SetTask(REP::TSK_ScanSurface);
    REP::TPS::ScanConfiguratorC& oConfigurator = *m_poTps->GetScanConfigurator();
    // One gon in radians: the surface grid is spaced by angles, so 5 gon is about 0.0785 rad or
    // 4.5 degrees.
    constexpr double GON = std::numbers::pi / 200.0;
    for (const auto& [dX, dZ] : {std::pair(-1.0, 3.0), std::pair(1.0, 1.0)})
    {
        // The same two corners as in the plane scans, turned into directions, since a surface task
        // takes its area as angles.
        const auto [dHz, dV] = Sight(dX, dZ);
        oConfigurator.AddAreaPoint(dHz, dV);
    }
    oConfigurator.SetSpacing1(5.0 * GON);
    oConfigurator.SetSpacing2(5.0 * GON);
    const int32_t nExpected = oConfigurator.GetEstimatedPointCount(nullptr);
    ASSERT_GT(nExpected, 0);
    Start();
    WaitWhileScanning();
    ASSERT_EQ(Scan::SS_Completed, m_poScan->GetScanState());
    const std::vector<StoredS> vecStored = Stored();
    EXPECT_EQ(size_t(oConfigurator.GetScannedCount()), vecStored.size());
    // Every estimated direction must end as either scanned or rejected; none may drop out
    // uncounted.
    EXPECT_EQ(nExpected, oConfigurator.GetScannedCount() + oConfigurator.GetRejectedCount());
    for (const StoredS& oStored : vecStored)
    {
        EXPECT_FALSE(oStored.bRecord);
    }
}

TEST_F(FaceScanTest, AFailedRecordWriteIsReportedOnceStopsTheScanAndKeepsThePoint)
{
    REP::TPS::ScanConfiguratorC& oConfigurator = Area(REP::TSK_ScanPlane, -1.0, 3.0, 1.0, 1.0, 1.0);
    Start();
    // The fields one point writes, its five scanning fields last; the third point's first
    // scanning field fails.
    WaitForScanned(1);
    // Clearing after the first point makes the pass count below cover the second point alone. This
    // relies on both waits returning before the following point begins to write.
    ODM::DbFaultC::Clear();
    WaitForScanned(2);
    const unsigned unFields = ODM::DbFaultC::GetPassCount("SetField");
    // The last five writes are numbers unFields - 4 to unFields. With 12 fields, for example, they
    // are 8 to 12, and write 8 fails.
    ODM::DbFaultC::FailAt("SetField", unFields - 4);
    WaitWhileScanning();
    ASSERT_EQ(Scan::SS_Stopped, m_poScan->GetScanState());
    const std::vector<StoredS> vecStored = Stored();
    ASSERT_EQ(3u, vecStored.size());
    EXPECT_TRUE(vecStored[1].bRecord);
    EXPECT_FALSE(vecStored[2].bRecord);
    // The third point stays in the job without its record, yet is not counted as scanned: three
    // stored, two counted.
    EXPECT_EQ(2, oConfigurator.GetScannedCount());
    // The job's refusal is told in its box: no invariant of the scan is broken.
    EXPECT_TRUE(UTL::GetAssertionReports().empty());
}

TEST_F(FaceScanTest, TwoPagesWithoutVideoAndThreeWithIt)
{
    for (const bool bVideo : {false, true})
    {
        SCOPED_TRACE(bVideo);
        ABL::VideoDialogC::SetVideoAvailable(bVideo);
        Area(REP::TSK_ScanPlane, -1.0, 3.0, 1.0, 1.0, 1.0);
        Scan oScan(m_poTps);
        oScan.GUI::ControllerC::PrepareActivation();
        EXPECT_EQ(bVideo ? 3 : 2, oScan.GetTabbedDialog()->GetPageCount());
    }
    // The flag is static and the loop leaves it on, so it is reset for the tests that follow.
    ABL::VideoDialogC::SetVideoAvailable(false);
}

TEST_F(FaceScanTest, TheErrorHandlerKeepsTheCodeAndAnswersByKind)
{
    struct CaseS
    {
        unsigned unCode;
        int nKind;
        int nAnswer;
    };
    // The answer depends on code and kind together: code 14 gives 5 with kind 2 but 1 with kind 5.
    for (const CaseS& oCase : {CaseS{7, 1, 5}, CaseS{14, 2, 5}, CaseS{15, 2, 5}, CaseS{16, 2, 5}, CaseS{17, 2, 1},
                               CaseS{0, 5, 5}, CaseS{1, 5, 5}, CaseS{27, 5, 1}, CaseS{14, 5, 1}})
    {
        // Packs both values into one number for the trace: code 27 with kind 5 shows as 275.
        SCOPED_TRACE(oCase.unCode * 10 + oCase.nKind);
        REP::TPS::MeasErrorHandlerC oHandler;
        EXPECT_EQ(oCase.nAnswer, oHandler.HandleError(oCase.unCode, oCase.nKind, 0));
        EXPECT_EQ(oCase.unCode, oHandler.TakeErrorCode());
        // Taking the code resets it to 1, so an old error cannot be read twice. The case whose
        // code is 1 cannot show the difference; the others do.
        EXPECT_EQ(1u, oHandler.TakeErrorCode());
    }
}
} // namespace
