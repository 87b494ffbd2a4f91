// The profiles editor through the host on a measurement job written as the profile scan
// stores its points (three profiles at the station's chainage and beyond, one point removed,
// one beyond the working corridor): opened from the scan's measuring screen with the extras
// (SHIFT F5, command 5082) it lists the profiles, RIGHT shows the points of the selected
// one, F4 deletes a point after asking, RIGHT shows the map, SHIFT F4 turns the telescope
// onto the selected point and CONT keeps the map page for the next opening. On the map a tap
// selects the point nearest to it, whose values the box over the map gives, and the centre key
// centres on it.
#include "../../Applications/CorvaneBore/ScanJobWriter.h"
#include "HostDemoJobs.h"
#include "HostJobFile.h"
#include "HostJson.h"
#include "HostRunFolder.h"
#include "HostScreenTable.h"

#include "ODM/DbConnectionC.h"
#include "ODM/DbStorageC.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

using HostJson::Tree;
using HostScreenTable::Key;
using HostScreenTable::Rows;

namespace
{
// DemoTunnel's centreline runs through the station T60 at chainage 60.
constexpr double STATION_CHAINAGE = 60.0;

class HostProfilesEditorTest : public HostRun::FolderTest
{
protected:
    HostProfilesEditorTest() : HostRun::FolderTest("profileseditor") {}

    void SetUp() override
    {
        HostRun::FolderTest::SetUp();
        ASSERT_TRUE(HostDemo::ImportDemoJobs(Data()));
        ASSERT_EQ(0, System(HostRun::HOST + " --import-landxml " + FIELD_SOURCE_DIR +
                            "/demo/data/demo-tunnel.xml --device local --job DemoTunnel --kind tunnel --data " + Data()))
            << Errors();
        WriteScans();
    }
    // Three profiles of the scan, as the scan stores them.
    void WriteScans() const
    {
        ODM::DbStorageC::SetDataRoot(Data());
        ODM::DbConnectionC oConnection;
        oConnection.Open(ODM::DEV_LocalMemory);
        ODM::DbDatabaseC oJob(&oConnection);
        oJob.OpenJob(StringC(L"DemoMeas"));
        const ODM::DbObjectC oScan = ScanJob::WriteScan(oJob, L"Lining");
        const double adChainages[] = {STATION_CHAINAGE - 10.0, STATION_CHAINAGE, STATION_CHAINAGE + 10.0};
        int nId = 1;
        for (const double dChainage : adChainages)
        {
            for (const auto& [dOffset, dHeight] : {std::pair{-4.0, 401.0}, std::pair{0.0, 405.0}, std::pair{4.0, 401.5}})
            {
                ScanJob::PointS oPoint{"P" + std::to_string(nId++), dChainage, dOffset, dHeight, 400.0, 0.05};
                ScanJob::WritePoint(oJob, oScan, oPoint);
            }
        }
        ScanJob::PointS oRemoved{"Gone", STATION_CHAINAGE, 1.0, 404.0, 400.0, 0.05};
        oRemoved.bRemoved = true;
        ScanJob::WritePoint(oJob, oScan, oRemoved);
        // A sight that went astray, beyond any working corridor.
        ScanJob::WritePoint(oJob, oScan, {"Far", STATION_CHAINAGE, 12000.0, 401.0, 400.0, 0.05});
        oJob.Close();
        oConnection.Close();
    }
    std::vector<Tree> Run(const std::string& strKeys)
    {
        const std::filesystem::path oKeys = m_oFolder / "walk.keys";
        std::ofstream(oKeys) << strKeys;
        EXPECT_EQ(0, System(HostRun::HOST + " --data " + Data() +
                            " --load CorvaneTPS_Tunnel --load CorvaneBore --start 10056 --screen json --keys " +
                            oKeys.string()))
            << Errors();
        return HostJson::ReadLines(m_oFolder / "out");
    }
    std::filesystem::path MeasJob() const { return std::filesystem::path(Data()) / "LocalMemory" / "DemoMeas.tdb"; }
    // Into the scan's measuring screen on DemoTunnel, the station on the centreline, once
    // the telescope has turned to a sweep's first zenith.
    static constexpr const char* TO_MEASURING = "TEXT DemoMeas\nF1\nSELECT 552\nSTATION T60 3056.3816 6020.5212 400.6 0\n"
                                                "F1\nF1\nWAIT 4000\n";
};

TEST_F(HostProfilesEditorTest, TheEditorListsTheProfilesDeletesAPointAndKeepsItsPage)
{
    const std::vector<Tree> vLines =
        Run(std::string(TO_MEASURING) + "SHIFT F5\nF1\nDUMP\nRIGHT\nDUMP\nF4\nF6\nDUMP\nRIGHT\nDUMP\nSHIFT F4\n"
                                        "WAIT 5000\nF1\nESC\nESC\nESC\nESC\nESC\n");
    ASSERT_GT(vLines.size(), 10u);
    // The walk reports nothing: neither the extras menu nor the editor.
    for (size_t n = 0; n + 1 < vLines.size(); ++n)
    {
        SCOPED_TRACE(n);
        EXPECT_EQ(0, vLines[n].get<long>("screen.assertions"));
    }
    const size_t nOpened = HostJson::Find(vLines, "DUMP");
    const Tree& oProfiles = vLines[nOpened];
    EXPECT_EQ("Profiles", HostJson::ActiveTab(oProfiles));
    EXPECT_EQ((std::vector<std::string>{"0+050.000|3|01.01.1970", "0+060.000|3|01.01.1970", "0+070.000|3|01.01.1970"}),
              Rows(oProfiles))
        << "the removed point and the one beyond the corridor left out";
    EXPECT_EQ("DEL", Key(oProfiles, "F4"));
    const Tree& oPoints = vLines[HostJson::Find(vLines, "DUMP", nOpened + 1)];
    EXPECT_EQ("Points", HostJson::ActiveTab(oPoints));
    EXPECT_EQ(3u, Rows(oPoints).size());
    const std::vector<std::pair<int, std::string>> vBoxes = HostJobFile::MessageBoxes(vLines);
    ASSERT_FALSE(vBoxes.empty());
    EXPECT_EQ("Delete the point?", vBoxes.front().second);
    const Tree& oDeleted = vLines[HostJson::Find(vLines, "DUMP", HostJson::Find(vLines, "F4"))];
    EXPECT_EQ(2u, Rows(oDeleted).size());
    const Tree& oMap = vLines[HostJson::Find(vLines, "DUMP", HostJson::Find(vLines, "RIGHT", HostJson::Find(vLines, "F4")))];
    EXPECT_EQ("Plot", HostJson::ActiveTab(oMap));
    EXPECT_FALSE(oMap.get<std::string>("picture", "").empty()) << "the map drawn";
    const Tree& oTurned = vLines[HostJson::Find(vLines, "WAIT 5000")];
    EXPECT_NEAR(229.416, oTurned.get<double>("screen.instrument.hz"), 0.001) << "SHIFT F4 turned the telescope onto P4";
    EXPECT_EQ((std::vector<std::string>{"1"}),
              HostJobFile::Query(MeasJob(), "SELECT count(*) FROM points WHERE (flags & 1) = 1 AND name <> 'Gone'"))
        << "the deleted point marked removed in the job";
    // The next opening starts on the map.
    const std::vector<Tree> vAgain = Run(std::string(TO_MEASURING) + "SHIFT F5\nF1\nDUMP\nESC\nESC\nESC\nESC\nESC\nESC\n");
    const Tree& oReopened = vAgain[HostJson::Find(vAgain, "DUMP")];
    EXPECT_EQ("Plot", HostJson::ActiveTab(oReopened));
    EXPECT_EQ("Ch 0+060.000 - Lining", oReopened.get<std::string>("screen.dialog.title", oReopened.get<std::string>("screen.title", "")))
        << "on the profile at the station";
}

// The window's middle on a screen with a map: x, then y.
std::pair<double, double> WindowMiddle(const Tree& oScreen)
{
    std::vector<double> vd;
    for (const auto& oValue : HostJson::ChildOrEmpty(oScreen, "screen.map.window"))
        vd.push_back(oValue.second.get_value<double>());
    return vd.size() == 4 ? std::pair{(vd[0] + vd[2]) / 2.0, (vd[1] + vd[3]) / 2.0} : std::pair{0.0, 0.0};
}

TEST_F(HostProfilesEditorTest, OnTheMapATapSelectsThePointWhoseValuesTheBoxGives)
{
    const std::vector<Tree> vLines = Run(std::string(TO_MEASURING) + "SHIFT F5\nF1\nRIGHT\nRIGHT\nDUMP\nTAP 4.0 401.5\n"
                                                                      "MAPKEY 200\nF1\nESC\nESC\nESC\nESC\nESC\n");
    ASSERT_GT(vLines.size(), 10u);
    for (size_t n = 0; n + 1 < vLines.size(); ++n)
    {
        SCOPED_TRACE(n);
        EXPECT_EQ(0, vLines[n].get<long>("screen.assertions"));
    }
    // The points stored on a centreline 400 m high; their distances from the design surface
    // as the store finds them.
    const struct
    {
        const char* pszCommand;
        const char* pszPoint;
        const char* pszValues;
    } aCases[] = {{"DUMP", "P5", "Offset 0.000  \u0394Height 5.000  \u0394Surface -0.997"},
                  {"TAP 4.0 401.5", "P6", "Offset 4.000  \u0394Height 1.500  \u0394Surface -0.962"}};
    for (const auto& oCase : aCases)
    {
        SCOPED_TRACE(oCase.pszCommand);
        const Tree& oMap = vLines[HostJson::Find(vLines, oCase.pszCommand)];
        EXPECT_EQ("Plot", HostJson::ActiveTab(oMap));
        EXPECT_EQ(std::string("Point ID: ") + oCase.pszPoint, oMap.get<std::string>("screen.info"));
        EXPECT_EQ(oCase.pszValues, HostJson::LineOf(oMap, 1).get<std::string>("value"));
    }
    const auto [dX, dY] = WindowMiddle(vLines[HostJson::Find(vLines, "MAPKEY 200")]);
    EXPECT_NEAR(4.0, dX, 1e-3) << "centred on P6";
    EXPECT_NEAR(401.5, dY, 1e-3);
}
} // namespace
