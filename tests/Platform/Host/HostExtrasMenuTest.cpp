// The extras menu in the host: SHIFT F5 on the stake-out screen of the demo road opens
// it over the measuring screen, and back returns to measuring.
#include "HostDemoJobs.h"
#include "HostJson.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace fs = std::filesystem;
using HostJson::Tree;

namespace
{
TEST(HostExtrasMenuTest, ShiftF5OnTheStakeScreenOpensTheExtrasMenuAndBackReturnsToMeasuring)
{
    const fs::path oFolder = fs::temp_directory_path() / ("fieldhost-extras-" + std::to_string(getpid()));
    fs::remove_all(oFolder);
    ASSERT_TRUE(HostDemo::ImportDemoJobs((oFolder / "data").string()));
    {
        std::ofstream oKeys(oFolder / "extras.keys");
        oKeys << "TEXT DemoMeas\nF1\nF1\nF1\nSHIFT F5\nESC\nESC\nESC\nESC\nESC\n";
    }
    const std::string strCommand = std::string(FIELD_BINARY_DIR) + "/bin/fieldhost --data " + (oFolder / "data").string() +
                                   " --load CorvaneTPS --start 10051 --screen json --keys " +
                                   (oFolder / "extras.keys").string() + " >" + (oFolder / "out").string() +
                                   " 2>/dev/null";
    ASSERT_EQ(0, std::system(strCommand.c_str()));
    const std::vector<Tree> vLines = HostJson::ReadLines(oFolder / "out");
    fs::remove_all(oFolder);

    // start, TEXT, F1 (jobs), F1 (method), F1 (define: measuring), SHIFT F5, five ESC to
    // the end, and the end.
    ASSERT_EQ(12u, vLines.size());
    EXPECT_EQ((std::vector<long>{2018, 2000}), HostJson::Controllers(vLines[4]));
    EXPECT_EQ((std::vector<long>{2018, 2000, 2002}), HostJson::Controllers(vLines[5]));
    EXPECT_EQ(12, vLines[5].get<long>("screen.dialog.id"));
    EXPECT_EQ(505, vLines[5].get<long>("screen.dialog.help.id"));
    EXPECT_EQ((std::vector<long>{2018, 2000}), HostJson::Controllers(vLines[6]));
    EXPECT_EQ(vLines[4].get<std::string>("screen.dialog.title"), vLines[6].get<std::string>("screen.dialog.title"));
    EXPECT_EQ((std::vector<long>{2018}), HostJson::Controllers(vLines[7]));
    EXPECT_EQ(2, vLines[11].get<long>("exit"));
}
} // namespace
