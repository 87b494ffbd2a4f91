// The demo walk of the tunnel start through the host: the tunnel add-on loaded after its
// road build, the job selection's tunnel-job line lists the tunnel jobs and no road job.
#include "HostDemoJobs.h"
#include "HostJson.h"

#include <boost/property_tree/ptree.hpp>
#include <gtest/gtest.h>

#include <filesystem>
#include <utility>
#include <unistd.h>

namespace fs = std::filesystem;
using boost::property_tree::ptree;

namespace
{
const ptree* FindLine(const ptree& oLine, long lId)
{
    for (const auto& oEntry : oLine.get_child("screen.lines"))
        if (oEntry.second.get<long>("id", -1) == lId)
            return &oEntry.second;
    return nullptr;
}

TEST(HostTunnelStartTest, BothTunnelApplicationsListTheTunnelJobsOnTheirTunnelJobLine)
{
    const fs::path oFolder = fs::temp_directory_path() / ("fieldhost-tunnel-" + std::to_string(getpid()));
    const fs::path oData = oFolder / "data";
    fs::remove_all(oFolder);
    ASSERT_TRUE(HostDemo::ImportDemoJobs(oData.string()));
    const std::string strHost = std::string(FIELD_BINARY_DIR) + "/bin/fieldhost";
    const std::string strImport = strHost + " --import-landxml " + FIELD_SOURCE_DIR +
                                  "/demo/data/demo-tunnel.xml --device local --job DemoTunnel --kind tunnel --data " +
                                  oData.string() + " >/dev/null 2>&1";
    ASSERT_EQ(0, std::system(strImport.c_str()));
    for (const auto& [pszApp, pszTitle] : {std::pair{"10055", "Stake Out Tunnel: Jobs"}, std::pair{"10056", "Check Tunnel: Jobs"}})
    {
        SCOPED_TRACE(pszApp);
        const std::string strCommand = strHost + " --data " + oData.string() +
                                       " --load CorvaneTPS_Tunnel --load CorvaneBore --start " + pszApp +
                                       " --screen json --keys " + FIELD_SOURCE_DIR + "/demo/tunnel-start.keys >" +
                                       (oFolder / "out").string() + " 2>/dev/null";
        ASSERT_EQ(0, std::system(strCommand.c_str()));
        const std::vector<ptree> vLines = HostJson::ReadLines(oFolder / "out");
        // The start, ESC and the end.
        ASSERT_EQ(3u, vLines.size());
        EXPECT_EQ(std::stol(pszApp), vLines[0].get<long>("screen.app"));
        EXPECT_EQ(0, vLines[0].get<long>("screen.assertions", -1));
        EXPECT_EQ(pszTitle, vLines[0].get<std::string>("screen.dialog.title"));
        const ptree* poJobLine = FindLine(vLines[0], 7);
        ASSERT_NE(nullptr, poJobLine);
        EXPECT_EQ("Tunnel job", poJobLine->get<std::string>("label"));
        EXPECT_EQ("DemoTunnel", poJobLine->get<std::string>("value"));
        ASSERT_EQ(1u, poJobLine->get_child("entries").size());
        EXPECT_EQ("DemoTunnel", poJobLine->get_child("entries").front().second.get<std::string>("text"));
    }
    fs::remove_all(oFolder);
}
} // namespace
