// The demo walks of tunnel measuring through the host, on the simulated wall of DemoTunnel:
// the profile stake-out turns the telescope onto its point 9 m along the profile, corrects
// the aim onto the wall beyond the break, stores the point and steps on; the profile check
// measures the crown 0.15 m out, stores it, refuses the next store beyond the profile
// limit and shows the map. The stored points' tunnel fields and the result header's shift,
// read with sqlite3.
#include "HostDemoJobs.h"
#include "HostJobFile.h"
#include "HostJson.h"
#include "HostRunFolder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

using HostJson::Tree;

namespace
{
class HostTunnelMeasureTest : public HostRun::FolderTest
{
protected:
    HostTunnelMeasureTest() : HostRun::FolderTest("tunnelmeasure") {}

    void SetUp() override
    {
        HostRun::FolderTest::SetUp();
        ASSERT_TRUE(HostDemo::ImportDemoJobs(Data()));
        ASSERT_EQ(0, System(HostRun::HOST + " --import-landxml " + FIELD_SOURCE_DIR +
                            "/demo/data/demo-tunnel.xml --device local --job DemoTunnel --kind tunnel --data " + Data()))
            << Errors();
    }

    // The walk's screens; each walk starts from the tunnel's default configuration.
    std::vector<Tree> Run(long lApplication, const std::string& strKeys)
    {
        std::filesystem::remove(std::filesystem::path(Data()) / "Settings" / "cfg_10130_10130.csa");
        EXPECT_EQ(0, System(HostRun::HOST + " --data " + Data() + " --load CorvaneTPS_Tunnel --load CorvaneBore --start " +
                            std::to_string(lApplication) + " --screen json --keys " + FIELD_SOURCE_DIR + "/demo/" +
                            strKeys))
            << Errors();
        return HostJson::ReadLines(m_oFolder / "out");
    }
    // A tunnel field of the stored point, as another program reads the job.
    std::vector<std::string> PointField(const char* pszPoint, const char* pszKey) const
    {
        const std::string strSql = std::string("SELECT f.value FROM points p JOIN records r ON r.owner_kind = 1 AND "
                                               "r.owner_id = p.id AND r.table_name = 'CVPoints' JOIN fields f ON "
                                               "f.record_id = r.id WHERE p.name = '") +
                                   pszPoint + "' AND f.key = '" + pszKey + "'";
        return HostJobFile::Query(MeasJob(), strSql.c_str());
    }
    std::filesystem::path MeasJob() const { return std::filesystem::path(Data()) / "LocalMemory" / "DemoMeas.tdb"; }
    static std::string Key(const Tree& oScreen, const std::string& strKey)
    {
        for (const auto& oKey : oScreen.get_child("screen.keys"))
            if (oKey.second.get<std::string>("key") == strKey)
                return oKey.second.get<std::string>("caption");
        return "";
    }
    static double Number(const std::vector<std::string>& vstrRows)
    {
        EXPECT_EQ(1u, vstrRows.size());
        return vstrRows.empty() ? 0.0 : std::atof(vstrRows.front().c_str());
    }
};

TEST_F(HostTunnelMeasureTest, TheProfileStakeOutReachesItsPointOnTheWallAndTheCheckMeasuresTheCrown)
{
    const std::vector<Tree> vStake = Run(10055, "tunnel-stake.keys");
    HostJson::ExpectQuietWalk(vStake);
    const Tree& oDefined = vStake[HostJson::Find(vStake, "DUMP")];
    EXPECT_EQ("Offsets", HostJson::ActiveTab(oDefined));
    EXPECT_EQ("9.000", HostJson::LineOf(oDefined, 320).get<std::string>("value"));
    EXPECT_EQ("STEP", Key(oDefined, "F4")) << "the definition steps along the profile";
    // SHIFT F3: the telescope turned with a distance to follow, modes 1 and 3.
    const Tree& oTurning = vStake[HostJson::Find(vStake, "SHIFT F3")];
    EXPECT_EQ(2, oTurning.get<int>("screen.instrument.state"));
    EXPECT_TRUE(oTurning.get<bool>("screen.instrument.positioning.measure"));
    std::vector<int> vnModes;
    for (const auto& oMode : oTurning.get_child("screen.instrument.positioning.modes"))
        vnModes.push_back(oMode.second.get_value<int>());
    EXPECT_EQ((std::vector<int>{1, 3}), vnModes);
    EXPECT_EQ(3, oTurning.get<int>("screen.instrument.edm.kind")) << "reflectorless";
    EXPECT_EQ("The point is reached.", vStake[HostJson::Find(vStake, "WAIT 10000")].get<std::string>("screen.info"));
    EXPECT_EQ("Point 1 stored.", vStake[HostJson::Find(vStake, "F3")].get<std::string>("screen.info"));
    const Tree& oStepped = vStake[HostJson::Find(vStake, "F4")];
    EXPECT_EQ("The next point on the profile.", oStepped.get<std::string>("screen.info"));
    EXPECT_EQ("9.500", HostJson::LineOf(oStepped, 320).get<std::string>("value"));
    EXPECT_EQ("STEP", Key(oStepped, "F4")) << "stepped once, F4 steps on along the profile";
    const Tree& oShift = vStake[HostJson::Find(vStake, "DUMP", HostJson::Find(vStake, "TEXT 0.10"))];
    EXPECT_EQ("Tunnel", HostJson::ActiveTab(oShift));
    EXPECT_EQ("[x]", HostJson::LineOf(oShift, 3).get<std::string>("value"));
    EXPECT_EQ("0.100", HostJson::LineOf(oShift, 6).get<std::string>("value"));

    const std::vector<Tree> vCheck = Run(10056, "tunnel-check.keys");
    HostJson::ExpectQuietWalk(vCheck);
    const Tree& oInfo = vCheck[HostJson::Find(vCheck, "DUMP", HostJson::Find(vCheck, "DUMP") + 1)];
    EXPECT_EQ("Info", HostJson::ActiveTab(oInfo));
    EXPECT_EQ("60.000", HostJson::ValueLabelled(oInfo, "Chainage"));
    EXPECT_EQ("0.150", HostJson::ValueLabelled(oInfo, "Profile offset")) << "outside counts positive";
    EXPECT_EQ("13", HostJson::ValueLabelled(oInfo, "Element"));
    EXPECT_EQ("Point 2 stored.", vCheck[HostJson::Find(vCheck, "F3")].get<std::string>("screen.info"));
    // Beyond the limit of 0.10 the store asks, and declined it stores nothing.
    const std::vector<std::pair<int, std::string>> vBoxes = HostJobFile::MessageBoxes(vCheck);
    ASSERT_EQ(1u, vBoxes.size());
    EXPECT_EQ(6617, vBoxes.front().first);
    EXPECT_EQ("Profile offset: 0.150 lies beyond the profile limit. Store the point all the same?", vBoxes.front().second);
    EXPECT_EQ((std::vector<std::string>{"T60", "1", "2"}), HostJobFile::Query(MeasJob(), "SELECT name FROM points ORDER BY id"));
    const Tree& oMap = vCheck[HostJson::Find(vCheck, "DUMP", HostJson::Find(vCheck, "F1", HostJson::Find(vCheck, "TEXT 0.10")))];
    EXPECT_EQ("Map", HostJson::ActiveTab(oMap));
    EXPECT_EQ("map-10056-23-1.svg", oMap.get<std::string>("picture"));

    // The stored points' tunnel fields and the stake-out's shift in its result header.
    EXPECT_NEAR(0.150, Number(PointField("1", "_DeltaTunnelSurf")), 1e-6);
    EXPECT_NEAR(9.0, Number(PointField("1", "_ActDistAlogProf")), 1e-6);
    EXPECT_NEAR(9.0, Number(PointField("1", "_DistAlongProf")), 1e-9);
    EXPECT_NEAR(0.0, Number(PointField("1", "_ProfileOffset")), 1e-9);
    EXPECT_NEAR(0.150, Number(PointField("2", "_DeltaTunnelSurf")), 1e-6);
    EXPECT_EQ((std::vector<std::string>{"Constant", "None"}),
              HostJobFile::Query(MeasJob(), "SELECT f.value FROM records r JOIN fields f ON f.record_id = r.id WHERE "
                                            "r.table_name = 'CVHeader' AND f.key = '_ShiftTunnelTask' ORDER BY r.id"))
        << "the stake-out's task shifted by the tunnel page, the check's not";
}

// The point to stake given by a job point: its offsets are the point's easting and northing,
// and the point stays chosen when the page is shown again; before one is chosen the offsets
// typed stay.
TEST_F(HostTunnelMeasureTest, AJobPointStaysTheDefinitionWhenThePageIsShownAgain)
{
    const std::filesystem::path oPoints = m_oFolder / "offsets.txt";
    std::ofstream(oPoints) << "P1,2.5,-1.2,0\n";
    ASSERT_EQ(0, System(HostRun::HOST + " --import-points " + oPoints.string() + " --job Offsets --data " + Data()))
        << Errors();
    const std::string strKeys = WriteKeys("TEXT Offsets\nF1\nSELECT 52\nF1\nF1\n"
                                          "STATION T60 3056.3816 6020.5212 400.6 0\nDOWN\nTEXT 60\nRIGHT\n"
                                          "DOWN\nDOWN\nTEXT 1.0\nDOWN\nTEXT 0.5\nUP\nUP\nSELECT 4\nDUMP\n"
                                          "DOWN\nTEXT P1\nRIGHT\nLEFT\nDUMP\nESC\nESC\nESC\nESC\nESC\n");
    ASSERT_EQ(0, System(HostRun::HOST + " --data " + Data() +
                        " --load CorvaneTPS_Tunnel --load CorvaneBore --start 10055 --screen json --keys " + strKeys))
        << Errors();
    const std::vector<Tree> vWalk = HostJson::ReadLines(m_oFolder / "out");
    HostJson::ExpectQuietWalk(vWalk);
    const Tree& oFromJob = HostJson::After(vWalk, "DUMP", 1);
    EXPECT_EQ("", HostJson::LineOf(oFromJob, 16).get<std::string>("value"));
    EXPECT_EQ("1.000", HostJson::LineOf(oFromJob, 5).get<std::string>("value")) << "no point chosen yet";
    EXPECT_EQ("0.500", HostJson::LineOf(oFromJob, 6).get<std::string>("value"));
    const Tree& oAgain = HostJson::After(vWalk, "DUMP", 2);
    EXPECT_EQ("Offsets", HostJson::ActiveTab(oAgain));
    EXPECT_EQ("P1", HostJson::LineOf(oAgain, 16).get<std::string>("value"));
    EXPECT_EQ("2.500", HostJson::LineOf(oAgain, 5).get<std::string>("value"));
    EXPECT_EQ("-1.200", HostJson::LineOf(oAgain, 6).get<std::string>("value"));
}
} // namespace
