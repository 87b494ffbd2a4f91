// The demo walk of the profile scan's sectors through the host: the scan task with angular
// limits opens the empty sector table, NEW enters sector 1 with the laser pointer, F3 takes
// the telescope's zenith readings into the focused angle lines, the sector is stored in the
// tunnel job, switched off (CONT refused with the text that asks for one on) and on again,
// and CONT goes on to measuring. The "ScanAngLimit" record read with sqlite3. A reading the
// instrument does not give is not taken.
#include "HostDemoJobs.h"
#include "HostJobFile.h"
#include "HostJson.h"
#include "HostRunFolder.h"
#include "HostScreenTable.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

using HostJson::Tree;
using HostScreenTable::Key;
using HostScreenTable::Rows;

namespace
{
class HostTunnelLimitsTest : public HostRun::FolderTest
{
protected:
    HostTunnelLimitsTest() : HostRun::FolderTest("tunnellimits") {}

    void SetUp() override
    {
        HostRun::FolderTest::SetUp();
        ASSERT_TRUE(HostDemo::ImportDemoJobs(Data()));
        ASSERT_EQ(0, System(HostRun::HOST + " --import-landxml " + FIELD_SOURCE_DIR +
                            "/demo/data/demo-tunnel.xml --device local --job DemoTunnel --kind tunnel --data " + Data()))
            << Errors();
    }
    std::vector<Tree> Run(const std::string& strKeys) { return RunFile(FIELD_SOURCE_DIR + std::string("/demo/") + strKeys); }
    std::vector<Tree> RunKeys(const std::string& strKeys) { return RunFile(WriteKeys(strKeys)); }
    std::vector<Tree> RunFile(const std::string& strKeysFile)
    {
        EXPECT_EQ(0, System(HostRun::HOST + " --data " + Data() +
                            " --load CorvaneTPS_Tunnel --load CorvaneBore --start 10056 --screen json --keys " + strKeysFile))
            << Errors();
        return HostJson::ReadLines(m_oFolder / "out");
    }
    std::filesystem::path TunnelJob() const { return std::filesystem::path(Data()) / "LocalMemory" / "DemoTunnel.tdb"; }
};

TEST_F(HostTunnelLimitsTest, ASectorTakenWithTheLaserIsStoredInTheTunnelJobAndOneMustBeOnToGoOn)
{
    const std::vector<Tree> vLines = Run("tunnel-limits.keys");
    ASSERT_GT(vLines.size(), 30u);
    for (size_t n = 0; n + 1 < vLines.size(); ++n)
    {
        SCOPED_TRACE(n);
        EXPECT_EQ(0, vLines[n].get<long>("screen.assertions"));
        EXPECT_TRUE(vLines[n].get<bool>("taken", true));
    }
    EXPECT_EQ(2, vLines.back().get<int>("exit"));
    const Tree& oEmpty = vLines[HostJson::Find(vLines, "DUMP")];
    EXPECT_EQ("Scan Sectors", oEmpty.get<std::string>("screen.dialog.title"));
    EXPECT_TRUE(Rows(oEmpty).empty());
    EXPECT_EQ("NEW", Key(oEmpty, "F2"));
    EXPECT_EQ("", Key(oEmpty, "F3") + Key(oEmpty, "F4") + Key(oEmpty, "F5")) << "nothing to edit, delete or switch";
    const Tree& oEntry = vLines[HostJson::Find(vLines, "WAIT 3000")];
    EXPECT_EQ("New Sector", oEntry.get<std::string>("screen.dialog.title"));
    EXPECT_EQ("1", HostJson::LineOf(oEntry, 1).get<std::string>("value"));
    EXPECT_TRUE(oEntry.get<bool>("screen.instrument.laser"));
    EXPECT_TRUE(HostJson::LineOf(oEntry, 2).get<bool>("focus"));
    EXPECT_EQ("REC", Key(oEntry, "F3"));
    const Tree& oStart = vLines[HostJson::Find(vLines, "F3")];
    EXPECT_EQ("60.0000", HostJson::LineOf(oStart, 2).get<std::string>("value"));
    EXPECT_TRUE(HostJson::LineOf(oStart, 3).get<bool>("focus")) << "on to the end line";
    const Tree& oEnd = vLines[HostJson::Find(vLines, "F3", HostJson::Find(vLines, "F3") + 1)];
    EXPECT_EQ("340.0000", HostJson::LineOf(oEnd, 3).get<std::string>("value"));
    const Tree& oStored = vLines[HostJson::Find(vLines, "F1", HostJson::Find(vLines, "TEXT 0.5"))];
    EXPECT_EQ((std::vector<std::string>{"1|Yes|0.500"}), Rows(oStored));
    EXPECT_FALSE(oStored.get<bool>("screen.instrument.laser")) << "switched off with the entry";
    EXPECT_EQ((std::vector<std::string>{"1|No|0.500"}), Rows(vLines[HostJson::Find(vLines, "F5")]));
    const std::vector<std::pair<int, std::string>> vBoxes = HostJobFile::MessageBoxes(vLines);
    ASSERT_FALSE(vBoxes.empty());
    EXPECT_EQ("Switch on one sector at least.", vBoxes.front().second);
    const size_t nBack = HostJson::Find(vLines, "ESC");
    EXPECT_EQ("Scan Area", HostJson::ActiveTab(vLines[nBack - 1])) << "measuring follows";
    EXPECT_EQ((std::vector<std::string>{"1|Yes|0.500"}), Rows(vLines[nBack])) << "back in the table";
    ASSERT_GE(vBoxes.size(), 2u);
    EXPECT_EQ("Delete the sector 1?", vBoxes.back().second);
    size_t nDeleted = nBack;
    while (nDeleted < vLines.size() && !Rows(vLines[nDeleted]).empty())
        ++nDeleted;
    ASSERT_LT(nDeleted, vLines.size()) << "the sector deleted after its question";
    const Tree& oDeleted = vLines[nDeleted];
    EXPECT_EQ("Scan Sectors", oDeleted.get<std::string>("screen.dialog.title"));
    EXPECT_EQ("", Key(oDeleted, "F4")) << "nothing left to delete";
    // Deleted from the tunnel job, so that the next run starts with an empty table again.
    EXPECT_TRUE(HostJobFile::Query(TunnelJob(), "SELECT id FROM records WHERE table_name = 'ScanAngLimit'").empty());
    const std::vector<Tree> vAgain = Run("tunnel-limits.keys");
    ASSERT_FALSE(vAgain.empty());
    EXPECT_TRUE(Rows(vAgain[HostJson::Find(vAgain, "DUMP")]).empty()) << "a second run walks as the first";
    EXPECT_EQ(2, vAgain.back().get<int>("exit"));
}

// F3 takes the zenith of the instrument's angle measurement: with the instrument disconnected
// there is none and the start line stays empty with the focus on it; connected again, the
// same key takes the reading and goes on to the end line.
TEST_F(HostTunnelLimitsTest, F3TakesOnlyAReadingTheInstrumentMeasured)
{
    const std::vector<Tree> vLines =
        RunKeys("TEXT DemoMeas\nF1\nSELECT 552\nSTATION T60 3056.3816 6020.5212 400.6 0\nF1\nSELECT 1\nF1\nF2\nWAIT 3000\n"
                "TURN 0 60\nINSTRUMENT CONNECTED OFF\nF3\nINSTRUMENT CONNECTED ON\nF3\nESC\nESC\nESC\nESC\nESC\nESC\n");
    for (size_t n = 0; n + 1 < vLines.size(); ++n)
    {
        SCOPED_TRACE(n);
        EXPECT_EQ(0, vLines[n].get<long>("screen.assertions"));
        EXPECT_TRUE(vLines[n].get<bool>("taken", true));
    }
    const Tree& oNone = vLines[HostJson::Find(vLines, "F3")];
    EXPECT_EQ("New Sector", oNone.get<std::string>("screen.dialog.title"));
    EXPECT_EQ("", HostJson::LineOf(oNone, 2).get<std::string>("value"));
    EXPECT_TRUE(HostJson::LineOf(oNone, 2).get<bool>("focus", false));
    const Tree& oTaken = vLines[HostJson::Find(vLines, "F3", HostJson::Find(vLines, "INSTRUMENT CONNECTED ON"))];
    EXPECT_EQ("60.0000", HostJson::LineOf(oTaken, 2).get<std::string>("value"));
    EXPECT_TRUE(HostJson::LineOf(oTaken, 3).get<bool>("focus", false));
}
} // namespace
