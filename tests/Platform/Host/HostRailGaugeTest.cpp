// The track-gauge device in the rail applications through the host: the Tracktelo chosen
// on the Gauge device page, its prism offset typed and handed to the device on leaving,
// which keeps it for the next start.
#include "HostJson.h"
#include "HostRunFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

using HostJson::Tree;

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

    // A demo walk by its name, or a walk of the test's own by its path.
    std::vector<Tree> Run(long lApplication, const std::string& strKeys)
    {
        const std::string strPath = strKeys.front() == '/' ? strKeys : std::string(FIELD_SOURCE_DIR) + "/demo/" + strKeys;
        EXPECT_EQ(0, System(HostRun::HOST + " --data " + Data() + " --load CorvaneTPS_Rail --load TramloxTPS --start " +
                            std::to_string(lApplication) + " --screen json --keys " + strPath))
            << Errors();
        std::vector<Tree> vLines = HostJson::ReadLines(m_oFolder / "out");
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
    const std::vector<Tree> vFirst = Run(10054, "rail-gauge.keys");
    const Tree& oChosen = vFirst[HostJson::Find(vFirst, "DUMP")];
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
    const Tree& oTyped = vFirst[HostJson::Find(vFirst, "DUMP", HostJson::Find(vFirst, "DUMP") + 1)];
    EXPECT_EQ(HostJson::LineOf(oTyped, 44).get<std::string>("value"), "-0.1200");
    EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(Data()) / "Settings" / "cfg_12050_6.csa"));

    const std::vector<Tree> vAgain = Run(10054, "rail-gauge.keys");
    EXPECT_EQ(HostJson::LineOf(vAgain[HostJson::Find(vAgain, "DUMP")], 44).get<std::string>("value"), "-0.1200");
}

std::string FileText(const std::filesystem::path& oFile)
{
    std::ifstream oIn(oFile, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(oIn), std::istreambuf_iterator<char>());
}

// The device switched off in the settings opened while measuring with the gauge: back on
// define work the Tracktelo is let go, its port closed.
TEST_F(HostRailGaugeTest, ADeviceSwitchedOffWhileMeasuringIsLetGoBackOnDefineWork)
{
    const std::vector<Tree> vLines =
        Run(10054, WriteKeys("GAUGE TRACKTELO\nGAUGE TRACK 1437 12\nTEXT DemoMeas\nF1\nF2\nRIGHT\nRIGHT\nRIGHT\n"
                             "TEXT Tracktelo\nF1\nSELECT 602\nF1\nF1\nDUMP\nSHIFT F2\nRIGHT\nRIGHT\nRIGHT\n"
                             "SELECT 0\nF1\nDUMP\nESC\nDUMP\nESC\nESC\nESC\n"));
    const size_t nMeasuring = HostJson::Find(vLines, "DUMP");
    EXPECT_TRUE(vLines[nMeasuring].get<bool>("screen.gauge.open"));
    // The settings take effect on leaving the measuring, which opened them.
    EXPECT_TRUE(vLines[HostJson::Find(vLines, "DUMP", nMeasuring + 1)].get<bool>("screen.gauge.open"));
    const Tree& oBack = vLines[HostJson::Find(vLines, "DUMP", HostJson::Find(vLines, "ESC"))];
    EXPECT_FALSE(oBack.get<bool>("screen.gauge.open"));
}

// The K700-FIX's inclinometer adjusted in two series of readings: the new bias, the mean
// of both, is the device's own and is written into its file, every other element kept.
TEST_F(HostRailGaugeTest, TheInclinometerAdjustmentWritesTheDevicesBiasIntoItsFile)
{
    const std::filesystem::path oFolder = std::filesystem::path(Data()) / "LocalMemory" / "Data";
    std::filesystem::create_directories(oFolder);
    const std::filesystem::path oOriginal = std::filesystem::path(FIELD_SOURCE_DIR) / "demo/data/ConfigK700.XML";
    std::filesystem::copy_file(oOriginal, oFolder / "ConfigK700.XML");
    const std::vector<Tree> vLines = Run(10054, "rail-inclinometer.keys");
    constexpr double PI = 3.14159265358979323846;

    const Tree& oOpened = vLines[HostJson::Find(vLines, "DUMP")];
    EXPECT_EQ(oOpened.get<long>("screen.dialog.id"), 207);
    EXPECT_NEAR(HostJson::LineOf(oOpened, 2).get<double>("raw"), 0.1 * PI / 180.0, 1e-12);
    const size_t nFirst = HostJson::Find(vLines, "F1", HostJson::Find(vLines, "DUMP"));
    EXPECT_EQ(vLines[nFirst].get<std::string>("screen.info"),
              "Keep the device still on the track: its readings are being taken.");
    EXPECT_TRUE(vLines[nFirst].get<bool>("screen.gauge.open"));
    const size_t nFirstDone = HostJson::Find(vLines, "DUMP", nFirst);
    EXPECT_EQ(vLines[nFirstDone].get<std::string>("screen.info"), "The series of readings is complete.");
    const size_t nSecondDone = HostJson::Find(vLines, "DUMP", nFirstDone + 1);
    EXPECT_EQ(vLines[nSecondDone].get<std::string>("screen.info"), "The series of readings is complete.");
    EXPECT_NEAR(HostJson::LineOf(vLines[nSecondDone], 3).get<double>("raw"), 0.25 * PI / 180.0, 1e-12);
    // Yes to the question: the dialog closes on the pages.
    const Tree& oBack = vLines[HostJson::Find(vLines, "DUMP", nSecondDone + 1)];
    EXPECT_EQ(oBack.get<long>("screen.dialog.id"), 1);
    EXPECT_EQ(HostJson::ActiveTab(oBack), "Gauge Device");

    std::string strExpected = FileText(oOriginal);
    strExpected.replace(strExpected.find("<BIAS>0,1<"), 10, "<BIAS>0,250000000000000<");
    // Byte for byte the device's file: its comments, layout and encoding are the maker's.
    EXPECT_EQ(FileText(oFolder / "ConfigK700.XML"), strExpected);
}
} // namespace
