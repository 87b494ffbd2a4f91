// The demo walk of the profile scan's sectors through the host: the scan task with angular
// limits opens the empty sector table, NEW enters sector 1 with the laser pointer, F3 takes
// the telescope's zenith readings into the focused angle lines, the sector is stored in the
// tunnel job, switched off (CONT refused with the text that asks for one on) and on again,
// and CONT goes on to measuring. The "ScanAngLimit" record read with sqlite3.
#include "HostDemoJobs.h"
#include "HostJobFile.h"
#include "HostJson.h"
#include "HostRunFolder.h"
#include "HostScreenTable.h"

#include <boost/property_tree/ptree.hpp>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

using boost::property_tree::ptree;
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
    std::vector<ptree> Run(const std::string& strKeys)
    {
        EXPECT_EQ(0, System(HostRun::HOST + " --data " + Data() +
                            " --load CorvaneTPS_Tunnel --load CorvaneBore --start 10056 --screen json --keys " +
                            FIELD_SOURCE_DIR + "/demo/" + strKeys))
            << Errors();
        return HostJson::ReadLines(m_oFolder / "out");
    }
    std::filesystem::path TunnelJob() const { return std::filesystem::path(Data()) / "LocalMemory" / "DemoTunnel.tdb"; }
};

TEST_F(HostTunnelLimitsTest, ASectorTakenWithTheLaserIsStoredInTheTunnelJobAndOneMustBeOnToGoOn)
{
    const std::vector<ptree> vLines = Run("tunnel-limits.keys");
    ASSERT_GT(vLines.size(), 30u);
    for (size_t n = 0; n + 1 < vLines.size(); ++n)
    {
        SCOPED_TRACE(n);
        EXPECT_EQ(0, vLines[n].get<long>("screen.assertions"));
        EXPECT_TRUE(vLines[n].get<bool>("taken", true));
    }
    EXPECT_EQ(2, vLines.back().get<int>("exit"));
    const ptree& oEmpty = vLines[HostJson::Find(vLines, "DUMP")];
    EXPECT_EQ("Scan Sectors", oEmpty.get<std::string>("screen.dialog.title"));
    EXPECT_TRUE(Rows(oEmpty).empty());
    EXPECT_EQ("NEW", Key(oEmpty, "F2"));
    EXPECT_EQ("", Key(oEmpty, "F3") + Key(oEmpty, "F4") + Key(oEmpty, "F5")) << "nothing to edit, delete or switch";
    const ptree& oEntry = vLines[HostJson::Find(vLines, "WAIT 3000")];
    EXPECT_EQ("New Sector", oEntry.get<std::string>("screen.dialog.title"));
    EXPECT_EQ("1", HostJson::LineOf(oEntry, 1).get<std::string>("value"));
    EXPECT_TRUE(oEntry.get<bool>("screen.instrument.laser"));
    EXPECT_TRUE(HostJson::LineOf(oEntry, 2).get<bool>("focus"));
    EXPECT_EQ("REC", Key(oEntry, "F3"));
    const ptree& oStart = vLines[HostJson::Find(vLines, "F3")];
    EXPECT_EQ("60.0000", HostJson::LineOf(oStart, 2).get<std::string>("value"));
    EXPECT_TRUE(HostJson::LineOf(oStart, 3).get<bool>("focus")) << "on to the end line";
    const ptree& oEnd = vLines[HostJson::Find(vLines, "F3", HostJson::Find(vLines, "F3") + 1)];
    EXPECT_EQ("340.0000", HostJson::LineOf(oEnd, 3).get<std::string>("value"));
    const ptree& oStored = vLines[HostJson::Find(vLines, "F1", HostJson::Find(vLines, "TEXT 0.5"))];
    EXPECT_EQ((std::vector<std::string>{"1|Yes|0.500"}), Rows(oStored));
    EXPECT_FALSE(oStored.get<bool>("screen.instrument.laser")) << "switched off with the entry";
    EXPECT_EQ((std::vector<std::string>{"1|No|0.500"}), Rows(vLines[HostJson::Find(vLines, "F5")]));
    const std::vector<std::pair<int, std::string>> vBoxes = HostJobFile::MessageBoxes(vLines);
    ASSERT_FALSE(vBoxes.empty());
    EXPECT_EQ("Switch on one sector at least.", vBoxes.front().second);
    size_t nLastDump = 0;
    for (size_t n = 0; n < vLines.size(); ++n)
        nLastDump = vLines[n].get<std::string>("command", "") == "DUMP" ? n : nLastDump;
    const ptree& oMeasuring = vLines[nLastDump];
    EXPECT_EQ("Scan Area", HostJson::ActiveTab(oMeasuring)) << "measuring follows";
    // The sector as the tunnel job keeps it: no owner, the readings in radians.
    const std::vector<std::string> vFields = HostJobFile::Query(
        TunnelJob(), "SELECT f.key || '=' || f.value FROM records r JOIN fields f ON f.record_id = r.id WHERE "
                     "r.table_name = 'ScanAngLimit' AND r.owner_kind = 0 ORDER BY f.key");
    ASSERT_EQ(5u, vFields.size());
    EXPECT_NEAR(340.0 * M_PI / 200.0, std::atof(vFields[0].substr(10).c_str()), 1e-9) << vFields[0];
    EXPECT_NEAR(60.0 * M_PI / 200.0, std::atof(vFields[1].substr(12).c_str()), 1e-9) << vFields[1];
    EXPECT_EQ((std::vector<std::string>{"_DistIncrement=0.5", "_LimitId=1", "_MeasStatus=1"}),
              std::vector<std::string>(vFields.begin() + 2, vFields.end()));
}
} // namespace
