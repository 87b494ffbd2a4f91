// The stake-out applications walked in the host with the receiver, as the demo walks them:
// both sensors staking one design point after the other with the settings they share kept
// equal, the receiver's plug-in alone, and the receiver staking to the demo DTM; the jobs
// read back with sqlite3.
#include "../../Platform/Host/HostBullsEye.h"
#include "../../Platform/Host/HostJson.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <tuple>
#include <unistd.h>

namespace
{
namespace fs = std::filesystem;
using HostJson::Tree;
using HostJson::After;

class StakeoutGnssHostTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_oDir = fs::temp_directory_path() / ("fieldhost-stognss-" + std::to_string(::getpid()));
        fs::remove_all(m_oDir);
        fs::create_directories(m_oDir);
        const std::string strData = " --data " + (m_oDir / "data").string() + " >/dev/null 2>&1";
        ASSERT_EQ(0, std::system((Host() + " --import-points " + Demo("data/demo-pile.txt") + " --job DemoPoints" + strData).c_str()));
        ASSERT_EQ(0, std::system((Host() + " --import-points " + Demo("data/tps-station.txt") +
                                  " --job GnssStakeMeas --coordsys '+proj=tmerc +lat_0=47.2 +lon_0=8.4 +k=1 +x_0=2000 "
                                  "+y_0=5000 +datum=WGS84 +units=m'" + strData)
                                     .c_str()));
        ASSERT_EQ(0, std::system((Host() + " --import-landxml " + Demo("data/demo-road.xml") +
                                  " --job DemoDTM --device local --kind dtm" + strData)
                                     .c_str()));
    }
    void TearDown() override { fs::remove_all(m_oDir); }
    static std::string Host() { return std::string(FIELD_BINARY_DIR) + "/bin/fieldhost"; }
    static std::string Demo(const char* pszFile) { return (fs::path(FIELD_SOURCE_DIR) / "demo" / pszFile).string(); }
    std::vector<Tree> Walk(long lId, const char* pszKeys, const std::string& strLoad)
    {
        return WalkFile(lId, Demo(pszKeys), strLoad);
    }
    std::vector<Tree> WalkFile(long lId, const std::string& strKeys, const std::string& strLoad,
                                const std::string& strJobs = "--data-job DemoPoints --meas-job GnssStakeMeas")
    {
        const std::string strCommand = Host() + " --data " + (m_oDir / "data").string() + " --load PeglineCore " + strLoad +
                                       " --start " + std::to_string(lId) + " " + strJobs + " --screen json --keys " +
                                       strKeys + " >" + (m_oDir / "out").string() + " 2>" + (m_oDir / "err").string();
        EXPECT_EQ(0, std::system(strCommand.c_str()));
        return HostJson::ReadLines(m_oDir / "out");
    }
    std::string Errors() const
    {
        std::ifstream oFile(m_oDir / "err");
        std::stringstream oText;
        oText << oFile.rdbuf();
        return oText.str();
    }
    // The n-th screen (from 1) after that command.
    static std::string Value(const Tree& oScreen, long lLine)
    {
        return HostJson::LineOf(oScreen, lLine).get<std::string>("value", "");
    }
    std::string Query(const char* pszJob, const std::string& strSql)
    {
        sqlite3* poDb = nullptr;
        EXPECT_EQ(SQLITE_OK, sqlite3_open_v2((m_oDir / "data" / "LocalMemory" / (std::string(pszJob) + ".tdb")).c_str(), &poDb,
                                             SQLITE_OPEN_READONLY, nullptr));
        sqlite3_stmt* poStatement = nullptr;
        std::string strResult;
        if (sqlite3_prepare_v2(poDb, strSql.c_str(), -1, &poStatement, nullptr) == SQLITE_OK)
        {
            while (sqlite3_step(poStatement) == SQLITE_ROW)
            {
                const unsigned char* pszText = sqlite3_column_text(poStatement, 0);
                strResult += (strResult.empty() ? "" : ",") + std::string(pszText == nullptr ? "" : reinterpret_cast<const char*>(pszText));
            }
        }
        sqlite3_finalize(poStatement);
        sqlite3_close(poDb);
        return strResult;
    }
    std::string RecordsOf(const char* pszTable)
    {
        return Query("GnssStakeMeas", std::string("SELECT p.name FROM records r JOIN points p ON r.owner_kind = 1 AND "
                                                  "r.owner_id = p.id WHERE r.table_name = '") +
                                          pszTable + "' ORDER BY p.id");
    }

    fs::path m_oDir;
};

// Point 23 with the total station, then the receiver on the same next point 24, its store
// with its result; the nearest unstaked point next; the beep distance the receiver's settings
// took is the total station's too; back with the total station on point 25; a point chosen
// with the total station is the receiver's after the switch, and the total station's again.
TEST_F(StakeoutGnssHostTest, BothSensorsStakeOneDesignPointAfterTheOther)
{
    const std::vector<Tree> vScreens = Walk(10005, "stakeout-sensors.keys", "--load PeglineTPS --load PeglineGPS");
    ASSERT_FALSE(vScreens.empty());
    EXPECT_EQ("Point 23 stored.", After(vScreens, "F3").get<std::string>("screen.info"));
    EXPECT_EQ("24", Value(After(vScreens, "F3"), 1)) << "the nearest unstaked point";
    const Tree& oSwitched = After(vScreens, "SENSOR GNSS");
    EXPECT_TRUE(oSwitched.get<bool>("taken"));
    EXPECT_EQ("24", Value(oSwitched, 1)) << "the receiver stakes the same point";
    EXPECT_EQ("2.000", Value(oSwitched, 14)) << "the receiver's page with its antenna height";
    EXPECT_EQ("", Value(oSwitched, 10)) << "no position of the receiver yet, and none of the prism's shown";
    const Tree& oNear = After(vScreens, "WAIT 1000");
    EXPECT_EQ("0.292", Value(oNear, 10)) << "in, from the rover 0.29 m north of point 24";
    EXPECT_EQ("0.394", Value(oNear, 11)) << "left";
    const Tree& oStored = After(vScreens, "F1", 5);
    EXPECT_EQ("Point 24 stored.", oStored.get<std::string>("screen.info"));
    EXPECT_EQ("25", Value(oStored, 1));
    EXPECT_EQ("25", Value(After(vScreens, "SENSOR TPS"), 1)) << "and the total station after the switch back";
    EXPECT_EQ("1.500", Value(After(vScreens, "RIGHT", 7), 6)) << "the total station's beep distance";
    // Chosen with the total station, the receiver's and the total station's again.
    EXPECT_EQ("26", Value(After(vScreens, "SENSOR GNSS", 2), 1));
    EXPECT_EQ("26", Value(After(vScreens, "SENSOR TPS", 2), 1));
    EXPECT_EQ(2, vScreens.back().get<long>("exit"));
    EXPECT_EQ(0, vScreens.back().get<long>("assertions"));
    EXPECT_EQ("23,24", RecordsOf("StakeOutPointResult"));
    EXPECT_EQ("24", RecordsOf("GnssPosition")) << "the receiver's point only";
    EXPECT_EQ("23,24", Query("DemoPoints", "SELECT name FROM points WHERE (flags & 8) != 0 ORDER BY name"));
}

// The receiver's plug-in alone under the receiver: no exit code 2 of a missing sensor. The
// measurement job keeps the settings the stake-out ran with (the receiver's set 1) beside
// its application record.
TEST_F(StakeoutGnssHostTest, TheReceiversPlugInAloneStakesAPoint)
{
    const std::vector<Tree> vScreens = Walk(10005, "stakeout-gnss.keys", "--load PeglineGPS --sensor gnss");
    ASSERT_FALSE(vScreens.empty());
    EXPECT_EQ("31", Value(After(vScreens, "F2"), 1));
    EXPECT_EQ("Point 31 stored.", After(vScreens, "F1", 4).get<std::string>("screen.info"));
    EXPECT_EQ("Stake Out Points: Jobs", After(vScreens, "ESC").get<std::string>("screen.dialog.title"));
    EXPECT_EQ(2, vScreens.back().get<long>("exit"));
    EXPECT_EQ(0, vScreens.back().get<long>("assertions"));
    EXPECT_EQ("31", RecordsOf("StakeOutPointResult"));
    EXPECT_EQ("31", Query("DemoPoints", "SELECT name FROM points WHERE (flags & 8) != 0"));
    EXPECT_EQ("10005,1", Query("GnssStakeMeas", "SELECT f.value FROM applications a JOIN records r ON r.application_id = "
                                                "a.id AND r.table_name = 'ApplConfig' JOIN fields f ON f.record_id = r.id "
                                                "WHERE a.name = 'ApplStakeout' AND f.key IN ('_ApplType', '_SetNumber') "
                                                "ORDER BY f.key"));
}

// The rover 0.4 m east and 0.3 m north of point 31: the bull's-eye, north up, names the moves
// west and south and stands its dot where they put the rover.
TEST_F(StakeoutGnssHostTest, TheBullsEyesDotStandsWhereItsMovesPutTheRover)
{
    std::ofstream(m_oDir / "dot.keys") << "F1\nTEXT 31\nROVER 3000.4 6000.3 126.1 2\nWAIT 1000\nDUMP\nESC\nESC\n";
    const std::vector<Tree> vScreens =
        WalkFile(10005, (m_oDir / "dot.keys").string(), "--load PeglineGPS --sensor gnss");
    const std::string strPicture = After(vScreens, "DUMP").get<std::string>("picture", "");
    ASSERT_EQ(0u, strPicture.rfind("bullseye-10005-", 0)) << strPicture;
    const HostBullsEye::PictureS oPicture = HostBullsEye::Read(m_oDir / "data" / strPicture);
    const double dUp = HostBullsEye::Move(oPicture.strValues, "in/out", "in", "out");
    const double dRight = HostBullsEye::Move(oPicture.strValues, "left/right", "left", "right");
    HostBullsEye::ExpectDotAgainstMoves(oPicture, dUp, dRight);
    EXPECT_GT(oPicture.dRight, 0.0) << "east of the point";
    EXPECT_GT(oPicture.dUp, 0.0) << "north of it";
}

// The receiver's status on the stake-out screen from the start: SHIFT F3 hides it and shows
// it again, each time naming what the next press does; it follows the solution.
TEST_F(StakeoutGnssHostTest, ShiftF3HidesAndShowsTheReceiversStatus)
{
    std::ofstream(m_oDir / "status.keys") << "F1\nTEXT 31\nROVER 3000.4 6000.3 126.1 2\nWAIT 1000\nSHIFT F3\n"
                                             "SHIFT F3\nFIX FLOAT\nWAIT 1000\nF1\nWAIT 3000\nF1\nF1\nESC\nESC\n";
    const std::vector<Tree> vScreens =
        WalkFile(10005, (m_oDir / "status.keys").string(), "--load PeglineGPS --sensor gnss");
    ASSERT_FALSE(vScreens.empty());
    const auto Caption = [](const Tree& oScreen) {
        for (const auto& oEntry : oScreen.get_child("screen.keys"))
            if (oEntry.second.get<std::string>("key") == "SHIFT F3")
                return oEntry.second.get<std::string>("caption");
        return std::string("-");
    };
    const Tree& oShown = After(vScreens, "WAIT 1000");
    EXPECT_EQ("Fixed", oShown.get<std::string>("screen.status.solution", "-"));
    EXPECT_DOUBLE_EQ(0.02, oShown.get<double>("screen.status.cq3d", 0.0));
    EXPECT_EQ("HIDE STAT", Caption(oShown));
    const Tree& oHidden = After(vScreens, "SHIFT F3");
    EXPECT_EQ("-", oHidden.get<std::string>("screen.status.solution", "-"));
    EXPECT_EQ("SHOW STAT", Caption(oHidden));
    EXPECT_EQ("HIDE STAT", Caption(After(vScreens, "SHIFT F3", 2)));
    const Tree& oFloat = After(vScreens, "WAIT 1000", 2);
    EXPECT_EQ("Float", oFloat.get<std::string>("screen.status.solution", "-"));
    EXPECT_DOUBLE_EQ(0.2, oFloat.get<double>("screen.status.cq3d", 0.0));
    EXPECT_EQ("Point 31 stored.", After(vScreens, "F1", 4).get<std::string>("screen.info"));
    EXPECT_EQ("-", After(vScreens, "ESC").get<std::string>("screen.status.solution", "-")) << "not on the jobs' screen";
    EXPECT_EQ(0, vScreens.back().get<long>("assertions"));
}

// Staking to the terrain: its height under the rover, the point stored with the DTM it was
// staked to, the reminder beyond it.
TEST_F(StakeoutGnssHostTest, TheReceiverStakesToTheDemoDtm)
{
    const std::vector<Tree> vScreens = Walk(10006, "stakeout-dtm-gnss.keys", "--load PeglineTPS --load PeglineGPS --sensor gnss");
    ASSERT_FALSE(vScreens.empty());
    const Tree& oOn = After(vScreens, "WAIT 1000");
    EXPECT_EQ("Stake out to the DTM", oOn.get<std::string>("screen.dialog.title"));
    EXPECT_EQ("100.464", Value(oOn, 13)) << "the terrain's height under the rover";
    EXPECT_EQ("0.736", Value(oOn, 12));
    EXPECT_EQ("Point 1 stored.", After(vScreens, "F1", 4).get<std::string>("screen.info"));
    EXPECT_EQ("The position lies outside the DTM.", After(vScreens, "WAIT 21000").get<std::string>("screen.info"));
    EXPECT_EQ(0, vScreens.back().get<long>("assertions"));
    EXPECT_EQ("1", RecordsOf("StakeOutPointResult"));
    EXPECT_EQ("1", RecordsOf("StakeOutApplSettings"));
    EXPECT_NE(std::string::npos, Query("GnssStakeMeas", "SELECT value FROM fields WHERE key = '_DTM_JobName'").find("DemoDTM"));
}

// In a job of UTM zone 32 (up to 12 degrees east, used 3 degrees beyond) the rover beside
// the design point, then 3.1 degrees beyond the zone's edge, then back: out there the page
// says why its differences are empty and the bull's-eye draws no position, not the last one;
// back in the zone the differences return and the reason goes.
TEST_F(StakeoutGnssHostTest, BeyondTheCoordinateSystemsAreaThePageSaysWhyAndDrawsNoPosition)
{
    std::ofstream(m_oDir / "utm.txt") << "D1,716320.0,5320372.0,480.0,PEG\n";
    const std::string strData = " --data " + (m_oDir / "data").string() + " >/dev/null 2>&1";
    ASSERT_EQ(0, std::system((Host() + " --import-points " + (m_oDir / "utm.txt").string() +
                              " --job UtmMeas --coordsys EPSG:32632" + strData)
                                 .c_str()));
    const fs::path oKeys = m_oDir / "beyond.keys";
    std::ofstream(oKeys) << "F1\nTEXT D1\nROVER GEO 48 11.9 500\nWAIT 1000\nROVER GEO 48 15.1 500\nWAIT 1000\n"
                            "ROVER GEO 48 11.9 500\nWAIT 1000\nESC\nESC\n";
    const std::vector<Tree> vScreens =
        WalkFile(10005, oKeys.string(), "--load PeglineGPS --sensor gnss", "--data-job UtmMeas --meas-job UtmMeas");
    ASSERT_FALSE(vScreens.empty());
    const auto Current = [](const Tree& oScreen) {
        return !HostJson::LineOf(oScreen, 20).get_child("drawing").IsNull("current");
    };
    const Tree& oInside = After(vScreens, "WAIT 1000", 1);
    EXPECT_EQ("D1", Value(oInside, 1));
    EXPECT_NE("", Value(oInside, 10)) << "out or in";
    EXPECT_NE("", Value(oInside, 12)) << "cut or fill";
    EXPECT_EQ("", oInside.get<std::string>("screen.info", ""));
    EXPECT_TRUE(Current(oInside));
    const Tree& oBeyond = After(vScreens, "WAIT 1000", 2);
    EXPECT_EQ("The position lies outside the area of the job's coordinate system.",
              oBeyond.get<std::string>("screen.info", ""));
    for (const long lLine : {10L, 11L, 12L})
    {
        EXPECT_EQ("", Value(oBeyond, lLine)) << lLine;
    }
    EXPECT_FALSE(Current(oBeyond)) << "no position drawn, the last one neither";
    const Tree& oBack = After(vScreens, "WAIT 1000", 3);
    EXPECT_EQ(Value(oInside, 10), Value(oBack, 10));
    EXPECT_EQ("", oBack.get<std::string>("screen.info", "")) << "the reason goes with it";
    EXPECT_TRUE(Current(oBack));
    EXPECT_EQ(2, vScreens.back().get<long>("exit"));
    EXPECT_EQ(0, vScreens.back().get<long>("assertions"));
}

// With the total station's plug-in alone, switching to the receiver during the stake-out
// leaves the application without a stake-out: the host ends it with exit code 2 and says
// which sensor has none.
TEST_F(StakeoutGnssHostTest, ASwitchToASensorWithoutItsPlugInEndsTheApplication)
{
    const fs::path oKeys = m_oDir / "switch.keys";
    std::ofstream(oKeys) << "F1\nSENSOR GNSS\nESC\n";
    const std::vector<Tree> vScreens = WalkFile(10005, oKeys.string(), "--load PeglineTPS");
    ASSERT_FALSE(vScreens.empty());
    EXPECT_EQ(2, vScreens.back().get<long>("exit"));
    EXPECT_EQ(0, vScreens.back().get<long>("assertions"));
    EXPECT_NE(std::string::npos, Errors().find("no controller for the GNSS receiver")) << Errors();
}

// The survey of F5 from the receiver's stake-out: the measuring system stays the receiver's
// while it runs, and the point it stored is one the stake page can stake at once.
TEST_F(StakeoutGnssHostTest, TheSurveyOfF5KeepsTheReceiverAndItsPointIsStakedAtOnce)
{
    std::ofstream(m_oDir / "survey.keys") << "F1\nF5\nSENSOR TPS\nTEXT NEW1\nROVER 3000.4 6000.3 126.1 2\nWAIT 1000\n"
                                             "F1\nWAIT 3000\nF1\nF1\nESC\nTEXT NEW1\nESC\nESC\n";
    const std::vector<Tree> vScreens =
        WalkFile(10005, (m_oDir / "survey.keys").string(), "--load PeglineTPS --load PeglineGPS --sensor gnss",
                 "--data-job GnssStakeMeas --meas-job GnssStakeMeas");
    ASSERT_FALSE(vScreens.empty());
    const Tree& oLocked = After(vScreens, "SENSOR TPS");
    EXPECT_FALSE(oLocked.get<bool>("taken"));
    EXPECT_EQ("Survey", oLocked.get<std::string>("screen.dialog.title"));
    EXPECT_NE(std::string::npos, oLocked.get<std::string>("screen.info").find("locked"))
        << oLocked.get<std::string>("screen.info");
    EXPECT_EQ("Point NEW1 stored.", After(vScreens, "F1", 4).get<std::string>("screen.info"));
    const Tree& oStake = After(vScreens, "TEXT NEW1", 2);
    EXPECT_TRUE(oStake.get<bool>("taken")) << oStake.get<std::string>("screen.info");
    EXPECT_EQ("NEW1", Value(oStake, 1));
    EXPECT_EQ("126.100", Value(oStake, 13)) << "its height";
    EXPECT_EQ(0, vScreens.back().get<long>("assertions"));
}

// A quick code of a measuring kind keyed in on the receiver's stake-out occupies the point,
// as F1 does.
TEST_F(StakeoutGnssHostTest, AMeasuringQuickCodeOccupiesThePoint)
{
    std::ofstream(m_oDir / "code.keys") << "F1\nTEXT 23\nROVER 3000.4 6000.3 126.1 2\nWAIT 1000\nQUICKCODE Q1 2\n"
                                           "WAIT 3000\nF1\nF1\nESC\nESC\n";
    const std::vector<Tree> vScreens = WalkFile(10005, (m_oDir / "code.keys").string(), "--load PeglineGPS --sensor gnss");
    ASSERT_FALSE(vScreens.empty());
    const auto Caption = [](const Tree& oScreen) {
        for (const auto& oEntry : oScreen.get_child("screen.keys"))
            if (oEntry.second.get<std::string>("key") == "F1")
                return oEntry.second.get<std::string>("caption");
        return std::string("-");
    };
    EXPECT_EQ("OCCUPY", Caption(After(vScreens, "WAIT 1000")));
    EXPECT_EQ("STOP", Caption(After(vScreens, "QUICKCODE Q1 2"))) << "the occupation runs";
    EXPECT_EQ("Point 23 stored.", After(vScreens, "F1", 3).get<std::string>("screen.info"));
    EXPECT_EQ(0, vScreens.back().get<long>("assertions"));
}

// On the host's wide display the receiver's point, height and antenna-height lines stand
// left of the bull's-eye, one above the other; the settings' "Bull's eye" switched off
// takes the bull's-eye off the page at once, and no picture of it is written.
TEST_F(StakeoutGnssHostTest, TheStakePagesLinesStandBesideTheBullsEyeWhichItsSwitchHides)
{
    std::ofstream(m_oDir / "page.keys") << "F1\nTEXT 31\nROVER 3000.4 6000.3 126.1 2\nWAIT 1000\nSHIFT F2\nRIGHT\nRIGHT\n"
                                           "RIGHT\nDOWN\nDOWN\nTEXT 0\nF1\nDUMP\nESC\nESC\n";
    const std::vector<Tree> vScreens = WalkFile(10005, (m_oDir / "page.keys").string(), "--load PeglineGPS --sensor gnss");
    ASSERT_FALSE(vScreens.empty());
    const Tree& oShown = After(vScreens, "WAIT 1000");
    for (const auto& [lId, nX, nY] : {std::tuple{1L, 10, 2}, std::tuple{13L, 10, 82}, std::tuple{14L, 10, 210},
                                      std::tuple{20L, 480, 0}})
    {
        EXPECT_EQ(nX, HostJson::LineOf(oShown, lId).get<int>("x", -1)) << lId;
        EXPECT_EQ(nY, HostJson::LineOf(oShown, lId).get<int>("y", -1)) << lId;
    }
    EXPECT_EQ("Height", HostJson::LineOf(oShown, 13).get<std::string>("label"));
    EXPECT_EQ("126.000", Value(oShown, 13)) << "the design height of point 31";
    EXPECT_EQ("Bull's eye", HostJson::LineOf(After(vScreens, "TEXT 0"), 7).get<std::string>("label"));
    const Tree& oOff = After(vScreens, "F1", 2);
    EXPECT_EQ("Stake out: in/out and left/right", oOff.get<std::string>("screen.dialog.title"));
    for (const auto& oLine : oOff.get_child("screen.lines"))
        EXPECT_NE("bullseye", oLine.second.get<std::string>("kind")) << "no bull's-eye";
    EXPECT_EQ("0.300", Value(oOff, 10)) << "the values stay";
    EXPECT_EQ("", After(vScreens, "DUMP").get<std::string>("picture", ""));
    EXPECT_EQ(0, vScreens.back().get<long>("assertions"));
}
} // namespace
