// The rail applications through the host: the rail library loaded beside the road build
// it runs on, the job selection listing rail jobs only, define work offering the rail
// methods of the stake-out or the check, and both libraries gone again without a report.
#include "HostJson.h"
#include "HostRunFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

using HostJson::Tree;

namespace
{
struct EntryS
{
    long lId;
    std::string strText;
    std::string strPictures;
};

class HostRailStartTest : public HostRun::FolderTest
{
protected:
    HostRailStartTest() : HostRun::FolderTest("railstart") {}

    void SetUp() override
    {
        HostRun::FolderTest::SetUp();
        const std::string strDemo = std::string(FIELD_SOURCE_DIR) + "/demo/";
        for (const std::string& strJob : {std::string("demo-road.xml --job DemoRoad --kind road"),
                                          std::string("demo-road.xml --job DemoMeas --kind data"),
                                          std::string("demo-rail.xml --job DemoRail --kind rail")})
        {
            ASSERT_EQ(0, System(HostRun::HOST + " --import-landxml " + strDemo + "data/" + strJob +
                                " --device local --data " + Data()))
                << Errors();
        }
    }

    std::vector<Tree> Run(long lApplication, const std::string& strKeys)
    {
        EXPECT_EQ(0, System(HostRun::HOST + " --data " + Data() + " --load CorvaneTPS_Rail --load TramloxTPS --start " +
                            std::to_string(lApplication) + " --screen json --keys " + FIELD_SOURCE_DIR + "/demo/" +
                            strKeys))
            << Errors();
        return HostJson::ReadLines(m_oFolder / "out");
    }

    static std::vector<EntryS> Entries(const Tree& oLine)
    {
        std::vector<EntryS> vEntries;
        for (const auto& oEntry : oLine.get_child("entries"))
        {
            std::string strPictures;
            if (const auto oPictures = oEntry.second.get_child_optional("pictures"))
            {
                for (const auto& oPicture : *oPictures)
                {
                    strPictures += (strPictures.empty() ? "" : "/") + std::to_string(oPicture.second.get_value<long>());
                }
            }
            vEntries.push_back({oEntry.second.get<long>("id"), oEntry.second.get<std::string>("text"), strPictures});
        }
        return vEntries;
    }

    // The run ended and both libraries unloaded without an assertion.
    static void ExpectCleanEnd(const std::vector<Tree>& vLines)
    {
        ASSERT_FALSE(vLines.empty());
        EXPECT_EQ(vLines.back().get<int>("assertions"), 0);
        EXPECT_EQ(vLines.back().get<int>("exit"), 2);
    }
};

TEST_F(HostRailStartTest, StakeOutListsTheRailJobAndTheTwoStakeMethods)
{
    const std::vector<Tree> vLines = Run(10053, "rail-start.keys");
    const Tree& oJobs = vLines[HostJson::Find(vLines, "DUMP")];
    EXPECT_EQ(oJobs.get<long>("screen.app"), 10053);
    EXPECT_EQ(oJobs.get<std::string>("screen.dialog.title"), "Stake Out Track: Jobs");
    const Tree oDesign = HostJson::LineOf(oJobs, 7);
    EXPECT_EQ(oDesign.get<std::string>("label"), "Rail job");
    const std::vector<EntryS> vJobs = Entries(oDesign);
    ASSERT_EQ(vJobs.size(), 1u);
    EXPECT_EQ(vJobs[0].strText, "DemoRail");
    // The stake-out switches the rail-job box on.
    EXPECT_TRUE(oDesign.get<bool>("switch"));

    const Tree& oDefine = vLines[HostJson::Find(vLines, "DUMP", HostJson::Find(vLines, "F1"))];
    EXPECT_EQ(oDefine.get<long>("screen.dialog.id"), 52);
    const std::vector<EntryS> vMethods = Entries(HostJson::LineOf(oDefine, 1));
    ASSERT_EQ(vMethods.size(), 2u);
    EXPECT_EQ(vMethods[0].lId, 101);
    EXPECT_EQ(vMethods[0].strText, "Stake Track");
    EXPECT_EQ(vMethods[0].strPictures, "1009/1005");
    EXPECT_EQ(vMethods[1].lId, 102);
    EXPECT_EQ(vMethods[1].strText, "Stake Track with Gauge");
    EXPECT_EQ(vMethods[1].strPictures, "1008/1005");
    ExpectCleanEnd(vLines);
}

TEST_F(HostRailStartTest, CheckOffersTheThreeCheckMethods)
{
    const std::vector<Tree> vLines = Run(10054, "rail-check-start.keys");
    const Tree& oJobs = vLines[HostJson::Find(vLines, "TEXT DemoMeas")];
    EXPECT_EQ(oJobs.get<std::string>("screen.dialog.title"), "Check Track: Jobs");
    EXPECT_FALSE(HostJson::LineOf(oJobs, 7).get<bool>("switch"));
    const Tree& oDefine = vLines[HostJson::Find(vLines, "DUMP")];
    EXPECT_EQ(oDefine.get<long>("screen.app"), 10054);
    std::vector<long> vlIds;
    for (const EntryS& oEntry : Entries(HostJson::LineOf(oDefine, 1)))
    {
        vlIds.push_back(oEntry.lId);
    }
    EXPECT_EQ(vlIds, (std::vector<long>{601, 602, 603}));
    ExpectCleanEnd(vLines);
}
// CONT on define work opens the rail define page: the track's chainage centreline, the
// chainage typed on it and the left rail chosen; a design shift along the track is kept.
TEST_F(HostRailStartTest, ContOnDefineWorkDefinesTheTrack)
{
    const std::vector<Tree> vLines = Run(10053, "rail-define.keys");
    const Tree& oDefine = vLines[HostJson::Find(vLines, "DUMP")];
    EXPECT_EQ(oDefine.get<long>("screen.dialog.id"), 32);
    EXPECT_EQ(HostJson::LineOf(oDefine, 4).get<std::string>("value"), "CH");
    EXPECT_EQ(HostJson::LineOf(oDefine, 5).get<std::string>("value"), "1120.000");
    EXPECT_EQ(HostJson::LineOf(oDefine, 6).get<std::string>("value"), "Left rail");
    const Tree& oAfterShift = vLines[HostJson::Find(vLines, "DUMP", HostJson::Find(vLines, "DUMP") + 1)];
    EXPECT_EQ(oAfterShift.get<long>("screen.dialog.id"), 32);
    ExpectCleanEnd(vLines);
}

// The rail settings edited on their pages are stored with F1 and come back in the next run.
TEST_F(HostRailStartTest, TheRailSettingsAreStoredAndShownAgain)
{
    const std::vector<Tree> vLines = Run(10053, "rail-config.keys");
    ExpectCleanEnd(vLines);
    const std::vector<Tree> vAgain = Run(10053, "rail-config-again.keys");
    const Tree& oPage = vAgain[HostJson::Find(vAgain, "DUMP")];
    EXPECT_EQ(HostJson::ActiveTab(oPage), "Rail Design");
    EXPECT_EQ(oPage.get<std::string>("screen.dialog.title"), "Configure Rail");
    EXPECT_EQ(HostJson::LineOf(oPage, 36).get<std::string>("value"), "1.432");
    EXPECT_TRUE(HostJson::LineOf(oPage, 39).get<bool>("checked"));
    EXPECT_FALSE(HostJson::LineOf(oPage, 40).get<bool>("checked"));
    ExpectCleanEnd(vAgain);
}

// The caption of a function key on a screen ("" for a key without one).
std::string KeyCaption(const Tree& oLine, const std::string& strKey)
{
    for (const auto& oKey : oLine.get_child("screen.keys"))
    {
        if (oKey.second.get<std::string>("key") == strKey)
        {
            return oKey.second.get<std::string>("caption");
        }
    }
    return "";
}

// The Gauge device page: the device choice, the prism's place shown but not taken without a
// device connection, F4 only with the K700-FIX and its refusal on the information line.
TEST_F(HostRailStartTest, TheGaugeDevicePageOffersTheInclinometerOfTheK700)
{
    const std::vector<Tree> vLines = Run(10053, "rail-gauge-device.keys");
    const Tree& oPage = vLines[HostJson::Find(vLines, "DUMP")];
    EXPECT_EQ(HostJson::ActiveTab(oPage), "Gauge Device");
    EXPECT_EQ(HostJson::LineOf(oPage, 42).get<std::string>("value"), "None");
    for (const long lId : {43L, 44L})
    {
        EXPECT_EQ(HostJson::LineOf(oPage, lId).get<std::string>("value"), "0.0000");
        EXPECT_EQ(HostJson::LineOf(oPage, lId).get<std::string>("state"), "readonly");
    }
    EXPECT_EQ(KeyCaption(oPage, "F4"), "");
    const Tree& oK700 = vLines[HostJson::Find(vLines, "TEXT K700-FIX")];
    EXPECT_EQ(HostJson::LineOf(oK700, 42).get<std::string>("value"), "K700-FIX");
    EXPECT_EQ(KeyCaption(oK700, "F4"), "INCL");
    // The K700-FIX's prism place is its calibration file's; without the file it is 0.
    EXPECT_EQ(oK700.get<std::string>("screen.info"), "");
    EXPECT_EQ(HostJson::LineOf(oK700, 43).get<std::string>("value"), "0.0000");
    const Tree& oRefused = vLines[HostJson::Find(vLines, "F4")];
    EXPECT_EQ(oRefused.get<std::string>("screen.info"),
              "The inclinometer cannot be adjusted: the device's calibration file is missing or cannot be read.");
    EXPECT_EQ(HostJson::ActiveTab(oRefused), "Gauge Device");
    ExpectCleanEnd(vLines);
}
} // namespace
