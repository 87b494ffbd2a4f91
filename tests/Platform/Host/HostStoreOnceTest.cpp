// Every application that stores a measured point with one key, walked in the host from its
// own jobs to a measured point: the store names the point on the information line and adds
// it; the key again without a new measurement adds nothing and says why (or is no longer
// offered); an id typed that the job holds is measured again under that id, never under
// another one; a store the job database refuses shows the framework's error box and leaves
// the job as it was. The job is read back with sqlite3 after each walk.
#include "HostJobFile.h"
#include "HostJson.h"
#include "HostRunFolder.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using HostJson::Tree;

namespace
{
const std::string NO_DISTANCE = "No distance measured: no point stored.";
const std::string SITE_SYSTEM =
    "--coordsys '+proj=tmerc +lat_0=47.2 +lon_0=8.4 +k=1 +x_0=2000 +y_0=5000 +datum=WGS84 +units=m'";
// Shows the screen again without a key, so the information line of the key before stays.
const std::string MARK = "WAIT 0\n";
constexpr long DB_ERROR_KIND = 3;
constexpr long DB_ERROR_NUMBER = 9997;

// A job made before the walks: the fieldhost import option, a file of demo/data, the job
// and what else the import takes.
struct ImportS
{
    std::string strOption;
    std::string strFile;
    std::string strJob;
    std::string strMore;
};

struct StoreRowS
{
    std::string strName;
    std::string strHost;
    std::vector<ImportS> vJobs;
    std::string strMeasJob;
    // The keys from the start to a measured point waiting to be stored.
    std::string strReach;
    std::string strStore;
    // What closes the page a store opens.
    std::string strAfterStore;
    // The store key once more without a new measurement, and the information line it gives;
    // none where the store key goes with the measurement it stored.
    std::string strAgain;
    std::string strRefused;
    // Types the id {id} and measures again, ready to store; none where no id can be typed.
    std::string strTyped;
    std::string strLeave;
    // Leaving while a measurement waits unstored, where that asks first.
    std::string strLeaveUnstored;
};

std::ostream& operator<<(std::ostream& oOut, const StoreRowS& oRow)
{
    return oOut << oRow.strName;
}

// One walk: the screen at each mark with the boxes opened since the mark before, and the
// ids of the measurement job's points after it.
struct WalkS
{
    std::vector<Tree> vMarks;
    std::vector<std::vector<Tree>> vBoxes;
    std::multiset<std::string> setIds;
};

class HostStoreOnceTest : public HostRun::FolderTest, public ::testing::WithParamInterface<StoreRowS>
{
protected:
    HostStoreOnceTest() : HostRun::FolderTest("storeonce") {}

    void SetUp() override
    {
        HostRun::FolderTest::SetUp();
        for (const ImportS& oJob : GetParam().vJobs)
        {
            ASSERT_EQ(0, System(HostRun::HOST + " " + oJob.strOption + " " + FIELD_SOURCE_DIR + "/demo/data/" +
                                oJob.strFile + " --job " + oJob.strJob + " --data " + Data() + " " + oJob.strMore))
                << Errors();
        }
    }

    // The walk on a copy of the imported jobs, so that every walk starts from them.
    WalkS Walk(const std::string& strName, const std::string& strKeys) const
    {
        SCOPED_TRACE(strName);
        const fs::path oData = m_oFolder / strName;
        fs::copy(Data(), oData, fs::copy_options::recursive);
        const fs::path oScript = m_oFolder / (strName + ".keys");
        std::ofstream(oScript) << strKeys;
        EXPECT_EQ(0, System(HostRun::HOST + " --data " + oData.string() + " " + GetParam().strHost +
                            " --screen json --keys " + oScript.string()))
            << Errors();
        WalkS oWalk = Marked(HostJson::ReadLines(m_oFolder / "out"));
        for (const std::string& strId :
             HostJobFile::Query(oData / "LocalMemory" / (GetParam().strMeasJob + ".tdb"), "SELECT name FROM points"))
        {
            oWalk.setIds.insert(strId);
        }
        return oWalk;
    }
    // The screens at the marks of a walk that went as written: every line taken, no assertion.
    static WalkS Marked(const std::vector<Tree>& vScreens)
    {
        WalkS oWalk;
        oWalk.vBoxes.emplace_back();
        for (const Tree& oScreen : vScreens)
        {
            const std::string strCommand = oScreen.get<std::string>("command", "");
            EXPECT_TRUE(oScreen.get<bool>("taken", true)) << strCommand;
            if (strCommand == "(message box)")
            {
                oWalk.vBoxes.back().push_back(oScreen.get_child("screen.box"));
            }
            else if (strCommand + "\n" == MARK)
            {
                oWalk.vMarks.push_back(oScreen);
                oWalk.vBoxes.emplace_back();
            }
        }
        EXPECT_EQ(0, vScreens.empty() ? -1 : vScreens.back().get<long>("assertions", -1)) << "the walk's assertions";
        return oWalk;
    }
    // The information line names the stored point first; what comes next may follow it (the
    // hidden point's survey prompts for the next one).
    static bool NamesStored(const std::string& strInfo, const std::string& strId)
    {
        return strInfo.rfind("Point " + strId + " stored.", 0) == 0;
    }
    static std::string Info(const WalkS& oWalk, size_t nMark)
    {
        return nMark < oWalk.vMarks.size() ? oWalk.vMarks[nMark].get<std::string>("screen.info", "") : "(no mark)";
    }
    static std::string Caption(const WalkS& oWalk, size_t nMark, const std::string& strKey)
    {
        if (nMark >= oWalk.vMarks.size())
        {
            return "(no mark)";
        }
        for (const auto& oEntry : oWalk.vMarks[nMark].get_child("screen.keys"))
        {
            if (oEntry.second.get<std::string>("key") + "\n" == strKey)
            {
                return oEntry.second.get<std::string>("caption");
            }
        }
        return std::string();
    }
    static bool DbErrorBox(const WalkS& oWalk, size_t nMark)
    {
        for (const Tree& oBox : nMark < oWalk.vBoxes.size() ? oWalk.vBoxes[nMark] : std::vector<Tree>())
        {
            if (oBox.get<long>("kind") == DB_ERROR_KIND && oBox.get<long>("number") == DB_ERROR_NUMBER)
            {
                return true;
            }
        }
        return false;
    }
    // The ids the second walk's job holds beyond the first's.
    static std::multiset<std::string> Added(const std::multiset<std::string>& setBefore,
                                            const std::multiset<std::string>& setAfter)
    {
        std::multiset<std::string> setAdded;
        std::set_difference(setAfter.begin(), setAfter.end(), setBefore.begin(), setBefore.end(),
                            std::inserter(setAdded, setAdded.end()));
        return setAdded;
    }
    std::string LeaveUnstored() const
    {
        return GetParam().strLeaveUnstored.empty() ? GetParam().strLeave : GetParam().strLeaveUnstored;
    }
    // To the measured point, stored: the information line of the store at mark 1.
    std::string Stored() const
    {
        const StoreRowS& oRow = GetParam();
        return oRow.strReach + MARK + oRow.strStore + MARK + oRow.strAfterStore;
    }

    void ExpectTheStoreKeyAgainStoresNothing(const WalkS& oStored) const
    {
        const StoreRowS& oRow = GetParam();
        const WalkS oAgain = Walk("again", Stored() + oRow.strAgain + MARK + oRow.strLeave);
        EXPECT_EQ(oStored.setIds, oAgain.setIds)
            << "the store key again added " << Added(oStored.setIds, oAgain.setIds).size() << " points; " << Info(oAgain, 2);
        if (oRow.strAgain.empty())
        {
            EXPECT_NE(Caption(oAgain, 0, oRow.strStore), Caption(oAgain, 2, oRow.strStore))
                << "the store key is still offered after the store";
        }
        else
        {
            EXPECT_EQ(oRow.strRefused, Info(oAgain, 2));
        }
    }
    // Stored again under that id beside the first, and said so; no other id given instead.
    void ExpectATypedIdTheJobHoldsMeasuredAgainUnderIt(const WalkS& oStored, const std::string& strId) const
    {
        const StoreRowS& oRow = GetParam();
        if (oRow.strTyped.empty())
        {
            return;
        }
        const WalkS oTyped =
            Walk("typed", Stored() + Typed(oRow, strId) + oRow.strStore + MARK + oRow.strAfterStore + oRow.strLeave);
        std::multiset<std::string> setExpected = oStored.setIds;
        setExpected.insert(strId);
        EXPECT_EQ(setExpected, oTyped.setIds) << "the typed id " << strId << " the job holds; " << Info(oTyped, 2);
        EXPECT_TRUE(NamesStored(Info(oTyped, 2), strId)) << Info(oTyped, 2);
    }
    void ExpectARefusedStoreToLeaveTheJobAsItWas(const WalkS& oUnstored) const
    {
        const StoreRowS& oRow = GetParam();
        const WalkS oRefused =
            Walk("refused", oRow.strReach + MARK + "FAIL STORE\n" + oRow.strStore + "ENTER\n" + MARK + LeaveUnstored());
        EXPECT_TRUE(DbErrorBox(oRefused, 1)) << Info(oRefused, 1);
        EXPECT_EQ(oUnstored.setIds, oRefused.setIds)
            << "the refused store added " << Added(oUnstored.setIds, oRefused.setIds).size() << " points";
    }

    static std::string Typed(const StoreRowS& oRow, const std::string& strId)
    {
        std::string strKeys = oRow.strTyped;
        for (size_t n = strKeys.find("{id}"); n != std::string::npos; n = strKeys.find("{id}"))
        {
            strKeys.replace(n, 4, strId);
        }
        return strKeys;
    }
};

TEST_P(HostStoreOnceTest, AMeasurementIsStoredOnceUnderTheIdShownAndNotAtAllWhenTheJobRefuses)
{
    const StoreRowS& oRow = GetParam();
    const WalkS oUnstored = Walk("unstored", oRow.strReach + MARK + LeaveUnstored());
    const WalkS oStored = Walk("stored", Stored() + oRow.strLeave);
    const std::multiset<std::string> setAdded = Added(oUnstored.setIds, oStored.setIds);
    ASSERT_EQ(1u, setAdded.size()) << "the store added " << setAdded.size() << " points; " << Info(oStored, 1);
    const std::string strId = *setAdded.begin();
    EXPECT_TRUE(NamesStored(Info(oStored, 1), strId)) << Info(oStored, 1);
    ExpectTheStoreKeyAgainStoresNothing(oStored);
    ExpectATypedIdTheJobHoldsMeasuredAgainUnderIt(oStored, strId);
    ExpectARefusedStoreToLeaveTheJobAsItWas(oUnstored);
}

// The total station's distance, the receiver's occupation of three seconds.
const std::string DISTANCE = "F2\nWAIT 1500\n";
const std::string OCCUPATION = "F1\nWAIT 3000\nF1\n";
const std::string TYPED_DISTANCE = "TEXT {id}\n" + DISTANCE;
const std::string TYPED_OCCUPATION = "TEXT {id}\n" + OCCUPATION;

const std::string POINTS_TPS = "--load PeglineCore --load PeglineTPS --start 10005 --data-job DemoPoints --meas-job TpsMeas";
const std::string POINTS_GNSS = "--load PeglineCore --load PeglineGPS --sensor gnss --start 10005 --data-job DemoPoints "
                                "--meas-job GnssStakeMeas";
const std::string POINTS_TPS_REACH =
    "F1\nSTATION ST1 2990 5990 120 1.5 0\nTEXT 31\nPRISM 2999.99 6000 126 2\n" + DISTANCE;
const std::string POINTS_GNSS_REACH = "F1\nTEXT 31\nROVER 3000.4 6000.3 126.1 2\nWAIT 1000\n" + OCCUPATION;

// The stringline L1 at chainage 50.
const std::string ROAD_DEFINE = "F1\nF1\nTEXT 50\nDOWN\nSELECT 1\nF1\n";
const std::string ROAD_TPS_REACH = "TEXT DemoMeas\n" + ROAD_DEFINE +
                                   "STATION S9 2030 5010 100 1.6 0\nPRISM 2038.97 5031.53 100.95 1.8\n" + DISTANCE;
const std::string ROAD_GNSS_REACH =
    "TEXT GnssMeas\n" + ROAD_DEFINE + "ROVER 2038.97 5031.53 100.95 2\nWAIT 1000\n" + OCCUPATION;
// The left rail of the track at chainage 1120.
const std::string RAIL_REACH = "TEXT DemoMeas\nF1\nF1\nDOWN\nTEXT 1120\nDOWN\nSELECT 0\nF1\n"
                               "STATION RS1 3100 6030 50 1.6 0\nPRISM 3112.518 6041.782 50.480 0.0\n" + DISTANCE;
// The profile stake-out at chainage 60, 9 m along the profile; the crown measured
// reflectorless from the general page with the point id in focus.
const std::string TUNNEL_REACH = "TEXT DemoMeas\nF1\nSELECT 52\nF1\nF1\nSTATION T60 3056.3816 6020.5212 400.6 0\n"
                                 "EDM RL\nWALL DemoTunnel Lining\nDOWN\nTEXT 60\nF6\nDOWN\nSELECT 1\nDOWN\nTEXT 9.0\n"
                                 "LEFT\nUP\nTURN 77.7778 0\n" + DISTANCE;

// L1 surveyed, and staked 20 m along and 1.5 m right.
const std::string REFLINE_SURVEY = "F1\nSELECT 1\nF1\nTEXT L1\nF1\n";
const std::string REFLINE_STAKE = "F1\nSELECT 2\nF1\nTEXT L1\nF1\nTEXT 20\nDOWN\nTEXT 1.5\nF1\n";
const std::string REFLINE_TPS_SURVEY_REACH = "TEXT RefLine\n" + REFLINE_SURVEY + "STATION S1 2010 5030 100 1.5 0\n"
                                             "PRISM 2023.7142 5018.4360 100.6654 0\n" + DISTANCE;
const std::string REFLINE_TPS_STAKE_REACH = "TEXT RefLine\n" + REFLINE_STAKE + "STATION S1 2010 5030 100 1.5 0\n"
                                            "PRISM 2015.2531 5013.0853 100.3144 0\n" + DISTANCE;
const std::string REFLINE_GNSS_SURVEY_REACH =
    "TEXT RefLineGnss\n" + REFLINE_SURVEY + "ROVER 2023.7142 5018.4360 100.6654 2\nWAIT 1000\n" + OCCUPATION;
const std::string REFLINE_GNSS_STAKE_REACH =
    "TEXT RefLineGnss\n" + REFLINE_STAKE + "ROVER 2015.2531 5013.0853 100.3144 2\nWAIT 1000\n" + OCCUPATION;
const std::string REFLINE_GNSS_LEAVE = "ESC\nESC\nESC\nESC\nESC\n";

// The plane from ten of the wall's points by the define-plane wizard, after the
// configuration of no display mask, a tolerance of 5 cm and the coordinates given.
const std::string PLANE_POINTS =
    "TEXT W1\nTEXT W2\nTEXT W3\nTEXT W4\nTEXT W5\nTEXT W6\nTEXT W8\nTEXT W9\nTEXT W10\nTEXT W11\n";
const std::string PLANE_TPS_REACH = "STATION S1 1004 1990 100 1.5 0\nSHIFT F2\nTEXT 0\nDOWN\nTEXT 0.05\nDOWN\nDOWN\n"
                                    "TEXT 1\nF1\nF1\nSELECT 1\nF1\nTEXT WallM\nF1\nF2\n" + PLANE_POINTS +
                                    "F1\nF1\nF1\nF1\nF1\nF1\nPRISM 1004.7447 2003.6737 101.5167 0\n" + DISTANCE;
const std::string PLANE_GNSS_REACH = "SHIFT F2\nTEXT 0\nDOWN\nTEXT 0.05\nDOWN\nTEXT 0\nF1\nF1\nSELECT 1\nF1\nTEXT WallG\nF1\nF2\n" +
                                     PLANE_POINTS + "F1\nF1\nF1\nF1\nF1\nFIX FIXED\n"
                                     "ROVER 465004.7922 5247003.6104 501.5279 2\nWAIT 1000\n" + OCCUPATION;

// A template of one edge point, the walk started.
const std::string CROSS_SECTION_REACH = "F2\nTEXT ROAD\nRIGHT\nF2\nSELECT 3\nF1\nF1\nF1\n"
                                        "STATION S1 1000 2000 100 1.5 0\nPRISM 1010 2000 100 1.8\nF4\n" + DISTANCE;
// A rod of two reflectors on 1020/2010/100.5, both measured: the hidden point's result.
const std::string HIDDEN_REFLECTORS = "AIM R1\nF1\nWAIT 1200\nAIM R2\nF1\nWAIT 1200\n";
const std::string HIDDEN_POINT_REACH = "ENTER\nTEXT 2\nDOWN\nTEXT 1\nF1\nSTATION S1 1000 2000 100 1.6 0\n"
                                       "ROD 1020 2010 100.5 50 5 2 1\n" + HIDDEN_REFLECTORS;

const ImportS DEMO_POINTS{"--import-points", "demo-pile.txt", "DemoPoints", ""};
const ImportS DEMO_ROAD{"--import-landxml", "demo-road.xml", "DemoRoad", "--device local --kind road"};
const ImportS DEMO_MEAS{"--import-landxml", "demo-road.xml", "DemoMeas", "--device local --kind data"};
const ImportS REFLINE{"--import-landxml", "demo-road.xml", "RefLine", "--device local --kind data"};
const ImportS REFLINE_GNSS{"--import-landxml", "demo-road.xml", "RefLineGnss", "--device local --kind data " + SITE_SYSTEM};
const std::string LEAVE_ROAD = "ESC\nESC\nESC\nESC\n";

// Name, host, jobs, measurement job; reach, store, after the store; again, its information
// line; typed; leave, leave unstored.
const std::vector<StoreRowS> ROWS = {
    {"PointsTps", POINTS_TPS, {DEMO_POINTS, {"--import-points", "tps-station.txt", "TpsMeas", ""}}, "TpsMeas",
     POINTS_TPS_REACH, "F3\n", "", "F3\n", NO_DISTANCE, TYPED_DISTANCE, "ESC\nESC\n", ""},
    {"PointsGnss", POINTS_GNSS, {DEMO_POINTS, {"--import-points", "tps-station.txt", "GnssStakeMeas", SITE_SYSTEM}},
     "GnssStakeMeas", POINTS_GNSS_REACH, "F1\n", "", "", "", TYPED_OCCUPATION, "ESC\nESC\n", "ESC\nF1\nESC\nESC\n"},
    {"RoadTps", "--load CorvaneTPS --start 10051", {DEMO_ROAD, DEMO_MEAS}, "DemoMeas", ROAD_TPS_REACH, "F3\n", "", "F3\n",
     NO_DISTANCE, TYPED_DISTANCE, LEAVE_ROAD, ""},
    {"RoadGnss", "--load CorvaneGPS --sensor gnss --start 10051",
     {DEMO_ROAD, {"--import-landxml", "demo-road.xml", "GnssMeas", "--device local --kind data " + SITE_SYSTEM}},
     "GnssMeas", ROAD_GNSS_REACH, "F1\n", "", "", "", TYPED_OCCUPATION, "SHIFT F6\n", "SHIFT F6\nF1\nSHIFT F6\n"},
    {"RailTps", "--load CorvaneTPS_Rail --load TramloxTPS --start 10053",
     {{"--import-landxml", "demo-rail.xml", "DemoRail", "--device local --kind rail"}, DEMO_MEAS}, "DemoMeas",
     RAIL_REACH, "F3\n", "", "F3\n", NO_DISTANCE, TYPED_DISTANCE, LEAVE_ROAD, ""},
    {"TunnelTps", "--load CorvaneTPS_Tunnel --load CorvaneBore --start 10055",
     {{"--import-landxml", "demo-tunnel.xml", "DemoTunnel", "--device local --kind tunnel"}, DEMO_MEAS}, "DemoMeas",
     TUNNEL_REACH, "F3\n", "", "F3\n", NO_DISTANCE, TYPED_DISTANCE, LEAVE_ROAD, ""},
    {"RefLineSurveyTps", "--load BaselineTPS --start 10011 --meas-job RefLine", {REFLINE}, "RefLine",
     REFLINE_TPS_SURVEY_REACH, "F3\n", "", "F3\n", NO_DISTANCE, TYPED_DISTANCE, "SHIFT F6\n", ""},
    {"RefLineStakeTps", "--load BaselineTPS --start 10012 --meas-job RefLine", {REFLINE}, "RefLine",
     REFLINE_TPS_STAKE_REACH, "F3\n", "F1\n", "F3\n", NO_DISTANCE, "", "SHIFT F6\n", ""},
    {"RefLineSurveyGnss", "--load BaselineGPS --sensor gnss --start 10011 --meas-job RefLineGnss", {REFLINE_GNSS},
     "RefLineGnss", REFLINE_GNSS_SURVEY_REACH, "F1\n", "", "", "", TYPED_OCCUPATION, "SHIFT F6\n", ""},
    {"RefLineStakeGnss", "--load BaselineGPS --sensor gnss --start 10012 --meas-job RefLineGnss", {REFLINE_GNSS},
     "RefLineGnss", REFLINE_GNSS_STAKE_REACH, "F1\n", "F1\n", "", "", "", REFLINE_GNSS_LEAVE,
     "ESC\nF1\n" + REFLINE_GNSS_LEAVE},
    {"PlaneTps", "--load FlatfaceTPS --start 10035 --meas-job DemoWall",
     {{"--import-points", "demo-wall.txt", "DemoWall", ""}}, "DemoWall", PLANE_TPS_REACH, "F3\n", "", "F3\n",
     NO_DISTANCE, TYPED_DISTANCE, "SHIFT F6\n", ""},
    {"PlaneGnss", "--load FlatfaceGPS --sensor gnss --start 10035 --meas-job DemoWallGnss",
     {{"--import-points", "demo-wall-gnss.txt", "DemoWallGnss", "--coordsys EPSG:32632+5773"}}, "DemoWallGnss",
     PLANE_GNSS_REACH, "F1\n", "", "", "", TYPED_OCCUPATION, "SHIFT F6\n", "SHIFT F6\nF1\nSHIFT F6\n"},
    {"CrossSectionTps", "--load ProfileShotTPS --start 12100 --meas-job XsMeas",
     {{"--import-codes", "xs-codes.txt", "XsMeas", "--device local"}}, "XsMeas", CROSS_SECTION_REACH, "F3\n", "",
     "F3\n", NO_DISTANCE, TYPED_DISTANCE, "SHIFT F6\n", ""},
    {"HiddenPointTps", "--load Occulpoint --start 10160 --meas-job HpMeas",
     {{"--import-codes", "xs-codes.txt", "HpMeas", "--device local"}}, "HpMeas", HIDDEN_POINT_REACH, "F5\n", "", "",
     "", HIDDEN_REFLECTORS + "SHIFT F5\nTEXT {id}\n", "SHIFT F6\n", ""},
};

INSTANTIATE_TEST_SUITE_P(EveryStore, HostStoreOnceTest, ::testing::ValuesIn(ROWS),
                         [](const ::testing::TestParamInfo<StoreRowS>& oInfo) { return oInfo.param.strName; });
} // namespace
