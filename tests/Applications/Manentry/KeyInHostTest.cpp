// The key-in's demo walk through the host, as JSON screens: the menu with its pictures,
// new points, the data management of the data job's points and back, new lines by their
// three methods and new arcs by their two with their refusals, the arc's points picked on
// the map with the job's lines drawn; the job read back as another program reads it; a
// second start offering the numbers and the radius stored last.
#include "../../Platform/Host/HostJson.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

namespace
{
namespace fs = std::filesystem;
using HostJson::Tree;

class KeyInHostTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_oDir = fs::temp_directory_path() / ("fieldhost-keyin-" + std::to_string(::getpid()));
        fs::remove_all(m_oDir);
        fs::create_directories(m_oDir);
        ASSERT_EQ(0, std::system((Host() + " --import-points " + Demo("data/keyin-points.txt") + " --job KeyIn --data " +
                                  (m_oDir / "data").string() + " >/dev/null 2>&1")
                                     .c_str()));
    }
    void TearDown() override { fs::remove_all(m_oDir); }
    static std::string Host() { return std::string(FIELD_BINARY_DIR) + "/bin/fieldhost"; }
    static std::string Demo(const char* pszFile) { return (fs::path(FIELD_SOURCE_DIR) / "demo" / pszFile).string(); }
    int Run(const std::string& strArguments) const
    {
        const std::string strCommand = Host() + " --data " + (m_oDir / "data").string() + " --load Manentry --start 12301 " +
                                       strArguments + " --screen json >" + (m_oDir / "out").string() + " 2>" +
                                       (m_oDir / "err").string();
        return std::system(strCommand.c_str());
    }
    std::string Errors() const
    {
        std::ifstream oFile(m_oDir / "err");
        return std::string(std::istreambuf_iterator<char>(oFile), std::istreambuf_iterator<char>());
    }

    // The rows of a query on the job file, each its values as text ("-" for none) joined
    // by spaces.
    std::vector<std::string> Rows(const char* pszQuery) const
    {
        sqlite3* poDb = nullptr;
        std::vector<std::string> vecRows;
        if (sqlite3_open_v2((m_oDir / "data" / "LocalMemory" / "KeyIn.tdb").c_str(), &poDb, SQLITE_OPEN_READONLY,
                            nullptr) != SQLITE_OK)
            return vecRows;
        sqlite3_stmt* poQuery = nullptr;
        sqlite3_prepare_v2(poDb, pszQuery, -1, &poQuery, nullptr);
        while (sqlite3_step(poQuery) == SQLITE_ROW)
        {
            std::string strRow;
            for (int n = 0; n < sqlite3_column_count(poQuery); ++n)
            {
                const unsigned char* pszValue = sqlite3_column_text(poQuery, n);
                strRow += (n == 0 ? "" : " ") + std::string(pszValue == nullptr ? "-" : reinterpret_cast<const char*>(pszValue));
            }
            vecRows.push_back(strRow);
        }
        sqlite3_finalize(poQuery);
        sqlite3_close(poDb);
        return vecRows;
    }

    fs::path m_oDir;
};

TEST_F(KeyInHostTest, TheWalkStoresNewPointsAndF5ShowsThemInTheDataJob)
{
    ASSERT_EQ(0, Run("--data-job KeyIn --meas-job KeyIn --keys " + Demo("keyin.keys")));
    const std::vector<Tree> vecScreens = HostJson::ReadLines(m_oDir / "out");
    ASSERT_GE(vecScreens.size(), 25u);
    const Tree& oMenu = vecScreens[0];
    EXPECT_EQ("Key in", oMenu.get<std::string>("screen.dialog.title"));
    std::vector<std::string> vecTexts;
    std::vector<long> vecIds;
    for (const auto& oLine : oMenu.get_child("screen.lines"))
    {
        vecIds.push_back(oLine.second.get<long>("id"));
        vecTexts.push_back(oLine.second.get<std::string>("label"));
    }
    EXPECT_EQ((std::vector<long>{1, 2, 3, 4, 7, 5}), vecIds);
    EXPECT_EQ((std::vector<std::string>{"New point", "New line", "New arc", "Polyline", "Offset line", "Extend line"}),
              vecTexts);
    const Tree& oFirst = oMenu.get_child("screen.lines").begin()->second;
    std::vector<long> vecBitmaps;
    for (const auto& oBitmap : oFirst.get_child("bitmaps"))
        vecBitmaps.push_back(oBitmap.second.get_value<long>());
    EXPECT_EQ((std::vector<long>{859, 858}), vecBitmaps);

    // New point: the point page only, then F4 twice gives consecutive ids, each confirmed.
    const Tree& oEntry = vecScreens[1];
    EXPECT_EQ("New point", oEntry.get<std::string>("screen.dialog.title"));
    EXPECT_EQ(1u, oEntry.get_child("screen.tabs").size()) << "no code page";
    std::vector<long> vecLines;
    for (const auto& oLine : oEntry.get_child("screen.lines"))
        vecLines.push_back(oLine.second.get<long>("id"));
    EXPECT_EQ((std::vector<long>{1, 2, 3, 4}), vecLines) << "id, easting, northing, height";
    const size_t nFirst = HostJson::Find(vecScreens, "F4");
    EXPECT_EQ("Point 10 stored.", vecScreens[nFirst].get<std::string>("screen.info"));
    EXPECT_EQ("11", HostJson::LineOf(vecScreens[nFirst], 1).get<std::string>("value")) << "the next id offered";
    EXPECT_EQ("", HostJson::LineOf(vecScreens[nFirst], 2).get<std::string>("value")) << "an empty entry";
    const size_t nSecond = HostJson::Find(vecScreens, "F4", nFirst + 1);
    EXPECT_EQ("Point 11 stored.", vecScreens[nSecond].get<std::string>("screen.info"));
    EXPECT_EQ("12", HostJson::LineOf(vecScreens[nSecond], 1).get<std::string>("value"));
    // K1 is taken: message 65 names it and the entry stays.
    const size_t nBox = HostJson::Find(vecScreens, "(message box)");
    EXPECT_EQ(65, vecScreens[nBox].get<long>("screen.box.number"));
    EXPECT_EQ("K1 already exists.", vecScreens[nBox].get<std::string>("screen.box.text"));
    const size_t nStored = HostJson::Find(vecScreens, "F1", nBox + 2);
    EXPECT_EQ("Point 12 stored.", vecScreens[nStored].get<std::string>("screen.info"));
    EXPECT_EQ("Key in", vecScreens[nStored].get<std::string>("screen.dialog.title")) << "back to the menu";

    // F5: the data management on the job's points, the new ones among them.
    const Tree& oData = vecScreens[HostJson::Find(vecScreens, "F5")];
    const std::string strText = oData.Raw().dump();
    for (const char* pszPoint : {"K1", "K4", "\"10\"", "\"11\"", "\"12\""})
        EXPECT_NE(std::string::npos, strText.find(pszPoint)) << pszPoint;

    // New line by two points: F4 confirms and offers the next id; the same point twice is
    // refused; F1 stores and goes back to the menu.
    const size_t nLine = HostJson::Find(vecScreens, "F4", HostJson::Find(vecScreens, "F5"));
    EXPECT_EQ("New line", vecScreens[nLine].get<std::string>("screen.dialog.title"));
    EXPECT_EQ("Line 1 stored.", vecScreens[nLine].get<std::string>("screen.info"));
    EXPECT_EQ("2", HostJson::ValueLabelled(vecScreens[nLine], "Line id"));
    EXPECT_EQ("50.000", HostJson::ValueLabelled(vecScreens[nLine], "Length"));
    const size_t nSame = HostJson::Find(vecScreens, "(message box)", nLine);
    EXPECT_EQ(5402, vecScreens[nSame].get<long>("screen.box.number"));
    EXPECT_EQ("Start and end are the same point.", vecScreens[nSame].get<std::string>("screen.box.text"));
    const size_t nSecond2 = HostJson::Find(vecScreens, "F1", nSame + 2);
    EXPECT_EQ("Line 2 stored.", vecScreens[nSecond2].get<std::string>("screen.info"));
    EXPECT_EQ("Key in", vecScreens[nSecond2].get<std::string>("screen.dialog.title"));
    // By direction: the end point's id offered, the taken one refused.
    const size_t nZenith = HostJson::Find(vecScreens, "F4", nSecond2);
    EXPECT_EQ("Line 3 stored.", vecScreens[nZenith].get<std::string>("screen.info"));
    EXPECT_EQ("14", HostJson::ValueLabelled(vecScreens[nZenith], "End point id"));
    const size_t nTaken = HostJson::Find(vecScreens, "(message box)", nZenith);
    EXPECT_EQ("K2 already exists.", vecScreens[nTaken].get<std::string>("screen.box.text"));
    const size_t nLine4 = HostJson::Find(vecScreens, "F1", nTaken + 2);
    EXPECT_EQ("Line 4 stored.", vecScreens[nLine4].get<std::string>("screen.info"));

    // New arc: the points tapped on the map in turn, each tap asking for the next.
    const size_t nMap = HostJson::Find(vecScreens, "RIGHT", nLine4);
    EXPECT_EQ("New arc", vecScreens[nMap].get<std::string>("screen.dialog.title"));
    std::vector<std::string> vecHints{vecScreens[nMap].get<std::string>("screen.info")};
    for (size_t n = 1; n <= 3; ++n)
        vecHints.push_back(vecScreens[nMap + n].get<std::string>("screen.info"));
    EXPECT_EQ((std::vector<std::string>{"Tap the start point", "Tap the second point", "Tap the end point",
                                        "Tap the start point"}),
              vecHints);
    const size_t nPicked = HostJson::Find(vecScreens, "LEFT", nMap);
    EXPECT_EQ("K1", HostJson::ValueLabelled(vecScreens[nPicked], "Start point"));
    EXPECT_EQ("K2", HostJson::ValueLabelled(vecScreens[nPicked], "Second point"));
    EXPECT_EQ("K3", HostJson::ValueLabelled(vecScreens[nPicked], "End point"));
    EXPECT_EQ("107.250", HostJson::ValueLabelled(vecScreens[nPicked], "Length"));
    EXPECT_TRUE(fs::exists(m_oDir / "data" / "map-12301-1-1.svg"));
    // The job's lines stored before are drawn on the map, for seeing only: taps pick points.
    const Tree& oDump = vecScreens[HostJson::Find(vecScreens, "DUMP", nMap)];
    std::vector<std::string> vecDrawn;
    for (const auto& oLayer : oDump.get_child("screen.map.layers"))
        if (oLayer.second.get<std::string>("kind") == "lines")
        {
            EXPECT_TRUE(oLayer.second.get<bool>("visible"));
            EXPECT_FALSE(oLayer.second.get<bool>("selectable"));
        }
    for (const auto& oItem : oDump.get_child("screen.map.primitives"))
        if (oItem.second.get<long>("layer") == 2)
            vecDrawn.push_back(oItem.second.get<std::string>("label"));
    EXPECT_EQ((std::vector<std::string>{"1", "2", "3", "4"}), vecDrawn);
    const size_t nArc = HostJson::Find(vecScreens, "F4", nPicked);
    EXPECT_EQ("Line 5 stored.", vecScreens[nArc].get<std::string>("screen.info"));
    // By radius: too small a radius refused with the smallest one; F5 the point entry.
    const size_t nSmall = HostJson::Find(vecScreens, "(message box)", nArc);
    EXPECT_EQ(5407, vecScreens[nSmall].get<long>("screen.box.number"));
    EXPECT_EQ("The radius is too small: it must be larger than 40.000.", vecScreens[nSmall].get<std::string>("screen.box.text"));
    const size_t nEntry = HostJson::Find(vecScreens, "F5", nSmall);
    EXPECT_EQ("21", HostJson::ValueLabelled(vecScreens[nEntry], "Point Id"));
    EXPECT_EQ("92.730", HostJson::ValueLabelled(vecScreens[nEntry + 1], "Length")) << "back on the page as it was";
    EXPECT_EQ("Line 6 stored.", vecScreens[HostJson::Find(vecScreens, "F1", nEntry)].get<std::string>("screen.info"));
    EXPECT_EQ(2, vecScreens.back().get<long>("exit"));
    EXPECT_EQ(0, vecScreens.back().get<long>("assertions"));

    // The job read as another program reads it: the three points, 11 without a height.
    EXPECT_EQ((std::vector<std::string>{"10 2010.0 3010.0 100.5", "11 2011.0 3011.0 -", "12 2012.0 3012.0 -",
                                        "13 2025.0 3000.0 125.0", "20 1975.0 3000.0 97.5", "21 2040.0 2980.0 100.4"}),
              Rows("SELECT name, east, north, height FROM points WHERE name IN ('10', '11', '12', '13', '20', '21') "
                   "ORDER BY name"))
        << "the arc's mid point at the mean height of its ends";
    // Each line from its start to its end point, the lines by direction to the points
    // stored with them.
    EXPECT_EQ((std::vector<std::string>{"1 2000.0 3000.0 2040.0 3030.0", "2 2080.0 3000.0 2000.0 3000.0",
                                        "3 2000.0 3000.0 2025.0 3000.0", "4 2000.0 3000.0 1975.0 3000.0",
                                        "5 2000.0 3000.0 2080.0 3000.0", "6 2000.0 3000.0 2080.0 3000.0"}),
              Rows("SELECT f.name, a.east, a.north, b.east, b.north FROM features f JOIN vertices a ON a.feature_id = "
                   "f.id AND a.seq = 0 JOIN vertices b ON b.feature_id = f.id AND b.seq = (SELECT max(seq) FROM vertices "
                   "WHERE feature_id = f.id) WHERE f.type = 1 ORDER BY f.id"));
    // The exact segments: a straight (8) from point to point, each end naming its job
    // point (K1 1, K2 2, K3 3), an arc (9) with its centre, radius, length and sense; the
    // arc by radius centred on the far side of its mid point.
    const std::vector<std::string> vecPlans = Rows(
        "SELECT f.name, l.value FROM features f JOIN records r ON r.owner_kind = 2 AND r.owner_id = f.id AND "
        "r.table_name = 'FeatureShape' JOIN fields l ON l.record_id = r.id AND l.key = '_Plan' ORDER BY f.id");
    ASSERT_EQ(6u, vecPlans.size());
    EXPECT_EQ(0u, vecPlans[0].find("1 8 2000 3000 100 1 2040 3030 101.5 2"));
    EXPECT_EQ(0u, vecPlans[4].find("5 9 2000 3000 100 1 2080 3000 100.8 3 2040 2988.33333333"));
    EXPECT_EQ(0u, vecPlans[5].find("6 9 2000 3000 100 1 2080 3000 100.8 3 2040 3030 -1e+300 0 50 "));
    EXPECT_EQ((std::vector<std::string>{"1782028800.0 1782028800.0"}),
              Rows("SELECT DISTINCT c.value, m.value FROM features f JOIN records r ON r.owner_kind = 2 AND r.owner_id = "
                   "f.id AND r.table_name = 'FeatureShape' JOIN fields c ON c.record_id = r.id AND c.key = '_Created' "
                   "JOIN fields m ON m.record_id = r.id AND m.key = '_Modified'"))
        << "created and modified at the host's time";

    // Started again: the numbers and the radius of the last stores offered.
    ASSERT_EQ(0, Run("--data-job KeyIn --meas-job KeyIn --keys " + Demo("keyin-again.keys")));
    const std::vector<Tree> vecAgain = HostJson::ReadLines(m_oDir / "out");
    const Tree& oLineAgain = vecAgain[HostJson::Find(vecAgain, "F1")];
    EXPECT_EQ("300.0000 gon", HostJson::ValueLabelled(oLineAgain, "Azimuth")) << "with its unit";
    EXPECT_EQ("25.000", HostJson::ValueLabelled(oLineAgain, "Distance"));
    EXPECT_EQ("-2.500", HostJson::ValueLabelled(oLineAgain, "Height difference"));
    EXPECT_EQ("7", HostJson::ValueLabelled(oLineAgain, "Line id"));
    EXPECT_EQ("-50.000", HostJson::ValueLabelled(vecAgain[HostJson::Find(vecAgain, "F1", HostJson::Find(vecAgain, "F1") + 1)], "Radius"));
    EXPECT_EQ(0, vecAgain.back().get<long>("assertions"));
}

// The offset line after the first walk: line 1 (K1 to K2) at 2.5 m, drawn right of it and,
// reversed, left; stored as line 7 with the points at its ends; a design point after it.
TEST_F(KeyInHostTest, TheOffsetLineIsStoredParallelOnTheSideChosenWithItsPoints)
{
    ASSERT_EQ(0, Run("--data-job KeyIn --meas-job KeyIn --keys " + Demo("keyin.keys")));
    ASSERT_EQ(0, Run("--data-job KeyIn --meas-job KeyIn --keys " + Demo("keyin-offset.keys")));
    const std::vector<Tree> vecScreens = HostJson::ReadLines(m_oDir / "out");
    const auto Offset = [](const Tree& oScreen) {
        for (const auto& oItem : oScreen.get_child("screen.map.primitives"))
            if (oItem.second.get<long>("layer") == 5 && oItem.second.get<long>("width") == 2)
                return oItem.second.get_child("coords").begin()->second;
        return Tree();
    };
    const size_t nDrawn = HostJson::Find(vecScreens, "DUMP");
    const Tree oRight = Offset(vecScreens[nDrawn]);
    ASSERT_EQ(2u, oRight.size()) << "the offset line drawn";
    EXPECT_EQ(2001.5, oRight.begin()->second.get_value<double>()) << "right of K1 to K2";
    const size_t nReversed = HostJson::Find(vecScreens, "DUMP", nDrawn + 1);
    const Tree oLeft = Offset(vecScreens[nReversed]);
    ASSERT_EQ(2u, oLeft.size());
    EXPECT_EQ(1998.5, oLeft.begin()->second.get_value<double>()) << "reversed: to the left";
    EXPECT_EQ("Offset line: 1 line and 2 points stored.",
              vecScreens[HostJson::Find(vecScreens, "F1", nDrawn)].get<std::string>("screen.info"));
    const size_t nDesign = HostJson::Find(vecScreens, "F1", HostJson::Find(vecScreens, "DUMP", nReversed + 1));
    EXPECT_EQ("Design point stored.", vecScreens[nDesign].get<std::string>("screen.info"));
    EXPECT_EQ(0, vecScreens.back().get<long>("assertions"));

    // Each vertex of line 7 lies 2.5 m left of line 1 (K1 to K2, running north-east), the
    // line running from K2's end.
    const auto vecVertices =
        Rows("SELECT v.east, v.north FROM vertices v JOIN features f ON f.id = v.feature_id WHERE f.name = '7' "
             "ORDER BY v.seq");
    ASSERT_EQ(2u, vecVertices.size());
    std::vector<double> vecNorths;
    for (const std::string& strVertex : vecVertices)
    {
        double dEast = 0.0;
        double dNorth = 0.0;
        std::istringstream(strVertex) >> dEast >> dNorth;
        EXPECT_NEAR(-2.5, (dEast - 2000.0) * 0.6 - (dNorth - 3000.0) * 0.8, 0.001) << strVertex;
        vecNorths.push_back(dNorth);
    }
    EXPECT_GT(vecNorths[0], vecNorths[1]) << "against the chosen line's direction";
    EXPECT_EQ((std::vector<std::string>{"0.0 50.0 50.0 0"}),
              Rows("SELECT s.value, l.value, e.value, a.value FROM features f JOIN records r ON r.owner_kind = 2 AND "
                   "r.owner_id = f.id AND r.table_name = 'GtkAccessor' JOIN fields s ON s.record_id = r.id AND s.key = "
                   "'_GTK_StartChain' JOIN fields l ON l.record_id = r.id AND l.key = '_GTK_Length' JOIN fields e ON "
                   "e.record_id = r.id AND e.key = '_GTK_EndChain' JOIN fields a ON a.record_id = r.id AND a.key = "
                   "'_GTK_Area3D' WHERE f.name = '7'"))
        << "the toolkit's record";
    // The points at the ends (n + 1 of a line of one element) where line 7 runs, and the
    // design point without a height.
    EXPECT_EQ((std::vector<std::string>{"22 2038.5 3032.0 101.5", "23 1998.5 3002.0 100.0", "24 2026.5 3023.0 -"}),
              Rows("SELECT name, east, north, height FROM points WHERE name IN ('22', '23', '24') ORDER BY name"));
}

// Polylines after the offset walk: by segments on the first id no feature has (the offset
// line took 7), by a point list after a refused one, that one extended, the settings from
// the list, a line of two straights and its design point on the vertex's bisector; then
// started as 12302, one segment and the end of the application.
TEST_F(KeyInHostTest, PolylinesAreStoredBySegmentsAndByAPointList)
{
    for (const char* pszWalk : {"keyin.keys", "keyin-offset.keys"})
        ASSERT_EQ(0, Run("--data-job KeyIn --meas-job KeyIn --keys " + Demo(pszWalk)));
    ASSERT_EQ(0, Run("--data-job KeyIn --meas-job KeyIn --keys " + Demo("keyin-polyline.keys")));
    const std::vector<Tree> vecScreens = HostJson::ReadLines(m_oDir / "out");
    const size_t nFirst = HostJson::Find(vecScreens, "F4");
    EXPECT_EQ("Line 8 stored.", vecScreens[nFirst].get<std::string>("screen.info"));
    EXPECT_EQ("Segment", vecScreens[nFirst].get<std::string>("screen.dialog.title")) << "the next segment's choice";
    const size_t nArc = HostJson::Find(vecScreens, "F4", nFirst + 1);
    EXPECT_EQ("Segment added to the line.", vecScreens[nArc].get<std::string>("screen.info"));
    const size_t nAsk = HostJson::Find(vecScreens, "(message box)", nArc);
    EXPECT_EQ(1314, vecScreens[nAsk].get<long>("screen.box.number"));
    const size_t nRefused = HostJson::Find(vecScreens, "(message box)", nAsk + 3);
    EXPECT_EQ(5404, vecScreens[nRefused].get<long>("screen.box.number"));
    const size_t nDump = HostJson::Find(vecScreens, "DUMP", nRefused);
    EXPECT_EQ("Line 9 stored.", vecScreens[HostJson::Find(vecScreens, "F1", nDump)].get<std::string>("screen.info"));
    const Tree& oExtend = vecScreens[HostJson::Find(vecScreens, "TEXT 9")];
    EXPECT_EQ("Extend line", oExtend.get<std::string>("screen.dialog.title"));
    EXPECT_EQ("180.789", HostJson::ValueLabelled(oExtend, "Length"));
    EXPECT_EQ("12", HostJson::ValueLabelled(oExtend, "End point"));
    const Tree& oSettings = vecScreens[HostJson::Find(vecScreens, "SHIFT F2")];
    EXPECT_EQ("Display, audio and text input", oSettings.get<std::string>("screen.dialog.title"));
    EXPECT_EQ("Polyline by point list",
              vecScreens[HostJson::Find(vecScreens, "F1", HostJson::Find(vecScreens, "SHIFT F2"))].get<std::string>(
                  "screen.dialog.title"))
        << "F1 closes the settings over the list";
    EXPECT_EQ("Line 10 stored.", vecScreens[HostJson::Find(vecScreens, "TEXT K1.K4.K3") + 1].get<std::string>("screen.info"));
    const size_t nVertex = HostJson::Find(vecScreens, "(message box)", HostJson::Find(vecScreens, "TEXT 10"));
    EXPECT_EQ(5416, vecScreens[nVertex].get<long>("screen.box.number")) << "the reversed chainage on the vertex K4";
    EXPECT_EQ("Design point stored.", vecScreens[HostJson::Find(vecScreens, "F1", nVertex)].get<std::string>("screen.info"));
    EXPECT_EQ(0, vecScreens.back().get<long>("assertions"));
    // On the bisector of K1-K4-K3, 2.5 m from both straights: 2.5 / sin of half the angle.
    EXPECT_EQ((std::vector<std::string>{"2040.0 2973.125"}),
              Rows("SELECT east || ' ' || north FROM points WHERE name = '26'"));

    const std::string strStart = Host() + " --data " + (m_oDir / "data").string() +
                                 " --load Manentry --start 12302 --data-job KeyIn --meas-job KeyIn --keys " +
                                 Demo("keyin-polyline-start.keys") + " --screen json >" + (m_oDir / "out").string() +
                                 " 2>" + (m_oDir / "err").string();
    ASSERT_EQ(0, std::system(strStart.c_str()));
    const std::vector<Tree> vecStart = HostJson::ReadLines(m_oDir / "out");
    EXPECT_EQ("Segment", vecStart.front().get<std::string>("screen.dialog.title")) << "the segment choice at once";
    EXPECT_EQ("Line 11 stored.", vecStart[HostJson::Find(vecStart, "F4")].get<std::string>("screen.info"));
    EXPECT_EQ(1, vecStart.back().get<long>("exit")) << "ended after its polyline";

    // The segments as other programs read them: kind (8 straight, 9 arc) and end points.
    const auto Kinds = [this](const char* pszLine) {
        const std::vector<std::string> vecPlan = Rows(
            (std::string("SELECT l.value FROM features f JOIN records r ON r.owner_kind = 2 AND r.owner_id = f.id AND "
                         "r.table_name = 'FeatureShape' JOIN fields l ON l.record_id = r.id AND l.key = '_Plan' WHERE "
                         "f.name = '") +
             pszLine + "'")
                .c_str());
        std::vector<std::string> vecKinds;
        if (vecPlan.empty())
            return vecKinds;
        std::istringstream oPlan(vecPlan[0]);
        for (std::string strRow; std::getline(oPlan, strRow);)
            if (!strRow.empty())
                vecKinds.push_back(strRow.substr(0, strRow.find(' ', 2 + strRow.find(' ', 2 + strRow.find(' ')))));
        return vecKinds;
    };
    EXPECT_EQ((std::vector<std::string>{"8 2000 3000", "9 2040 2970"}), Kinds("8")) << "K1 to K4, then the arc to K3";
    EXPECT_EQ((std::vector<std::string>{"9 2000 3000", "8 2080 3000", "8 2010 3010", "8 2011 3011", "8 2012 3012"}),
              Kinds("9"))
        << "extended from its end point 12 to 13";
    EXPECT_EQ((std::vector<std::string>{"8 2000 3000", "8 2040 2970"}), Kinds("10")) << "K1 to K4 to K3";
    EXPECT_EQ((std::vector<std::string>{"8 2080 3000"}), Kinds("11"));
    EXPECT_EQ((std::vector<std::string>{"7"}), Rows("SELECT name FROM features WHERE name = '7'"))
        << "the offset line alone keeps its id";
}

// Extending a line by a list of a separator alone adds nothing: refused when it is entered
// and at F1, the line left as it was; a list with its point after it is appended.
TEST_F(KeyInHostTest, AnExtensionByASeparatorAloneIsRefused)
{
    const fs::path oKeys = m_oDir / "extend.keys";
    std::ofstream(oKeys) << "SELECT 2\nF1\nF1\nDOWN\nTEXT K1\nDOWN\nTEXT K2\nF1\n"
                            "SELECT 5\nF1\nTEXT 1\nF1\nSELECT 2\nF1\n"
                            "TEXT .\nF6\nF1\nF6\nTEXT .K3\nF1\nESC\n";
    ASSERT_EQ(0, Run("--data-job KeyIn --meas-job KeyIn --keys " + oKeys.string())) << Errors();
    const std::vector<Tree> vecScreens = HostJson::ReadLines(m_oDir / "out");
    // A box comes before the command it answers: one as "." is entered, one at F1.
    const size_t nList = HostJson::Find(vecScreens, "F1", HostJson::Find(vecScreens, "SELECT 2", 2));
    const size_t nAppended = HostJson::Find(vecScreens, "TEXT .K3", nList);
    std::vector<long> vecBoxes;
    for (size_t n = nList; n < nAppended; ++n)
    {
        if (vecScreens[n].get<std::string>("command") == "(message box)")
            vecBoxes.push_back(vecScreens[n].get<long>("screen.box.number"));
        EXPECT_NE("Line 1 stored.", vecScreens[n].get<std::string>("screen.info", "")) << "nothing stored";
    }
    EXPECT_EQ((std::vector<long>{5404, 5404}), vecBoxes);
    EXPECT_EQ("Line 1 stored.", vecScreens[HostJson::Find(vecScreens, "F1", nAppended)].get<std::string>("screen.info"));
    EXPECT_EQ(0, vecScreens.back().get<long>("assertions"));
}

TEST_F(KeyInHostTest, ADataJobThatIsNotThereStartsNothing)
{
    EXPECT_NE(0, Run("--data-job Missing --keys " + Demo("keyin.keys")));
    EXPECT_NE(std::string::npos, Errors().find("there is no job \"Missing\"")) << Errors();
    EXPECT_TRUE(HostJson::ReadLines(m_oDir / "out").empty());
}
} // namespace
