// The total-station build in the host on DemoWall: the three tasks, the configuration and
// back, a plane from the wall's points, the choice on the plane, measuring and back from it,
// the plane's editor and back to the tasks.
#include "HostProbeFixture.h"

#include <fstream>

namespace
{
namespace fs = std::filesystem;

class HostRefPlaneTasksTest : public HostProbeFixture
{
};

TEST_F(HostRefPlaneTasksTest, TheTasksThePlaneAndTheChoiceOnIt)
{
    const std::string strImport = std::string(FIELD_BINARY_DIR) + "/bin/fieldhost --import-points " +
                                  (Demo() / "data" / "demo-wall.txt").string() + " --job DemoWall --data " +
                                  m_oRoot.string() + " >/dev/null";
    ASSERT_EQ(0, std::system(strImport.c_str()));
    const fs::path oKeys = m_oRoot / "tasks.keys";
    {
        std::ofstream oOut(oKeys);
        oOut << "STATION S1 1004 1990 100 1.5 0\nSHIFT F2\nESC\nF1\nSELECT 1\nF1\nTEXT WallM\nF1\nF2\n";
        for (const char* pszPoint : {"W1", "W2", "W3", "W4", "W5", "W6", "W8", "W9", "W10", "W11"})
        {
            oOut << "TEXT " << pszPoint << "\n";
        }
        oOut << "F1\nF1\nF1\nF1\nF1\nF5\nSELECT 1\nF1\nESC\nSELECT 3\nF1\nESC\n";
    }
    const std::vector<Tree> vecScreens = Walk(oKeys, "DemoWall", "--load FlatfaceTPS --start 10035");
    ASSERT_FALSE(vecScreens.empty());
    ExpectEveryKeyTaken(vecScreens);
    const Tree& oStart = vecScreens.front();
    EXPECT_EQ(10035, oStart.get<long>("screen.app"));
    EXPECT_EQ("Reference plane", oStart.get<std::string>("screen.dialog.title"));
    EXPECT_EQ(3u, HostJson::LineOf(oStart, 1).get_child("entries").size());
    EXPECT_EQ("Reference plane configuration", After(vecScreens, "SHIFT F2").get<std::string>("screen.dialog.title"));
    EXPECT_EQ("Reference plane", After(vecScreens, "ESC").get<std::string>("screen.dialog.title"));
    EXPECT_EQ("Define plane", After(vecScreens, "F1").get<std::string>("screen.dialog.title"));
    // Measuring until the surveyor chooses; here the job's points.
    EXPECT_EQ("(*)", Value(After(vecScreens, "F1"), 1));
    EXPECT_EQ("( )", Value(After(vecScreens, "F1"), 101));
    EXPECT_EQ("(*)", Value(After(vecScreens, "SELECT 1"), 101));
    // The wizard's last continue stores WallM and leads to the choice on the plane, whose
    // OK measures to it; F5 there goes back to the choice.
    const Tree& oChoice = After(vecScreens, "F1", 7);
    EXPECT_EQ("Measure to the plane", oChoice.get<std::string>("screen.dialog.title"));
    const Tree& oMeasuring = After(vecScreens, "F1", 8);
    EXPECT_EQ(std::vector<long>{5}, HostJson::Controllers(oMeasuring));
    EXPECT_TRUE(HasLine(oMeasuring, 2));
    EXPECT_EQ(std::vector<long>{4}, HostJson::Controllers(After(vecScreens, "F5")));
    EXPECT_EQ("Edit plane", After(vecScreens, "F1", 9).get<std::string>("screen.dialog.title"));
    EXPECT_EQ("Measure to the plane", After(vecScreens, "ESC", 2).get<std::string>("screen.dialog.title"));
    EXPECT_EQ("Reference plane", After(vecScreens, "F1", 10).get<std::string>("screen.dialog.title"));
    const std::string strJob = (m_oRoot / "LocalMemory" / "DemoWall.tdb").string();
    EXPECT_EQ("WallM\n", Sql(strJob, "SELECT name FROM features WHERE type = 6 ORDER BY id"));
}
} // namespace
