// The total station's stake-out walked in the host with the demo's key script: the way to
// the design point by angle and distance worked out here from the coordinates, the
// difference check beyond the limit, the stored points with their results, a point
// entered by bearing and distance, and the telescope turned to the design point.
#include "../../Platform/Host/HostBullsEye.h"
#include "../../Platform/Host/HostJson.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <numbers>
#include <string>

namespace
{
namespace fs = std::filesystem;
using HostJson::Tree;
using HostJson::After;

class TpsStakeoutHostTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_oDir = fs::temp_directory_path() / ("fieldhost-tpsstake-" + std::to_string(::getpid()));
        fs::remove_all(m_oDir);
        fs::create_directories(m_oDir);
        for (const auto& [pszFile, pszJob] : {std::pair{"data/demo-pile.txt", "DemoPoints"}, std::pair{"data/tps-station.txt", "TpsMeas"}})
        {
            ASSERT_EQ(0, std::system((Host() + " --import-points " + Demo(pszFile) + " --job " + pszJob + " --data " +
                                      (m_oDir / "data").string() + " >/dev/null 2>&1")
                                         .c_str()));
        }
    }
    void TearDown() override { fs::remove_all(m_oDir); }
    static std::string Host() { return std::string(FIELD_BINARY_DIR) + "/bin/fieldhost"; }
    static std::string Demo(const char* pszFile) { return (fs::path(FIELD_SOURCE_DIR) / "demo" / pszFile).string(); }
    std::vector<Tree> Walk(const std::string& strKeys = Demo("tps-stakeout.keys"))
    {
        const std::string strCommand = Host() + " --data " + (m_oDir / "data").string() +
                                       " --load PeglineTPS --load TpsStakeProbe --start 99021 --meas-job TpsMeas "
                                       "--screen json --keys " + strKeys + " >" +
                                       (m_oDir / "out").string() + " 2>/dev/null";
        EXPECT_EQ(0, std::system(strCommand.c_str()));
        return HostJson::ReadLines(m_oDir / "out");
    }
    // The screen after the n-th command of that text (from 1).
    static double Raw(const Tree& oScreen, long lId) { return HostJson::LineOf(oScreen, lId).get<double>("raw", -1e9); }
    static std::string Label(const Tree& oScreen, long lId) { return HostJson::LineOf(oScreen, lId).get<std::string>("label", ""); }
    long Count(const char* pszJob, const char* pszSql)
    {
        sqlite3* poDb = nullptr;
        EXPECT_EQ(SQLITE_OK, sqlite3_open_v2((m_oDir / "data" / "LocalMemory" / (std::string(pszJob) + ".tdb")).c_str(), &poDb,
                                             SQLITE_OPEN_READONLY, nullptr));
        sqlite3_stmt* poStatement = nullptr;
        long lCount = -1;
        if (sqlite3_prepare_v2(poDb, pszSql, -1, &poStatement, nullptr) == SQLITE_OK && sqlite3_step(poStatement) == SQLITE_ROW)
            lCount = sqlite3_column_int64(poStatement, 0);
        sqlite3_finalize(poStatement);
        sqlite3_close(poDb);
        return lCount;
    }

    fs::path m_oDir;
};

TEST_F(TpsStakeoutHostTest, APointIsStakedByAngleAndDistanceStoredAndAPointByBearingAndDistanceAfterIt)
{
    const std::vector<Tree> vScreens = Walk();
    ASSERT_FALSE(vScreens.empty());
    // Station (2990, 5990), prism foot at (2997, 6000, 124), point 31 at (3000, 6000, 126).
    // SHIFT F4 before the prism is set up (no reflector height yet): the telescope on the
    // design point, from its axis 1.5 m above the station.
    const Tree& oTurned = After(vScreens, "WAIT 5000", 1);
    const double dGon = 200.0 / std::numbers::pi;
    EXPECT_NEAR(50.0, oTurned.get<double>("screen.instrument.hz"), 1e-3);
    EXPECT_NEAR(std::atan2(std::hypot(10.0, 10.0), 126.0 - 121.5) * dGon, oTurned.get<double>("screen.instrument.v"), 1e-3);
    const double dToPrism = std::atan2(7.0, 10.0);
    const double dToDesign = std::atan2(10.0, 10.0);
    const Tree& oMeasured = After(vScreens, "WAIT 1200", 1);
    EXPECT_EQ("Stake out: angle and distance", oMeasured.get<std::string>("screen.dialog.title"));
    EXPECT_NEAR(dToDesign - dToPrism, Raw(oMeasured, 10), 1e-6) << "turn clockwise";
    EXPECT_NEAR(std::hypot(10.0, 10.0) - std::hypot(7.0, 10.0), Raw(oMeasured, 11), 1e-6) << "farther along the sight";
    EXPECT_NEAR(2.0, Raw(oMeasured, 12), 1e-6);
    EXPECT_EQ("Fill", Label(oMeasured, 12)) << "the design point lies above the ground";
    // On the host's wide display the point, design-height and reflector-height lines stand
    // left of the bull's-eye, one above the other.
    for (const auto& [lId, nY] : {std::pair{1L, 2}, std::pair{13L, 82}, std::pair{321L, 210}})
    {
        EXPECT_EQ(10, HostJson::LineOf(oMeasured, lId).get<int>("x", -1)) << lId;
        EXPECT_EQ(nY, HostJson::LineOf(oMeasured, lId).get<int>("y", -1)) << lId;
    }
    const std::string strBullsEye = After(vScreens, "DUMP", 1).get<std::string>("picture", "");
    EXPECT_EQ(0u, strBullsEye.rfind("bullseye-99021-1-", 0));
    // Turned from the station, the graphic's up is the sight to the prism: 1.720 m farther
    // out along it and 2.458 m to its right, and the dot down and left of the point so.
    const HostBullsEye::PictureS oPicture = HostBullsEye::Read(m_oDir / "data" / strBullsEye);
    const double dOut = HostBullsEye::Move(oPicture.strValues, "in/out", "in", "out");
    const double dRight = HostBullsEye::Move(oPicture.strValues, "left/right", "left", "right");
    EXPECT_NEAR(3.0 * 7.0 / std::hypot(7.0, 10.0), dOut, 1e-3) << oPicture.strValues;
    EXPECT_NEAR(3.0 * 10.0 / std::hypot(7.0, 10.0), dRight, 1e-3) << oPicture.strValues;
    HostBullsEye::ExpectDotAgainstMoves(oPicture, dOut, dRight);
    EXPECT_EQ(0u, After(vScreens, "DUMP", 2).get<std::string>("picture", "").rfind("map-99021-3-", 0));

    // 3 m off: the difference check, and back.
    const Tree& oCheck = After(vScreens, "F3", 1);
    EXPECT_EQ((std::vector<long>{1, 2}), HostJson::Controllers(oCheck));
    EXPECT_EQ((std::vector<long>{1}), HostJson::Controllers(After(vScreens, "F1", 2)));

    // On the point: stored at once, the next point comes up.
    const Tree& oStored = After(vScreens, "F3", 2);
    EXPECT_EQ("Point 31 stored.", oStored.get<std::string>("screen.info"));
    EXPECT_EQ("23", HostJson::LineOf(oStored, 1).get<std::string>("value"));

    // 50 gon and 10 m from the station, height 121: the prism set there has nothing to go.
    const Tree& oManual = After(vScreens, "WAIT 1200", 3);
    EXPECT_EQ("P100", HostJson::LineOf(oManual, 2).get<std::string>("value"));
    EXPECT_NEAR(0.0, Raw(oManual, 10), 1e-4);
    EXPECT_NEAR(0.0, Raw(oManual, 11), 1e-4);
    EXPECT_NEAR(0.0, Raw(oManual, 12), 1e-4);
    EXPECT_EQ("Point P100 stored.", After(vScreens, "F3", 3).get<std::string>("screen.info"));
    EXPECT_EQ(0, vScreens.back().get<long>("screen.assertions", 0));

    // Each point once, each with its result; the design point marked as staked. The point
    // entered by hand is kept beside its measurement, with its design position.
    EXPECT_EQ(1, Count("TpsMeas", "SELECT COUNT(*) FROM points WHERE name = '31'"));
    EXPECT_EQ(2, Count("TpsMeas", "SELECT COUNT(*) FROM points WHERE name = 'P100'"));
    EXPECT_EQ(1, Count("TpsMeas", "SELECT COUNT(*) FROM records r JOIN points p ON r.owner_kind = 1 AND r.owner_id = p.id "
                                  "WHERE r.table_name = 'PointCoordinates' AND p.name = 'P100' AND ABS(p.east - 2997.0711) < 1e-3 "
                                  "AND ABS(p.north - 5997.0711) < 1e-3 AND ABS(p.height - 121) < 1e-3"));
    EXPECT_EQ(2, Count("TpsMeas", "SELECT COUNT(*) FROM records r JOIN points p ON r.owner_kind = 1 AND r.owner_id = p.id "
                                  "WHERE r.table_name = 'StakeOutPointResult' AND p.name IN ('31', 'P100')"));
    EXPECT_EQ(1, Count("DemoPoints", "SELECT COUNT(*) FROM points WHERE name = '31' AND (flags & 8) != 0"));
    EXPECT_EQ(0, Count("DemoPoints", "SELECT COUNT(*) FROM points WHERE name = '23' AND (flags & 8) != 0"));
}

// The demo's averaging walk: point 31 stored twice 0.05 m apart with the averaging by the
// mean and a limit of 0.02 m, its averaged point at the mean of both; point 30 measured
// with the distances averaged; point 23 measured and stored by quick codes.
TEST_F(TpsStakeoutHostTest, APointIsAveragedAndADistanceAveragedInTheDemoWalk)
{
    const std::vector<Tree> vScreens = Walk(Demo("tps-stakeout-averaging.keys"));
    ASSERT_FALSE(vScreens.empty());
    const auto Caption = [](const Tree& oScreen, const std::string& strKey) {
        for (const auto& oEntry : oScreen.get_child("screen.keys"))
            if (oEntry.second.get<std::string>("key") == strKey)
                return oEntry.second.get<std::string>("caption");
        return std::string("?");
    };
    const Tree& oOn = After(vScreens, "AVERAGING 0 0.02", 1);
    EXPECT_TRUE(oOn.get<bool>("taken"));
    EXPECT_EQ("MEAN", Caption(oOn, "SHIFT F2"));
    EXPECT_EQ("Point 31 stored.", After(vScreens, "F3", 1).get<std::string>("screen.info"));
    for (const auto& [pszCommand, nTime] : {std::pair{"F3", 2}, std::pair{"SHIFT F2", 1}})
    {
        SCOPED_TRACE(pszCommand);
        const Tree& oView = After(vScreens, pszCommand, nTime);
        EXPECT_EQ((std::vector<long>{1, 6}), HostJson::Controllers(oView));
        EXPECT_NEAR((2999.99 + 3000.04) / 2.0, Raw(oView, 2), 1e-6) << "the mean";
        EXPECT_NEAR(6000.0, Raw(oView, 3), 1e-6);
        EXPECT_NEAR(2.0, Raw(oView, 6), 1e-9);
    }
    EXPECT_EQ("Averaging starts.", After(vScreens, "F3", 2).get<std::string>("screen.info"));
    EXPECT_EQ("CONF", Caption(After(vScreens, "AVERAGING 2", 1), "SHIFT F2"));

    EXPECT_EQ(4, After(vScreens, "EDM AVERAGING", 1).get<int>("screen.instrument.edm.mode"));
    const Tree& oAveraging = After(vScreens, "WAIT 3000", 1);
    EXPECT_EQ(1, oAveraging.get<int>("screen.dialog.id")) << "the distance averaging page";
    EXPECT_EQ(3, oAveraging.get<int>("screen.instrument.state"));
    // Prism foot at (2997.81, 6004.49, 124.89), point 30 at (2997.808, 6004.494, 124.890).
    const Tree& oFinished = After(vScreens, "F2", 3);
    EXPECT_EQ(0, oFinished.get<int>("screen.dialog.id"));
    EXPECT_NEAR(std::hypot(0.002, 0.004), std::hypot(Raw(oFinished, 10), Raw(oFinished, 11)), 1e-6);
    EXPECT_NEAR(0.0, Raw(oFinished, 12), 1e-6);
    EXPECT_EQ("Point 30 stored.", After(vScreens, "F3", 3).get<std::string>("screen.info"));

    const Tree& oMeasuring = After(vScreens, "QUICKCODE Q1 2", 1);
    EXPECT_EQ(2, oMeasuring.get<int>("screen.instrument.state"));
    EXPECT_EQ("STOP", Caption(oMeasuring, "F1"));
    EXPECT_EQ("Point 23 stored.", After(vScreens, "QUICKCODE Q2 3", 1).get<std::string>("screen.info"));
    EXPECT_EQ(0, vScreens.back().get<long>("screen.assertions", 0));

    EXPECT_EQ(2, Count("TpsMeas", "SELECT COUNT(*) FROM points WHERE name = '31'"));
    EXPECT_EQ(2, Count("TpsMeas", "SELECT COUNT(*) FROM points WHERE name IN ('30', '23')"));
    EXPECT_EQ(4, Count("TpsMeas", "SELECT COUNT(*) FROM records r JOIN points p ON r.owner_kind = 1 AND r.owner_id = p.id "
                                  "WHERE r.table_name = 'StakeOutPointResult'"));
}

// With the measuring sequence ticked on the General page (stored with F1 there) F1
// measures the prism and stores the point in one go.
TEST_F(TpsStakeoutHostTest, TheMeasuringSequenceMeasuresAndStoresWithF1)
{
    const fs::path oKeys = m_oDir / "keys.txt";
    std::ofstream(oKeys) << "STATION ST1 2990 5990 120 1.5 0\nSHIFT F2\n"
                            "DOWN\nDOWN\nDOWN\nDOWN\nDOWN\nDOWN\nENTER\nF1\n"
                            "TEXT 31\nPRISM 2999.99 6000 126 2\nF1\nWAIT 3000\nESC\n";
    const std::vector<Tree> vScreens = Walk(oKeys.string());
    ASSERT_FALSE(vScreens.empty());
    EXPECT_EQ("Measuring sequence", HostJson::LineOf(After(vScreens, "ENTER", 1), 15).get<std::string>("label", ""));
    EXPECT_EQ((std::vector<long>{1}), HostJson::Controllers(After(vScreens, "F1", 1))) << "the settings stored and closed";
    EXPECT_EQ("Point 31 stored.", After(vScreens, "WAIT 3000", 1).get<std::string>("screen.info"));
    EXPECT_EQ(1, Count("TpsMeas", "SELECT COUNT(*) FROM points WHERE name = '31'"));
}

// An instrument that cannot turn itself is not asked to: the positioning keys leave its
// telescope where it is, and turn it once the instrument is motorised again.
TEST_F(TpsStakeoutHostTest, ThePositioningKeysTurnOnlyAMotorisedInstrument)
{
    const fs::path oKeys = m_oDir / "keys.txt";
    std::ofstream(oKeys) << "STATION ST1 2990 5990 120 1.5 0\nINSTRUMENT MOTORISED OFF\nTEXT 31\n"
                            "SHIFT F4\nWAIT 5000\nSHIFT F3\nWAIT 5000\nINSTRUMENT MOTORISED ON\nSHIFT F3\nWAIT 5000\nESC\n";
    const std::vector<Tree> vScreens = Walk(oKeys.string());
    ASSERT_FALSE(vScreens.empty());
    for (int nWait : {1, 2})
    {
        const Tree& oStill = After(vScreens, "WAIT 5000", nWait);
        EXPECT_FALSE(oStill.get_child_optional("screen.instrument.positioning.hz")) << nWait;
        EXPECT_NEAR(0.0, oStill.get<double>("screen.instrument.hz"), 1e-9) << nWait;
    }
    EXPECT_NEAR(50.0, After(vScreens, "WAIT 5000", 3).get<double>("screen.instrument.hz"), 1e-3);
    EXPECT_EQ(0, vScreens.back().get<long>("screen.assertions", 0));
}
} // namespace

// A typed id the design does not hold is refused with its reason; ESC while the instrument
// measures stops the measurement and stays on the point, a second ESC leaves.
TEST_F(TpsStakeoutHostTest, AnUnknownIdIsRefusedWithItsReasonAndEscStopsAMeasurementFirst)
{
    const fs::path oKeys = m_oDir / "keys.txt";
    std::ofstream(oKeys) << "STATION ST1 2990 5990 120 1.5 0\nTEXT 999\nTEXT 31\n"
                            "PRISM 2999.99 6000 126 2\nF1\nWAIT 300\nESC\nESC\n";
    const std::vector<Tree> vScreens = Walk(oKeys.string());
    ASSERT_FALSE(vScreens.empty());
    const Tree& oRefused = After(vScreens, "TEXT 999", 1);
    EXPECT_FALSE(oRefused.get<bool>("taken", true));
    EXPECT_EQ("The job holds no point 999.", oRefused.get<std::string>("screen.info", ""));
    EXPECT_EQ("31", HostJson::LineOf(After(vScreens, "TEXT 31", 1), 1).get<std::string>("value"));
    EXPECT_EQ(2, After(vScreens, "WAIT 300", 1).get<int>("screen.instrument.state")) << "measuring";
    const Tree& oStopped = After(vScreens, "ESC", 1);
    EXPECT_EQ(1, oStopped.get<int>("screen.instrument.state")) << "the measurement stopped";
    EXPECT_EQ("The distance was stopped: no point measured.", oStopped.get<std::string>("screen.info", ""));
    EXPECT_EQ((std::vector<long>{1}), HostJson::Controllers(oStopped)) << "still staking";
    EXPECT_EQ(0, Count("TpsMeas", "SELECT COUNT(*) FROM points WHERE name = '31'"));
    EXPECT_EQ(0, vScreens.back().get<long>("screen.assertions", 0));
}

namespace
{
// A point entered by bearing and distance whose design point the job refuses: the
// numbered error report says so, and neither it nor its measurement is stored.
TEST_F(TpsStakeoutHostTest, ARefusedPointEnteredByHandGivesItsNumberedErrorReport)
{
    const fs::path oKeys = m_oDir / "refused.keys";
    std::ofstream(oKeys) << "STATION ST1 2990 5990 120 1.5 0\nSHIFT F5\nTEXT P100\nDOWN\nTEXT 50\nDOWN\nTEXT 10\nDOWN\n"
                            "TEXT 121\nF1\nPRISM 2997.0711 5997.0711 121 2\nF2\nWAIT 1200\nFAIL STORE\nF3\nESC\nESC\n";
    const std::vector<Tree> vScreens = Walk(oKeys.string());
    ASSERT_FALSE(vScreens.empty());
    const Tree& oBox = After(vScreens, "(message box)");
    EXPECT_EQ(10005020, oBox.get<long>("screen.box.number", 0));
    EXPECT_NE(std::string::npos, oBox.get<std::string>("screen.box.text", "").find("Job database error"))
        << oBox.get<std::string>("screen.box.text", "");
    EXPECT_EQ(0, Count("TpsMeas", "SELECT COUNT(*) FROM points WHERE name = 'P100'"));
}
} // namespace

namespace
{
// The point entered by bearing and distance is kept beside its measurement under the same
// id: the measurement's stored result names that kept point as its design point.
TEST_F(TpsStakeoutHostTest, TheResultOfAPointEnteredByHandNamesTheKeptPointAsItsDesignPoint)
{
    ASSERT_FALSE(Walk().empty());
    EXPECT_EQ(1, Count("TpsMeas", "SELECT COUNT(*) FROM records r JOIN points m ON r.owner_kind = 1 AND r.owner_id = m.id "
                                  "JOIN fields f ON f.record_id = r.id AND f.key = '_DesignPoint' "
                                  "JOIN points d ON d.id = CAST(f.value AS INTEGER) "
                                  "JOIN records c ON c.owner_kind = 1 AND c.owner_id = d.id AND c.table_name = 'PointCoordinates' "
                                  "WHERE r.table_name = 'StakeOutPointResult' AND m.name = 'P100' AND d.name = 'P100' "
                                  "AND d.id != m.id"));
}
} // namespace

namespace
{
// The total station's height line shows the height measured, and says no more than that;
// before a measurement it is empty.
TEST_F(TpsStakeoutHostTest, TheHeightLineNamesTheMeasuredHeightAsAHeight)
{
    const std::vector<Tree> vScreens = Walk();
    ASSERT_FALSE(vScreens.empty());
    const Tree& oBefore = After(vScreens, "TEXT 31");
    EXPECT_EQ("Height", Label(oBefore, 13));
    EXPECT_EQ("", HostJson::LineOf(oBefore, 13).get<std::string>("value"));
    const Tree& oMeasured = After(vScreens, "WAIT 1200", 1);
    EXPECT_EQ("Height", Label(oMeasured, 13));
    EXPECT_EQ("124.000", HostJson::LineOf(oMeasured, 13).get<std::string>("value")) << "the prism's foot";
}
} // namespace

namespace
{
// Turned from the station, the bull's-eye marks the station below its ring with a downward
// triangle; the legend draws that triangle and names it with the one word "station".
TEST_F(TpsStakeoutHostTest, TheBullsEyesLegendNamesTheStationMarkAsTheRingDrawsIt)
{
    const std::vector<Tree> vScreens = Walk();
    const std::string strPicture = After(vScreens, "DUMP", 1).get<std::string>("picture", "");
    ASSERT_EQ(0u, strPicture.rfind("bullseye-99021-1-", 0)) << strPicture;
    std::ifstream oFile(m_oDir / "data" / strPicture);
    const std::string strSvg((std::istreambuf_iterator<char>(oFile)), std::istreambuf_iterator<char>());
    const std::string strLegend = strSvg.substr(strSvg.find("<g class=\"legend\">"));
    EXPECT_NE(std::string::npos, strLegend.find(">station</text>")) << strLegend;
    EXPECT_EQ(std::string::npos, strLegend.find(">ref.</text>")) << strLegend;
    const auto TipBelowBase = [](const std::string& strFrom) {
        double dTipX = 0.0, dTipY = 0.0, dBaseX = 0.0, dBaseY = 0.0;
        EXPECT_EQ(4, std::sscanf(strFrom.c_str(), "<path d=\"M%lf,%lf L%lf,%lf", &dTipX, &dTipY, &dBaseX, &dBaseY));
        return dTipY > dBaseY;
    };
    const std::string strMark = "<path d=\"M";
    const size_t nRing = strSvg.find(strMark, strSvg.find("<g class=\"orientation\">"));
    const size_t nEntry = strLegend.rfind(strMark, strLegend.find("fill=\"#8000c0\""));
    ASSERT_NE(std::string::npos, nRing);
    ASSERT_NE(std::string::npos, nEntry);
    EXPECT_TRUE(TipBelowBase(strSvg.substr(nRing))) << "the ring's station mark points down";
    EXPECT_TRUE(TipBelowBase(strLegend.substr(nEntry))) << "and so does the legend's";
}
} // namespace

namespace
{
// The prism on the design point: the page's line says "Fill 0.000", and the bull's-eye
// beside it says so in the same word.
TEST_F(TpsStakeoutHostTest, OnTheDesignHeightThePageAndTheBullsEyeBothSayFill)
{
    const fs::path oKeys = m_oDir / "zero.keys";
    std::ofstream(oKeys) << "STATION ST1 2990 5990 120 1.5 0\nTEXT 31\nPRISM 3000 6000 126 2\nF2\nWAIT 1200\nDUMP\nESC\n";
    const std::vector<Tree> vScreens = Walk(oKeys.string());
    const Tree& oOn = After(vScreens, "DUMP");
    EXPECT_EQ("Fill", Label(oOn, 12));
    EXPECT_EQ("0.000", HostJson::LineOf(oOn, 12).get<std::string>("value"));
    const HostBullsEye::PictureS oPicture = HostBullsEye::Read(m_oDir / "data" / oOn.get<std::string>("picture", ""));
    EXPECT_NE(std::string::npos, oPicture.strValues.find("fill 0.000 m\n")) << oPicture.strValues;
    EXPECT_EQ(std::string::npos, oPicture.strValues.find("cut")) << oPicture.strValues;
}
} // namespace

namespace
{
// P100 entered by hand and staked twice, at 50 and at 150 gon: the stake-out keeps one
// point for the id, and each stake's design position goes onto it; the measured points
// carry none, and each result names the kept point.
TEST_F(TpsStakeoutHostTest, EachStakeOfAnIdEnteredByHandKeepsItsDesignPositionOnTheOneKeptPoint)
{
    const fs::path oKeys = m_oDir / "twice.keys";
    std::ofstream(oKeys) << "STATION ST1 2990 5990 120 1.5 0\n"
                            "SHIFT F5\nTEXT P100\nDOWN\nTEXT 50\nDOWN\nTEXT 10\nDOWN\nTEXT 121\nF1\n"
                            "PRISM 2997.0711 5997.0711 121 2\nF2\nWAIT 1200\nF3\n"
                            "SHIFT F5\nTEXT P100\nDOWN\nTEXT 150\nDOWN\nTEXT 10\nDOWN\nTEXT 121\nF1\n"
                            "PRISM 2997.0711 5982.9289 121 2\nF2\nWAIT 1200\nF3\nESC\nESC\n";
    const std::vector<Tree> vScreens = Walk(oKeys.string());
    ASSERT_FALSE(vScreens.empty());
    EXPECT_EQ("Point P100 stored.", After(vScreens, "F3", 2).get<std::string>("screen.info"));
    EXPECT_EQ(0, vScreens.back().get<long>("screen.assertions", 0));
    EXPECT_EQ(3, Count("TpsMeas", "SELECT COUNT(*) FROM points WHERE name = 'P100'"));
    const char* const pszKept = "(SELECT MIN(id) FROM points WHERE name = 'P100')";
    EXPECT_EQ(2, Count("TpsMeas", (std::string("SELECT COUNT(*) FROM records r JOIN fields n ON n.record_id = r.id AND "
                                               "n.key = 'North' WHERE r.table_name = 'PointCoordinates' AND r.owner_kind = 1 "
                                               "AND r.owner_id = ") + pszKept +
                                   " AND (ABS(n.value - 5997.0711) < 1e-3 OR ABS(n.value - 5982.9289) < 1e-3)")
                                      .c_str()))
        << "both design positions on the kept point";
    EXPECT_EQ(0, Count("TpsMeas", "SELECT COUNT(*) FROM records c JOIN records r ON r.owner_kind = 1 AND "
                                  "r.owner_id = c.owner_id AND r.table_name = 'StakeOutPointResult' "
                                  "WHERE c.owner_kind = 1 AND c.table_name = 'PointCoordinates'"))
        << "no measured point carries one";
    EXPECT_EQ(2, Count("TpsMeas", (std::string("SELECT COUNT(*) FROM records r JOIN fields f ON f.record_id = r.id AND "
                                               "f.key = '_DesignPoint' WHERE r.table_name = 'StakeOutPointResult' AND "
                                               "CAST(f.value AS INTEGER) = ") + pszKept)
                                      .c_str()));
}
} // namespace

namespace
{
// F5 in the stake-out's first state surveys a point as the receiver's stake-out does; the
// survey left, the stake-out goes on; while the prism is measured F5 is not offered.
TEST_F(TpsStakeoutHostTest, F5SurveysAPointBetweenTheStakes)
{
    const fs::path oKeys = m_oDir / "survey.keys";
    std::ofstream(oKeys) << "STATION ST1 2990 5990 120 1.5 0\nTEXT 31\nF5\nESC\nF1\nF1\nESC\nESC\n";
    const std::vector<Tree> vScreens = Walk(oKeys.string());
    ASSERT_FALSE(vScreens.empty());
    const auto Caption = [](const Tree& oScreen) {
        for (const auto& oEntry : HostJson::ChildOrEmpty(oScreen, "screen.keys"))
            if (oEntry.second.get<std::string>("key") == "F5")
                return oEntry.second.get<std::string>("caption");
        return std::string("-");
    };
    const Tree& oStake = After(vScreens, "TEXT 31");
    EXPECT_EQ("SURVEY", Caption(oStake));
    const Tree& oSurvey = After(vScreens, "F5");
    EXPECT_GT(HostJson::Controllers(oSurvey).size(), HostJson::Controllers(oStake).size()) << "the survey opened";
    EXPECT_NE(oStake.get<std::string>("screen.dialog.title"), oSurvey.get<std::string>("screen.dialog.title"));
    const Tree& oBack = After(vScreens, "ESC");
    EXPECT_EQ(oStake.get<std::string>("screen.dialog.title"), oBack.get<std::string>("screen.dialog.title"));
    EXPECT_EQ("", Caption(After(vScreens, "F1"))) << "not while measuring";
    EXPECT_EQ(0, vScreens.back().get<long>("screen.assertions", 0));
}
} // namespace

namespace
{
// The difference check's store line takes point-id characters only: an id with a wildcard,
// which the job's lookups would read as a pattern, is refused with the rule it broke, and
// F3 stores under the id the line kept.
TEST_F(TpsStakeoutHostTest, TheDifferenceCheckRefusesAnIdWithAWildcard)
{
    const fs::path oKeys = m_oDir / "wildcard.keys";
    std::ofstream(oKeys) << "STATION ST1 2990 5990 120 1.5 0\nTEXT 31\nPRISM 2997 6000 124 2\nF2\nWAIT 1200\nF3\n"
                            "TEXT 31*\nTEXT 3?\nF3\nESC\nESC\n";
    const std::vector<Tree> vScreens = Walk(oKeys.string());
    ASSERT_FALSE(vScreens.empty());
    for (const char* pszTyped : {"TEXT 31*", "TEXT 3?"})
    {
        const Tree& oRefused = After(vScreens, pszTyped);
        EXPECT_EQ("31", HostJson::LineOf(oRefused, 2).get<std::string>("value")) << pszTyped;
        EXPECT_FALSE(oRefused.get<std::string>("screen.info").empty()) << pszTyped;
    }
    EXPECT_EQ("Point 31 stored.", After(vScreens, "F3", 2).get<std::string>("screen.info"));
    EXPECT_EQ(1, Count("TpsMeas", "SELECT COUNT(*) FROM points WHERE name = '31'"));
    EXPECT_EQ(0, Count("TpsMeas", "SELECT COUNT(*) FROM points WHERE name LIKE '%*%' OR name LIKE '%?%'"));
}
} // namespace
