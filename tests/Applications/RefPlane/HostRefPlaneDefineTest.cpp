// The demo's whole walk of the reference planes through the host: the configuration, a
// plane from the wall's points, the wizard's plane, then the editor and a plane measured
// with the total station, each checked on its screens and in the job.
#include "HostProbeFixture.h"

namespace
{
class HostRefPlaneDefineTest : public HostProbeFixture
{
protected:
    // The message boxes shown, each once as it opened.
    static std::vector<long> Boxes(const std::vector<Tree>& vecScreens)
    {
        std::vector<long> vecBoxes;
        for (const Tree& oScreen : vecScreens)
        {
            const long lBox = oScreen.get<long>("screen.box.number", 0);
            if (lBox != 0 && (vecBoxes.empty() || vecBoxes.back() != lBox))
            {
                vecBoxes.push_back(lBox);
            }
        }
        return vecBoxes;
    }
};
} // namespace

TEST_F(HostRefPlaneDefineTest, TheEditorAndAPlaneMeasuredWithTheTotalStation)
{
    ASSERT_FALSE(WalkToTheWallsFirstPlane().empty());
    Walk(Demo() / "refplane-define.keys", "DemoWall");
    const std::vector<Tree> vecScreens = Walk(Demo() / "refplane-measure.keys", "DemoWall");
    ASSERT_FALSE(vecScreens.empty());
    ExpectEveryKeyTaken(vecScreens);
    // The taken name, the two-point question, the deletion's question.
    EXPECT_EQ((std::vector<long>{65, 6301, 67}), Boxes(vecScreens));
    const std::string strJob = (m_oRoot / "LocalMemory" / "DemoWall.tdb").string();
    // Wall1 chosen in the wizard and edited: the editor's points have their distances, its
    // origin tab the station on the positive side.
    EXPECT_EQ("wizard 1, active plane: Wall1", After(vecScreens, "F1", 2).get<std::string>("screen.message"));
    EXPECT_EQ("|W1||0.000|Yes", Rows(After(vecScreens, "RIGHT"))[0]);
    EXPECT_EQ("S1", Value(After(vecScreens, "RIGHT", 2), 17));
    // The editor stored Wall1 under its own name, with W7 on its positive side now.
    EXPECT_EQ("editor 1, active plane: Wall1", After(vecScreens, "F1", 4).get<std::string>("screen.message"));
    EXPECT_EQ("W7\n", Sql(strJob, "SELECT pt.name FROM fields f JOIN records r ON r.id = f.record_id "
                                  "JOIN features p ON p.id = r.owner_id JOIN points pt ON pt.id = f.value "
                                  "WHERE r.owner_kind = 2 AND p.name = 'Wall1' AND r.table_name = 'REPPlaneSettings' "
                                  "AND f.key = '_+SidePointRef'"));
    // The survey hosted by the wizard: each point stored joined the plane; the origin page
    // proposed the station for the positive side.
    const Tree& oSurvey = After(vecScreens, "F1", 6);
    EXPECT_EQ("Measure plane points", oSurvey.get<std::string>("screen.dialog.title"));
    EXPECT_EQ("POINTS", KeyCaption(oSurvey, "F5"));
    EXPECT_EQ("1000.000|2000.000|100.000\n1009.600|2007.200|100.000\n",
              Sql(strJob, "SELECT printf('%.3f|%.3f|%.3f', east, north, height) FROM points WHERE name IN "
                          "('S2', 'S3') ORDER BY name"));
    EXPECT_EQ("S1", Value(After(vecScreens, "F1", 9), 17));
    EXPECT_EQ("wizard 1, active plane: Wall3", After(vecScreens, "F1", 12).get<std::string>("screen.message"));
    // Deleted in the plane line's table, with its records; the line shows the first plane.
    EXPECT_EQ("Wall1\nWall2\n", Sql(strJob, "SELECT name FROM features WHERE type = 6 ORDER BY id"));
    EXPECT_EQ("2\n", Sql(strJob, "SELECT count(*) FROM records WHERE table_name = 'REPPlaneSettings'"));
    EXPECT_EQ("Wall1", Value(After(vecScreens, "ESC"), 3));
}

// The wizard's point lines list the job's points with their F3, which the line owns: it is
// offered only while the line has the focus, and the point chosen on the list fills it.
TEST_F(HostRefPlaneDefineTest, ThePointLinesListTheJobsPointsWithTheirF3)
{
    ASSERT_FALSE(WalkToTheWallsFirstPlane().empty());
    const std::filesystem::path oKeys = m_oRoot / "list.keys";
    std::ofstream(oKeys) << "STATION S1 1004 1990 100 1.5 0\nF3\nSELECT 1\nF1\nTEXT Wall2\nF1\n"
                            "F2\nTEXT W1\nTEXT W2\nTEXT W5\nTEXT W9\nF1\nF1\n"
                            // The origin page, then its point line: W7 chosen on the list.
                            "DOWN\nDOWN\nF3\nTEXT W7\nF1\n"
                            // The orientation page's line: the list left with ESC, then W5.
                            "F1\nSELECT 1\nDOWN\nF3\nESC\nF3\nTEXT W5\nF1\n"
                            // The offset page's line, with the offset by a point: W7.
                            "F1\nTEXT 1\nDOWN\nSELECT 1\nDOWN\nF3\nTEXT W7\nF1\n"
                            "ESC\nESC\nESC\nESC\nESC\nESC\nESC\n";
    const std::vector<Tree> vecScreens = Walk(oKeys, "DemoWall");
    ASSERT_FALSE(vecScreens.empty());
    ExpectEveryKeyTaken(vecScreens);
    EXPECT_EQ("", KeyCaption(After(vecScreens, "DOWN", 1), "F3"));
    EXPECT_EQ("LIST", KeyCaption(After(vecScreens, "DOWN", 2), "F3"));
    // The list holds the job's points and stands on the line's point, the station.
    const Tree& oList = After(vecScreens, "F3", 2);
    EXPECT_EQ("Choose Points", oList.get<std::string>("screen.dialog.title"));
    EXPECT_EQ(13u, Rows(oList).size());
    EXPECT_EQ("* | S1 |  | 100.000 |  | ", Value(oList, 1));
    EXPECT_EQ("W7", Value(After(vecScreens, "F1", 5), 17));
    EXPECT_EQ("LIST", KeyCaption(After(vecScreens, "DOWN", 3), "F3"));
    EXPECT_EQ("Choose Points", After(vecScreens, "F3", 3).get<std::string>("screen.dialog.title"));
    EXPECT_EQ("", Value(After(vecScreens, "ESC", 1), 23));
    EXPECT_EQ("W5", Value(After(vecScreens, "F1", 7), 23));
    // The offset follows the point chosen on the list.
    EXPECT_EQ("LIST", KeyCaption(After(vecScreens, "DOWN", 5), "F3"));
    const Tree& oOffset = After(vecScreens, "F1", 9);
    EXPECT_EQ("W7", Value(oOffset, 13));
    EXPECT_EQ("0.500", Value(oOffset, 16));
}
