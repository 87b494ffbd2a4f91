// Staking and checking a track through the host: the left rail at chainage 1120 of the demo
// track's chainage centreline, the prism set 5 mm beside its design point, the values of the
// pages against what the test computes from the prism and the demo track's generator, the
// point stored with its rail record as the job file holds it, and the chainage stepped on to
// the tangent point, which the surveyor passes; the check with the Tracktelo, its readings
// on the pages and in the stored record, the device let go when define work is left.
#include "../../Applications/CorvaneRail/DemoRailPoints.h"
#include "HostJobFile.h"
#include "HostBullsEye.h"
#include "HostJson.h"
#include "HostRunFolder.h"
#include "HostValgrind.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

using HostJson::Tree;

namespace
{
// Where rail-stake-track.keys puts the prism.
constexpr double PRISM_E = 3112.518;
constexpr double PRISM_N = 6041.782;

double GeneratorHeight(const std::string& strLine, double dStation)
{
    return DemoRail::GeneratorPoint(strLine, dStation).GetZ();
}

class HostRailMeasureTest : public HostRun::FolderTest
{
protected:
    HostRailMeasureTest() : HostRun::FolderTest("railmeasure") {}

    void SetUp() override
    {
        HostRun::FolderTest::SetUp();
        const std::string strDemo = std::string(FIELD_SOURCE_DIR) + "/demo/data/";
        for (const std::string& strJob : {std::string("demo-road.xml --job DemoMeas --kind data"),
                                          std::string("demo-rail.xml --job DemoRail --kind rail")})
        {
            ASSERT_EQ(0, System(HostRun::HOST + " --import-landxml " + strDemo + strJob + " --device local --data " + Data()))
                << Errors();
        }
    }

    void Walk(long lApplication, const std::string& strKeys)
    {
        WalkFile(lApplication, std::string(FIELD_SOURCE_DIR) + "/demo/" + strKeys);
    }
    void WalkFile(long lApplication, const std::string& strFile)
    {
        ASSERT_EQ(0, System(HostRun::HOST + " --data " + Data() + " --load CorvaneTPS_Rail --load TramloxTPS --start " +
                            std::to_string(lApplication) + " --screen json --keys " + strFile))
            << Errors();
        m_vLines = HostJson::ReadLines(m_oFolder / "out");
    }
    // A walk of the test's own keys, which leaves the applications at the end.
    void WalkKeys(long lApplication, const std::string& strKeys)
    {
        const std::filesystem::path oKeys = m_oFolder / "keys.txt";
        std::ofstream(oKeys) << strKeys << "ESC\nESC\nESC\nESC\nESC\n";
        WalkFile(lApplication, oKeys.string());
    }

    // The screen of the n-th DUMP, counted from 0.
    const Tree& Dump(size_t n) const
    {
        size_t nAt = 0;
        for (size_t i = 0; i <= n; ++i)
        {
            nAt = HostJson::Find(m_vLines, "DUMP", i == 0 ? 0 : nAt + 1);
        }
        return m_vLines[nAt];
    }
    static double Number(const Tree& oScreen, long lLine)
    {
        return std::stod(HostJson::LineOf(oScreen, lLine).get<std::string>("value"));
    }
    // A field of the records of a table, in the order they were written.
    std::vector<std::string> Fields(const char* pszTable, const char* pszKey) const
    {
        const std::string strSql = std::string("select f.value from fields f join records r on f.record_id = r.id "
                                               "where r.table_name = '") +
                                   pszTable + "' and f.key = '" + pszKey + "' order by r.id";
        return HostJobFile::Query(m_oFolder / "data" / "LocalMemory" / "DemoMeas.tdb", strSql.c_str());
    }
    // The field of the first such record.
    std::string Field(const char* pszTable, const char* pszKey) const
    {
        const std::vector<std::string> vRows = Fields(pszTable, pszKey);
        return vRows.empty() ? "(none)" : vRows.front();
    }

    // The tracking objects of the track layer (4) a DUMP's picture draws.
    std::set<long> TrackedObjects(const Tree& oScreen) const
    {
        std::ifstream oIn(m_oFolder / "data" / oScreen.get<std::string>("picture"));
        const std::string strSvg((std::istreambuf_iterator<char>(oIn)), std::istreambuf_iterator<char>());
        std::set<long> setTags;
        const std::string strKey = "data-layer=\"4\" data-tag=\"";
        for (size_t n = strSvg.find(strKey); n != std::string::npos; n = strSvg.find(strKey, n + 1))
        {
            setTags.insert(std::stol(strSvg.substr(n + strKey.size())));
        }
        return setTags;
    }

    std::vector<Tree> m_vLines;
};

TEST_F(HostRailMeasureTest, ThePagesShowThePrismAgainstTheLeftRail)
{
    Walk(10053, "rail-stake-track.keys");
    const Tree& oInfo = Dump(3);
    EXPECT_EQ(HostJson::ActiveTab(oInfo), "Info");
    EXPECT_EQ(HostJson::LineOf(oInfo, 1).get<std::string>("value"), "Left rail");
    // The prism's offset across the track from the design point shown (20 degrees from east
    // on this stretch, offsets positive right).
    const double dDirection = 20.0 * M_PI / 180.0;
    const double dE = Number(oInfo, 10);
    const double dN = Number(oInfo, 11);
    const double dAcross = (PRISM_E - dE) * std::sin(dDirection) - (PRISM_N - dN) * std::cos(dDirection);
    EXPECT_NEAR(Number(oInfo, 3), dAcross, 0.0015);
    EXPECT_NEAR(Number(oInfo, 4), 0.0, 0.0015);
    // Half way along the clothoid the outer rail is raised by half the cant.
    EXPECT_NEAR(Number(oInfo, 7), GeneratorHeight("RL", 120.0) - GeneratorHeight("RR", 120.0), 0.001);
    EXPECT_NEAR(Number(oInfo, 2), 1120.0, 0.01);
    // The stake page's bull's-eye: its dot where the move along and across puts the prism.
    size_t nBullsEyes = 0;
    for (const Tree& oLine : m_vLines)
    {
        const std::string strPicture = oLine.get<std::string>("picture", "");
        if (strPicture.rfind("bullseye-", 0) != 0)
            continue;
        ++nBullsEyes;
        const HostBullsEye::PictureS oPicture = HostBullsEye::Read(m_oFolder / "data" / strPicture);
        HostBullsEye::ExpectDotAgainstMoves(oPicture, HostBullsEye::Move(oPicture.strValues, "along", "", ""),
                                            HostBullsEye::Move(oPicture.strValues, "across", "Left", "Right"));
    }
    EXPECT_EQ(1u, nBullsEyes);
    EXPECT_EQ(m_vLines.back().get<int>("assertions"), 0);
}

TEST_F(HostRailMeasureTest, ThePointIsStoredWithItsRailRecord)
{
    Walk(10053, "rail-stake-track.keys");
    EXPECT_EQ(Field("CVXSlopePoints", "_SelectedRail"), "Left rail");
    EXPECT_EQ(Field("CVXSlopePoints", "_ReflectHtType"), "Plumbline");
    EXPECT_EQ(Field("CVXSlopePoints", "_ChainCLMethod"), "Indirect");
    EXPECT_NEAR(std::stod(Field("CVXSlopePoints", "_DefinedChainage")), 1120.0, 1e-9);
    EXPECT_NEAR(std::stod(Field("CVXSlopePoints", "_OffsetSltdRail")), Number(Dump(3), 3), 0.0006);
    EXPECT_EQ(Field("CVXSlopeHeader", "_TaskType"), "Stake Track");
}

// Staking track at 1120 on the left rail, measured.
const char* const STAKE_LEFT_RAIL = "TEXT DemoMeas\nF1\nF1\nDOWN\nTEXT 1120\nDOWN\nSELECT 0\nF1\n";
const char* const MEASURED = "STATION RS1 3100 6030 50 1.6 0\nPRISM 3112.518 6041.782 50.480 0.0\nF2\nWAIT 1500\n";

TEST_F(HostRailMeasureTest, AnotherSourceOfTheCantGivesTheDesignPointAgainAtOnce)
{
    // The Info page, then the cant from the defined cants (none typed yet) on the Rail design
    // page of the configuration, and the Info page again.
    WalkKeys(10053, std::string(STAKE_LEFT_RAIL) + MEASURED +
                        "RIGHT\nRIGHT\nRIGHT\nDUMP\nSHIFT F2\nRIGHT\nRIGHT\nDOWN\nDOWN\nSELECT 1\nF1\nDUMP\n");
    const Tree& oBefore = Dump(0);
    EXPECT_EQ(HostJson::ActiveTab(oBefore), "Info");
    EXPECT_EQ(HostJson::ValueLabelled(oBefore, "Def. Height"), "50.480");
    EXPECT_EQ(HostJson::ValueLabelled(oBefore, "Design cant here"), "-0.050");
    // The defined cants of 0 and no lower rail height typed: no design height, no design cant
    // of the rails as designed.
    const Tree& oAfter = Dump(1);
    EXPECT_EQ(HostJson::ActiveTab(oAfter), "Info");
    EXPECT_EQ(HostJson::ValueLabelled(oAfter, "Def. Height"), "");
    EXPECT_EQ(HostJson::ValueLabelled(oAfter, "Design cant here"), "0.000");
    EXPECT_EQ(m_vLines.back().get<long>("assertions", -1), 0);
}

// The defined chainage emptied on the General page: no design cant is left of it, and the
// point stored then carries none.
TEST_F(HostRailMeasureTest, AnEmptiedChainageLeavesNoDesignCant)
{
    WalkKeys(10053, std::string(STAKE_LEFT_RAIL) + MEASURED + "DOWN\nDOWN\nDUMP\nTEXT\nDUMP\nF3\nDUMP\n");
    EXPECT_EQ(HostJson::LineOf(Dump(0), 5).get<std::string>("value"), "1120.000");
    EXPECT_EQ(HostJson::LineOf(Dump(1), 5).get<std::string>("value"), "");
    EXPECT_EQ(Dump(2).get<std::string>("screen.info", ""), "Point 1 stored.");
    EXPECT_EQ(Field("CVXSlopePoints", "_DefCantDesign"), "(none)");
    EXPECT_EQ(m_vLines.back().get<long>("assertions", -1), 0);
}

// The track check's measured cant is typed only while "Use measured cant" is on.
TEST_F(HostRailMeasureTest, TheMeasuredCantIsTakenOnlyWhenSwitchedOn)
{
    WalkKeys(10054, "TEXT DemoMeas\nF1\nSELECT 601\nF1\nF1\nDUMP\nDOWN\nDOWN\nTEXT 1\nDUMP\nTEXT 0\nDUMP\n");
    const auto Greyed = [this](size_t nDump) { return HostJson::LineOf(Dump(nDump), 14).get<bool>("greyed", false); };
    EXPECT_TRUE(Greyed(0));
    EXPECT_FALSE(Greyed(1));
    EXPECT_TRUE(Greyed(2));
    EXPECT_EQ(m_vLines.back().get<long>("assertions", -1), 0);
}

// The header of the rail's application record refused (the job fails a field it writes):
// the record goes with it, the surveyor is told, and the points are stored all the same.
TEST_F(HostRailMeasureTest, TheApplicationRecordGoesIntoTheJobOnlyWithItsHeader)
{
    WalkKeys(10053, "TEXT DemoMeas\nF1\nF1\nDOWN\nTEXT 1120\nDOWN\nSELECT 0\nFAIL FIELD 1\nF1\nENTER\n" +
                        std::string(MEASURED) + "F3\nDUMP\n");
    const std::vector<std::pair<int, std::string>> vBoxes = HostJobFile::MessageBoxes(m_vLines);
    ASSERT_FALSE(vBoxes.empty());
    EXPECT_EQ(vBoxes.front().first, 9997);
    const std::filesystem::path oJob = m_oFolder / "data" / "LocalMemory" / "DemoMeas.tdb";
    EXPECT_EQ(HostJobFile::Query(oJob, "SELECT count(*) FROM applications a WHERE NOT EXISTS (SELECT 1 FROM records r "
                                       "WHERE r.owner_kind = 3 AND r.owner_id = a.id AND r.table_name = 'CVXSlopeHeader')"),
              std::vector<std::string>{"0"});
    EXPECT_EQ(Dump(0).get<std::string>("screen.info", ""), "Point 1 stored.");
    EXPECT_EQ(Field("CVXSlopePoints", "_SelectedRail"), "Left rail");
    EXPECT_EQ(m_vLines.back().get<long>("assertions", -1), 0);
}

TEST_F(HostRailMeasureTest, TheChainageStepsOnAndStopsAtTheTangentPoint)
{
    Walk(10053, "rail-stake-track.keys");
    EXPECT_NEAR(Number(Dump(4), 5), 1130.0, 1e-9);
    const std::vector<std::pair<int, std::string>> vBoxes = HostJobFile::MessageBoxes(m_vLines);
    ASSERT_FALSE(vBoxes.empty());
    EXPECT_EQ(vBoxes.front().first, 6609);
    EXPECT_NE(vBoxes.front().second.find("1+139.880"), std::string::npos) << vBoxes.front().second;
    // Passed, the step goes on to the next chainage of the increment.
    EXPECT_NEAR(Number(Dump(5), 5), 1140.0, 1e-9);
}
TEST_F(HostRailMeasureTest, TheCheckWithTheGaugeDeviceStoresBothReadings)
{
    Walk(10054, "rail-check-rule.keys");
    const Tree& oDefine = Dump(0);
    EXPECT_EQ(HostJson::LineOf(oDefine, 10).get<std::string>("value"), "Higher rail");
    // The sensor on the right rail, as the walk's prism beside the left rail needs.
    EXPECT_EQ(HostJson::LineOf(oDefine, 7).get<std::string>("label"), "Gauge sensor on");
    EXPECT_EQ(HostJson::LineOf(oDefine, 7).get<std::string>("value"), "Right rail");
    EXPECT_FALSE(oDefine.get<bool>("screen.gauge.open"));
    const Tree& oInfo = Dump(1);
    EXPECT_TRUE(oInfo.get<bool>("screen.gauge.open"));
    EXPECT_EQ(HostJson::ValueLabelled(oInfo, "Measured gauge"), "1437.0mm");
    EXPECT_EQ(HostJson::ValueLabelled(oInfo, "Gauge difference"), "-2.0mm");
    EXPECT_NEAR(std::stod(Field("CVXSlopePoints", "_MeasGauge")), 1.437, 1e-9);
    EXPECT_NEAR(std::stod(Field("CVXSlopePoints", "_DefMeasCant")), 0.012, 1e-9);
    EXPECT_NEAR(std::stod(Field("CVXSlopePoints", "_DevicePoleOff")), -0.1, 1e-9);
    EXPECT_EQ(Field("CVXSlopePoints", "_SelectedRail"), "Left rail");
    EXPECT_EQ(Field("CVXSlopeHeader", "_TaskType"), "ChkTrack+Device");
    // The reflector stands 0.5 m above the device: the point stored is the device's, on the rails.
    const std::vector<std::string> vHeight =
        HostJobFile::Query(m_oFolder / "data" / "LocalMemory" / "DemoMeas.tdb", "select height from points where name = '1'");
    ASSERT_EQ(vHeight.size(), 1U);
    EXPECT_NEAR(std::stod(vHeight[0]), 50.48, 0.001);
    // Define work left, the port is closed.
    EXPECT_FALSE(m_vLines[HostJson::Find(m_vLines, "SELECT 603") - 1].get<bool>("screen.gauge.open"));
    EXPECT_EQ(m_vLines.back().get<int>("assertions"), 0);
}

// On level rails (the first straight, 50 m along the track, 1050 on the chainage
// centreline) the higher rail is named by the track's next element, the arc whose right rail
// is the outer one: the information page shows the way to go to it.
TEST_F(HostRailMeasureTest, OnLevelRailsTheCheckWithTheGaugeDeviceShowsTheReferenceRail)
{
    WalkKeys(10054, "GAUGE TRACKTELO\nGAUGE TRACK 1437 0\nTEXT DemoMeas\nF1\nF2\nRIGHT\nRIGHT\nRIGHT\nTEXT Tracktelo\nF1\n"
                    "SELECT 602\nF1\nF1\nSTATION RS2 3030 6030 50 1.6 0\n"
                    // The Tracktelo's reflector 0.5 m above the device, beside the left rail.
                    "PRISM 3046.741 6017.771 50.700 0.0\nF2\nWAIT 1500\nRIGHT\nRIGHT\nDUMP\n");
    const Tree& oInfo = Dump(0);
    EXPECT_EQ(HostJson::ValueLabelled(oInfo, "Measured gauge"), "1437.0mm");
    // The device's reflector 0.1 m left of its rail and the gauge 2 mm wide: the right rail
    // is 2 mm farther off than the left one would be.
    EXPECT_EQ(HostJson::ValueLabelled(oInfo, "Reference rail offset to go"), "-106.6mm");
    EXPECT_EQ(m_vLines.back().get<int>("assertions"), 0);
}

// The rails-position check stores the device's place without a distance: a staked point
// whose record holds the readings, told on the information line.
TEST_F(HostRailMeasureTest, TheRailsPositionIsStoredWithoutADistance)
{
    Walk(10054, "rail-check-rule.keys");
    const Tree& oStored = Dump(5);
    EXPECT_EQ(HostJson::ActiveTab(oStored), "General");
    const std::string strInfo = oStored.get<std::string>("screen.info");
    EXPECT_EQ(strInfo.rfind("Point ", 0), 0U) << strInfo;
    EXPECT_NE(strInfo.find(" stored."), std::string::npos) << strInfo;
    // The "staked" result carries the rail fields.
    const std::vector<std::string> vGauges = Fields("CVLStakedPoint", "_MeasGauge");
    ASSERT_EQ(vGauges.size(), 1U);
    EXPECT_NEAR(std::stod(vGauges[0]), 1.437, 1e-9);
    EXPECT_NEAR(std::stod(Field("CVLStakedPoint", "_DevicePoleOff")), -0.1, 1e-9);
    EXPECT_NE(Field("CVLStakedPoint", "_MeasurementRef"), "(none)");
}
// The track check's cant from two points: the store of the second point ends that mode,
// so the screen is the check's again and the extras offer a second point anew.
TEST_F(HostRailMeasureTest, StoringTheSecondCantPointEndsItsMode)
{
    Walk(10054, "rail-check-cant.keys");
    const auto Title = [](const Tree& oScreen) { return oScreen.get<std::string>("screen.dialog.title"); };
    const auto Offered = [](const Tree& oScreen) { return !HostJson::LineOf(oScreen, 90).get<bool>("greyed", false); };
    EXPECT_TRUE(Offered(Dump(1)));
    EXPECT_EQ(Title(Dump(2)), "Check Track: Second Cant Point");
    const Tree& oStored = Dump(4);
    EXPECT_EQ(oStored.get<std::string>("screen.info"), "Point 1 stored.");
    EXPECT_EQ(Title(oStored), "Check Track");
    EXPECT_TRUE(Offered(Dump(5)));
}
// The rail map: a track method keeps the road's design peg; with the gauge device the
// rails' design heads, the measured heads and the device's line between them instead.
TEST_F(HostRailMeasureTest, TheRailMapDrawsTheRailHeadsForTheGaugeDevice)
{
    constexpr long TRACK_DefPeg = 4;
    Walk(10053, "rail-stake-track.keys");
    const std::set<long> setTrack = TrackedObjects(Dump(6));
    EXPECT_EQ(setTrack.count(TRACK_DefPeg), 1U);
    for (long lKind = 54; lKind <= 58; ++lKind)
    {
        EXPECT_EQ(setTrack.count(lKind), 0U) << lKind;
    }
    Walk(10054, "rail-check-rule.keys");
    const Tree& oMap = Dump(2);
    EXPECT_EQ(HostJson::ActiveTab(oMap), "Map");
    // The device's two rows of differences, the offsets and the heights to go.
    EXPECT_NE(HostJson::LineOf(oMap, 1).get<std::string>("value").find("mm"), std::string::npos);
    EXPECT_NE(HostJson::LineOf(oMap, 2).get<std::string>("value").find("Fill"), std::string::npos);
    const std::set<long> setRule = TrackedObjects(oMap);
    EXPECT_EQ(setRule.count(TRACK_DefPeg), 0U);
    for (long lKind = 54; lKind <= 58; ++lKind)
    {
        EXPECT_EQ(setRule.count(lKind), 1U) << lKind;
    }
}
// The track check measured and left, or ended while measuring, under valgrind: every block
// the walk allocated is freed again by the host's end, the rail build's job and models
// included.
TEST_F(HostRailMeasureTest, ACheckMeasuredAndLeftLeaksNothing)
{
    if (const std::string strWhyNot = HostValgrind::WhyNot(); !strWhyNot.empty())
    {
        GTEST_SKIP() << strWhyNot;
    }
    const std::filesystem::path oKeys = m_oFolder / "measure.keys";
    const std::string strMeasure = "TEXT DemoMeas\nF1\nSELECT 601\nF1\nF1\nSTATION RS2 3100 6030 50 1.6 0\n"
                                   "PRISM 3112.518 6041.782 50.480 1.8\nF2\nWAIT 1500\n";
    // Left by back, and ended while measuring: the host then tears the check down, its
    // measuring controller storing the task's values after the run's end.
    for (const std::string& strLeave : {std::string("ESC\nESC\nESC\nESC\nESC\nESC\n"), std::string()})
    {
        SCOPED_TRACE(strLeave.empty() ? "ended while measuring" : "left by back");
        std::ofstream(oKeys) << strMeasure + strLeave;
        // A script that ends while the application runs ends the host with 1.
        EXPECT_EQ(strLeave.empty() ? 1 : 0, System("valgrind --quiet --leak-check=full --errors-for-leak-kinds=definite --error-exitcode=9 " +
                            HostRun::HOST + " --data " + Data() +
                            " --load CorvaneTPS_Rail --load TramloxTPS --start 10054 --keys " + oKeys.string()))
            << Errors();
    }
}
} // namespace
