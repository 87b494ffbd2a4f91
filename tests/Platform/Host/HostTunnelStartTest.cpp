// The demo walks of the tunnel start through the host: the tunnel add-on loaded after its
// road build, the job selection's tunnel-job line lists the tunnel jobs and no road job,
// define work offers the application's two tunnel methods, and the chosen one is defined on the
// tunnel job's define screen; the tunnel settings stored by one application are shown by the
// other; the tunnel job's data viewed at a chainage.
#include "HostDemoJobs.h"
#include "HostJson.h"
#include "HostRunFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

using HostJson::Tree;

namespace
{
struct MethodS
{
    long lId;
    std::string strText;
    std::string strDescription;
};

class HostTunnelStartTest : public HostRun::FolderTest
{
protected:
    HostTunnelStartTest() : HostRun::FolderTest("tunnelstart") {}

    void SetUp() override
    {
        HostRun::FolderTest::SetUp();
        ASSERT_TRUE(HostDemo::ImportDemoJobs(Data()));
        ASSERT_EQ(0, System(HostRun::HOST + " --import-landxml " + FIELD_SOURCE_DIR +
                            "/demo/data/demo-tunnel.xml --device local --job DemoTunnel --kind tunnel --data " + Data()))
            << Errors();
    }

    std::vector<Tree> Run(long lApplication, const std::string& strKeys)
    {
        return RunFile(lApplication, FIELD_SOURCE_DIR + std::string("/demo/") + strKeys);
    }
    std::vector<Tree> RunKeys(long lApplication, const std::string& strKeys)
    {
        return RunFile(lApplication, WriteKeys(strKeys));
    }
    std::vector<Tree> RunFile(long lApplication, const std::string& strKeysFile)
    {
        EXPECT_EQ(0, System(HostRun::HOST + " --data " + Data() + " --load CorvaneTPS_Tunnel --load CorvaneBore --start " +
                            std::to_string(lApplication) + " --screen json --keys " + strKeysFile))
            << Errors();
        return HostJson::ReadLines(m_oFolder / "out");
    }

    static std::vector<MethodS> Methods(const Tree& oScreen)
    {
        std::vector<MethodS> vMethods;
        const Tree oLine = HostJson::LineOf(oScreen, 1);
        for (const auto& oEntry : oLine.get_child("entries"))
            vMethods.push_back({oEntry.second.get<long>("id"), oEntry.second.get<std::string>("text"),
                                oEntry.second.get<std::string>("description")});
        return vMethods;
    }

    // Every screen of the walk: the jobs, define work with the two methods and the chosen one
    // taken, its define screen after CONT, back on define work, on the jobs and the end.
    static void ExpectWalk(const std::vector<Tree>& vLines, long lApplication, const std::string& strTitle,
                           const std::vector<MethodS>& vExpected, long lChosen, const std::vector<long>& vDefineLines)
    {
        ASSERT_EQ(10u, vLines.size()) << "the start, eight keys and the end";
        for (size_t n = 0; n + 1 < vLines.size(); ++n)
        {
            SCOPED_TRACE(n);
            // The last ESC ends the application.
            EXPECT_EQ(n + 2 < vLines.size() ? lApplication : 0, vLines[n].get<long>("screen.app"));
            EXPECT_EQ(0, vLines[n].get<long>("screen.assertions"));
            EXPECT_TRUE(vLines[n].get<bool>("taken", true));
            EXPECT_TRUE(vLines[n].get_child("screen.box").empty()) << "no message box on the way";
        }
        const Tree& oJobs = vLines[HostJson::Find(vLines, "DUMP")];
        EXPECT_EQ(strTitle, oJobs.get<std::string>("screen.dialog.title"));
        EXPECT_EQ("DemoMeas", HostJson::LineOf(oJobs, 1).get<std::string>("value"));
        const Tree oJobLine = HostJson::LineOf(oJobs, 7);
        EXPECT_EQ("Tunnel job", oJobLine.get<std::string>("label"));
        EXPECT_EQ("DemoTunnel", oJobLine.get<std::string>("value"));
        ASSERT_EQ(1u, oJobLine.get_child("entries").size()) << "no road job";
        EXPECT_TRUE(oJobLine.get<bool>("switch")) << "the tunnel's box is switched on in both applications";

        const size_t nDefine = HostJson::Find(vLines, "F1");
        const Tree& oDefine = vLines[nDefine];
        EXPECT_EQ(52, oDefine.get<long>("screen.dialog.id"));
        EXPECT_EQ("Select Method", oDefine.get<std::string>("screen.dialog.title"));
        const std::vector<MethodS> vMethods = Methods(oDefine);
        ASSERT_EQ(vExpected.size(), vMethods.size());
        for (size_t n = 0; n < vMethods.size(); ++n)
        {
            EXPECT_EQ(vExpected[n].lId, vMethods[n].lId);
            EXPECT_EQ(vExpected[n].strText, vMethods[n].strText);
            EXPECT_EQ(vExpected[n].strDescription, vMethods[n].strDescription);
        }
        EXPECT_EQ(vExpected[0].lId, HostJson::LineOf(oDefine, 1).get<long>("selected")) << "the first on a first start";
        EXPECT_EQ("", oDefine.get<std::string>("screen.info"));

        const Tree& oChosen = vLines[nDefine + 1];
        EXPECT_EQ(lChosen, HostJson::LineOf(oChosen, 1).get<long>("selected"));
        const Tree& oCont = vLines[HostJson::Find(vLines, "F1", nDefine + 1)];
        EXPECT_EQ(32, oCont.get<long>("screen.dialog.id")) << "the define screen";
        std::vector<long> vIds;
        for (const auto& oLine : oCont.get_child("screen.lines"))
            if (oLine.second.get<long>("id") > 0)
                vIds.push_back(oLine.second.get<long>("id"));
        EXPECT_EQ(vDefineLines, vIds);
        EXPECT_EQ("Lining", HostJson::LineOf(oCont, 3).get<std::string>("value"));

        const size_t nBack = HostJson::Find(vLines, "ESC");
        EXPECT_EQ(52, vLines[nBack].get<long>("screen.dialog.id")) << "back on define work";
        EXPECT_EQ(lChosen, HostJson::LineOf(vLines[nBack], 1).get<long>("selected"));
        EXPECT_EQ(strTitle, vLines[nBack + 1].get<std::string>("screen.dialog.title"));
        EXPECT_EQ(0, vLines.back().get<int>("assertions"));
        EXPECT_EQ(2, vLines.back().get<int>("exit"));
    }
};

TEST_F(HostTunnelStartTest, StakeOutListsTheTunnelJobAndTakesTheProfileStakeOut)
{
    ExpectWalk(Run(10055, "tunnel-start.keys"), 10055, "Stake Out Tunnel: Jobs",
               {{51, "Stake Face", "Drilling points on the tunnel face"},
                {52, "Stake Profile", "A point on the design profile"}},
               52, {3, 4});
    // The next start opens on the method chosen last.
    const std::vector<Tree> vAgain = Run(10055, "tunnel-start.keys");
    EXPECT_EQ(52, HostJson::LineOf(vAgain[HostJson::Find(vAgain, "F1")], 1).get<long>("selected"));
}

TEST_F(HostTunnelStartTest, CheckListsTheTunnelJobAndTakesTheProfileScan)
{
    ExpectWalk(Run(10056, "tunnel-check-start.keys"), 10056, "Check Tunnel: Jobs",
               {{551, "Check Profile", "Measured points against the profile"},
                {552, "Scan Profile", "A scan of the profile at a chainage"}},
               552, {13, 14, 15, 16, 17, 3, 4});
}

// The tunnel settings chosen on the stake-out's Tunnel page are stored with F1 in the tunnel's
// own set, and the check shows them on its Tunnel page, the second there.
TEST_F(HostTunnelStartTest, TheTunnelSettingsAreStoredAndShownAgainByTheOtherApplication)
{
    const auto TabTitles = [](const Tree& oScreen) {
        std::vector<std::string> vTitles;
        for (const auto& oTab : oScreen.get_child("screen.tabs"))
            vTitles.push_back(oTab.second.get<std::string>("title"));
        return vTitles;
    };
    const std::vector<Tree> vLines = Run(10055, "tunnel-config.keys");
    const Tree& oPage = vLines[HostJson::Find(vLines, "DUMP")];
    EXPECT_EQ("Configure Tunnel", oPage.get<std::string>("screen.dialog.title"));
    EXPECT_EQ((std::vector<std::string>{"Graphics", "Design", "Tunnel", "Quality", "Info", "TPS", "Log"}), TabTitles(oPage));
    EXPECT_EQ("Tunnel", HostJson::ActiveTab(oPage));
    EXPECT_EQ("Perpendicular to the alignment", HostJson::LineOf(oPage, 36).get<std::string>("value"));
    EXPECT_EQ("Drilling pattern", HostJson::LineOf(oPage, 43).get<std::string>("value"));
    const Tree& oStored = vLines[HostJson::Find(vLines, "F1", HostJson::Find(vLines, "DUMP"))];
    EXPECT_EQ(52, oStored.get<long>("screen.dialog.id")) << "back on define work";
    for (const Tree& oLine : vLines)
        EXPECT_EQ(0, oLine.get<long>(oLine.count("screen") != 0 ? "screen.assertions" : "assertions"));
    EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(Data()) / "Settings" / "cfg_10130_10130.csa"));

    const std::vector<Tree> vAgain = Run(10056, "tunnel-config-again.keys");
    const Tree& oAgain = vAgain[HostJson::Find(vAgain, "DUMP")];
    EXPECT_EQ((std::vector<std::string>{"Graphics", "Tunnel", "Design", "Quality", "Info", "TPS", "Log"}), TabTitles(oAgain));
    EXPECT_EQ("Tunnel", HostJson::ActiveTab(oAgain));
    EXPECT_EQ("Perpendicular to the alignment", HostJson::LineOf(oAgain, 36).get<std::string>("value"));
    EXPECT_EQ("Drilling pattern", HostJson::LineOf(oAgain, 43).get<std::string>("value"));
    EXPECT_EQ(0, vAgain.back().get<int>("assertions"));
    EXPECT_EQ(2, vAgain.back().get<int>("exit"));
}

// The tunnel job's data viewed at a chainage from the job management (LIST on the tunnel job,
// F5, F4): the line information and the plot, no page of lines; the lines to choose from are
// the job's lines, not the corners of its design profile, which carry no line.
TEST_F(HostTunnelStartTest, TheTunnelJobsDataIsViewedWithoutALinesPageAndOffersOnlyItsLines)
{
    const std::vector<Tree> vLines = RunKeys(10055, "DOWN\nLIST\nF5\nDOWN\nTEXT 10\nF4\nDUMP\nRIGHT\nDUMP\nESC\nESC\nESC\nESC\n");
    HostJson::ExpectQuietWalk(vLines);
    const auto Entries = [](const Tree& oLine) {
        std::vector<std::string> vTexts;
        for (const auto& oEntry : HostJson::ChildOrEmpty(oLine, "entries"))
            vTexts.push_back(oEntry.second.get<std::string>("text"));
        return vTexts;
    };
    const Tree& oInfo = vLines[HostJson::Find(vLines, "DUMP")];
    std::vector<std::string> vTabs;
    for (const auto& oTab : oInfo.get_child("screen.tabs"))
        vTabs.push_back(oTab.second.get<std::string>("title"));
    EXPECT_EQ((std::vector<std::string>{"Line Info", "Plot"}), vTabs);
    EXPECT_EQ((std::vector<std::string>{"CL"}), Entries(HostJson::LineOf(oInfo, 1)));
    EXPECT_EQ("400.100", HostJson::LineOf(oInfo, 4).get<std::string>("value")) << "the centreline's height at 10";
    const Tree& oPlot = vLines[HostJson::Find(vLines, "DUMP", HostJson::Find(vLines, "RIGHT"))];
    EXPECT_EQ("Plot", HostJson::ActiveTab(oPlot));
    EXPECT_EQ((std::vector<std::string>{"CL"}), Entries(HostJson::LineOf(oPlot, 1)));
}
} // namespace
