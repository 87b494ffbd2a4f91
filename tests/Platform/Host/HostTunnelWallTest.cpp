// The simulated tunnel wall through the host: swept from the demo tunnel's lining, the
// reflectorless EDM of an instrument on the centreline measures the crown where the
// horseshoe puts it and a break moves it out; the job and layer a wall names must be there.
#include "HostJson.h"
#include "HostRunFolder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <numbers>
#include <string>
#include <vector>

using HostJson::Tree;

namespace
{
// Every test starts with the DemoTunnel job imported by SetUp. Run then drives application 99002
// of HostProbe with key lines written in the test, and the tests read its JSON screens from "out"
// or its message from Errors(). Station and Crown compute from the same centreline, so where the
// instrument stands and what it should measure cannot drift apart.
class HostTunnelWallTest : public HostRun::FolderTest
{
protected:
    HostTunnelWallTest() : HostRun::FolderTest("tunnelwall") {}

    // A failed import is a fatal failure here, and googletest then skips the test body, so no walk
    // runs without the tunnel job.
    void SetUp() override
    {
        HostRun::FolderTest::SetUp();
        ASSERT_EQ(0, System(HostRun::HOST + " --import-landxml " + FIELD_SOURCE_DIR +
                            "/demo/data/demo-tunnel.xml --device local --job DemoTunnel --kind tunnel --data " + Data()))
            << Errors();
    }

    // Gives back the host's exit status instead of checking it, because one test needs the run to
    // fail. Each call overwrites walk.keys, so a test may call it several times in a row.
    int Run(const std::string& strKeys)
    {
        const std::filesystem::path oKeys = m_oFolder / "walk.keys";
        // The unnamed stream is destroyed at the end of this statement, which flushes and closes
        // the file before the host reads it.
        std::ofstream(oKeys) << strKeys;
        return System(HostRun::HOST + " --data " + Data() + " --load HostProbe --start 99002 --screen json --keys " +
                      oKeys.string());
    }

    // The demo's centreline at a chainage on its first straight: 20 degrees from east,
    // rising 1 %, and the crown of its lining 6 m above.
    static std::string Station(double dChainage)
    {
        // std::cos and std::sin take radians. For chainage 60 the line becomes "STATION S1
        // 3056.381557 6020.521209 400.600000 1.5": 60 * cos 20 degrees is added to 3000, 60 * sin
        // 20 degrees to 6000, and 1 % of 60 to 400.
        const double d = 20.0 * std::numbers::pi / 180.0;
        char sz[128];
        std::snprintf(sz, sizeof sz, "STATION S1 %.6f %.6f %.6f 1.5\n", 3000.0 + dChainage * std::cos(d),
                      6000.0 + dChainage * std::sin(d), 400.0 + 0.01 * dChainage);
        return sz;
    }
    // The text is compared character by character with the screen's message, so its four decimals
    // must stay those of the host. Crown(60.0, 0.15) gives "3056.3816 6020.5212 406.7500": 406 for
    // the crown at chainage 0, 0.6 for the rise and 0.15 for the break.
    static std::string Crown(double dChainage, double dOut)
    {
        const double d = 20.0 * std::numbers::pi / 180.0;
        char sz[128];
        std::snprintf(sz, sizeof sz, "%.4f %.4f %.4f", 3000.0 + dChainage * std::cos(d), 6000.0 + dChainage * std::sin(d),
                      406.0 + 0.01 * dChainage + dOut);
        return sz;
    }
};

TEST_F(HostTunnelWallTest, TheReflectorlessEdmMeasuresTheCrownAndTheBreakMovesItOut)
{
    // Three measurements of the same sight: with the wall, with the wall broken, and with no wall.
    // Each F2 is followed by a WAIT, and the result is read from the WAIT's line.
    ASSERT_EQ(0, Run(Station(60.0) + "EDM RL\nWALL DemoTunnel Lining\nTURN 0 0\nF2\nWAIT 1000\n"
                                     "BREAK 50 80 8 12 0.15\nF2\nWAIT 1000\nBREAK OFF\nWALL OFF\nF2\nWAIT 1000\nESC\n"))
        << Errors();
    const std::vector<Tree> vLines = HostJson::ReadLines(m_oFolder / "out");
    const Tree& oWall = vLines[HostJson::Find(vLines, "WALL DemoTunnel Lining")];
    EXPECT_TRUE(oWall.get<bool>("screen.instrument.wall"));
    EXPECT_EQ(3, oWall.get<int>("screen.instrument.edm.kind"));
    // WAIT 1000 occurs three times; a search from the start finds the one after the first F2.
    EXPECT_EQ("1: " + Crown(60.0, 0.0), vLines[HostJson::Find(vLines, "WAIT 1000")].get<std::string>("screen.message"));
    const size_t nBroken = HostJson::Find(vLines, "BREAK 50 80 8 12 0.15");
    // Two lines after BREAK is the WAIT of the second F2. The leading number has gone from 1 to 2,
    // so an old message left on the screen would not pass.
    EXPECT_EQ("2: " + Crown(60.0, 0.15), vLines[nBroken + 2].get<std::string>("screen.message"));
    // Without the wall the sight up finds nothing.
    const size_t nOff = HostJson::Find(vLines, "WALL OFF");
    EXPECT_FALSE(vLines[nOff].get<bool>("screen.instrument.wall"));
    EXPECT_EQ("The distance measurement found no target.", vLines[nOff + 2].get<std::string>("screen.info"));
}

TEST_F(HostTunnelWallTest, TheJsonScreenShowsTheInstrumentsDescriptionDriftAndEdm)
{
    ASSERT_EQ(0, Run("DUMP\nINSTRUMENT MODEL 1203 NAME TS16 TRACKING ON\nINSTRUMENT SCANNER ON\nDRIFT 2.5\n"
                     "EDM IR TRACKING\nEDM RL\nESC\n"))
        << Errors();
    const std::vector<Tree> vLines = HostJson::ReadLines(m_oFolder / "out");
    const Tree& oFirst = vLines[HostJson::Find(vLines, "DUMP")];
    // The model is a JSON null until an INSTRUMENT line gives one, while the name already has a
    // value.
    EXPECT_TRUE(oFirst.IsNull("screen.instrument.description.model"));
    EXPECT_EQ("SIM", oFirst.get<std::string>("screen.instrument.description.name"));
    EXPECT_FALSE(oFirst.get<bool>("screen.instrument.description.tracking"));
    EXPECT_FALSE(oFirst.get<bool>("screen.instrument.wall"));
    // Read after the second INSTRUMENT line, so the model, name and tracking also show that
    // SCANNER ON leaves what the first line set.
    const Tree& oDescribed = vLines[HostJson::Find(vLines, "INSTRUMENT SCANNER ON")];
    EXPECT_EQ(1203, oDescribed.get<long>("screen.instrument.description.model"));
    EXPECT_EQ("TS16", oDescribed.get<std::string>("screen.instrument.description.name"));
    EXPECT_TRUE(oDescribed.get<bool>("screen.instrument.description.tracking"));
    EXPECT_TRUE(oDescribed.get<bool>("screen.instrument.description.scanner"));
    EXPECT_NEAR(2.5, vLines[HostJson::Find(vLines, "DRIFT 2.5")].get<double>("screen.instrument.drift"), 1e-9);
    const Tree& oTracking = vLines[HostJson::Find(vLines, "EDM IR TRACKING")];
    EXPECT_EQ(2, oTracking.get<int>("screen.instrument.edm.kind"));
    EXPECT_EQ(2, oTracking.get<int>("screen.instrument.edm.mode"));
    // The mode is kept when not given.
    const Tree& oReflectorless = vLines[HostJson::Find(vLines, "EDM RL")];
    EXPECT_EQ(3, oReflectorless.get<int>("screen.instrument.edm.kind"));
    EXPECT_EQ(2, oReflectorless.get<int>("screen.instrument.edm.mode"));
}

TEST_F(HostTunnelWallTest, AWallOfAJobOrLayerThatIsNotThereStopsTheRunNamingTheLine)
{
    const struct
    {
        const char* pszKeys;
        const char* pszError;
    } aCases[] = {
        {"WALL DemoTunnel Crown\nESC\n", "line 1: the job \"DemoTunnel\" has no layer \"Crown\""},
        {"DUMP\nWALL DemoRoad Lining usb\nESC\n", "line 2: there is no tunnel job \"DemoRoad\" on the device"},
        {"WALL DemoTunnel Lining\nFACE 900\nESC\n", "line 2: the wall's centreline has no chainage 900.000"},
    };
    for (const auto& oCase : aCases)
    {
        // Names the failing case by its keys, as all cases share the same two checks.
        SCOPED_TRACE(oCase.pszKeys);
        EXPECT_NE(0, Run(oCase.pszKeys));
        EXPECT_NE(std::string::npos, Errors().find(oCase.pszError)) << Errors();
    }
}
} // namespace
