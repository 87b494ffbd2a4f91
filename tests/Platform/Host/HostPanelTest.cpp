// Panels in the simulated world through the host: reflectorless sights reach the nearest of
// them, edges included and nothing beyond 300 m, the screen lists them and the connection,
// and a panel without area or with a bad number stops the run naming its line.
#include "HostJson.h"
#include "HostRunFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

using HostJson::Tree;

namespace
{
class HostPanelTest : public HostRun::FolderTest
{
protected:
    HostPanelTest() : HostRun::FolderTest("panel") {}

    int Run(const std::string& strKeys)
    {
        const std::filesystem::path oKeys = m_oFolder / "walk.keys";
        std::ofstream(oKeys) << "STATION S1 0 0 100 1.5\nEDM RL\nTURN 0 100\n" << strKeys;
        return System(HostRun::HOST + " --data " + Data() + " --load HostProbe --start 99002 --screen json --keys " +
                      oKeys.string());
    }
    // A vertical square panel (two triangles) across the sight north, that far away.
    static std::string Wall(double dNorth, double dHalf = 5.0)
    {
        const std::string strN = std::to_string(dNorth);
        const std::string strL = std::to_string(-dHalf);
        const std::string strR = std::to_string(dHalf);
        return "PANEL " + strL + " " + strN + " 90 " + strR + " " + strN + " 90 " + strR + " " + strN + " 110\n" +
               "PANEL " + strL + " " + strN + " 90 " + strR + " " + strN + " 110 " + strL + " " + strN + " 110\n";
    }
};

TEST_F(HostPanelTest, TheReflectorlessSightMeasuresTheNearestPanelWithinItsRange)
{
    // The second panel's edge runs along the sight: it counts.
    ASSERT_EQ(0, Run(Wall(10) + "F2\nWAIT 1000\nPANEL -1 6 90 0 6 90 0 6 110\nF2\nWAIT 1000\nPANEL OFF\n" + Wall(301) +
                     "F2\nWAIT 1000\nPANEL OFF\n" + Wall(299) + "F2\nWAIT 1000\nESC\n"))
        << Errors();
    const std::vector<Tree> vLines = HostJson::ReadLines(m_oFolder / "out");
    std::vector<size_t> vnWaits;
    for (size_t n = 0; vnWaits.size() < 4; n = vnWaits.back() + 1)
    {
        vnWaits.push_back(HostJson::Find(vLines, "WAIT 1000", n));
    }
    EXPECT_EQ("1: 0.0000 10.0000 101.5000", vLines[vnWaits[0]].get<std::string>("screen.message"));
    const Tree& oTwo = vLines[HostJson::Find(vLines, "PANEL -1 6 90 0 6 90 0 6 110")];
    EXPECT_EQ(3u, oTwo.get_child("screen.instrument.panels").size());
    EXPECT_EQ("2: 0.0000 6.0000 101.5000", vLines[vnWaits[1]].get<std::string>("screen.message"));
    EXPECT_EQ("The distance measurement found no target.", vLines[vnWaits[2]].get<std::string>("screen.info"));
    EXPECT_EQ("3: 0.0000 299.0000 101.5000", vLines[vnWaits[3]].get<std::string>("screen.message"));
}

TEST_F(HostPanelTest, TheScreenSaysWhetherTheInstrumentIsConnected)
{
    ASSERT_EQ(0, Run("INSTRUMENT CONNECTED OFF\nINSTRUMENT CONNECTED ON\nESC\n")) << Errors();
    const std::vector<Tree> vLines = HostJson::ReadLines(m_oFolder / "out");
    EXPECT_FALSE(vLines[HostJson::Find(vLines, "INSTRUMENT CONNECTED OFF")].get<bool>("screen.instrument.connected"));
    EXPECT_TRUE(vLines[HostJson::Find(vLines, "INSTRUMENT CONNECTED ON")].get<bool>("screen.instrument.connected"));
}

TEST_F(HostPanelTest, APanelWithoutAreaOrABadNumberStopsTheRunNamingTheLine)
{
    for (const char* pszPanel : {"PANEL 0 10 90 1 10 91 2 10 92\n", "PANEL 0 10 90 1 10 x 2 10 92\n",
                                 "PANEL 0 10 90 1 10 91\n", "FAIL MEAS 27\n", "INSTRUMENT CONNECTED MAYBE\n"})
    {
        SCOPED_TRACE(pszPanel);
        EXPECT_NE(0, Run(pszPanel + std::string("ESC\n")));
        EXPECT_NE(std::string::npos, Errors().find("line 4")) << Errors();
    }
}
} // namespace
