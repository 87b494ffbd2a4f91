// The demo's walk of the reference line's definition steps in the host, measuring stood in
// by the probe's page of the model's items: the line from the list and the map, reversed
// with its shifts, a segment, a slope kept for the next slope task, and the quickline,
// read back from the job file as other programs read it.
#include "../../Platform/Host/HostJson.h"

#include "GMP/LineC.h"
#include "GTK_Model.h"
#include "GTK_ReferenceGeometry.h"
#include "ODM/DbConnectionC.h"
#include "ODM/DbDatabaseC.h"
#include "ODM/DbStorageC.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace
{
namespace fs = std::filesystem;
using HostJson::Tree;
using HostJson::After;

class HostRefLineLineTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        char szTemplate[] = "/tmp/reflinedefine-XXXXXX";
        m_oRoot = mkdtemp(szTemplate);
        ASSERT_EQ(0, std::system((Host() + " --import-landxml " + (Demo() / "data" / "demo-road.xml").string() +
                                  " --job RefLine --device local --data " + m_oRoot.string() + " --kind data >/dev/null")
                                     .c_str()));
        ASSERT_EQ(0, std::system((Host() + " --import-points " + (Demo() / "data" / "refline-points.txt").string() +
                                  " --job RefLine --data " + m_oRoot.string() + " --add >/dev/null")
                                     .c_str()));
    }
    void TearDown() override { fs::remove_all(m_oRoot); }

    static std::string Host() { return std::string(FIELD_BINARY_DIR) + "/bin/fieldhost"; }
    static fs::path Demo() { return fs::path(FIELD_SOURCE_DIR) / "demo"; }

    std::vector<Tree> Walk(const char* pszKeys)
    {
        const std::string strCommand = Host() + " --data " + m_oRoot.string() +
                                       " --load BaselineTPS --load RefLineProbe --start 99011 --screen json --keys " +
                                       (Demo() / pszKeys).string() + " >" + (m_oRoot / "out").string() + " 2>" +
                                       (m_oRoot / "err").string();
        EXPECT_EQ(0, std::system(strCommand.c_str()));
        std::vector<Tree> vecScreens = HostJson::ReadLines(m_oRoot / "out");
        for (const Tree& oScreen : vecScreens)
        {
            const std::string strCommand = oScreen.get<std::string>("command", "");
            EXPECT_TRUE(oScreen.get<bool>("taken", true)) << strCommand;
            EXPECT_EQ(0, oScreen.get<long>("screen.assertions", 0)) << strCommand;
        }
        return vecScreens;
    }
    static std::string Value(const Tree& oScreen, long lLine)
    {
        return HostJson::LineOf(oScreen, lLine).get<std::string>("value", "");
    }
    // The drawings of the graphics layer: (tag, label, selected, last point).
    struct DrawnS
    {
        long lTag;
        std::string strLabel;
        bool bSelected;
        double dLastX;
        double dLastY;
    };
    static std::vector<DrawnS> Drawn(const Tree& oScreen)
    {
        std::vector<DrawnS> vecDrawn;
        for (const auto& oEntry : HostJson::ChildOrEmpty(oScreen, "screen.map.primitives"))
        {
            if (oEntry.second.get<long>("layer") != 8)
            {
                continue;
            }
            const Tree& oCoords = oEntry.second.get_child("coords");
            const Tree& oLast = (--oCoords.end())->second;
            vecDrawn.push_back({oEntry.second.get<long>("tag"), oEntry.second.get<std::string>("label", ""),
                                oEntry.second.get<bool>("selected", false), oLast.begin()->second.get_value<double>(),
                                (++oLast.begin())->second.get_value<double>()});
        }
        return vecDrawn;
    }
    std::string Sql(const std::string& strQuery) const
    {
        const std::string strCommand = "sqlite3 " + (m_oRoot / "LocalMemory" / "RefLine.tdb").string() + " \"" +
                                       strQuery + "\" >" + (m_oRoot / "sql").string();
        EXPECT_EQ(0, std::system(strCommand.c_str()));
        std::ifstream oIn(m_oRoot / "sql");
        return std::string(std::istreambuf_iterator<char>(oIn), std::istreambuf_iterator<char>());
    }

    fs::path m_oRoot;
};

TEST_F(HostRefLineLineTest, TheDefinitionStepsLeaveTheirChoicesInTheModelAndTheQuicklineInTheJob)
{
    const std::vector<Tree> vecScreens = Walk("refline-line.keys");
    ASSERT_FALSE(vecScreens.empty());
    // Task Line: L1 with its kind, length and start chainage.
    const Tree& oL1 = After(vecScreens, "TEXT L1");
    EXPECT_EQ("Define Line", oL1.get<std::string>("screen.dialog.title"));
    EXPECT_EQ("line", Value(oL1, 2));
    EXPECT_EQ("537.899", Value(oL1, 3));
    EXPECT_EQ("0.000", Value(oL1, 4));
    // R1 tapped: drawn to its end; reversed: drawn to its start.
    const Tree& oTapped = After(vecScreens, "TAP 2051.1 5031.5");
    EXPECT_EQ("R1", Value(oTapped, 3));
    // The line is named so on its map, on the segment's map and on the slope page, as on
    // the point page.
    EXPECT_EQ("Line", HostJson::LineOf(oTapped, 3).get<std::string>("label", ""));
    EXPECT_EQ("Line", HostJson::LineOf(After(vecScreens, "TAP 2047.2 5037.3"), 1).get<std::string>("label", ""));
    EXPECT_EQ("Line", HostJson::LineOf(After(vecScreens, "TEXT 1:2"), 1).get<std::string>("label", ""));
    std::vector<DrawnS> vecDrawn = Drawn(After(vecScreens, "DUMP"));
    ASSERT_EQ(1u, vecDrawn.size());
    EXPECT_NEAR(2290.66, vecDrawn[0].dLastX, 0.01);
    vecDrawn = Drawn(After(vecScreens, "DUMP", 2));
    ASSERT_EQ(1u, vecDrawn.size());
    EXPECT_NEAR(2002.01, vecDrawn[0].dLastX, 0.01);
    EXPECT_EQ("R1", Value(After(vecScreens, "LEFT"), 1));
    // The probe: R1 reversed with its shifts.
    const Tree& oLine = After(vecScreens, "F1", 4);
    EXPECT_EQ("Reference line model", oLine.get<std::string>("screen.dialog.title"));
    EXPECT_EQ("R1", Value(oLine, 1));
    EXPECT_EQ("yes", Value(oLine, 5));
    EXPECT_EQ("yes", Value(oLine, 14));
    EXPECT_EQ("0.5000", Value(oLine, 15));
    EXPECT_EQ("-0.2000", Value(oLine, 16));

    // Task Segment: numbered arrows, segment 3 marked; segment 1 tapped and taken.
    vecDrawn = Drawn(After(vecScreens, "DUMP", 3));
    ASSERT_GT(vecDrawn.size(), 3u);
    EXPECT_EQ("1", vecDrawn[0].strLabel);
    EXPECT_EQ("3", vecDrawn[2].strLabel);
    EXPECT_TRUE(vecDrawn[2].bSelected);
    EXPECT_FALSE(vecDrawn[0].bSelected);
    const Tree& oSegment = After(vecScreens, "F1", 7);
    EXPECT_EQ("L1", Value(oSegment, 1));
    EXPECT_EQ("1", Value(oSegment, 6));
    EXPECT_EQ("0.0000", Value(oSegment, 8));
    EXPECT_EQ("120.1755", Value(oSegment, 9));

    // Task Line and slope: the cut slope 1:2 and its hinge.
    const Tree& oSlope = After(vecScreens, "F1", 10);
    EXPECT_EQ("Reference line model", oSlope.get<std::string>("screen.dialog.title"));
    EXPECT_EQ("1.1071", Value(oSlope, 11));
    EXPECT_EQ("1.5000", Value(oSlope, 12));
    EXPECT_EQ("0.3000", Value(oSlope, 13));

    // The quickline: its distance, then the model on it.
    EXPECT_EQ("40.000", Value(After(vecScreens, "TEXT RL2"), 3));
    const Tree& oQuick = After(vecScreens, "F1", 12);
    EXPECT_EQ("QuickLn1", Value(oQuick, 1));
    EXPECT_EQ("straight", Value(oQuick, 2));
    EXPECT_EQ("40.0000", Value(oQuick, 3));
    EXPECT_EQ("no application runs", vecScreens.back().get<std::string>("screen.state", "no application runs"));

    // Read from the job file as another program reads it.
    EXPECT_EQ("QuickLn1|4\n", Sql("select name, type from features where name like 'QuickLn%'"));
    const std::string strPlan = Sql("select f.value from records r join fields f on f.record_id = r.id join features "
                                    "l on l.id = r.owner_id and r.owner_kind = 2 where l.name = 'QuickLn1' and "
                                    "f.key = '_Plan'");
    EXPECT_EQ(0u, strPlan.rfind("8 ", 0)) << "one straight: " << strPlan;
    EXPECT_EQ(9u, static_cast<size_t>(std::count(strPlan.begin(), strPlan.end(), ' ')) + 1) << strPlan;
    EXPECT_EQ("1|1\n", Sql("select f1.value > 0, f2.value > 0 from records r join fields f1 on f1.record_id = r.id "
                           "and f1.key = '_Created' join fields f2 on f2.record_id = r.id and f2.key = '_Modified' "
                           "join features l on l.id = r.owner_id and r.owner_kind = 2 where l.name = 'QuickLn1'"));
    // And through the toolkit's reference loading: its ends on the two points.
    ODM::DbStorageC::SetDataRoot(m_oRoot.string());
    ODM::DbConnectionC oConnection;
    oConnection.Open(ODM::DEV_LocalMemory);
    ODM::DbDatabaseC oJob(&oConnection);
    oJob.OpenJob(StringC(L"RefLine"), ODM::DbDatabaseC::OM_ReadWrite);
    GTK::GtkModelC oToolkit;
    oToolkit.SetDatabase(&oJob);
    oToolkit.m_strLineName = StringC(L"QuickLn1");
    ASSERT_TRUE(oToolkit.CreateReferenceGeometry());
    const GMP::SegmentC* poSegment = oToolkit.m_poReference->GetSegment(0);
    ASSERT_NE(nullptr, poSegment);
    EXPECT_NEAR(2010.0, poSegment->GetFromPoint().GetX(), 1e-4);
    EXPECT_NEAR(4990.0, poSegment->GetFromPoint().GetY(), 1e-4);
    EXPECT_NEAR(2034.0, poSegment->GetToPoint().GetX(), 1e-4);
    EXPECT_NEAR(5022.0, poSegment->GetToPoint().GetY(), 1e-4);
    oToolkit.DeleteReferenceGeometry();

    // A second run shows the slope again.
    const std::vector<Tree> vecAgain = Walk("refline-slope-again.keys");
    const Tree& oAgain = After(vecAgain, "F1", 3);
    EXPECT_EQ("Slope definition", oAgain.get<std::string>("screen.dialog.title"));
    EXPECT_EQ("Cut slope", Value(oAgain, 2));
    EXPECT_EQ("1:2.000", Value(oAgain, 3));
    EXPECT_EQ("1.500", Value(oAgain, 4));
    EXPECT_EQ("0.300", Value(oAgain, 5));
}

// A line reversed on the map and left with ESC before it was taken: the fresh Line page
// shows the first line of the job, which runs forward, and F1 takes it so; the probe's
// page says so.
TEST_F(HostRefLineLineTest, TheFirstLineOfAFreshPageRunsForwardAfterAReversalLeftWithEsc)
{
    std::ofstream(m_oRoot / "walk.keys") << "TEXT RefLine\nF1\nSELECT 1\nF1\nRIGHT\nTAP 2051.1 5031.5\nF3\nESC\n"
                                            "F1\nF1\nESC\nESC\nESC\nESC\n";
    const std::vector<Tree> vecScreens = Walk((m_oRoot / "walk.keys").c_str());
    ASSERT_FALSE(vecScreens.empty());
    EXPECT_NEAR(2002.01, Drawn(After(vecScreens, "F3")).at(0).dLastX, 0.01) << "R1 reversed on the map";
    const Tree& oFresh = After(vecScreens, "F1", 3);
    EXPECT_EQ("Define Line", oFresh.get<std::string>("screen.dialog.title"));
    const std::string strFirst = Value(oFresh, 1);
    EXPECT_FALSE(strFirst.empty());
    const Tree& oTaken = After(vecScreens, "F1", 4);
    EXPECT_EQ("Reference line model", oTaken.get<std::string>("screen.dialog.title"));
    EXPECT_EQ(strFirst, Value(oTaken, 1));
    EXPECT_EQ("no", Value(oTaken, 5)) << "the line taken runs forward";
}
} // namespace
