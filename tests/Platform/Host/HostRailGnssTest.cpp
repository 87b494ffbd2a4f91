// The rail applications with the GNSS receiver through the host: the left rail staked with
// the rover and stored at its ground point with its WGS84 position and rail record; the
// track checked with the Tracktelo, the antenna height 0 while measuring and back
// afterwards, the store refused without the device's readings and taken with them; both
// rail builds loaded side by side with their road builds.
#include "HostJobFile.h"
#include "HostJson.h"
#include "HostRunFolder.h"

#include <GeographicLib/TransverseMercatorExact.hpp>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <numbers>
#include <string>
#include <vector>

using HostJson::Tree;

namespace
{
constexpr const char* SITE_SYSTEM = "+proj=tmerc +lat_0=47.2 +lon_0=8.4 +k=1 +x_0=2000 +y_0=5000 +datum=WGS84 +units=m";
// The ground point of both walks: 5 mm right of the left rail at chainage 1120, the pole
// foot of the staking rover and the rail head under the gauge device's antenna.
constexpr double ROVER_E = 3112.518;
constexpr double ROVER_N = 6041.782;
constexpr double ROVER_H = 50.480;
const char* const GNSS_RAIL = " --load CorvaneGPS_Rail --load TramloxGPS --sensor gnss";

class HostRailGnssTest : public HostRun::FolderTest
{
protected:
    HostRailGnssTest() : HostRun::FolderTest("railgnss") {}

    void SetUp() override
    {
        HostRun::FolderTest::SetUp();
        const std::string strFile = std::string(FIELD_SOURCE_DIR) + "/demo/data/demo-rail.xml";
        ASSERT_EQ(0, System(HostRun::HOST + " --import-landxml " + strFile + " --job DemoRail --kind rail --device local --data " +
                            Data()))
            << Errors();
        ASSERT_EQ(0, System(HostRun::HOST + " --import-landxml " + strFile +
                            " --job GnssRailMeas --kind data --device local --data " + Data() + " --coordsys '" +
                            SITE_SYSTEM + "'"))
            << Errors();
    }

    std::vector<Tree> Walk(long lApplication, const std::string& strKeys, const std::string& strLoad = GNSS_RAIL)
    {
        EXPECT_EQ(0, System(HostRun::HOST + " --data " + Data() + strLoad + " --start " + std::to_string(lApplication) +
                            " --screen json --keys " + strKeys))
            << Errors();
        std::vector<Tree> vLines = HostJson::ReadLines(m_oFolder / "out");
        EXPECT_FALSE(vLines.empty());
        if (!vLines.empty())
        {
            EXPECT_EQ(vLines.back().get<int>("assertions"), 0);
            EXPECT_EQ(vLines.back().get<int>("exit"), 2);
        }
        return vLines;
    }
    static std::string Demo(const char* pszKeys) { return std::string(FIELD_SOURCE_DIR) + "/demo/" + pszKeys; }
    std::vector<std::string> Query(const std::string& strSql) const
    {
        return HostJobFile::Query(m_oFolder / "data" / "LocalMemory" / "GnssRailMeas.tdb", strSql.c_str());
    }
    // A field of the records of a table, in the order they were written.
    std::vector<std::string> Fields(const char* pszTable, const char* pszKey) const
    {
        return Query(std::string("select f.value from fields f join records r on f.record_id = r.id where r.table_name = '") +
                     pszTable + "' and f.key = '" + pszKey + "' order by r.id");
    }
    static double Antenna(const Tree& oScreen) { return oScreen.get<double>("screen.receiver.antenna.height"); }
    // The job's one point "1" at the ground point to 0.1 mm, its WGS84 position that
    // point's as GeographicLib has it: the site system is UTM's ellipsoid with the scale
    // taken out.
    void ExpectOnePointAt(double dEast, double dNorth, double dHeight) const
    {
        const std::vector<std::string> vPoints = Query("select name, east, north, height from points");
        ASSERT_EQ(vPoints.size(), 1U);
        double dE = 0.0, dN = 0.0, dH = 0.0;
        char szName[16] = {};
        ASSERT_EQ(std::sscanf(vPoints[0].c_str(), "%15[^|]|%lf|%lf|%lf", szName, &dE, &dN, &dH), 4);
        EXPECT_STREQ(szName, "1");
        EXPECT_NEAR(dE, dEast, 1e-4);
        EXPECT_NEAR(dN, dNorth, 1e-4);
        EXPECT_NEAR(dH, dHeight, 1e-4);

        const GeographicLib::TransverseMercatorExact& oTm = GeographicLib::TransverseMercatorExact::UTM();
        const double dK = 1.0 / 0.9996;
        double dX0 = 0.0, dY0 = 0.0, dLat = 0.0, dLon = 0.0;
        oTm.Forward(8.4, 47.2, 8.4, dX0, dY0);
        oTm.Reverse(8.4, (dEast - 2000.0) / dK, (dNorth - 5000.0) / dK + dY0, dLat, dLon);
        constexpr double DEG = std::numbers::pi / 180.0;
        const std::vector<std::string> vLat = Fields("GnssPosition", "Latitude");
        const std::vector<std::string> vLon = Fields("GnssPosition", "Longitude");
        const std::vector<std::string> vHeight = Fields("GnssPosition", "EllHeight");
        ASSERT_EQ(vLat.size(), 1U);
        ASSERT_EQ(vLon.size(), 1U);
        ASSERT_EQ(vHeight.size(), 1U);
        EXPECT_NEAR(std::stod(vLat[0]), dLat * DEG, 1e-11);
        EXPECT_NEAR(std::stod(vLon[0]), dLon * DEG, 1e-11);
        EXPECT_NEAR(std::stod(vHeight[0]), dHeight, 1e-4);
    }
};

TEST_F(HostRailGnssTest, TheStakedRailPointIsStoredAtTheRoversGroundPointWithItsWgs84PositionAndRailRecord)
{
    const std::vector<Tree> vLines = Walk(10053, Demo("rail-gnss.keys"));
    const Tree& oInfo = vLines[HostJson::Find(vLines, "DUMP", HostJson::Find(vLines, "DUMP") + 1)];
    EXPECT_EQ(HostJson::ActiveTab(oInfo), "Info");
    EXPECT_EQ(HostJson::LineOf(oInfo, 1).get<std::string>("value"), "Left rail");
    EXPECT_NEAR(std::stod(HostJson::LineOf(oInfo, 2).get<std::string>("value")), 1120.0, 0.01);
    EXPECT_NEAR(std::stod(HostJson::LineOf(oInfo, 3).get<std::string>("value")), 0.005, 0.0015);

    ExpectOnePointAt(ROVER_E, ROVER_N, ROVER_H);

    // The chainage steps along the track's chainage centreline by the increment of 10.
    const size_t nInfo = HostJson::Find(vLines, "DUMP", HostJson::Find(vLines, "DUMP") + 1);
    const size_t nStored = HostJson::Find(vLines, "DUMP", nInfo + 1);
    const size_t nUp = HostJson::Find(vLines, "DUMP", nStored + 1);
    const size_t nDown = HostJson::Find(vLines, "DUMP", nUp + 1);
    EXPECT_NEAR(std::stod(HostJson::LineOf(vLines[nUp], 5).get<std::string>("value")), 1130.0, 1e-9);
    EXPECT_EQ(vLines[nUp].get<std::string>("screen.message"), "Defined chainage: 1+130.000");
    EXPECT_NEAR(std::stod(HostJson::LineOf(vLines[nDown], 5).get<std::string>("value")), 1120.0, 1e-9);

    EXPECT_EQ(Fields("CVXSlopePoints", "_SelectedRail"), std::vector<std::string>{"Left rail"});
    ASSERT_EQ(Fields("CVXSlopePoints", "_OffsetSltdRail").size(), 1U);
    EXPECT_NEAR(std::stod(Fields("CVXSlopePoints", "_OffsetSltdRail")[0]), 0.005, 0.0015);
}

TEST_F(HostRailGnssTest, TheGaugeCheckMeasuresWithTheAntennaHeightZeroAndStoresOnlyWithBothReadings)
{
    const std::vector<Tree> vLines = Walk(10054, Demo("rail-gnss-check.keys"));
    const size_t nDefine = HostJson::Find(vLines, "DUMP");
    const size_t nMeasuring = HostJson::Find(vLines, "DUMP", nDefine + 1);
    EXPECT_DOUBLE_EQ(Antenna(vLines[nDefine]), 1.80);
    EXPECT_DOUBLE_EQ(Antenna(vLines[nMeasuring]), 0.0);
    EXPECT_EQ(vLines[nMeasuring].get<std::string>("screen.dialog.title"), "Check Track with Gauge");

    const std::vector<std::pair<int, std::string>> vBoxes = HostJobFile::MessageBoxes(vLines);
    ASSERT_FALSE(vBoxes.empty());
    EXPECT_EQ(vBoxes.front().first, 1115);
    EXPECT_EQ(vBoxes.front().second, "The gauge device has not delivered both its gauge and its cant: the point is not stored.");
    const size_t nRefused = HostJson::Find(vLines, "DUMP", nMeasuring + 1);
    EXPECT_EQ(HostJson::LineOf(vLines[nRefused], 3).get<std::string>("value"), "1") << "the point id not used up";
    const size_t nStored = HostJson::Find(vLines, "DUMP", nRefused + 1);
    EXPECT_EQ(vLines[nStored].get<std::string>("screen.info"), "Point 1 stored.");
    ASSERT_GE(vLines.size(), 2U);
    EXPECT_DOUBLE_EQ(Antenna(vLines[vLines.size() - 2]), 1.80) << "given back when the measuring ends";
    const size_t nInfo = HostJson::Find(vLines, "DUMP", nStored + 1);
    EXPECT_EQ(HostJson::ActiveTab(vLines[nInfo]), "Info");
    EXPECT_DOUBLE_EQ(Antenna(vLines[HostJson::Find(vLines, "DUMP", nInfo + 1)]), 1.80) << "define work";

    // The antenna sat on the device: the point is stored where the device stands on the
    // rail head, not where the antenna was.
    ExpectOnePointAt(ROVER_E, ROVER_N, ROVER_H);
    EXPECT_EQ(Fields("CVXSlopePoints", "_MeasGauge"), std::vector<std::string>{"1.437"});
    EXPECT_EQ(Fields("CVXSlopePoints", "_SelectedRail"), std::vector<std::string>{"Left rail"});
    EXPECT_EQ(Fields("CVXSlopePoints", "_ReflectHtType"), std::vector<std::string>{"Perpendicular"});
    EXPECT_EQ(Fields("CVXSlopePoints", "_OffsetSltdRail").size(), 1U);
}

// An antenna measured slant to its rim cannot stand at a slant height of 0 on the device: it
// stands at a vertical 0 while the measuring runs and comes back slant after.
TEST_F(HostRailGnssTest, ASlantMeasuredAntennaStandsAtAVerticalZeroOnTheDevice)
{
    std::ifstream oIn(Demo("rail-gnss-check.keys"));
    std::string strKeys((std::istreambuf_iterator<char>(oIn)), std::istreambuf_iterator<char>());
    const std::string strVertical = "ROVER 3112.518 6041.782 50.480 1.8\n";
    ASSERT_NE(strKeys.find(strVertical), std::string::npos);
    strKeys.replace(strKeys.find(strVertical), strVertical.size(), "ROVER 3112.518 6041.782 50.480 1.85 0.13\n");
    const std::filesystem::path oKeys = m_oFolder / "slant.keys";
    std::ofstream(oKeys) << strKeys;
    const std::vector<Tree> vLines = Walk(10054, oKeys.string());
    const size_t nDefine = HostJson::Find(vLines, "DUMP");
    const size_t nMeasuring = HostJson::Find(vLines, "DUMP", nDefine + 1);
    const auto fnSlant = [](const Tree& oScreen) { return oScreen.get<bool>("screen.receiver.antenna.slant"); };
    EXPECT_DOUBLE_EQ(Antenna(vLines[nDefine]), 1.85);
    EXPECT_TRUE(fnSlant(vLines[nDefine]));
    EXPECT_DOUBLE_EQ(Antenna(vLines[nMeasuring]), 0.0);
    EXPECT_FALSE(fnSlant(vLines[nMeasuring]));
    ASSERT_GE(vLines.size(), 2U);
    EXPECT_DOUBLE_EQ(Antenna(vLines[vLines.size() - 2]), 1.85) << "given back when the measuring ends";
    EXPECT_TRUE(fnSlant(vLines[vLines.size() - 2]));
    ExpectOnePointAt(ROVER_E, ROVER_N, ROVER_H);
}

// Each rail build registers in its own road build's container: loaded side by side they
// start and end without a word.
TEST_F(HostRailGnssTest, BothRailBuildsLoadSideBySide)
{
    const std::string strBoth =
        " --load CorvaneTPS_Rail --load TramloxTPS --load CorvaneGPS_Rail --load TramloxGPS";
    for (const char* pszSensor : {"", " --sensor gnss"})
    {
        SCOPED_TRACE(pszSensor);
        const std::filesystem::path oScript = m_oFolder / "back.keys";
        std::ofstream(oScript) << "DUMP\nESC\n";
        const std::vector<Tree> vLines = Walk(10053, oScript.string(), strBoth + pszSensor);
        ASSERT_FALSE(vLines.empty());
    }
}

// The rail stake page: chainage, offset and the distance to the tangent point, under its own
// help; with the receiver the coordinate quality stands in the line the total station leaves
// empty.
TEST_F(HostRailGnssTest, TheStakePageShowsTheReceiversCoordinateQualityAndTheTotalStationNone)
{
    const std::filesystem::path oScript = m_oFolder / "stake-page.keys";
    std::ofstream(oScript) << "TEXT GnssRailMeas\nF1\nF1\nDOWN\nTEXT 1120\nDOWN\nSELECT 0\nF1\n"
                              "ROVER 3112.518 6041.782 50.480 1.8\nWAIT 1000\nRIGHT\nRIGHT\nDUMP\n"
                              "ESC\nESC\nESC\nESC\n";
    struct CaseS
    {
        std::string strLoad;
        bool bQuality;
    };
    const CaseS aCases[] = {{GNSS_RAIL, true}, {" --load CorvaneTPS_Rail --load TramloxTPS", false}};
    for (const CaseS& oCase : aCases)
    {
        SCOPED_TRACE(oCase.strLoad);
        const std::vector<Tree> vLines = Walk(10053, oScript.string(), oCase.strLoad);
        const size_t nDump = HostJson::Find(vLines, "DUMP");
        ASSERT_LT(nDump, vLines.size());
        const Tree& oStake = vLines[nDump];
        EXPECT_EQ(HostJson::ActiveTab(oStake), "Stake");
        EXPECT_EQ(oStake.get<long>("screen.dialog.help.id", 0), 516);
        std::vector<long> vlIds;
        for (const auto& oEntry : oStake.get_child("screen.lines"))
        {
            vlIds.push_back(oEntry.second.get<long>("id"));
        }
        EXPECT_EQ(std::count(vlIds.begin(), vlIds.end(), 9L), oCase.bQuality ? 1 : 0);
        if (oCase.bQuality)
        {
            EXPECT_EQ(HostJson::LineOf(oStake, 9).get<std::string>("label"), "Quality 3D");
        }
        for (const long lId : {3L, 4L, 10L})
        {
            EXPECT_EQ(std::count(vlIds.begin(), vlIds.end(), lId), 1) << lId;
        }
    }
}

// Both rail libraries offer the same rail lines to their road builds' information pages:
// each build, started with the other loaded after it, shows its own lines with its values.
TEST_F(HostRailGnssTest, EachRailBuildShowsItsOwnRailLinesWithTheOtherLoaded)
{
    const std::string strTps = " --load CorvaneTPS_Rail --load TramloxTPS";
    const std::string strGps = " --load CorvaneGPS_Rail --load TramloxGPS";
    const std::string strDemoRoad = std::string(FIELD_SOURCE_DIR) + "/demo/data/demo-road.xml";
    ASSERT_EQ(0, System(HostRun::HOST + " --import-landxml " + strDemoRoad +
                        " --job DemoMeas --kind data --device local --data " + Data()))
        << Errors();
    struct CaseS
    {
        const char* pszKeys;
        std::string strLoad;
        size_t nInfoDump;
    };
    const CaseS aCases[] = {{"rail-stake-track.keys", strTps + strGps, 3},
                            {"rail-gnss.keys", strGps + strTps + " --sensor gnss", 1}};
    for (const CaseS& oCase : aCases)
    {
        SCOPED_TRACE(oCase.pszKeys);
        const std::vector<Tree> vLines = Walk(10053, Demo(oCase.pszKeys), oCase.strLoad);
        size_t nDump = HostJson::Find(vLines, "DUMP");
        for (size_t n = 0; n < oCase.nInfoDump; ++n)
        {
            nDump = HostJson::Find(vLines, "DUMP", nDump + 1);
        }
        ASSERT_LT(nDump, vLines.size());
        EXPECT_EQ(HostJson::ActiveTab(vLines[nDump]), "Info");
        EXPECT_EQ(HostJson::LineOf(vLines[nDump], 1).get<std::string>("value"), "Left rail");
        EXPECT_NEAR(std::stod(HostJson::LineOf(vLines[nDump], 2).get<std::string>("value")), 1120.0, 0.01);
    }
}

// The check's cant from two occupied points: the extras ask for the second, the title says
// so until it is stored, with the cant of both; the map's cross section shows the antenna.
TEST_F(HostRailGnssTest, TheSecondCantPointIsOccupiedAndStoredWithTheCantOfBoth)
{
    const std::vector<Tree> vLines = Walk(10054, Demo("rail-gnss-cant.keys"));
    std::vector<size_t> vnDumps = {HostJson::Find(vLines, "DUMP")};
    while (vnDumps.size() < 6)
    {
        vnDumps.push_back(HostJson::Find(vLines, "DUMP", vnDumps.back() + 1));
    }
    const auto Title = [&vLines](size_t n) { return vLines[n].get<std::string>("screen.dialog.title"); };
    const auto Offered = [&vLines](size_t n) { return !HostJson::LineOf(vLines[n], 90).get<bool>("greyed", false); };
    EXPECT_EQ(Title(vnDumps[0]), "Check Track");
    EXPECT_TRUE(Offered(vnDumps[1]));
    EXPECT_EQ(Title(vnDumps[2]), "Check Track: Second Cant Point");
    EXPECT_EQ(vLines[vnDumps[3]].get<std::string>("screen.info"), "Point 1 stored.");
    EXPECT_EQ(Title(vnDumps[3]), "Check Track");
    EXPECT_TRUE(Offered(vnDumps[4]));
    EXPECT_EQ(Query("select name from points"), std::vector<std::string>{"1"});
    // The right rail's point 50 mm above the left rail's, a gauge of 1.435 apart, on the cant
    // base of 1.5 (the right rail higher counts negative).
    const std::vector<std::string> vCant = Fields("CVXSlopePoints", "_ActCant");
    ASSERT_EQ(vCant.size(), 1U);
    EXPECT_NEAR(std::stod(vCant[0]), -0.050 * 1.5 / 1.435, 1e-4);

    const Tree& oMap = vLines[vnDumps[5]];
    EXPECT_EQ(HostJson::ActiveTab(oMap), "Map");
    std::ifstream oIn(m_oFolder / "data" / oMap.get<std::string>("picture"));
    const std::string strSvg((std::istreambuf_iterator<char>(oIn)), std::istreambuf_iterator<char>());
    EXPECT_NE(strSvg.find(">chainage 1+120.000<"), std::string::npos);
    EXPECT_NE(strSvg.find(">antenna<"), std::string::npos) << "the receiver's antenna, not a prism";
    EXPECT_EQ(strSvg.find(">prism<"), std::string::npos);
}
} // namespace
