// The demo's scans through the host: a grid on DemoWall's plane with a panel in front of
// part of it, the same grid verified, and a pile scanned into a surface of the surfaces
// application; what the screens show and what the job keeps.
#include "HostProbeFixture.h"
#include "WallFit.h"

#include <cmath>
#include <fstream>
#include <sstream>

namespace
{
namespace fs = std::filesystem;
const Eigen::Vector3d STATION(1004.0, 1990.0, 100.0);
constexpr double SPACING = 0.5;

class HostRefPlaneScanTest : public HostProbeFixture
{
protected:
    // The plane walk, its lines filtered: the panel in front of the wall left out and the
    // verification's box answered, where asked.
    std::vector<Tree> WalkThePlane(bool bVerify)
    {
        Import("demo-wall.txt", "DemoWall");
        std::ifstream oDemo(Demo() / "refplane-scan.keys");
        const fs::path oKeys = m_oRoot / "scan.keys";
        std::ofstream oOut(oKeys);
        for (std::string strLine; std::getline(oDemo, strLine);)
        {
            if (bVerify && strLine.rfind("PANEL 1002.54", 0) == 0)
            {
                continue;
            }
            oOut << strLine << "\n";
            if (bVerify && strLine == "WAIT 60000")
            {
                oOut << "F6\n";
            }
        }
        oOut.close();
        return Walk(oKeys, "DemoWall",
                    std::string("--load FlatfaceTPS --start 10035") +
                        (bVerify ? " --entry \"REP_SCAN_GRID_ON_PLANE_INTEGRATION_TEST 5 0.02\"" : ""));
    }
    void Import(const std::string& strFile, const std::string& strJob)
    {
        const std::string strImport = std::string(FIELD_BINARY_DIR) + "/bin/fieldhost --import-points " +
                                      (Demo() / "data" / strFile).string() + " --job " + strJob + " --data " +
                                      m_oRoot.string() + " >/dev/null";
        ASSERT_EQ(0, std::system(strImport.c_str()));
    }
    std::string Job(const std::string& strJob) const { return (m_oRoot / "LocalMemory" / (strJob + ".tdb")).string(); }
    // The values of one field of a table's records, in the order of the records.
    std::vector<double> Numbers(const std::string& strJob, const std::string& strTable, const std::string& strKey) const
    {
        std::istringstream oRows(Sql(Job(strJob), "SELECT f.value FROM fields f JOIN records r ON r.id = f.record_id "
                                                  "WHERE r.table_name = '" + strTable + "' AND f.key = '" + strKey +
                                                  "' ORDER BY r.id"));
        std::vector<double> vecValues;
        for (double dValue; oRows >> dValue;)
        {
            vecValues.push_back(dValue);
        }
        return vecValues;
    }
    // The screen of the key after the command.
    static const Tree& Following(const std::vector<Tree>& vecScreens, const std::string& strCommand)
    {
        return (&After(vecScreens, strCommand))[1];
    }
    static const Tree& LastDump(const std::vector<Tree>& vecScreens, int nNth)
    {
        return After(vecScreens, "DUMP", nNth);
    }
};

TEST_F(HostRefPlaneScanTest, TheGridIsStoredNodeByNodeAndThePointsInFrontOfThePanelAreRejected)
{
    const std::vector<Tree> vecScreens = WalkThePlane(false);
    ASSERT_FALSE(vecScreens.empty());
    ExpectEveryKeyTaken(vecScreens);
    const WallFitS oFit = FitWall(Demo() / "data" / "demo-wall.txt", "W7", STATION);
    // The panels as the screen lists them: two in the wall's plane, the third 0.10 m in front.
    const Tree& oProgress = LastDump(vecScreens, 1);
    std::vector<double> vecOffsets;
    for (const auto& oPanel : oProgress.get_child("screen.instrument.panels"))
    {
        for (const auto& oCorner : oPanel.second)
        {
            std::vector<double> vecCoords;
            for (const auto& oValue : oCorner.second)
            {
                vecCoords.push_back(oValue.second.get_value<double>());
            }
            ASSERT_EQ(3u, vecCoords.size());
            vecOffsets.push_back(oFit.Distance(Eigen::Vector3d(vecCoords[0], vecCoords[1], vecCoords[2])));
        }
    }
    ASSERT_EQ(9u, vecOffsets.size());
    for (size_t n = 0; n < 9; ++n)
    {
        EXPECT_NEAR(n < 6 ? 0.0 : 0.10, vecOffsets[n], 1e-6) << n;
    }
    // The progress at the end.
    EXPECT_EQ("Scan completed", oProgress.get<std::string>("screen.info"));
    EXPECT_EQ("23", Value(oProgress, 1));
    EXPECT_EQ("0", Value(oProgress, 2));
    EXPECT_EQ("1", Value(oProgress, 3));
    EXPECT_EQ("100.0", Value(oProgress, 4));
    EXPECT_EQ("CONT", KeyCaption(oProgress, "F1"));
    // The points: one scanning record each, on the lattice of the area's corner, on the plane.
    const std::string strDb = Job("DemoWall");
    EXPECT_EQ("23\n", Sql(strDb, "SELECT count(*) FROM points WHERE name LIKE 'Scan%'"));
    EXPECT_EQ("23|23\n", Sql(strDb, "SELECT count(*), count(DISTINCT owner_id) FROM records WHERE table_name = 'REPScanningRes'"));
    const std::vector<double> vecX = Numbers("DemoWall", "REPScanningRes", "_XCoordinate");
    const std::vector<double> vecZ = Numbers("DemoWall", "REPScanningRes", "_ZCoordinate");
    const std::vector<double> vecD = Numbers("DemoWall", "REPScanningRes", "_DeltaD");
    const std::vector<double> vecCounter = Numbers("DemoWall", "REPScanningRes", "_Counter");
    ASSERT_EQ(23u, vecX.size());
    ASSERT_EQ(23u, vecZ.size());
    ASSERT_EQ(23u, vecD.size());
    ASSERT_EQ(23u, vecCounter.size());
    const double dX0 = vecX.front();
    const double dZ0 = vecZ.front();
    for (size_t n = 0; n < vecX.size(); ++n)
    {
        SCOPED_TRACE(n);
        const double dSteps = (vecX[n] - dX0) / SPACING;
        EXPECT_NEAR(std::round(dSteps), dSteps, 2e-6);
        const double dRows = (vecZ[n] - dZ0) / SPACING;
        EXPECT_NEAR(std::round(dRows), dRows, 2e-6);
        EXPECT_LT(std::fabs(vecD[n]), 1e-6);
        EXPECT_LT(n == 0 ? 0.0 : vecCounter[n - 1], vecCounter[n]);
    }
    // The scan's own application record and its description.
    EXPECT_EQ("ApplRefPlane|2|10037\n", Sql(strDb, "SELECT name, version, type FROM applications"));
    EXPECT_EQ("23\n", Sql(strDb, "SELECT count(*) FROM records r JOIN applications a ON a.id = r.owner_id "
                                 "WHERE r.owner_kind = 3 AND a.type = 10037 AND r.table_name = 'JobRecordPoint'"));
    EXPECT_EQ(std::vector<double>{23.0}, Numbers("DemoWall", "REPScanningInfo", "_NoPntsScanned"));
    EXPECT_EQ(std::vector<double>{1.0}, Numbers("DemoWall", "REPScanningInfo", "_NoPntsSkipped"));
    EXPECT_EQ(std::vector<double>{SPACING}, Numbers("DemoWall", "REPScanningInfo", "_HzXGrid"));
    EXPECT_EQ(std::vector<double>{SPACING}, Numbers("DemoWall", "REPScanningInfo", "_UpZGrid"));
    for (const char* pszCorner : {"_Perimeter1X", "_Perimeter1Z", "_Perimeter2X", "_Perimeter2Z", "_Perimeter1E",
                                  "_Perimeter2H"})
    {
        EXPECT_EQ(1u, Numbers("DemoWall", "REPScanningInfo", pszCorner).size()) << pszCorner;
    }
    // While scanning the job wrote without waiting; it waits again.
    EXPECT_EQ("", Sql(strDb, "SELECT f.value FROM fields f JOIN records r ON r.id = f.record_id "
                             "WHERE r.table_name = '_JobProperty' AND f.value = 'LOW'"));
    // The map of the scan's points, and the way back to the choice on the plane.
    EXPECT_EQ("Plot", ActiveTab(LastDump(vecScreens, 2)));
    EXPECT_TRUE(fs::exists(m_oRoot / "map-10035-16-1.svg"));
    EXPECT_EQ("Scan on the plane", (&After(vecScreens, "ESC"))[-1].get<std::string>("screen.dialog.title", ""));
    EXPECT_EQ(2, vecScreens.back().get<long>("exit"));
}

TEST_F(HostRefPlaneScanTest, TheVerifiedGridPassesAndSaysSoInTheBoxAndTheLog)
{
    const std::vector<Tree> vecScreens = WalkThePlane(true);
    ASSERT_FALSE(vecScreens.empty());
    ExpectEveryKeyTaken(vecScreens);
    bool bBox = false;
    for (const Tree& oScreen : vecScreens)
    {
        bBox |= oScreen.get<std::string>("screen.box.text", "") == "IntegrationTest passed";
    }
    EXPECT_TRUE(bBox);
    const std::string strLog = Log();
    EXPECT_NE(std::string::npos, strLog.find("RefPlane Integration Test started"));
    EXPECT_NE(std::string::npos, strLog.find("IntegrationTest passed"));
    EXPECT_EQ(std::string::npos, strLog.find("IntegrationTest failed"));
    EXPECT_EQ("24\n", Sql(Job("DemoWall"), "SELECT count(*) FROM points WHERE name LIKE 'Scan%'"));
}

TEST_F(HostRefPlaneScanTest, TheScannedPileGoesIntoTheNewSurface)
{
    Import("demo-pile.txt", "DemoPile");
    const std::vector<Tree> vecScreens =
        Walk(Demo() / "refplane-surface.keys", "DemoPile", "--load Terravol --load FlatfaceTPS --start 16002 --scanner");
    ASSERT_FALSE(vecScreens.empty());
    ExpectEveryKeyTaken(vecScreens);
    const Tree& oProgress = LastDump(vecScreens, 1);
    EXPECT_EQ("Scan completed", oProgress.get<std::string>("screen.info"));
    const std::string strScanned = Value(oProgress, 1);
    const std::string strDb = Job("DemoPile");
    EXPECT_EQ(strScanned + "\n", Sql(strDb, "SELECT count(*) FROM points WHERE name LIKE 'Scan%'"));
    // A surface scan keeps no scanning records; the surface takes every point it stored.
    EXPECT_EQ("0\n", Sql(strDb, "SELECT count(*) FROM records WHERE table_name = 'REPScanningRes'"));
    const Tree& oBack = Following(vecScreens, "LEFT");
    EXPECT_EQ(strScanned + " points added", oBack.get<std::string>("screen.info", ""));
    EXPECT_EQ("Surface Tasks", oBack.get<std::string>("screen.dialog.title", ""));
    EXPECT_EQ(3, vecScreens.back().get<long>("exit"));
}
} // namespace
