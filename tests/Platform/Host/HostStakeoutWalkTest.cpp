// The stake-out framework walked in the host with the test sensor's stake-out on the demo
// stockpile's points: the design point chosen, the prism measured nearer and nearer with
// the approach beep quickening and stopping within the tolerance, the map following, a
// position beyond the limit stored through the difference check, the nearest unstaked
// point next, and NEXT moving on without storing.
#include "HostJson.h"
#include "HostRunFolder.h"
#include "ODM/DbConnectionC.h"
#include "ODM/DbDatabaseC.h"
#include "ODM/DbStorageC.h"

namespace fs = std::filesystem;
using HostJson::Tree;
using HostRun::HOST;

namespace
{
class HostStakeoutWalkTest : public HostRun::FolderTest
{
protected:
    HostStakeoutWalkTest() : FolderTest("stakewalk") {}

    void SetUp() override
    {
        FolderTest::SetUp();
        const std::string strDemo = std::string(FIELD_SOURCE_DIR) + "/demo/data/";
        ASSERT_EQ(0, System(HOST + " --import-points " + strDemo + "demo-pile.txt --job DemoPoints --data " + Data()))
            << Errors();
        std::ofstream(m_oFolder / "station.txt") << "ST1,2990,5990,120,\n";
        ASSERT_EQ(0, System(HOST + " --import-points " + (m_oFolder / "station.txt").string() + " --job Meas --data " +
                            Data()))
            << Errors();
    }
    static std::string Line(const Tree& oScreen, long lId)
    {
        for (const auto& oLine : oScreen.get_child("screen.lines"))
            if (oLine.second.get<long>("id") == lId)
                return oLine.second.get<std::string>("value");
        return "(none)";
    }
    static long Sound(const Tree& oScreen) { return oScreen.get<long>("screen.sound.interval", -1); }
    static std::vector<std::pair<long, long>> Tracked(const Tree& oScreen)
    {
        std::vector<std::pair<long, long>> vTracked;
        for (const auto& oDrawn : oScreen.get_child("screen.map.primitives"))
            if (oDrawn.second.get<long>("layer") == 5 || oDrawn.second.get<long>("layer") == 13)
                vTracked.emplace_back(oDrawn.second.get<long>("layer"), oDrawn.second.get<long>("tag"));
        return vTracked;
    }
};

TEST_F(HostStakeoutWalkTest, APointIsStakedStoredThroughTheDifferenceCheckAndTheNearestUnstakedComesNext)
{
    std::ofstream(m_oFolder / "keys.txt") << "STATION ST1 2990 5990 120 1.5 0\n"
                                             "TEXT 31\n"
                                             "PRISM 2997 6000 124 2\nF1\nWAIT 1200\n"
                                             "PRISM 2998.5 6000 124 2\nF1\nWAIT 1200\n"
                                             "PRISM 2999.5 6000 124 2\nF1\nWAIT 1200\n"
                                             "RIGHT\nDUMP\n"
                                             "PRISM 2999.98 6000 124 2\nF1\nWAIT 1200\n"
                                             "PRISM 2999.8 6000 124 2\nF1\nWAIT 1200\n"
                                             "F3\nF3\n"
                                             "PRISM 2995 6001 124 2\nF1\nWAIT 1200\n"
                                             "F3\nF4\nESC\n";
    ASSERT_EQ(0, System(HOST + " --data " + Data() + " --load StakeProbe --start 99020 --meas-job Meas --screen json "
                                                     "--keys " + (m_oFolder / "keys.txt").string()))
        << Errors();
    const std::vector<Tree> vLines = HostJson::ReadLines(m_oFolder / "out");
    ASSERT_GE(vLines.size(), 28u);
    // 3 m away: the differences, no beep; 1.5 m and 0.5 m: the beep quickens.
    EXPECT_EQ("3.000", Line(vLines[5], 11));
    EXPECT_EQ("2.000", Line(vLines[5], 12)) << "the prism's foot 2 m below the design point: fill";
    EXPECT_EQ(-1, Sound(vLines[5]));
    ASSERT_GT(Sound(vLines[8]), 0);
    EXPECT_LT(Sound(vLines[11]), Sound(vLines[8]));
    // The map: target, arrow and peg; the distance and the fill.
    EXPECT_EQ("Dist 0.500  Fill 2.000", Line(vLines[13], 900));
    EXPECT_EQ((std::vector<std::pair<long, long>>{{5, 0}, {5, 1}, {13, 1}}), Tracked(vLines[13]));
    EXPECT_TRUE(fs::exists(m_oFolder / "data" / "map-99020-3-1.svg"));
    // Within the tolerance the beep stops.
    EXPECT_EQ(-1, Sound(vLines[16]));
    EXPECT_EQ("Within the tolerance.", vLines[16].get<std::string>("screen.info"));
    // Beyond the limit the store asks first; its store stores at once.
    EXPECT_EQ((std::vector<long>{1, 2}), HostJson::Controllers(vLines[20]));
    EXPECT_EQ((std::vector<long>{1}), HostJson::Controllers(vLines[21]));
    EXPECT_EQ("Point 31 stored.", vLines[21].get<std::string>("screen.info"));
    EXPECT_EQ("Dist 4.812  Fill 0.833", Line(vLines[21], 900)) << "point 23 is next, 4.81 m from the stored one";
    // NEXT moves on without storing, back on the stake page.
    EXPECT_EQ("23", Line(vLines[25], 1));
    EXPECT_EQ("24", Line(vLines[26], 1));
    EXPECT_EQ(0, vLines.back().get<long>("assertions"));

    ODM::DbStorageC::SetDataRoot(Data());
    ODM::DbConnectionC oConnection;
    oConnection.Open(ODM::DEV_LocalMemory);
    ODM::DbDatabaseC oMeas(&oConnection);
    oMeas.OpenJob(StringC(L"Meas"), ODM::DbDatabaseC::OM_Read);
    const ODM::DbObjectC oStored = oMeas.FindPoint(StringC(L"31"));
    ASSERT_FALSE(oStored.IsNull());
    EXPECT_FALSE(oMeas.FindRecord(oStored, "StakeOutPointResult").IsNull()) << "the stored point has its result";
    EXPECT_EQ(2u, oMeas.GetPointCount()) << "the station and the one stored point";
    ODM::DbDatabaseC oDesign(&oConnection);
    oDesign.OpenJob(StringC(L"DemoPoints"), ODM::DbDatabaseC::OM_Read);
    ODM::DbPointS oDesignPoint;
    ASSERT_TRUE(oDesign.LoadPoint(oDesign.FindPoint(StringC(L"31")), oDesignPoint));
    EXPECT_EQ(0x08u, oDesignPoint.m_ulFlags & 0x08u) << "the design point is marked staked";
    ASSERT_TRUE(oDesign.LoadPoint(oDesign.FindPoint(StringC(L"23")), oDesignPoint));
    EXPECT_EQ(0u, oDesignPoint.m_ulFlags & 0x08u) << "NEXT stakes nothing";
}
} // namespace
