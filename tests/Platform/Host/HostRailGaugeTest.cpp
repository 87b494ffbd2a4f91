// The track-gauge device in the rail applications through the host: the Tracktelo chosen
// on the Gauge device page, its prism offset typed and handed to the device on leaving,
// which keeps it for the next start.
#include "HostJson.h"
#include "HostRunFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

using boost::property_tree::ptree;

namespace
{
class HostRailGaugeTest : public HostRun::FolderTest
{
protected:
    HostRailGaugeTest() : HostRun::FolderTest("railgauge") {}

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

    std::vector<ptree> Run(long lApplication, const std::string& strKeys)
    {
        EXPECT_EQ(0, System(HostRun::HOST + " --data " + Data() + " --load CorvaneTPS_Rail --load TramloxTPS --start " +
                            std::to_string(lApplication) + " --screen json --keys " + FIELD_SOURCE_DIR + "/demo/" +
                            strKeys))
            << Errors();
        std::vector<ptree> vLines = HostJson::ReadLines(m_oFolder / "out");
        EXPECT_FALSE(vLines.empty());
        if (!vLines.empty())
        {
            EXPECT_EQ(vLines.back().get<int>("assertions"), 0);
            EXPECT_EQ(vLines.back().get<int>("exit"), 2);
        }
        return vLines;
    }
};

TEST_F(HostRailGaugeTest, TheTrackteloKeepsThePrismOffsetTypedOnTheGaugeDevicePage)
{
    const std::vector<ptree> vFirst = Run(10054, "rail-gauge.keys");
    const ptree& oChosen = vFirst[HostJson::Find(vFirst, "DUMP")];
    EXPECT_EQ(HostJson::ActiveTab(oChosen), "Gauge Device");
    EXPECT_EQ(HostJson::LineOf(oChosen, 42).get<std::string>("value"), "Tracktelo");
    EXPECT_EQ(HostJson::LineOf(oChosen, 44).get<std::string>("value"), "-0.1000");
    EXPECT_EQ(HostJson::LineOf(oChosen, 43).get<std::string>("value"), "0.5000");
    for (const long lId : {43L, 44L})
    {
        EXPECT_EQ(HostJson::LineOf(oChosen, lId).get<std::string>("state"), "readwrite");
    }
    EXPECT_EQ(oChosen.get<std::string>("screen.gauge.protocol"), "TRACKTELO");
    EXPECT_EQ(oChosen.get<double>("screen.gauge.gauge"), 1437.0);
    const ptree& oTyped = vFirst[HostJson::Find(vFirst, "DUMP", HostJson::Find(vFirst, "DUMP") + 1)];
    EXPECT_EQ(HostJson::LineOf(oTyped, 44).get<std::string>("value"), "-0.1200");
    EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(Data()) / "Settings" / "cfg_12050_6.csa"));

    const std::vector<ptree> vAgain = Run(10054, "rail-gauge.keys");
    EXPECT_EQ(HostJson::LineOf(vAgain[HostJson::Find(vAgain, "DUMP")], 44).get<std::string>("value"), "-0.1200");
}
} // namespace
