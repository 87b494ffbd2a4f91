// The demo walk of the road configuration through the host, as JSON screens: opened from
// define work, one setting changed on each of two pages, stored, and shown again in the
// next run.
#include "HostDemoJobs.h"
#include "HostJson.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <fstream>

namespace fs = std::filesystem;
using HostJson::Tree;

namespace
{
class HostRoadConfigTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_oFolder = fs::temp_directory_path() / ("fieldhost-roadconfig-" + std::to_string(getpid()));
        fs::remove_all(m_oFolder);
        ASSERT_TRUE(HostDemo::ImportDemoJobs((m_oFolder / "data").string()));
    }
    void TearDown() override { fs::remove_all(m_oFolder); }

    // The JSON lines of a run of road stake-out with a demo key script.
    std::vector<Tree> Run(const std::string& strScript) const
    {
        return RunKeys(std::string(FIELD_SOURCE_DIR) + "/demo/" + strScript);
    }
    // The same with a key script of the test's own.
    std::vector<Tree> RunOwn(const std::string& strKeys) const
    {
        const fs::path oKeys = m_oFolder / "walk.keys";
        std::ofstream(oKeys) << strKeys;
        return RunKeys(oKeys.string());
    }
    std::vector<Tree> RunKeys(const std::string& strKeysPath) const
    {
        const fs::path oOut = m_oFolder / "out";
        const std::string strCommand = std::string(FIELD_BINARY_DIR) + "/bin/fieldhost --data " +
                                       (m_oFolder / "data").string() + " --load CorvaneTPS --start 10051 --screen json --keys " +
                                       strKeysPath + " >" + oOut.string() + " 2>/dev/null";
        EXPECT_EQ(0, std::system(strCommand.c_str()));
        return HostJson::ReadLines(oOut);
    }
    // "Graphics*" for the shown tab.
    static std::vector<std::string> Tabs(const Tree& oLine)
    {
        std::vector<std::string> v;
        for (const auto& oEntry : oLine.get_child("screen.tabs"))
        {
            v.push_back(oEntry.second.get<std::string>("title") + (oEntry.second.get<bool>("active") ? "*" : ""));
        }
        return v;
    }
    static Tree LineOf(const Tree& oLine, long lId)
    {
        for (const auto& oEntry : oLine.get_child("screen.lines"))
        {
            if (oEntry.second.get<long>("id") == lId)
            {
                return oEntry.second;
            }
        }
        ADD_FAILURE() << "no line " << lId << " after " << oLine.get<std::string>("command");
        return Tree();
    }

    fs::path m_oFolder;
};

TEST_F(HostRoadConfigTest, SettingsChangedOnTwoPagesAreStoredAndShownInTheNextRun)
{
    const std::vector<Tree> vFirst = Run("road-config.keys");
    // start, TEXT, F1, F2, DOWN, DOWN, TEXT 1, RIGHT, TEXT 50, F1, ESC, ESC and the end.
    ASSERT_EQ(13u, vFirst.size());
    const std::vector<std::string> vGraphics = {"Graphics*", "Design", "Quality", "Info", "TPS", "Log"};
    const std::vector<std::string> vDesign = {"Graphics", "Design*", "Quality", "Info", "TPS", "Log"};
    EXPECT_EQ((std::vector<long>{2028, 2001}), HostJson::Controllers(vFirst[3]));
    EXPECT_EQ("Road Configuration", vFirst[3].get<std::string>("screen.dialog.title"));
    EXPECT_EQ(vGraphics, Tabs(vFirst[3]));
    EXPECT_FALSE(LineOf(vFirst[5], 7).get<bool>("checked"));
    EXPECT_TRUE(LineOf(vFirst[5], 7).get<bool>("focus"));
    EXPECT_TRUE(LineOf(vFirst[6], 7).get<bool>("checked"));
    // Ticked, the beep distance becomes available.
    EXPECT_EQ("disabled", LineOf(vFirst[5], 8).get<std::string>("state"));
    EXPECT_EQ("readwrite", LineOf(vFirst[6], 8).get<std::string>("state"));
    EXPECT_EQ(28, LineOf(vFirst[6], 8).get<long>("indent"));
    EXPECT_EQ(vDesign, Tabs(vFirst[7]));
    EXPECT_EQ("200.000", LineOf(vFirst[7], 10).get<std::string>("value"));
    EXPECT_EQ("50.000", LineOf(vFirst[8], 10).get<std::string>("value"));
    EXPECT_EQ((std::vector<long>{2028}), HostJson::Controllers(vFirst[9]));
    EXPECT_TRUE(Tabs(vFirst[9]).empty());
    for (const Tree& oLine : vFirst)
    {
        EXPECT_EQ(0, oLine.get<long>(oLine.count("screen") ? "screen.assertions" : "assertions"));
    }
    EXPECT_EQ(2, vFirst.back().get<long>("exit"));

    const std::vector<Tree> vSecond = Run("road-config-again.keys");
    // start, TEXT, F1, F2, DUMP, RIGHT, DUMP, ESC, ESC, ESC and the end.
    ASSERT_EQ(11u, vSecond.size());
    EXPECT_EQ(vGraphics, Tabs(vSecond[4]));
    EXPECT_TRUE(LineOf(vSecond[4], 7).get<bool>("checked"));
    EXPECT_EQ(vDesign, Tabs(vSecond[6]));
    EXPECT_EQ("50.000", LineOf(vSecond[6], 10).get<std::string>("value"));
    EXPECT_EQ((std::vector<long>{2028}), HostJson::Controllers(vSecond[7]));
    EXPECT_EQ(2, vSecond.back().get<long>("exit"));
}

// Oriented to a known point the configuration does not name, measuring takes the
// measurement job's first point (the station S2): the bull's-eye turns to it and the
// configuration names it from then on.
TEST_F(HostRoadConfigTest, AnUnnamedKnownPointIsTheJobsFirstPoint)
{
    const std::vector<Tree> vLines = Run("road-known-point.keys");
    ASSERT_GT(vLines.size(), 20u);
    const Tree& oChosen = HostJson::After(vLines, "SELECT 3");
    EXPECT_EQ("", LineOf(oChosen, 4).get<std::string>("value"));
    const Tree& oStake = HostJson::After(vLines, "DUMP");
    std::string strReference;
    for (const auto& oLine : oStake.get_child("screen.lines"))
    {
        strReference += oLine.second.get<std::string>("drawing.reference.name", "");
    }
    EXPECT_EQ("S2", strReference);
    EXPECT_EQ("S2", LineOf(HostJson::After(vLines, "SHIFT F2", 2), 4).get<std::string>("value"));
    EXPECT_EQ(0, vLines.back().get<long>("assertions"));
}
// The display mask switched on and off in the configuration opened while measuring: each
// CONT adds or drops the mask's page of the measuring screen, also when only the switch
// changed (the mask chosen stays the one chosen before).
TEST_F(HostRoadConfigTest, TheDisplayMaskSwitchedInTheConfigurationComesAndGoesWithMeasuring)
{
    const std::string strToMask = "SHIFT F2\nRIGHT\nRIGHT\nRIGHT\n";
    const std::vector<Tree> vLines = RunOwn("TEXT DemoMeas\nDOWN\nDOWN\nTEXT DemoRoad\nF1\nF1\n"
                                            "STATION S2 2030 5010 100 1.6 0\nTEXT 50\nDOWN\nSELECT 1\nF1\n" +
                                            strToMask + "TEXT 1\nDOWN\nSELECT 2\nF1\nDUMP\n" + strToMask +
                                            "TEXT 0\nF1\nDUMP\n" + strToMask + "TEXT 1\nF1\nDUMP\nESC\nESC\nESC\nESC\n");
    const std::vector<std::string> vWithout = {"General*", "Offsets", "Stake", "Info", "Map"};
    std::vector<std::string> vWith = vWithout;
    vWith.push_back("Mask 2");
    EXPECT_EQ(vWithout, Tabs(HostJson::After(vLines, "F1", 3)));
    EXPECT_EQ(vWith, Tabs(HostJson::After(vLines, "DUMP", 1))) << "switched on with a mask chosen";
    EXPECT_EQ(vWithout, Tabs(HostJson::After(vLines, "DUMP", 2))) << "switched off";
    EXPECT_EQ(vWith, Tabs(HostJson::After(vLines, "DUMP", 3))) << "switched on again, the mask as before";
    EXPECT_EQ(0, vLines.back().get<long>("assertions"));
}
} // namespace
