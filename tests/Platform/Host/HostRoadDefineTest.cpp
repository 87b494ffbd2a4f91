// The demo walk of road stake-out through the host: jobs, method, define with the demo
// road, and back out, as JSON screens.
#include "HostDemoJobs.h"
#include "HostJson.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>

namespace fs = std::filesystem;
using HostJson::Tree;

namespace
{
// The last id in the controller list is taken as the active one; an empty list gives 0, so back()
// is not called on an empty vector.
long ActiveController(const Tree& oLine)
{
    const std::vector<long> vlIds = HostJson::Controllers(oLine);
    return vlIds.empty() ? 0 : vlIds.back();
}

TEST(HostRoadDefineTest, DemoWalkReachesDefineWithTheDemoRoadAndEnds)
{
    // The process id keeps test processes running at the same time out of each other's folder;
    // anything left under the same name is cleared before the import.
    const fs::path oFolder = fs::temp_directory_path() / ("fieldhost-define-" + std::to_string(getpid()));
    fs::remove_all(oFolder);
    ASSERT_TRUE(HostDemo::ImportDemoJobs((oFolder / "data").string()));
    const std::string strCommand = std::string(FIELD_BINARY_DIR) + "/bin/fieldhost --data " + (oFolder / "data").string() +
                                   " --load CorvaneTPS --start 10051 --screen json --keys " + FIELD_SOURCE_DIR +
                                   "/demo/road-define.keys >" + (oFolder / "out").string() + " 2>/dev/null";
    ASSERT_EQ(0, std::system(strCommand.c_str()));
    const std::vector<Tree> vLines = HostJson::ReadLines(oFolder / "out");
    // The output is already in memory, and a failing ASSERT below would return before any later
    // cleanup.
    fs::remove_all(oFolder);

    // start, DUMP, TEXT, F1, F1, DUMP, ESC, ESC, ESC and the end.
    ASSERT_EQ(10u, vLines.size());
    // Indexed like vLines: the first F1 (3) goes from 2026 to 2028, the second (4) to 2018, and
    // two ESCs (6, 7) step back. The third ESC and the end are checked separately below.
    const long alActive[] = {2026, 2026, 2026, 2028, 2018, 2018, 2028, 2026};
    for (size_t n = 0; n < std::size(alActive); ++n)
    {
        EXPECT_EQ(alActive[n], ActiveController(vLines[n])) << vLines[n].get<std::string>("command");
        EXPECT_EQ(0, vLines[n].get<long>("screen.assertions"));
    }
    // The empty path segment steps into the unnamed entries of the lines array.
    EXPECT_EQ("DemoMeas", vLines[2].get<std::string>("screen.lines..value", ""));
    EXPECT_EQ("Select Method", vLines[3].get<std::string>("screen.dialog.title"));
    EXPECT_EQ("Define Stringline", vLines[4].get<std::string>("screen.dialog.title"));
    EXPECT_TRUE(vLines[4].IsNull("screen.box"));
    EXPECT_EQ(0, vLines[8].get<long>("screen.app"));
    EXPECT_EQ(2, vLines[9].get<long>("exit"));
    EXPECT_EQ(0, vLines[9].get<long>("assertions"));
}
} // namespace
