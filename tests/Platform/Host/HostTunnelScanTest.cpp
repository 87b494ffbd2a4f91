// The demo walk of the profile scan through the host: the station on DemoTunnel's
// centreline at 60, the lining's wall 0.15 m out over the crown between chainages 50 and
// 80; the scan area from 55 to 65 every 5 m; F1 runs the scan, F2 pauses it and resumes
// it, message 7005 ends it. The stored points read with sqlite3: per profile at their
// chainage, their distance to the design surface 0.150 inside the break and 0.000
// outside, all under the scan's object. The map page, opened while the scan runs and
// again while it is paused, shows the section with the points scanned so far.
#include "HostDemoJobs.h"
#include "HostJobFile.h"
#include "HostJson.h"
#include "HostRunFolder.h"
#include "HostScreenTable.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

using HostJson::Tree;
using HostScreenTable::Key;

namespace
{
class HostTunnelScanTest : public HostRun::FolderTest
{
protected:
    HostTunnelScanTest() : HostRun::FolderTest("tunnelscan") {}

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
    std::filesystem::path MeasJob() const { return std::filesystem::path(Data()) / "LocalMemory" / "DemoMeas.tdb"; }
};

struct ScannedS
{
    double dDefined;
    double dCurrent;
    double dAlong;
    double dDelta;
};

std::vector<ScannedS> ReadScanned(const std::filesystem::path& oJob)
{
    std::vector<ScannedS> vPoints;
    for (const std::string& strRow : HostJobFile::Query(
             oJob, "SELECT d.value || ' ' || c.value || ' ' || a.value || ' ' || t.value FROM records r "
                   "JOIN fields d ON d.record_id = r.id AND d.key = '_DefinedChainage' "
                   "JOIN fields c ON c.record_id = r.id AND c.key = '_CurrentChainage' "
                   "JOIN fields a ON a.record_id = r.id AND a.key = '_ActDistAlogProf' "
                   "JOIN fields t ON t.record_id = r.id AND t.key = '_DeltaTunnelSurf' "
                   "WHERE r.table_name = 'CVPoints'"))
    {
        std::istringstream oIn(strRow);
        ScannedS oPoint{};
        oIn >> oPoint.dDefined >> oPoint.dCurrent >> oPoint.dAlong >> oPoint.dDelta;
        vPoints.push_back(oPoint);
    }
    return vPoints;
}

std::string ReadText(const std::filesystem::path& oFile)
{
    std::ifstream oIn(oFile);
    return std::string(std::istreambuf_iterator<char>(oIn), std::istreambuf_iterator<char>());
}

// The vertices of the picture's section lines that lie inside its 320 x 240 view.
// The points a scan measured are no nodes of the design: a symbol and a legend name of
// their own, at least that many of them drawn.
void ExpectScannedPoints(const std::string& strSvg, size_t nLeast)
{
    EXPECT_NE(std::string::npos, strSvg.find("data-bitmap=\"188\" data-name=\"scanned point\"")) << strSvg;
    size_t nScanned = 0;
    for (size_t n = strSvg.find("<use xlink:href=\"#sym-scanned\" x"); n != std::string::npos;
         n = strSvg.find("<use xlink:href=\"#sym-scanned\" x", n + 1))
        ++nScanned;
    EXPECT_GE(nScanned, nLeast + 1) << "and the legend's\n" << strSvg;
}

size_t VerticesInView(const std::string& strSvg)
{
    const std::regex oPoints("<polyline points=\"([^\"]*)\"");
    const std::regex oVertex("(-?[0-9.]+),(-?[0-9.]+)");
    size_t nInView = 0;
    for (auto it = std::sregex_iterator(strSvg.begin(), strSvg.end(), oPoints); it != std::sregex_iterator(); ++it)
    {
        const std::string strPoints = (*it)[1].str();
        for (auto itV = std::sregex_iterator(strPoints.begin(), strPoints.end(), oVertex); itV != std::sregex_iterator();
             ++itV)
        {
            const double dX = std::stod((*itV)[1].str());
            const double dY = std::stod((*itV)[2].str());
            nInView += dX >= 0.0 && dX <= 320.0 && dY >= 0.0 && dY <= 240.0 ? 1 : 0;
        }
    }
    return nInView;
}

// The extras' profiles editor (SHIFT F5, CONT) lists the profiles of 55, 60 and 65 with
// 35 points each.
void ExpectProfilesInTheEditor(const std::vector<Tree>& vLines)
{
    const std::vector<std::string> vRows =
        HostScreenTable::Rows(vLines[HostJson::Find(vLines, "DUMP", HostJson::Find(vLines, "SHIFT F5"))]);
    ASSERT_EQ(3u, vRows.size());
    for (size_t n = 0; n < vRows.size(); ++n)
    {
        EXPECT_EQ(0u, vRows[n].rfind(std::string("0+0") + (n == 0 ? "55" : n == 1 ? "60" : "65") + ".000|35|", 0)) << vRows[n];
    }
}

// The options of the telescope's last turn.
std::vector<int> PositioningModes(const Tree& oScreen)
{
    std::vector<int> vModes;
    for (const auto& oMode : HostJson::ChildOrEmpty(oScreen, "screen.instrument.positioning.modes"))
        vModes.push_back(oMode.second.get_value<int>());
    return vModes;
}

// Every line of the walk taken, none with an assertion.
void ExpectEveryLineTaken(const std::vector<Tree>& vLines)
{
    for (size_t n = 0; n + 1 < vLines.size(); ++n)
    {
        SCOPED_TRACE(n);
        EXPECT_EQ(0, vLines[n].get<long>("screen.assertions"));
        EXPECT_TRUE(vLines[n].get<bool>("taken", true));
    }
}

// Per profile of 55, 60 and 65 the points at their chainage, 0.150 m out inside the break
// over the crown and on the design surface elsewhere.
void ExpectProfilesWithTheBreak(const std::filesystem::path& oJob)
{
    std::map<long, std::vector<ScannedS>> mapProfiles;
    for (const ScannedS& oPoint : ReadScanned(oJob))
    {
        mapProfiles[std::lround(oPoint.dDefined)].push_back(oPoint);
    }
    ASSERT_EQ(3u, mapProfiles.size());
    for (const long lProfile : {55L, 60L, 65L})
    {
        SCOPED_TRACE(lProfile);
        const std::vector<ScannedS>& vPoints = mapProfiles[lProfile];
        ASSERT_GT(vPoints.size(), 30u);
        size_t nInBreak = 0;
        for (const ScannedS& oPoint : vPoints)
        {
            EXPECT_NEAR(static_cast<double>(lProfile), oPoint.dDefined, 1e-9);
            EXPECT_LT(std::fabs(oPoint.dCurrent - oPoint.dDefined), 0.02) << oPoint.dAlong;
            const bool bInBreak = oPoint.dAlong > 8.0 && oPoint.dAlong < 12.0;
            nInBreak += bInBreak ? 1 : 0;
            EXPECT_NEAR(bInBreak ? 0.150 : 0.000, oPoint.dDelta, 1e-6) << oPoint.dAlong;
        }
        EXPECT_GT(nInBreak, 3u) << "the crown is scanned where the wall breaks out";
    }
}

TEST_F(HostTunnelScanTest, TheScanStoresEachProfileAtItsChainageWithTheBreakOverTheCrown)
{
    const std::vector<Tree> vLines = Run("tunnel-scan.keys");
    ASSERT_GT(vLines.size(), 20u);
    ExpectEveryLineTaken(vLines);
    const size_t nStart = HostJson::Find(vLines, "F1", HostJson::Find(vLines, "TEXT 65"));
    EXPECT_EQ("STOP", Key(vLines[nStart], "F1"));
    EXPECT_EQ("PAUSE", Key(vLines[nStart], "F2")) << "the run's key, also on the scan-area page";
    EXPECT_EQ("SKIP", Key(vLines[nStart], "F3"));
    EXPECT_EQ("NEXT", Key(vLines[nStart], "F5"));
    EXPECT_EQ((std::vector<int>{1, 3}), PositioningModes(vLines[nStart])) << "a target of the design, in face one";
    const size_t nPaused = HostJson::Find(vLines, "F2", nStart);
    EXPECT_EQ("CONT", Key(vLines[nPaused], "F2"));
    EXPECT_EQ("MANUAL", Key(vLines[nPaused], "F4"));
    const std::vector<std::pair<int, std::string>> vBoxes = HostJobFile::MessageBoxes(vLines);
    ASSERT_FALSE(vBoxes.empty());
    for (const auto& [nNumber, strText] : vBoxes)
    {
        EXPECT_EQ(7005, nNumber) << "no target missed for good, no stop asked";
        EXPECT_EQ("No chainage is left to scan: the scan starts afresh.", strText);
    }
    EXPECT_EQ("START", Key(vLines[HostJson::Find(vLines, "WAIT 600000")], "F1")) << "ready for the next scan";
    // The map while scanning and, opened again, while paused: the section and the scanned
    // points in view, not a window around the origin far below the tunnel.
    for (const size_t nFrom : {nStart, nPaused})
    {
        const Tree& oMap = vLines[HostJson::Find(vLines, "DUMP", HostJson::Find(vLines, "F6", nFrom))];
        EXPECT_EQ("Map", HostJson::ActiveTab(oMap));
        const std::string strPicture = oMap.get<std::string>("picture", "");
        SCOPED_TRACE(strPicture);
        const std::string strSvg = ReadText(std::filesystem::path(Data()) / strPicture);
        EXPECT_GT(VerticesInView(strSvg), 10u);
        ExpectScannedPoints(strSvg, 1);
        // Opened after the scan's first points, the map's values are there at once.
        EXPECT_EQ(0u, HostJson::LineOf(oMap, 0).get<std::string>("value", "").rfind("Chain. 55.000  Profile offset ", 0))
            << HostJson::LineOf(oMap, 0).get<std::string>("value", "");
    }

    ExpectProfilesWithTheBreak(MeasJob());
    ExpectProfilesInTheEditor(vLines);
    EXPECT_EQ((std::vector<std::string>{"10131"}), HostJobFile::Query(MeasJob(), "SELECT type FROM applications"));
}
TEST_F(HostTunnelScanTest, TheScanningInstrumentScansEachProfileInOneRunAndItsPointsAreStored)
{
    const std::vector<Tree> vLines = Run("tunnel-scanner.keys");
    ASSERT_GT(vLines.size(), 20u);
    ExpectEveryLineTaken(vLines);
    const size_t nStart = HostJson::Find(vLines, "F1", HostJson::Find(vLines, "TEXT 65"));
    EXPECT_EQ("STOP", Key(vLines[nStart], "F1"));
    EXPECT_EQ("PAUSE", Key(vLines[nStart], "F2"));
    EXPECT_EQ("", Key(vLines[nStart], "F3")) << "the instrument's profile runs to its end";
    const std::vector<std::pair<int, std::string>> vBoxes = HostJobFile::MessageBoxes(vLines);
    ASSERT_EQ(1u, vBoxes.size());
    EXPECT_EQ(7005, vBoxes[0].first);
    const Tree& oMap = vLines[HostJson::Find(vLines, "DUMP", HostJson::Find(vLines, "F6", nStart))];
    EXPECT_EQ("Map", HostJson::ActiveTab(oMap));
    const std::string strSvg = ReadText(std::filesystem::path(Data()) / oMap.get<std::string>("picture", ""));
    EXPECT_GT(VerticesInView(strSvg), 10u);
    ExpectScannedPoints(strSvg, 10);

    ExpectProfilesWithTheBreak(MeasJob());
    ExpectProfilesInTheEditor(vLines);
    // One point id a profile, each point at its own place.
    EXPECT_EQ((std::vector<std::string>{"CVN_55.0000", "CVN_60.0000", "CVN_65.0000"}),
              HostJobFile::Query(MeasJob(), "SELECT DISTINCT name FROM points WHERE name LIKE 'CVN_%' ORDER BY name"));
    EXPECT_EQ(HostJobFile::Query(MeasJob(), "SELECT id FROM points WHERE name LIKE 'CVN_%'").size(),
              HostJobFile::Query(MeasJob(), "SELECT DISTINCT east || ' ' || north || ' ' || height FROM points "
                                            "WHERE name LIKE 'CVN_%'")
                  .size());
    EXPECT_EQ((std::vector<std::string>{"10131"}), HostJobFile::Query(MeasJob(), "SELECT type FROM applications"));
    EXPECT_EQ((std::vector<std::string>{"HIGH"}),
              HostJobFile::Query(MeasJob(), "SELECT f.value FROM records r JOIN fields f ON f.record_id = r.id "
                                            "WHERE r.table_name = '_JobProperty' AND r.code = 'SecurityLevel'"));
    // The scan files of the profiles, each read back by the scan: one a pass.
    const std::filesystem::path oScans = std::filesystem::path(Data()) / "LocalMemory" / "Scans" / "DemoMeas";
    size_t nFiles = 0;
    for (const auto& oEntry : std::filesystem::directory_iterator(oScans))
    {
        EXPECT_EQ(".sdb", oEntry.path().extension());
        EXPECT_EQ(0u, ReadText(oEntry.path()).rfind("SDB 1\nSCAN ", 0));
        ++nFiles;
    }
    EXPECT_GE(nFiles, 3u);
}

TEST_F(HostTunnelScanTest, ThePointAveragingsScreenHoldsTheRunPausedBeneathIt)
{
    const std::vector<Tree> vLines = Run("tunnel-scan-averaging.keys");
    ASSERT_GT(vLines.size(), 20u);
    ExpectEveryLineTaken(vLines);
    const size_t nAveraging = HostJson::Find(vLines, "DUMP", HostJson::Find(vLines, "AVERAGING 0 0.02"));
    EXPECT_EQ(2011, HostJson::Controllers(vLines[nAveraging]).back());
    EXPECT_EQ("Point averaging", vLines[nAveraging].get<std::string>("screen.dialog.title"));
    const size_t nLater = HostJson::Find(vLines, "DUMP", nAveraging + 1);
    for (const char* pszAngle : {"hz", "v"})
    {
        const std::string strPath = std::string("screen.instrument.") + pszAngle;
        EXPECT_EQ(vLines[nAveraging].get<double>(strPath), vLines[nLater].get<double>(strPath))
            << "the telescope stands while the averaging's screen is up";
    }
    const Tree& oLeft = vLines[HostJson::Find(vLines, "DUMP", HostJson::Find(vLines, "ESC", nLater))];
    EXPECT_EQ("CONT", Key(oLeft, "F2")) << "the run waits paused";
    EXPECT_EQ("MANUAL", Key(oLeft, "F4"));
    EXPECT_EQ("START", Key(vLines[HostJson::Find(vLines, "WAIT 600000")], "F1")) << "resumed, the run ended";
    const std::vector<std::pair<int, std::string>> vBoxes = HostJobFile::MessageBoxes(vLines);
    ASSERT_FALSE(vBoxes.empty());
    EXPECT_EQ(7005, vBoxes.back().first);
}

// Without a back and a forward chainage the profile is swept freely, and each turn of the
// sweep says so to the instrument, in either face.
TEST_F(HostTunnelScanTest, EachTurnOfAFreeSweepCarriesTheSweepsOption)
{
    const std::vector<Tree> vLines =
        RunKeys("TEXT DemoMeas\nF1\nSELECT 552\nSTATION T60 3056.3816 6020.5212 400.6 0\nEDM RL\nWALL DemoTunnel Lining\n"
                "F1\nSELECT 0\nDOWN\nTEXT 0.5\nF1\nWAIT 4000\nF1\nWAIT 3000\nWAIT 600000\nF6\nESC\nESC\nESC\nESC\n");
    ExpectEveryLineTaken(vLines);
    EXPECT_EQ((std::vector<int>{1, 3, 5}), PositioningModes(vLines[HostJson::Find(vLines, "WAIT 3000")]));
    const std::vector<std::pair<int, std::string>> vBoxes = HostJobFile::MessageBoxes(vLines);
    ASSERT_EQ(1u, vBoxes.size());
    EXPECT_EQ(7005, vBoxes[0].first) << "the sweep ended the scan";
    const size_t nEnded = HostJson::Find(vLines, "WAIT 600000");
    EXPECT_EQ((std::vector<int>{2, 3, 5}), PositioningModes(vLines[nEnded - 1])) << "the sweep's last turn, in face two";
}

TEST_F(HostTunnelScanTest, TheBackLimitIsMeasuredOnTheWallWithF2)
{
    const std::vector<Tree> vLines = Run("tunnel-scan-limit.keys");
    ASSERT_GT(vLines.size(), 10u);
    ExpectEveryLineTaken(vLines);
    const size_t nAimed = HostJson::Find(vLines, "DUMP");
    EXPECT_EQ("LIMIT", Key(vLines[nAimed], "F2")) << "the back chainage's line has the focus";
    EXPECT_EQ("", HostJson::LineOf(vLines[nAimed], 12).get<std::string>("value"));
    const Tree& oMeasured = vLines[HostJson::Find(vLines, "WAIT 3000")];
    const double dBack = std::stod(HostJson::LineOf(oMeasured, 12).get<std::string>("value"));
    // Turned back along the tunnel and up, the sight meets the lining a few metres behind
    // the station at 60.
    EXPECT_GT(dBack, 50.0);
    EXPECT_LT(dBack, 59.0);
    EXPECT_TRUE(HostJson::LineOf(oMeasured, 15).get<bool>("focus", false)) << "on to the forward chainage";
    EXPECT_EQ("START", Key(oMeasured, "F1"));
    // The scan area by distance: the back distance of the same point, behind the scan
    // chainage of 60.
    const Tree& oByDistance = vLines[HostJson::Find(vLines, "F1", HostJson::Find(vLines, "SELECT 0", HostJson::Find(vLines, "SHIFT F2")))];
    EXPECT_EQ(HostJson::Format3(dBack - 60.0), HostJson::LineOf(oByDistance, 10).get<std::string>("value"));
    EXPECT_TRUE(HostJobFile::MessageBoxes(vLines).empty());
}

} // namespace
