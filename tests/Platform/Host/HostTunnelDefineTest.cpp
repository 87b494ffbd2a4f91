// The demo walks of the tunnel's define screens through the host: define work offers no
// method switches; the face stake-out's jumbo lines, the tolerance held to a tenth of the
// jumbo length and the tunnel page of the design shift; the profile check's reflector
// radius and the profile scan's settings; CONT on the define screen starting measuring.
#include "HostDemoJobs.h"
#include "HostJson.h"
#include "HostRunFolder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using HostJson::Tree;

namespace
{
// Fixture for the define screens: SetUp fills the data directory with the demo jobs and the tunnel
// job, and Run starts the host on that same directory, so a key file can rely on DemoTunnel being
// there. The static helpers only read the screens that Run returns.
class HostTunnelDefineTest : public HostRun::FolderTest
{
protected:
    HostTunnelDefineTest() : HostRun::FolderTest("tunneldefine") {}

    void SetUp() override
    {
        HostRun::FolderTest::SetUp();
        // A fatal failure here returns from SetUp, and GoogleTest then skips the test body, so no
        // walk runs on a half-filled data directory.
        ASSERT_TRUE(HostDemo::ImportDemoJobs(Data()));
        ASSERT_EQ(0, System(HostRun::HOST + " --import-landxml " + FIELD_SOURCE_DIR +
                            "/demo/data/demo-tunnel.xml --device local --job DemoTunnel --kind tunnel --data " + Data()))
            << Errors();
    }

    // Plays one key file from the demo folder, strKeys being its bare name, and returns the host's
    // output as one tree per line. EXPECT is used because ASSERT cannot stand in a function that
    // returns a value; after a failed run the output is still read and handed on.
    std::vector<Tree> Run(long lApplication, const std::string& strKeys)
    {
        EXPECT_EQ(0, System(HostRun::HOST + " --data " + Data() + " --load CorvaneTPS_Tunnel --load CorvaneBore --start " +
                            std::to_string(lApplication) + " --screen json --keys " + FIELD_SOURCE_DIR + "/demo/" +
                            strKeys))
            << Errors();
        return HostJson::ReadLines(m_oFolder / "out");
    }

    // The ids of a screen's lines, gaps left out.
    static std::vector<long> LineIds(const Tree& oScreen)
    {
        std::vector<long> vIds;
        // The order on the screen is kept, so a comparison with a list checks the sequence as well
        // as the ids.
        for (const auto& oLine : oScreen.get_child("screen.lines"))
            if (oLine.second.get<long>("id") > 0)
                vIds.push_back(oLine.second.get<long>("id"));
        return vIds;
    }
    // Returns an empty string both for a key that is not listed and for one without a caption, so
    // a test for "" accepts either.
    static std::string Key(const Tree& oScreen, const std::string& strKey)
    {
        for (const auto& oKey : oScreen.get_child("screen.keys"))
            if (oKey.second.get<std::string>("key") == strKey)
                return oKey.second.get<std::string>("caption");
        return "";
    }
    static void ExpectQuietWalk(const std::vector<Tree>& vLines)
    {
        // The last line is left out because it is the run's closing record: it holds "assertions"
        // at the top level and the exit code, not a screen.
        for (size_t n = 0; n + 1 < vLines.size(); ++n)
        {
            SCOPED_TRACE(n);
            EXPECT_EQ(0, vLines[n].get<long>("screen.assertions"));
            EXPECT_TRUE(vLines[n].get_child("screen.box").empty()) << "no message box on the way";
        }
        EXPECT_EQ(0, vLines.back().get<int>("assertions"));
        EXPECT_EQ(2, vLines.back().get<int>("exit"));
    }
};

TEST_F(HostTunnelDefineTest, TheFaceStakeOutDefinesItsJumboAndTheProfileShift)
{
    const std::vector<Tree> vLines = Run(10055, "tunnel-define.keys");
    ExpectQuietWalk(vLines);
    const Tree& oWork = vLines[HostJson::Find(vLines, "DUMP")];
    EXPECT_EQ(52, oWork.get<long>("screen.dialog.id")) << "F3 opened nothing";
    EXPECT_EQ("", Key(oWork, "F3")) << "no method switches in the tunnel";

    // The inner Find gives the index at which the outer one starts, which picks the dump belonging
    // to SELECT 51 instead of the first dump of the walk.
    const Tree& oDefine = vLines[HostJson::Find(vLines, "DUMP", HostJson::Find(vLines, "SELECT 51"))];
    EXPECT_EQ(32, oDefine.get<long>("screen.dialog.id"));
    EXPECT_EQ((std::vector<long>{3, 4, 5, 9, 6, 7, 8}), LineIds(oDefine));
    EXPECT_EQ("CL", HostJson::LineOf(oDefine, 4).get<std::string>("value"));
    // A line without the "greyed" entry counts as not greyed, so this passes only when the host
    // writes the flag.
    EXPECT_TRUE(HostJson::LineOf(oDefine, 9).get<bool>("greyed", false)) << "jumbo guidance is off";
    EXPECT_EQ("0.100", HostJson::LineOf(oDefine, 8).get<std::string>("value"));

    const Tree& oJumbo = vLines[HostJson::Find(vLines, "DUMP", HostJson::Find(vLines, "TEXT 1.0"))];
    EXPECT_EQ("[x]", HostJson::LineOf(oJumbo, 5).get<std::string>("value"));
    EXPECT_EQ("[x]", HostJson::LineOf(oJumbo, 6).get<std::string>("value"));
    EXPECT_EQ("1.000", HostJson::LineOf(oJumbo, 7).get<std::string>("value"));
    EXPECT_EQ("0.100", HostJson::LineOf(oJumbo, 8).get<std::string>("value")) << "a tenth of the jumbo";
    EXPECT_FALSE(HostJson::LineOf(oJumbo, 8).get<bool>("greyed", false));

    const Tree& oShift = vLines[HostJson::Find(vLines, "DUMP", HostJson::Find(vLines, "TEXT 0.10"))];
    EXPECT_EQ("Tunnel", HostJson::ActiveTab(oShift));
    EXPECT_EQ((std::vector<long>{3, 6}), LineIds(oShift));
    EXPECT_EQ("Apply tunnel shift", HostJson::LineOf(oShift, 3).get<std::string>("label"));
    EXPECT_EQ("[x]", HostJson::LineOf(oShift, 3).get<std::string>("value"));
    EXPECT_EQ("Profile shift", HostJson::LineOf(oShift, 6).get<std::string>("label"));
    EXPECT_EQ("0.100", HostJson::LineOf(oShift, 6).get<std::string>("value"));

    // Each record shows the screen after its command: F1 on the shift page leads back to dialog
    // 32, and the very next record must already be the measuring screen. The index is kept for
    // that step to nKept + 1.
    const size_t nKept = HostJson::Find(vLines, "F1", HostJson::Find(vLines, "TEXT 0.10"));
    EXPECT_EQ(32, vLines[nKept].get<long>("screen.dialog.id")) << "CONT keeps the shift";
    const Tree& oCont = vLines[nKept + 1];
    EXPECT_EQ((std::vector<long>{2018, 2000}), HostJson::Controllers(oCont)) << "measuring follows";
    EXPECT_EQ("A design shift is applied.", oCont.get<std::string>("screen.info"));
}

TEST_F(HostTunnelDefineTest, TheChecksDefineTheReflectorRadiusAndTheScan)
{
    const std::vector<Tree> vLines = Run(10056, "tunnel-define-check.keys");
    ExpectQuietWalk(vLines);
    const Tree& oCheck = vLines[HostJson::Find(vLines, "DUMP")];
    EXPECT_EQ((std::vector<long>{3, 4, 11, 12}), LineIds(oCheck));
    // A greyed line still carries its value: 0.250 is shown before the radius can be edited, and
    // the typed 0.05 reads back as 0.050 once it can.
    EXPECT_TRUE(HostJson::LineOf(oCheck, 12).get<bool>("greyed", false));
    EXPECT_EQ("0.250", HostJson::LineOf(oCheck, 12).get<std::string>("value"));
    const Tree& oRadius = vLines[HostJson::Find(vLines, "DUMP", HostJson::Find(vLines, "TEXT 0.05"))];
    EXPECT_FALSE(HostJson::LineOf(oRadius, 12).get<bool>("greyed", false));
    EXPECT_EQ("0.050", HostJson::LineOf(oRadius, 12).get<std::string>("value"));

    const Tree& oScan = vLines[HostJson::Find(vLines, "DUMP", HostJson::Find(vLines, "SELECT 552"))];
    EXPECT_EQ((std::vector<long>{13, 14, 15, 16, 17, 3, 4}), LineIds(oScan));
    EXPECT_EQ("By point count", HostJson::LineOf(oScan, 13).get<std::string>("value"));
    EXPECT_TRUE(HostJson::LineOf(oScan, 14).get<bool>("greyed", false)) << "no interval while points are counted";
    EXPECT_EQ(1u, HostJson::LineOf(oScan, 15).get_child("entries").size()) << "an instrument without tracking";
}
} // namespace
