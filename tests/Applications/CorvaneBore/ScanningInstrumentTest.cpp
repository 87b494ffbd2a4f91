// The profile scan with a scanning instrument (scan mode 2) on the straight tunnel of the
// fixture: each profile handed to the simulated scanning service in one run, its scan file
// read back, the points on the profile buffered and stored, the missed ones scanned
// again up to the pass limit; scan files as the service writes them and damaged ones; the
// buffer stored in one transaction, all of it or none.
#include "ScanRunFixture.h"

#include "CVN_ScannigKSController.h"
#include "SqlRows.h"

#include "ABL/ReportDbError.h"
#include "GUI/InfoMessage.h"
#include "ODM/DbFaultC.h"
#include "ODM/DbTableRecords.h"
#include "SBL/SimulatedScanningServiceC.h"
#include "ScanData/ScanFileWriter.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <numbers>

namespace
{
using SMC = CVN::ScanModelC;
using PointT = ScanData::ScanFileReaderC::PointS;

// Goes into the task's lScanMode in SetUp, and TearDown puts 0 back there.
constexpr long KIND_Instrument = 2;

// Runs the scan of the base fixture against a simulated scanning service. That service, the task's
// scan mode, the chainage limit and the fault switch are all shared beyond one test, so what SetUp
// changes has its counterpart in TearDown. A test that alters another shared setting puts it back
// itself, as with the profile type.
class ScanningInstrumentTest : public ScanRun::ScanRunFixture
{
protected:
    void SetUp() override
    {
        // The base comes first: Task() and Config() below work on what it has set up.
        ScanRun::ScanRunFixture::SetUp();
        SBL::SimulatedScanningServiceC::Instance().Reset();
        SBL::SimulatedScanningServiceC::Instance().SetPresent(true);
        Task()->GetTunnelTask().lScanMode = KIND_Instrument;
        // The road's items outlive the configuration's defaults: the limit of these tests.
        Config()->GetItemVal(CV::RoadConfigModelC::MI_dAutoPositChainLimit, m_dChainLimit);
        // Two centimetres: in the cases below a point at 60.015 is taken for the profile at 60 and
        // one at 60.030 is not.
        Config()->SetItemVal(CV::RoadConfigModelC::MI_dAutoPositChainLimit, 0.02);
    }
    void TearDown() override
    {
        // Some tests end with points still buffered, so the buffer is emptied while the scan still
        // exists; the base's TearDown comes last.
        Scan().GetScanBuffer().Clear();
        Task()->GetTunnelTask().lScanMode = 0;
        SBL::SimulatedScanningServiceC::Instance().Reset();
        // A fault that was armed but never reached would otherwise strike in a later test.
        ODM::DbFaultC::Clear();
        Config()->SetItemVal(CV::RoadConfigModelC::MI_dAutoPositChainLimit, m_dChainLimit);
        ScanRun::ScanRunFixture::TearDown();
    }
    // The limit found by SetUp, held here until TearDown writes it back.
    double m_dChainLimit = 0.0;
    // Reads the job file over a connection of its own, so rows of a transaction still open do not
    // show. A query that fails gives its error text as a row, so a check for an empty result
    // cannot pass on a misspelt query.
    std::vector<std::string> Column(const std::string& strQuery) const
    {
        return SqlRows::Column(m_poMeasJob->GetJobPath(), strQuery);
    }
    // The scan files the service wrote into the job's folder.
    size_t ScanFileCount() const
    {
        // The name x stands for no file; only the folder of the path is wanted.
        const std::filesystem::path oFolder = SBL::ScanningHelperI::GetScanFilePath(L"x").parent_path();
        if (!std::filesystem::exists(oFolder))
        {
            // The iterator below throws on a folder that does not exist, and one test removes the
            // folder before each case.
            return 0;
        }
        return static_cast<size_t>(std::distance(std::filesystem::directory_iterator(oFolder), {}));
    }
    // A scan file of hand-made points under a name, with the result the service would give.
    static boost::shared_ptr<SBL::ScanResultC> WriteScan(const std::wstring& strName, const std::vector<PointT>& vPoints)
    {
        // The id HAND-1 stands in the file and in the result, and the two must agree: a file with
        // another id is refused in a test below. EXPECT is used since ASSERT cannot stand in a
        // function that returns a value.
        EXPECT_TRUE(ScanData::WriteScanFile(SBL::ScanningHelperI::GetScanFilePath(strName), "HAND-1", vPoints));
        return boost::shared_ptr<SBL::ScanResultC>(
            new SBL::ScanResultC(SBL::ScanResultC::STATE_Written, strName, "HAND-1"));
    }
    // The profile at 60 as the run stands on it, for a scan controller of its own.
    void StandOnProfile60()
    {
        // StartScan comes first, as the lines below set up the scan it starts. Start and end of
        // the area are both 60, so there is one profile. The state is set by hand because F1 is
        // not pressed here: the tests hand results to their own controller.
        StartScan();
        SetArea(60.0, 60.0, 5.0, 5.0);
        DefineChainage(60.0);
        Scan().SetChainage(304, KRT::ChainageC(60.0));
        Scan().SetState(SMC::SCAN_TargetProfile, SMC::SCAN_Ready);
    }
};

TEST_F(ScanningInstrumentTest, EachProfileIsScannedInOneRunAndItsPointsStoredAtTheirChainage)
{
    CVN::ScanMeasCtrlC& oScan = StartScan();
    SetArea(55.0, 65.0, 5.0, 5.0);
    // F1 starts the first profile at once, so the instrument's controller is there before any time
    // has passed. It is gone again when the run has ended.
    oScan.OnF1Pressed();
    EXPECT_NE(nullptr, oScan.GetController(CVN::ScanMeasCtrlC::CVN_CTRL_SCANNING_INSTRUMENT));
    // The job's security level is LOW while the scan runs and has to be HIGH again at its end,
    // which is checked after the wait.
    EXPECT_EQ(StringC(L"LOW"), ODM::GetJobProperty(*m_poMeasJob, StringC(ODM::PROP_SecurityLevel)));
    Wait(600000);

    ASSERT_FALSE(m_vBoxes.empty());
    EXPECT_EQ(7005, m_vBoxes.back().lNumber);
    EXPECT_EQ(SMC::SCAN_Ready, Scan().GetScanState());
    EXPECT_EQ(nullptr, oScan.GetController(CVN::ScanMeasCtrlC::CVN_CTRL_SCANNING_INSTRUMENT));
    EXPECT_EQ(0u, Scan().GetScanBuffer().GetCount());
    EXPECT_EQ(StringC(L"HIGH"), ODM::GetJobProperty(*m_poMeasJob, StringC(ODM::PROP_SecurityLevel)));
    // The centreline runs east from chainage 0: a point's chainage is its easting.
    std::map<std::string, int> mapPerId;
    // Both queries leave out the same name and sort by id, so index n means the same point in both
    // lists.
    const std::vector<std::string> vstrNames = Column("SELECT name FROM points WHERE name <> 'ST' ORDER BY id");
    const std::vector<std::string> vstrEast = Column("SELECT east FROM points WHERE name <> 'ST' ORDER BY id");
    ASSERT_EQ(vstrNames.size(), vstrEast.size());
    for (size_t n = 0; n < vstrNames.size(); ++n)
    {
        const double dEast = std::stod(vstrEast[n]);
        // The profiles lie 5 m apart, so rounding to the next multiple of 5 finds the one a point
        // belongs to. An easting of 55.013 gives 11.0026, rounded 11, so profile 55 with 0.013 m
        // left over, and the name must be CVN_55.0000.
        const double dProfile = std::round(dEast / 5.0) * 5.0;
        EXPECT_LT(std::fabs(dEast - dProfile), 0.02) << dEast;
        EXPECT_EQ(StringC::Format(L"CVN_%0.4lf", dProfile).ToUtf8(), vstrNames[n]);
        ++mapPerId[vstrNames[n]];
    }
    // From 55 to 65 in steps of 5: the profiles 55, 60 and 65.
    ASSERT_EQ(3u, mapPerId.size());
    for (const auto& [strId, nCount] : mapPerId)
    {
        EXPECT_GT(nCount, 20) << strId;
    }
    // Each point has its raw record, a staked one of the scan, and its set-out record.
    EXPECT_EQ(vstrNames.size(), Column("SELECT id FROM records WHERE table_name = 'CVPoints'").size());
    // At least one file for each profile; a second pass for missed points adds more.
    EXPECT_GE(ScanFileCount(), 3u);
    EXPECT_EQ(0u, UTL::GetAssertionCount());
}

// Hands hand-made scan files straight to a controller, with no run going on. Each point must end
// up in the buffer, in the repeat list or, on a horizontal plane, in neither.
TEST_F(ScanningInstrumentTest, AScanFileGivesBufferedPointsOnTheProfileAndRepeatsTheOthers)
{
    StandOnProfile60();
    struct CaseS
    {
        const char* pszCase;
        bool bDesign;
        short nProfileType;
        bool bChainage;
        std::vector<PointT> vPoints;
        std::vector<std::string> vstrBuffered;
        size_t nRepeated;
    };
    // 15 mm off the profile at 60, inside the limit of 0.02 that SetUp sets; the next point is 30
    // mm off and so outside it.
    const PointT oNear{60.015, -4.0, 101.0};
    const PointT oFar{60.030, 4.0, 101.0};
    // The limit counts only with a design: without one, oFar is buffered as well and nothing is
    // repeated. Without a defined chainage the point's name is CVN_1 instead of one made from the
    // chainage.
    const CaseS aoCases[] = {
        {"within the limit and beyond it", true, 0, true, {oNear, oFar}, {"CVN_60.0000"}, 1},
        {"without a design every point", false, 0, true, {oNear, oFar}, {"CVN_60.0000", "CVN_60.0000"}, 0},
        {"a horizontal plane never", true, 2, true, {oNear, oFar}, {}, 0},
        {"no points", true, 0, true, {}, {}, 0},
        {"no defined chainage", false, 0, false, {oNear}, {"CVN_1"}, 0},
    };
    for (const CaseS& oCase : aoCases)
    {
        SCOPED_TRACE(oCase.pszCase);
        // The buffer belongs to the scan and outlives the controller of each case, so the counts
        // below need it empty.
        Scan().GetScanBuffer().Clear();
        ASSERT_TRUE(Config()->SetItemVal(CVN::TunnelConfigModelC::MI_nTunnelProfileType, oCase.nProfileType));
        if (oCase.bChainage)
        {
            DefineChainage(60.0);
        }
        else
        {
            Scan().ResetItem(CV::MVI_DefSta);
        }
        CVN::ScannigKSControllerC oController(oCase.bDesign);
        // True means that the file could be read. It holds for a file without points and for one
        // whose points are all turned down.
        EXPECT_TRUE(oController.ProcessScanResult(WriteScan(L"HAND", oCase.vPoints)));
        // An ASSERT, because the loop below reads the buffer by index.
        ASSERT_EQ(oCase.vstrBuffered.size(), Scan().GetScanBuffer().GetCount());
        for (size_t n = 0; n < oCase.vstrBuffered.size(); ++n)
        {
            EXPECT_EQ(oCase.vstrBuffered[n], Scan().GetScanBuffer().GetAt(n)->GetPointId().ToUtf8());
            EXPECT_EQ(110, Scan().GetScanBuffer().GetAt(n)->GetRecord().nRecordKind);
        }
        EXPECT_EQ(oCase.nRepeated, oController.GetRun().m_pRepeatList->GetCount());
        // Points turned down with nothing to repeat are expected for the horizontal plane alone.
        // In the first case one point is repeated, so the right side is false whatever the flag
        // says.
        EXPECT_EQ(oCase.bDesign && oCase.nProfileType == 2 && !oCase.vPoints.empty(),
                  oController.GetRun().m_bPointsRejected && oCase.nRepeated == 0);
    }
    // The last part needs a profile plane in which a missed point can be aimed at again, and the
    // setting would outlast this test.
    Config()->SetItemVal(CVN::TunnelConfigModelC::MI_nTunnelProfileType, short{0});
    // The point beyond the limit is aimed at again where it hit the wall: offset and height
    // in the profile plane.
    DefineChainage(60.0);
    Scan().GetScanBuffer().Clear();
    CVN::ScannigKSControllerC oController(true);
    ASSERT_TRUE(oController.ProcessScanResult(WriteScan(L"HAND", {oFar})));
    // The list has a current position, which must be put on its first entry before GetCurrent
    // reads it.
    oController.GetRun().m_pRepeatList->SetToStart(false);
    const CVN::ScanProfilePointC oRepeated = oController.GetRun().m_pRepeatList->GetCurrent();
    // The new aim is the profile itself, 60.0, and not the 60.030 where the point was hit.
    EXPECT_NEAR(60.0, oRepeated.dChainage, 1e-9);
    // The line runs east, so a northing of 4.0 lies to its left and becomes the offset -4.0. The
    // height 101.0 becomes 1.0 in the profile plane.
    EXPECT_NEAR(-4.0, oRepeated.dX, 1e-6);
    EXPECT_NEAR(1.0, oRepeated.dY, 1e-6);
}

// Each case must be refused as a whole: no point buffered, none put up for repeating, and the
// message shown. A complete point in a file that is otherwise damaged does not count.
TEST_F(ScanningInstrumentTest, AScanThatWroteNoReadableFileBuffersNothingAndSaysSo)
{
    StandOnProfile60();
    struct CaseS
    {
        const char* pszCase;
        std::string strContent;
        int nState;
    };
    // The second file is complete but carries another id. The third breaks off in its last number,
    // where 10 could pass for a height although 101 was meant. The fourth has whole lines but
    // lacks the closing END with its count.
    const CaseS aoCases[] = {
        {"failed", "", SBL::ScanResultC::STATE_Failed},
        {"another scan's file", "SDB 1\nSCAN OTHER\n60 -4 101\nEND 1\n", SBL::ScanResultC::STATE_Written},
        {"cut inside a point", "SDB 1\nSCAN HAND-1\n60 -4 10", SBL::ScanResultC::STATE_Written},
        {"no END, CRLF", "SDB 1\r\nSCAN HAND-1\r\n60 -4 101\r\n", SBL::ScanResultC::STATE_Written},
    };
    for (const CaseS& oCase : aoCases)
    {
        SCOPED_TRACE(oCase.pszCase);
        Scan().GetScanBuffer().Clear();
        // Binary mode keeps the line ends as given. The stream is a temporary, so the file is
        // closed at the end of this statement, before the controller opens it.
        std::ofstream(SBL::ScanningHelperI::GetScanFilePath(L"HAND"), std::ios::binary) << oCase.strContent;
        CVN::ScannigKSControllerC oController(true);
        const boost::shared_ptr<SBL::ScanResultC> spResult(new SBL::ScanResultC(oCase.nState, L"HAND", "HAND-1"));
        // Clears the text left by the case before, so the message checked below comes from this
        // one.
        GUI::ShowInfoText(StringC());
        EXPECT_FALSE(oController.ProcessScanResult(spResult));
        EXPECT_EQ(0u, Scan().GetScanBuffer().GetCount());
        EXPECT_EQ(0u, oController.GetRun().m_pRepeatList->GetCount());
        EXPECT_EQ("The scanning instrument brought no points of this profile.", GUI::GetInfoMessage().ToUtf8());
    }
}

// Counts the passes by the files the service leaves, one for each pass.
TEST_F(ScanningInstrumentTest, MissedPointsAreScannedAgainUpToThePassLimit)
{
    CVN::ScanMeasCtrlC& oScan = StartScan();
    SetArea(60.0, 60.0, 5.0, 5.0);
    struct CaseS
    {
        const char* pszCase;
        short nIterations;
        short nProfileType;
        size_t nPasses;
    };
    // A chainage limit of nothing takes no point: each is aimed at again where it hit. A
    // horizontal profile plane gives no place to aim at again: one pass ends the profile.
    const CaseS aoCases[] = {{"no iterations", 0, 0, 2}, {"four iterations", 4, 0, 6}, {"a horizontal plane", 4, 2, 1}};
    // No scanned point meets a limit of 0.0, so only the pass limit can end the repeating.
    // TearDown restores the value.
    ASSERT_TRUE(Config()->SetItemVal(CV::RoadConfigModelC::MI_dAutoPositChainLimit, 0.0));
    for (const CaseS& oCase : aoCases)
    {
        SCOPED_TRACE(oCase.pszCase);
        // Files of the case before would be counted as passes of this one.
        std::filesystem::remove_all(SBL::ScanningHelperI::GetScanFilePath(L"x").parent_path());
        ASSERT_TRUE(Config()->SetItemVal(CV::RoadConfigModelC::MI_nAutoPositIterationsMax, oCase.nIterations));
        m_vBoxes.clear();
        oScan.OnF1Pressed();
        // Set only after F1 has started the run and put back after the wait, so the next case
        // starts with type 0 again.
        ASSERT_TRUE(Config()->SetItemVal(CVN::TunnelConfigModelC::MI_nTunnelProfileType, oCase.nProfileType));
        Wait(900000);
        Config()->SetItemVal(CVN::TunnelConfigModelC::MI_nTunnelProfileType, short{0});
        EXPECT_EQ(oCase.nPasses, ScanFileCount());
        // One box in all: the run ends once, however many passes it took, and no pass asks the
        // surveyor anything.
        ASSERT_EQ(1u, m_vBoxes.size());
        EXPECT_EQ(7005, m_vBoxes[0].lNumber);
        EXPECT_TRUE(Column("SELECT name FROM points WHERE name <> 'ST'").empty());
    }
}

TEST_F(ScanningInstrumentTest, AFailedScanLosesItsProfileOnlyAndTheScanGoesOn)
{
    CVN::ScanMeasCtrlC& oScan = StartScan();
    SetArea(55.0, 60.0, 5.0, 5.0);
    // Armed before F1, so it hits the first profile, at 55. Its points are missing from the job
    // below while 60 is stored and the run still ends with box 7005.
    SBL::SimulatedScanningServiceC::Instance().FailNextScan();
    oScan.OnF1Pressed();
    Wait(600000);
    ASSERT_FALSE(m_vBoxes.empty());
    EXPECT_EQ(7005, m_vBoxes.back().lNumber);
    const std::vector<std::string> vstrNames = Column("SELECT DISTINCT name FROM points WHERE name <> 'ST'");
    EXPECT_EQ(std::vector<std::string>{"CVN_60.0000"}, vstrNames);
}

// Fills the buffer, lets the store fail half way, then stores again from the same buffer.
TEST_F(ScanningInstrumentTest, TheBufferGoesIntoTheJobWholeOrNotAtAll)
{
    StandOnProfile60();
    // The cast to a reference throws if the fixture's controller is not the scan's, so the test
    // stops here instead of going on with a null pointer.
    CVN::ScanMeasCtrlC& oScan = dynamic_cast<CVN::ScanMeasCtrlC&>(*m_poController);
    EXPECT_FALSE(oScan.StoreBufferedPoints()) << "an empty buffer stores nothing";
    CVN::ScannigKSControllerC oController(true);
    // The points are 1, 2 and 3 mm off the profile, well within the limit, so all three are
    // buffered and none is repeated.
    ASSERT_TRUE(oController.ProcessScanResult(
        WriteScan(L"HAND", {{60.001, -4.0, 101.0}, {60.002, 4.0, 101.0}, {60.003, 0.0, 105.0}})));
    ASSERT_EQ(3u, Scan().GetScanBuffer().GetCount());
    // The second point's store fails: the first must not stay behind in the job, or the
    // next try would store it twice.
    const unsigned long ulReported = ABL::GetDbErrorReportCount();
    // The first StorePoint succeeds and the second fails, so there is already something to roll
    // back.
    ODM::DbFaultC::FailAt("StorePoint", 2);
    EXPECT_FALSE(oScan.StoreBufferedPoints());
    // The failure is reported once, not once for each point of the buffer.
    EXPECT_EQ(ulReported + 1, ABL::GetDbErrorReportCount());
    EXPECT_TRUE(Column("SELECT name FROM points WHERE name <> 'ST'").empty());
    // The buffer is emptied only after a successful store; these three points are what the second
    // try works from.
    EXPECT_EQ(3u, Scan().GetScanBuffer().GetCount());
    EXPECT_TRUE(Scan().HasState(SMC::SCAN_Paused)) << "the run waits for the surveyor";
    // The fault has struck and is used up, so the same call now goes through without a Clear.
    EXPECT_TRUE(oScan.StoreBufferedPoints());
    EXPECT_EQ(3u, Column("SELECT name FROM points WHERE name <> 'ST'").size());
    EXPECT_EQ(3u, Column("SELECT id FROM records WHERE table_name = 'CVPoints'").size());
    EXPECT_EQ(0u, Scan().GetScanBuffer().GetCount());
}
} // namespace

namespace
{
// With no targets there is nothing to hand to the service, and the run must come to a question
// instead of standing still.
TEST_F(ScanningInstrumentTest, AProfileScanThatCannotStartAsksWhetherToStop)
{
    StandOnProfile60();
    // Empties the list of targets before the controller is added, so its scan has nothing to begin
    // with.
    Scan().GetMeasPointsIterator()->Clear();
    CVN::ScanMeasCtrlC& oScan = dynamic_cast<CVN::ScanMeasCtrlC&>(*m_poController);
    GUI::ShowInfoText(StringC());
    ASSERT_TRUE(oScan.AddController(CVN::ScanMeasCtrlC::CVN_CTRL_SCANNING_INSTRUMENT, new CVN::ScannigKSControllerC(true), true));
    // No Wait is needed here: dispatching the events is enough to bring the message and the box.
    GUI::AppManagerC::Instance().DispatchEvents();
    EXPECT_EQ("The scanning instrument brought no points of this profile.", GUI::GetInfoMessage().ToUtf8());
    ASSERT_EQ(1u, m_vBoxes.size()) << "the surveyor is not left waiting for a scan that never comes";
    EXPECT_EQ(7000, m_vBoxes[0].lNumber);
    EXPECT_EQ(nullptr, oScan.GetController(CVN::ScanMeasCtrlC::CVN_CTRL_SCANNING_INSTRUMENT));
}

TEST_F(ScanningInstrumentTest, AScannerSwitchedOffDuringTheScanEndsItWithTheReasonOnTheScreen)
{
    CVN::ScanMeasCtrlC& oScan = StartScan();
    SetArea(60.0, 60.0, 5.0, 5.0);
    oScan.OnF1Pressed();
    ASSERT_NE(nullptr, oScan.GetController(CVN::ScanMeasCtrlC::CVN_CTRL_SCANNING_INSTRUMENT));
    GUI::ShowInfoText(StringC());
    // Boxes shown up to here are dropped, so the first one below comes after the instrument was
    // switched off.
    m_vBoxes.clear();
    // The scan is already under way, as the controller checked above shows; this is the loss of
    // the instrument in the middle of it.
    SBL::SimulatedScanningServiceC::Instance().SetPresent(false);
    Wait(600000);
    EXPECT_EQ("The scanning instrument brought no points of this profile.", GUI::GetInfoMessage().ToUtf8());
    ASSERT_FALSE(m_vBoxes.empty()) << "the surveyor is not left waiting for a scan that never ends";
    // The same box as for a scan that could not start: the surveyor is asked in both cases.
    EXPECT_EQ(7000, m_vBoxes[0].lNumber);
    EXPECT_EQ(nullptr, oScan.GetController(CVN::ScanMeasCtrlC::CVN_CTRL_SCANNING_INSTRUMENT));
    EXPECT_EQ(0u, UTL::GetAssertionCount());
}

TEST_F(ScanningInstrumentTest, WithoutTheScanningServiceTheRunBuffersPointByPointAndStoresEachProfile)
{
    // The scan mode stays that of the instrument; only the service is absent, and that before the
    // scan starts.
    SBL::SimulatedScanningServiceC::Instance().SetPresent(false);
    CVN::ScanMeasCtrlC& oScan = StartScan();
    SetArea(55.0, 60.0, 5.0, 5.0);
    oScan.OnF1Pressed();
    // The first profile's points are in the job once the second one starts.
    for (int n = 0; n < 600 && Scan().GetChainage(304).GetDbl() < 59.0; ++n)
    {
        Wait(1000);
    }
    ASSERT_NEAR(60.0, Scan().GetChainage(304).GetDbl(), 1e-9);
    EXPECT_GT(Column("SELECT east FROM points WHERE name <> 'ST'").size(), 20u);
    // The first profile's points have left the buffer on being stored; only the few taken so far
    // on the second may be in it.
    EXPECT_LT(Scan().GetScanBuffer().GetCount(), 5u);
    Wait(600000);
    ASSERT_FALSE(m_vBoxes.empty());
    EXPECT_EQ(7005, m_vBoxes.back().lNumber);
    EXPECT_EQ(0u, Scan().GetScanBuffer().GetCount());
    const std::vector<std::string> vstrEast = Column("SELECT east FROM points WHERE name <> 'ST'");
    // Two profiles with more than 20 points each, as for one profile above.
    EXPECT_GT(vstrEast.size(), 40u);
    EXPECT_EQ(vstrEast.size(), Column("SELECT id FROM records WHERE table_name = 'CVPoints'").size());
    for (const std::string& strEast : vstrEast)
    {
        const double dEast = std::stod(strEast);
        EXPECT_LT(std::fabs(dEast - std::round(dEast / 5.0) * 5.0), 0.02) << dEast;
    }
    EXPECT_EQ(0u, UTL::GetAssertionCount());
}
} // namespace

namespace
{
// A pause does not break off the profile being scanned: it is finished and stored, and the next
// one is held back until F2 is pressed again.
TEST_F(ScanningInstrumentTest, APauseDuringAProfileHoldsTheNextUntilF2)
{
    CVN::ScanMeasCtrlC& oScan = StartScan();
    SetArea(55.0, 60.0, 5.0, 5.0);
    oScan.OnF1Pressed();
    EXPECT_EQ(std::nullopt, Key(2)) << "the instrument's profile is not skipped";
    EXPECT_EQ(std::nullopt, Key(4));
    // Lets the scan get going, so that the pause falls inside the first profile.
    Wait(1000);
    oScan.OnF2Pressed();
    EXPECT_TRUE(Scan().HasState(SMC::SCAN_Paused));
    Wait(600000);
    EXPECT_TRUE(m_vBoxes.empty()) << "the scan waits";
    EXPECT_EQ(nullptr, oScan.GetController(CVN::ScanMeasCtrlC::CVN_CTRL_SCANNING_INSTRUMENT));
    EXPECT_EQ(std::vector<std::string>{"CVN_55.0000"}, Column("SELECT DISTINCT name FROM points WHERE name <> 'ST'"));
    // The second F2 lifts the pause and starts the profile at 60 at once, without a wait.
    oScan.OnF2Pressed();
    EXPECT_NE(nullptr, oScan.GetController(CVN::ScanMeasCtrlC::CVN_CTRL_SCANNING_INSTRUMENT));
    Wait(600000);
    ASSERT_EQ(1u, m_vBoxes.size());
    EXPECT_EQ(7005, m_vBoxes[0].lNumber);
    EXPECT_EQ((std::vector<std::string>{"CVN_55.0000", "CVN_60.0000"}),
              Column("SELECT DISTINCT name FROM points WHERE name <> 'ST' ORDER BY name"));
}
} // namespace

namespace
{
TEST_F(ScanningInstrumentTest, WithoutADesignTheFirstProfileIsACircleScannedOnceAndStoredWhole)
{
    UseLayerWithoutDesign();
    CVN::ScanMeasCtrlC& oScan = StartScan();
    oScan.OnF1Pressed();
    EXPECT_TRUE(Scan().HasState(SMC::SCAN_FreeProfile));
    // A const view of the same list, for counting. Walking through it needs the other reference,
    // since SetToStart and Next move the list's position.
    const CVN::MeasPointsIteratorC& oTargets = *Scan().GetMeasPointsIterator();
    ASSERT_GT(oTargets.GetCount(), 20u);
    // On a circle of 10 m round the instrument, as far as its base lets it see.
    const double dCentreX = Scan().GetDouble(316).GetDbl();
    const double dCentreY = Scan().GetDouble(317).GetDbl();
    CVN::MeasPointsIteratorC& oList = *Scan().GetMeasPointsIterator();
    oList.SetToStart(false);
    // The body runs before the first Next, which is right only because the list was found not to
    // be empty above.
    do
    {
        const CVN::ScanProfilePointC oTarget = oList.GetCurrent();
        EXPECT_NEAR(10.0, std::hypot(oTarget.dX - dCentreX, oTarget.dY - dCentreY), 1e-9);
        // 200 gon are pi, so 160 gon give a cosine of -0.809: each target must lie higher than
        // 8.09 m below the centre.
        EXPECT_GT(oTarget.dY - dCentreY, 10.0 * std::cos(160.0 * std::numbers::pi / 200.0)) << "above the base's band";
    } while (oList.Next());
    Wait(600000);
    ASSERT_FALSE(m_vBoxes.empty());
    EXPECT_EQ(7005, m_vBoxes.back().lNumber);
    EXPECT_EQ(1u, ScanFileCount()) << "no design, no second pass";
    const std::vector<std::string> vstrNames = Column("SELECT DISTINCT name FROM points WHERE name <> 'ST'");
    EXPECT_EQ(std::vector<std::string>{"CVN_60.0000"}, vstrNames);
    EXPECT_GT(Column("SELECT name FROM points WHERE name <> 'ST'").size(), 20u);
    EXPECT_EQ(0u, UTL::GetAssertionCount());
}
} // namespace

namespace
{
TEST_F(ScanningInstrumentTest, ACircleWithASpacingOfNothingEndsAtItsFirstTarget)
{
    UseLayerWithoutDesign();
    CVN::ScanMeasCtrlC& oScan = StartScan();
    struct CaseS
    {
        double dInterval;
        size_t nMinTargets;
        size_t nMaxTargets;
    };
    // 0.5 m apart on the 10 m circle (an angle of 2.9 gon) as far as the base lets it see;
    // a spacing of nothing would never leave the first direction.
    const CaseS aoCases[] = {{0.5, 90, 120}, {0.0, 1, 1}};
    for (const CaseS& oCase : aoCases)
    {
        SCOPED_TRACE(oCase.dInterval);
        Task()->GetTunnelTask().dScanInterval = oCase.dInterval;
        // Builds the list of targets anew on each call; the second case would not find just 1 if
        // those of the first were still there.
        ASSERT_TRUE(oScan.CreateStationProfileCircle());
        EXPECT_GE(Scan().GetMeasPointsIterator()->GetCount(), oCase.nMinTargets);
        EXPECT_LE(Scan().GetMeasPointsIterator()->GetCount(), oCase.nMaxTargets);
    }
    // The last case leaves a spacing of 0.0 in the task, so a usable one is put back.
    Task()->GetTunnelTask().dScanInterval = 0.5;
}
} // namespace
