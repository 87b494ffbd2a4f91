// The demo's walk of staking to the reference line with the total station: the design
// points as the demo road file defines L1 (plane geometry of its first straight), the stake
// page, the map with the line, the normal and the grid point, the tolerance question, the
// points stored at the prism and their records read from the job file as other programs
// read them.
#include "../../Platform/Host/HostBullsEye.h"
#include "../../Platform/Host/HostJson.h"
#include "../RefLine/DemoRoadL1.h"
#include "ABLMap/DbLineLayerC.h"
#include "GUI/MapDrawingInfo.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iomanip>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace
{
namespace fs = std::filesystem;
using HostJson::Tree;
using HostJson::After;

using RefLineTest::PointS;

class HostRefLineStakeTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        char szTemplate[] = "/tmp/reflinestake-XXXXXX";
        s_oRoot = mkdtemp(szTemplate);
        ASSERT_EQ(0, std::system((Host() + " --import-landxml " + (Demo() / "data" / "demo-road.xml").string() +
                                  " --job RefLine --device local --data " + s_oRoot.string() + " --kind data >/dev/null")
                                     .c_str()));
        const std::string strCommand = Host() + " --data " + s_oRoot.string() +
                                       " --load BaselineTPS --start 10012 --meas-job RefLine --screen json --keys " +
                                       (Demo() / "refline-stakeout.keys").string() + " >" + (s_oRoot / "out").string() +
                                       " 2>" + (s_oRoot / "err").string();
        ASSERT_EQ(0, std::system(strCommand.c_str()));
        s_vecScreens = HostJson::ReadLines(s_oRoot / "out");
    }
    static void TearDownTestSuite()
    {
        fs::remove_all(s_oRoot);
        s_vecScreens.clear();
    }

    static std::string Host() { return std::string(FIELD_BINARY_DIR) + "/bin/fieldhost"; }
    static fs::path Demo() { return fs::path(FIELD_SOURCE_DIR) / "demo"; }
    static std::string Value(const Tree& oScreen, long lLine)
    {
        return HostJson::LineOf(oScreen, lLine).get<std::string>("value", "");
    }
    static std::string Title(const Tree& oScreen) { return oScreen.get<std::string>("screen.dialog.title", ""); }
    static std::string ActiveTab(const Tree& oScreen)
    {
        for (const auto& oTab : HostJson::ChildOrEmpty(oScreen, "screen.tabs"))
        {
            if (oTab.second.get<bool>("active", false))
                return oTab.second.get<std::string>("title", "");
        }
        return std::string();
    }
    static std::string Sql(const std::string& strQuery)
    {
        const std::string strCommand = "sqlite3 " + (s_oRoot / "LocalMemory" / "RefLine.tdb").string() + " \"" +
                                       strQuery + "\" >" + (s_oRoot / "sql").string();
        EXPECT_EQ(0, std::system(strCommand.c_str()));
        std::ifstream oIn(s_oRoot / "sql");
        return std::string(std::istreambuf_iterator<char>(oIn), std::istreambuf_iterator<char>());
    }
    static double Number(const std::string& strQuery) { return std::stod(Sql(strQuery)); }
    // A field of the point's record of that table.
    static double Field(const std::string& strPoint, const std::string& strTable, const std::string& strKey)
    {
        return Number("select f.value from fields f join records r on r.id = f.record_id join points p on p.id = "
                      "r.owner_id and r.owner_kind = 1 where p.name = '" + strPoint + "' and r.table_name = '" +
                      strTable + "' and f.key = '" + strKey + "'");
    }
    static PointS OnL1(double dAlong, double dOffset)
    {
        return RefLineTest::OnDemoRoadL1(Demo() / "data" / "demo-road.xml", dAlong, dOffset);
    }
    // The prisms of the walk, in their order.
    static std::vector<PointS> Prisms()
    {
        std::ifstream oKeys(Demo() / "refline-stakeout.keys");
        std::vector<PointS> vecPrisms;
        std::string strLine;
        while (std::getline(oKeys, strLine))
        {
            std::istringstream oIn(strLine);
            std::string strCommand;
            PointS oPoint{};
            if (oIn >> strCommand && strCommand == "PRISM" && oIn >> oPoint.dEast >> oPoint.dNorth >> oPoint.dHeight)
                vecPrisms.push_back(oPoint);
        }
        return vecPrisms;
    }
    static bool HasPrimitive(const Tree& oScreen, long lLayer, long lTag)
    {
        for (const auto& oEntry : HostJson::ChildOrEmpty(oScreen, "screen.map.primitives"))
        {
            if (oEntry.second.get<long>("layer") == lLayer && oEntry.second.get<long>("tag") == lTag)
                return true;
        }
        return false;
    }

    static fs::path s_oRoot;
    static std::vector<Tree> s_vecScreens;
};

fs::path HostRefLineStakeTest::s_oRoot;
std::vector<Tree> HostRefLineStakeTest::s_vecScreens;

TEST_F(HostRefLineStakeTest, TheWalkRunsWithoutAssertions)
{
    ASSERT_FALSE(s_vecScreens.empty());
    for (const Tree& oScreen : s_vecScreens)
    {
        const std::string strCommand = oScreen.get<std::string>("command", "");
        EXPECT_TRUE(oScreen.get<bool>("taken", true)) << strCommand;
        EXPECT_EQ(0, oScreen.get<long>("screen.assertions", 0)) << strCommand;
    }
    EXPECT_EQ(0, s_vecScreens.back().get<int>("assertions"));
    EXPECT_EQ(3, s_vecScreens.back().get<int>("exit"));
}

// The point 20 m along L1 and 1.5 m right of it, the prism 0.030 m beyond it: the stake
// page names the point's place on the line and shows the prism's height, the bull's-eye
// turned along the line the line's differences; the map shows the line, the prism, its normal to the line and the
// differences along, across and in height.
TEST_F(HostRefLineStakeTest, TheStakePageAndTheMapGuideToThePointOnTheLine)
{
    const Tree& oStake = After(s_vecScreens, "DUMP", 1);
    EXPECT_EQ("Stake: On straight", Title(oStake));
    // The line's own stake help from the first screen on, not the point stake-out's.
    EXPECT_EQ(448, oStake.get<long>("screen.dialog.help.id", 0));
    EXPECT_EQ(0u, oStake.get<std::string>("picture", "").rfind("bullseye-10012-1-", 0));
    EXPECT_EQ("1", Value(oStake, 2)) << "the point id";
    EXPECT_EQ(HostJson::Format3(OnL1(20.0, 1.5).dHeight), Value(oStake, 34)) << "the prism's height";
    // Turned along the line: the line's differences in place of in/out and left/right.
    const Tree oBullsEye = HostJson::LineOf(oStake, 20).get_child("drawing");
    EXPECT_EQ(5, oBullsEye.get<int>("orientation"));
    std::vector<double> vecDifferences;
    for (const auto& oEntry : oBullsEye.get_child("differences"))
        vecDifferences.push_back(oEntry.second.get_value<double>());
    ASSERT_EQ(9u, vecDifferences.size());
    EXPECT_NEAR(0.0, vecDifferences[5], 1e-4) << "along the line";
    EXPECT_NEAR(-0.030, vecDifferences[6], 1e-4) << "across it: the prism is right of the point";
    // The picture says so: the move 0.030 m to the left, the dot right of the point.
    const HostBullsEye::PictureS oPicture = HostBullsEye::Read(s_oRoot / oStake.get<std::string>("picture", ""));
    EXPECT_NE(std::string::npos, oPicture.strValues.find("left 0.030 m\n")) << oPicture.strValues;
    HostBullsEye::ExpectDotAgainstMoves(oPicture, HostBullsEye::Move(oPicture.strValues, "in/out", "in", "out"),
                                        HostBullsEye::Move(oPicture.strValues, "left/right", "left", "right"));
    const Tree& oMap = After(s_vecScreens, "DUMP", 2);
    EXPECT_EQ(0u, oMap.get<std::string>("picture", "").rfind("map-10012-3-", 0));
    EXPECT_NE(std::string::npos, Value(oMap, 0).find("0.000  ΔOffs -0.030  F 0.000")) << Value(oMap, 0);
    EXPECT_TRUE(HasPrimitive(oMap, 4, 0)) << "the line";
    EXPECT_TRUE(HasPrimitive(oMap, 5, 0)) << "the prism";
    EXPECT_TRUE(HasPrimitive(oMap, 5, 2)) << "its normal";
    // The data job is the measurement job: its points and lines are drawn once.
    std::multiset<std::string> setJobLayers;
    for (const auto& oLayer : oMap.get_child("screen.map.layers"))
        setJobLayers.insert(oLayer.second.get<std::string>("kind"));
    EXPECT_EQ(1u, setJobLayers.count("points"));
    EXPECT_EQ(1u, setJobLayers.count("lines"));
}

// The text screen's map line gives the window the picture shows: a map that follows the
// prism is pictured some metres around it, not over the whole window of the line.
TEST_F(HostRefLineStakeTest, TheMapLineNamesTheWindowItsPictureShows)
{
    const std::string strCommand = Host() + " --data " + s_oRoot.string() +
                                   " --load BaselineTPS --start 10012 --meas-job RefLine --screen text --keys " +
                                   (Demo() / "refline-stakeout.keys").string() + " >" + (s_oRoot / "text").string() +
                                   " 2>/dev/null";
    ASSERT_EQ(0, std::system(strCommand.c_str()));
    std::ifstream oIn(s_oRoot / "text");
    size_t nPictured = 0;
    for (std::string strLine; std::getline(oIn, strLine);)
    {
        const size_t nAt = strLine.find(", pictured ");
        if (strLine.rfind("| map: ", 0) != 0 || nAt == std::string::npos)
            continue;
        ++nPictured;
        double dMinX = 0.0;
        double dMaxX = 0.0;
        double dMinY = 0.0;
        double dMaxY = 0.0;
        ASSERT_EQ(4, std::sscanf(strLine.c_str() + nAt, ", pictured %lf..%lf x %lf..%lf", &dMinX, &dMaxX, &dMinY, &dMaxY))
            << strLine;
        EXPECT_LT(dMaxX - dMinX, 50.0) << strLine;
        EXPECT_LT(dMaxY - dMinY, 50.0) << strLine;
    }
    EXPECT_GT(nPictured, 0u) << "the map follows the prism";
}

// Turned from the station, the bull's-eye's values are the moves along the sight to the
// prism and across it, each with its side, and its dot stands where those moves put the
// prism: 4 m short of the point along the line and 2.5 m off it.
TEST_F(HostRefLineStakeTest, FromTheStationTheDotStandsWhereTheValuesPutThePrism)
{
    std::ifstream oDemo(Demo() / "refline-stakeout.keys");
    std::ostringstream oKeys;
    const PointS oPrism = OnL1(16.0, 4.0);
    for (std::string strLine; std::getline(oDemo, strLine) && strLine.rfind("PRISM", 0) != 0;)
        oKeys << (strLine == "SELECT 11" ? "SELECT 7" : strLine) << '\n';
    oKeys << std::fixed << std::setprecision(4) << "PRISM " << oPrism.dEast << ' ' << oPrism.dNorth << ' ' << oPrism.dHeight << " 0\nF2\nWAIT 1500\nDUMP\nSHIFT F6\n";
    const fs::path oRun = s_oRoot / "from-station";
    fs::create_directories(oRun);
    std::ofstream(oRun / "keys") << oKeys.str();
    const fs::path oData = oRun / "data";
    ASSERT_EQ(0, std::system((Host() + " --import-landxml " + (Demo() / "data" / "demo-road.xml").string() +
                              " --job RefLine --device local --data " + oData.string() + " --kind data >/dev/null")
                                 .c_str()));
    ASSERT_EQ(0, std::system((Host() + " --data " + oData.string() +
                              " --load BaselineTPS --start 10012 --meas-job RefLine --screen json --keys " +
                              (oRun / "keys").string() + " >" + (oRun / "out").string() + " 2>/dev/null")
                                 .c_str()));
    const std::vector<Tree> vecScreens = HostJson::ReadLines(oRun / "out");
    const Tree& oStake = After(vecScreens, "DUMP", 1);
    EXPECT_EQ(0, HostJson::LineOf(oStake, 20).get<int>("drawing.orientation", -1)) << "from the station";
    const HostBullsEye::PictureS oPicture = HostBullsEye::Read(oData / oStake.get<std::string>("picture", ""));
    const double dOut = HostBullsEye::Move(oPicture.strValues, "in/out", "in", "out");
    const double dRight = HostBullsEye::Move(oPicture.strValues, "left/right", "left", "right");
    // The same moves worked out here: the point from the prism, along and across the sight.
    const PointS oPoint = OnL1(20.0, 1.5);
    const double dSightE = oPrism.dEast - 2010.0;
    const double dSightN = oPrism.dNorth - 5030.0;
    const double dSight = std::hypot(dSightE, dSightN);
    const double dToE = oPoint.dEast - oPrism.dEast;
    const double dToN = oPoint.dNorth - oPrism.dNorth;
    EXPECT_NEAR((dToE * dSightE + dToN * dSightN) / dSight, dOut, 1e-3) << oPicture.strValues;
    EXPECT_NEAR((dToE * dSightN - dToN * dSightE) / dSight, dRight, 1e-3) << oPicture.strValues;
    HostBullsEye::ExpectDotAgainstMoves(oPicture, dOut, dRight);
}

// The tolerance question: ESC stores nothing; OK stores point 1 at the prism with its
// stake-out and reference-line results (the design values of the point page and the
// design point of the line), and the point moves on to 30 m, F5 to 40 m.
TEST_F(HostRefLineStakeTest, OnlyTheQuestionsStoreKeyStoresAndThePointMovesOn)
{
    // The screen after the question left with ESC: the same point to store, nothing stored.
    const Tree& oLeft = After(s_vecScreens, "F3", 1);
    EXPECT_EQ("", oLeft.get<std::string>("screen.info", "")) << "nothing stored";
    EXPECT_EQ("1", Value(oLeft, 2));
    const std::vector<PointS> vecPrisms = Prisms();
    ASSERT_EQ(2u, vecPrisms.size());
    EXPECT_EQ("1\n", Sql("select count(*) from points where name = '1'"));
    EXPECT_NEAR(vecPrisms[0].dEast, Number("select east from points where name = '1'"), 1e-4);
    EXPECT_NEAR(vecPrisms[0].dNorth, Number("select north from points where name = '1'"), 1e-4);
    EXPECT_NEAR(vecPrisms[0].dHeight, Number("select height from points where name = '1'"), 1e-4);
    const PointS oDesign = OnL1(20.0, 1.5);
    EXPECT_NEAR(oDesign.dEast, Field("1", "RefLineSurveyResult", "_SAO_DEast"), 1e-4);
    EXPECT_NEAR(oDesign.dNorth, Field("1", "RefLineSurveyResult", "_SAO_DNorth"), 1e-4);
    EXPECT_NEAR(20.0, Field("1", "RefLineSurveyResult", "_DesignDistStart"), 1e-6);
    EXPECT_NEAR(1.5, Field("1", "RefLineSurveyResult", "_DesignOffset"), 1e-6);
    EXPECT_NEAR(1.53, Field("1", "RefLineSurveyResult", "_StakedOffset"), 1e-4);
    EXPECT_EQ("1\n", Sql("select count(*) from records r join points p on p.id = r.owner_id and r.owner_kind = 1 "
                         "where p.name = '1' and r.table_name = 'StakeOutPointResult'"));
    EXPECT_EQ("STA0+020.000 R1.530 F0.000\n", Sql("select annotation from points where name = '1'"));
    EXPECT_EQ("Point 1 stored.", After(s_vecScreens, "F3", 2).get<std::string>("screen.info", ""));
    EXPECT_EQ("40.000", Value(After(s_vecScreens, "ESC", 1), 3)) << "30 after the store, 40 after F5";
}

// After the store the stored point's results: its staked chainage, offset, heights and
// fill on the general page, its design and staked coordinates and their differences
// (design minus staked) on the coordinates page; F1 ends them and the stake page stakes
// the next point. On the point page SHIFT F3 shows the cut sheet with the point, F1 ends it.
TEST_F(HostRefLineStakeTest, TheStoredPointsResultsThenTheCutSheetWithIt)
{
    const Tree& oGeneral = After(s_vecScreens, "F3", 2);
    EXPECT_EQ("Stake result: On straight", Title(oGeneral));
    EXPECT_EQ("General", ActiveTab(oGeneral));
    EXPECT_EQ("1", Value(oGeneral, 150));
    EXPECT_EQ("20.000", HostJson::Format3(Field("1", "RefLineSurveyResult", "_StakedChainage")));
    EXPECT_EQ("0+020.000", Value(oGeneral, 2)) << "in the station notation of the cut sheet";
    EXPECT_EQ("1.530", Value(oGeneral, 3));
    const std::vector<PointS> vecPrisms = Prisms();
    ASSERT_FALSE(vecPrisms.empty());
    const PointS oDesign = OnL1(20.0, 1.5);
    EXPECT_EQ(HostJson::Format3(oDesign.dHeight), Value(oGeneral, 4)) << "the design height";
    EXPECT_EQ(HostJson::Format3(vecPrisms[0].dHeight), Value(oGeneral, 5));
    EXPECT_EQ("Fill", HostJson::LineOf(oGeneral, 6).get<std::string>("label", ""));
    EXPECT_EQ(HostJson::Format3(std::fabs(Field("1", "RefLineSurveyResult", "_SAO_DeltaHt"))), Value(oGeneral, 6));
    EXPECT_EQ("STA0+020.000 R1.530 F0.000", Value(oGeneral, 20));

    const Tree& oCoordinates = After(s_vecScreens, "RIGHT", 6);
    EXPECT_EQ("Coordinates", ActiveTab(oCoordinates));
    EXPECT_EQ(HostJson::Format3(oDesign.dEast), Value(oCoordinates, 12));
    EXPECT_EQ(HostJson::Format3(oDesign.dNorth), Value(oCoordinates, 11));
    EXPECT_EQ(HostJson::Format3(vecPrisms[0].dEast), Value(oCoordinates, 14));
    EXPECT_EQ(HostJson::Format3(vecPrisms[0].dNorth), Value(oCoordinates, 13));
    EXPECT_EQ(HostJson::Format3(oDesign.dEast - vecPrisms[0].dEast), Value(oCoordinates, 16)) << "ΔEasting";
    EXPECT_EQ(HostJson::Format3(oDesign.dNorth - vecPrisms[0].dNorth), Value(oCoordinates, 15)) << "ΔNorthing";

    const Tree& oNext = After(s_vecScreens, "F1", 6);
    EXPECT_EQ("Stake: On straight", Title(oNext));
    EXPECT_EQ("2", Value(oNext, 2)) << "the next point's id";
    EXPECT_EQ("", oNext.get<std::string>("screen.info", ""));

    const Tree& oCutSheet = After(s_vecScreens, "SHIFT F3");
    EXPECT_EQ(0u, Title(oCutSheet).rfind("Cut sheet", 0)) << Title(oCutSheet);
    std::vector<std::string> vecRows;
    const Tree oTable = HostJson::LineOf(oCutSheet, 0);
    for (const auto& oRow : HostJson::ChildOrEmpty(oTable, "rows"))
    {
        std::string strRow;
        for (const auto& oCell : oRow.second.get_child("cells"))
            strRow += (strRow.empty() ? "" : " | ") + oCell.second.get_value<std::string>();
        vecRows.push_back(strRow);
    }
    EXPECT_EQ(std::vector<std::string>{"0+020.000 | 1.530 | F0.000"}, vecRows);
    EXPECT_EQ("Define Point", Title(After(s_vecScreens, "F1", 7))) << "F1 ends the cut sheet";
}

// The grid along segment 1: its ids as the grid gives them, F4 along the row, F5 the next
// row running back; the point stored under its grid id on the design point 5 m right of
// the segment's start; each task's application record and settings.
TEST_F(HostRefLineStakeTest, TheGridsPointsTheirIdsAndTheRecordsOfBothTasks)
{
    EXPECT_EQ("+0.00 +0.00", Value(After(s_vecScreens, "F1", 11), 2));
    EXPECT_EQ("+10.00 +0.00", Value(After(s_vecScreens, "F4", 1), 2));
    EXPECT_EQ("+0.00 +5.00", Value(After(s_vecScreens, "F5", 2), 2));
    const PointS oDesign = OnL1(0.0, 5.0);
    EXPECT_NEAR(oDesign.dEast, Number("select east from points where name = '+0.00 +5.00'"), 1e-4);
    EXPECT_NEAR(oDesign.dNorth, Number("select north from points where name = '+0.00 +5.00'"), 1e-4);
    EXPECT_NEAR(oDesign.dHeight, Number("select height from points where name = '+0.00 +5.00'"), 1e-4);
    EXPECT_EQ("ApplRefLine|2|10012\nApplRefLine|2|10013\n",
              Sql("select name, version, type from applications order by type"));
    EXPECT_EQ("Stakeout Points\nGrid Stakeout\n",
              Sql("select f.value from fields f join records r on r.id = f.record_id join applications a on a.id = "
                  "r.owner_id and r.owner_kind = 3 where r.table_name = 'RefLineApplSettings' and f.key = '_Method' "
                  "order by a.type"));
    const Tree& oMap = After(s_vecScreens, "DUMP", 4);
    EXPECT_EQ(0u, oMap.get<std::string>("picture", "").rfind("map-10012-3-", 0));
    EXPECT_TRUE(HasPrimitive(oMap, 4, 0)) << "the segment";
    // The segment in the colour of the job's lines, its dashed extensions in the default one.
    std::set<unsigned long> setSolid;
    std::set<unsigned long> setDashed;
    for (const auto& oEntry : HostJson::ChildOrEmpty(oMap, "screen.map.primitives"))
    {
        if (oEntry.second.get<long>("layer") == 4 && oEntry.second.get_child("coords").size() > 1)
        {
            (oEntry.second.get<unsigned long>("pattern") == 0xFFFFFFFFUL ? setSolid : setDashed)
                .insert(oEntry.second.get<unsigned long>("colour"));
        }
    }
    EXPECT_EQ(std::set<unsigned long>{ABL::DbLineLayerC::LINE_COLOUR}, setSolid);
    EXPECT_EQ(std::set<unsigned long>{GUI::CurveDrawingInfoC().GetColour()}, setDashed);
    // After the store the grid went on: the peg carries the id of the grid point to stake
    // next, as the stake page names it.
    std::string strPeg = "(no peg)";
    for (const auto& oEntry : HostJson::ChildOrEmpty(oMap, "screen.map.primitives"))
    {
        if (oEntry.second.get<long>("layer") == 13 && oEntry.second.get<long>("tag") == 1)
            strPeg = oEntry.second.get<std::string>("label", "");
    }
    EXPECT_EQ("Grid point -10.00 +5.00", Title(oMap));
    EXPECT_EQ("-10.00 +5.00", strPeg);
}
} // namespace
