// The face stake-out's demo walks through the host on DemoTunnel: the automatic run over the
// drilling pattern DemoFace (set up on its three pages, each used hole staked on the face and
// stored under its id, the orientation confirmed on DemoControl's C1 and, after the circle
// slipped, found moved and the run stopped), a smaller round run to its end, and the jumbo
// guided from its boom toward a hole. The stored points' design positions and jumbo angles
// are checked against the test's own geometry of the straight as the tunnel file gives it;
// the pattern's use flags and the set-up's settings are read back as other programs read
// them.
#include "../GUI/SvgPictureCheck.h"
#include "HostDemoJobs.h"
#include "HostJobFile.h"
#include "HostJson.h"
#include "HostRunFolder.h"
#include "HostScreenTable.h"

#include "Common/ConfigSetArchiveC.h"
#include "Common/StringC.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <set>
#include <string>
#include <vector>

using HostJson::Tree;

namespace
{
const std::string DEMO = std::string(FIELD_SOURCE_DIR) + "/demo/";

// The first straight of the demo tunnel as its file holds it (northing first), and its
// grade: a point at a chainage, offset right and up from the axis.
struct StraightS
{
    double dStartE = 0.0;
    double dStartN = 0.0;
    double dUnitE = 0.0;
    double dUnitN = 0.0;

    static StraightS FromFile()
    {
        std::ifstream oFile(DEMO + "data/demo-tunnel.xml");
        const std::string strText((std::istreambuf_iterator<char>(oFile)), std::istreambuf_iterator<char>());
        std::smatch oMatch;
        const std::regex oLine("<Line[^>]*><Start>([-0-9.]+) ([-0-9.]+)</Start><End>([-0-9.]+) ([-0-9.]+)</End>");
        StraightS oStraight;
        EXPECT_TRUE(std::regex_search(strText, oMatch, oLine));
        if (oMatch.size() != 5)
            return oStraight;
        oStraight.dStartN = std::stod(oMatch[1]);
        oStraight.dStartE = std::stod(oMatch[2]);
        const double dE = std::stod(oMatch[4]) - oStraight.dStartE;
        const double dN = std::stod(oMatch[3]) - oStraight.dStartN;
        oStraight.dUnitE = dE / std::hypot(dE, dN);
        oStraight.dUnitN = dN / std::hypot(dE, dN);
        return oStraight;
    }
    double East(double dChainage, double dRight) const { return dStartE + dChainage * dUnitE + dRight * dUnitN; }
    double North(double dChainage, double dRight) const { return dStartN + dChainage * dUnitN - dRight * dUnitE; }
    static double Height(double dChainage, double dUp) { return 400.0 + 0.01 * dChainage + dUp; }
    double Bearing() const { return std::atan2(dUnitE, dUnitN); }
};

class HostTunnelFaceTest : public HostRun::FolderTest
{
protected:
    HostTunnelFaceTest() : HostRun::FolderTest("tunnelface") {}

    void SetUp() override
    {
        HostRun::FolderTest::SetUp();
        ASSERT_TRUE(HostDemo::ImportDemoJobs(Data()));
        ASSERT_EQ(0, System(HostRun::HOST + " --import-landxml " + DEMO +
                            "data/demo-tunnel.xml --device local --job DemoTunnel --kind tunnel --data " + Data()))
            << Errors();
        ASSERT_EQ(0, System(HostRun::HOST + " --import-points " + DEMO + "data/demo-face.txt --job DemoFace --face-pattern --data " +
                            Data()))
            << Errors();
        ASSERT_EQ(0, System(HostRun::HOST + " --import-points " + DEMO + "data/demo-control.txt --job DemoControl --data " +
                            Data()))
            << Errors();
    }

    std::vector<Tree> Run(const std::string& strKeys) { return RunKeys(DEMO + strKeys); }
    std::vector<Tree> RunKeys(const std::string& strKeysPath)
    {
        EXPECT_EQ(0, System(HostRun::HOST + " --data " + Data() +
                            " --load CorvaneTPS_Tunnel --load CorvaneBore --start 10055 --screen json --keys " + strKeysPath))
            << Errors();
        return HostJson::ReadLines(m_oFolder / "out");
    }
    // A demo walk with one of its lines replaced.
    std::string KeysWith(const std::string& strKeys, const std::string& strLine, const std::string& strBy) const
    {
        std::ifstream oIn(DEMO + strKeys);
        const std::filesystem::path oPath = m_oFolder / strKeys;
        std::ofstream oOut(oPath);
        bool bReplaced = false;
        for (std::string strRead; std::getline(oIn, strRead);)
        {
            const bool bThis = strRead == strLine;
            bReplaced = bReplaced || bThis;
            oOut << (bThis ? strBy : strRead) << "\n";
        }
        EXPECT_TRUE(bReplaced) << strLine;
        return oPath.string();
    }
    std::filesystem::path Job(const char* pszName) const
    {
        return std::filesystem::path(Data()) / "LocalMemory" / (std::string(pszName) + ".tdb");
    }
    // A tunnel field of a stored point of the measurement job.
    double PointField(const std::string& strPoint, const char* pszKey) const
    {
        const std::string strSql = "SELECT f.value FROM points p JOIN records r ON r.owner_kind = 1 AND r.owner_id = p.id "
                                   "AND r.table_name = 'CVPoints' JOIN fields f ON f.record_id = r.id WHERE p.name = '" +
                                   strPoint + "' AND f.key = '" + pszKey + "'";
        const std::vector<std::string> vRows = HostJobFile::Query(Job("DemoMeas"), strSql.c_str());
        EXPECT_EQ(1u, vRows.size()) << strPoint << " " << pszKey;
        return vRows.empty() ? 0.0 : std::atof(vRows.front().c_str());
    }
    std::string Picture(const std::string& strName) const
    {
        std::ifstream oFile(std::filesystem::path(Data()) / strName);
        EXPECT_TRUE(oFile.good()) << strName;
        return std::string((std::istreambuf_iterator<char>(oFile)), std::istreambuf_iterator<char>());
    }
};

size_t Count(const std::string& strText, const std::string& strPart)
{
    size_t nCount = 0;
    for (size_t n = strText.find(strPart); n != std::string::npos; n = strText.find(strPart, n + 1))
        ++nCount;
    return nCount;
}

std::vector<long> MapSelection(const Tree& oScreen)
{
    std::vector<long> vIds;
    for (const auto& oLayer : oScreen.get_child("screen.map.layers"))
        if (oLayer.second.get<long>("id") == 3)
            for (const auto& oId : oLayer.second.get_child("selection"))
                vIds.push_back(oId.second.get_value<long>());
    return vIds;
}

std::vector<std::string> Split(const std::string& strRow)
{
    std::vector<std::string> vCells;
    size_t nStart = 0;
    for (size_t nBar = strRow.find('|'); nBar != std::string::npos; nBar = strRow.find('|', nStart = nBar + 1))
        vCells.push_back(strRow.substr(nStart, nBar - nStart));
    vCells.push_back(strRow.substr(nStart));
    return vCells;
}

// The walk of the automatic run: its set-up's three pages, the run with its checks, what it
// stored and what the set-up kept.
TEST_F(HostTunnelFaceTest, TheRunStakesTheUsedHolesChecksTheOrientationAndStopsWhenItMoved)
{
    const std::vector<Tree> vWalk = Run("tunnel-face.keys");
    HostJson::ExpectQuietWalk(vWalk);
    // The extras offer the set-up: a data job in use and the defined chainage known.
    const Tree& oExtras = vWalk[HostJson::Find(vWalk, "DUMP")];
    EXPECT_EQ("Face Task", oExtras.get<std::string>("screen.dialog.title"));
    EXPECT_FALSE(HostJson::LineOf(oExtras, 83).get<bool>("greyed", false));
    // The general page as typed.
    const Tree& oGeneral = vWalk[HostJson::Find(vWalk, "TEXT 1")];
    for (const long lBox : {8L, 7L, 9L})
        EXPECT_TRUE(HostJson::LineOf(oGeneral, lBox).get<bool>("checked")) << lBox;
    // The waiting time in seconds, the check's interval in minutes.
    EXPECT_EQ("5.0 \"", HostJson::LineOf(oGeneral, 2).get<std::string>("value"));
    EXPECT_EQ("DemoControl", HostJson::LineOf(oGeneral, 3).get<std::string>("value"));
    EXPECT_EQ("C1", HostJson::LineOf(oGeneral, 4).get<std::string>("value"));
    EXPECT_EQ("1 '", HostJson::LineOf(oGeneral, 5).get<std::string>("value"));
    // F4 took three holes out; the table's order is the order of the run.
    const size_t nTable = HostJson::Find(vWalk, "DUMP", HostJson::Find(vWalk, "F4"));
    const std::vector<std::string> vRows = HostScreenTable::Rows(vWalk[nTable]);
    ASSERT_EQ(40u, vRows.size());
    EXPECT_EQ((std::vector<std::string>{"H38|No|1.000|4.500", "H32|No|1.000|3.500", "H24|No|1.000|2.500",
                                        "H39|Yes|2.000|4.500"}),
              std::vector<std::string>(vRows.begin(), vRows.begin() + 4));
    // The map: every hole, the used ones selected; the tap takes H39 out.
    const Tree& oMap = vWalk[HostJson::Find(vWalk, "DUMP", nTable + 2)];
    EXPECT_EQ("map-10055-3-1.svg", oMap.get<std::string>("picture"));
    EXPECT_EQ(37u, MapSelection(oMap).size());
    const Tree& oTapped = vWalk[HostJson::Find(vWalk, "TAP 2.0 4.5")];
    const std::vector<long> vSelected = MapSelection(oTapped);
    EXPECT_EQ(36u, vSelected.size());
    for (const long lOut : {38L, 32L, 24L, 39L})
        EXPECT_EQ(0, std::count(vSelected.begin(), vSelected.end(), lOut)) << lOut;
    for (const auto& [strPicture, nHalos] : {std::pair{std::string("map-10055-3-1.svg"), 37u},
                                             std::pair{std::string("map-10055-3-2.svg"), 36u}})
    {
        SCOPED_TRACE(strPicture);
        const std::string strSvg = Picture(strPicture);
        EXPECT_EQ(42u, Count(strSvg, "href=\"#sym-hole\"") + Count(strSvg, "id=\"sym-hole\"")) << "40 holes and the legend's";
        EXPECT_EQ(nHalos, Count(strSvg, "class=\"halo\""));
        EXPECT_NE(std::string::npos, strSvg.find(">Offset CL</text>"));
        EXPECT_NE(std::string::npos, strSvg.find(">Height Diff CL</text>"));
        EXPECT_EQ(std::string::npos, strSvg.find("data-bitmap=\"65535\"")) << "the axes' ends carry only their names";
        // Holes a metre apart are closer than their names are long: each name stands nearer its
        // own hole than the next, above it where its sides are taken.
        EXPECT_EQ(std::vector<std::string>(), SvgCheck::Check(strSvg));
        EXPECT_GE(Count(strSvg, "class=\"label\""), 30u);
    }
    // CONT: the run, its check confirmed at one minute; the map page while it goes on.
    const Tree& oRun = vWalk[HostJson::Find(vWalk, "DUMP", HostJson::Find(vWalk, "F1", nTable))];
    EXPECT_EQ("Automatic Face Stake-out", oRun.get<std::string>("screen.dialog.title"));
    EXPECT_EQ("STOP", HostScreenTable::Key(oRun, "F1"));
    const size_t nDrift = HostJson::Find(vWalk, "DRIFT 0.01");
    EXPECT_EQ("Orientation confirmed.", vWalk[nDrift - 7].get<std::string>("screen.info"));
    const Tree& oMeasMap = vWalk[nDrift - 2];
    ASSERT_EQ("map-10055-23-3.svg", oMeasMap.get<std::string>("picture", ""));
    const std::string strMeasSvg = Picture("map-10055-23-3.svg");
    EXPECT_NE(std::string::npos, strMeasSvg.find("id=\"sym-prism\""));
    EXPECT_NE(std::string::npos, strMeasSvg.find("id=\"sym-peg\""));
    // The hole is shot reflectorless on the face: no prism, and no line from it to the lining.
    EXPECT_NE(std::string::npos, strMeasSvg.find(">reflectorless target</text>"));
    EXPECT_EQ(std::string::npos, strMeasSvg.find(">prism</text>"));
    std::smatch oTarget;
    ASSERT_TRUE(std::regex_search(strMeasSvg, oTarget, std::regex("href=\"#sym-prism\" x=\"([-0-9.]+)\" y=\"([-0-9.]+)\"")));
    const std::string strAt = oTarget[1].str() + "," + oTarget[2].str();
    EXPECT_EQ(std::string::npos, strMeasSvg.find("points=\"" + strAt + " ")) << strAt;
    EXPECT_EQ(std::string::npos, strMeasSvg.find(" " + strAt + "\"")) << strAt;
    // The circle slipped: the next check finds the orientation moved and the run stops.
    const std::vector<std::pair<int, std::string>> vBoxes = HostJobFile::MessageBoxes(
        std::vector<Tree>(vWalk.begin() + static_cast<long>(nDrift), vWalk.end()));
    ASSERT_FALSE(vBoxes.empty());
    EXPECT_EQ("The orientation has moved by 0.0100 gon.", vBoxes.front().second);
    size_t nLast = vWalk.size() - 1;
    while (nLast > 0 && vWalk[nLast].get<std::string>("command", "") != "DUMP")
        --nLast;
    const Tree& oStopped = vWalk[nLast];
    EXPECT_EQ("Stake Tunnel Face", oStopped.get<std::string>("screen.dialog.title"));
    EXPECT_EQ("ALL", HostScreenTable::Key(oStopped, "F1"));

    // Each stored point is the next used hole on the face at 100, in the table's order.
    const StraightS oStraight = StraightS::FromFile();
    std::vector<std::vector<std::string>> vUsed;
    for (const std::string& strRow : vRows)
        if (const std::vector<std::string> vCells = Split(strRow); vCells[1] == "Yes" && vCells[0] != "H39")
            vUsed.push_back(vCells);
    ASSERT_EQ(36u, vUsed.size());
    const std::vector<std::string> vStored =
        HostJobFile::Query(Job("DemoMeas"), "SELECT name FROM points WHERE name <> 'T60' ORDER BY id");
    ASSERT_GE(vStored.size(), 12u) << "about one a 5 s wait for two minutes";
    ASSERT_LE(vStored.size(), vUsed.size());
    for (size_t n = 0; n < vStored.size(); ++n)
    {
        SCOPED_TRACE(vStored[n] + " for " + vUsed[n][0]);
        EXPECT_EQ(vUsed[n][0], vStored[n]) << "the hole's own id";
        const double dRight = std::stod(vUsed[n][2]);
        const double dUp = std::stod(vUsed[n][3]);
        EXPECT_NEAR(oStraight.East(100.0, dRight), PointField(vStored[n], "_DesignPtEasting"), 1e-6);
        EXPECT_NEAR(oStraight.North(100.0, dRight), PointField(vStored[n], "_DesPtNorthing"), 1e-6);
        EXPECT_NEAR(StraightS::Height(100.0, dUp), PointField(vStored[n], "_DesPtOrtHeight"), 1e-6);
    }
    // The holes taken out, as other programs read the pattern.
    EXPECT_EQ((std::vector<std::string>{"H24|0", "H32|0", "H38|0", "H39|0"}),
              HostJobFile::Query(Job("DemoFace"),
                                 "SELECT p.name, f.value FROM points p JOIN records r ON r.owner_kind = 1 AND r.owner_id = "
                                 "p.id JOIN fields f ON f.record_id = r.id WHERE f.key = '_StkFaceSelected' AND "
                                 "CAST(f.value AS INTEGER) = 0 ORDER BY p.name"));
    // The set-up's settings as CONT on the map page kept them.
    ConfigSetArchiveC::SetSettingsFolder((std::filesystem::path(Data()) / "Settings").string());
    ConfigSetArchiveC oPage(10130, 12);
    unsigned char ucPage = 0;
    ASSERT_TRUE(oPage.IsOpen());
    EXPECT_TRUE(oPage.ReadUChar(ucPage));
    EXPECT_EQ(2, ucPage) << "the map";
    ConfigSetArchiveC oSettings(10130, 13);
    ASSERT_TRUE(oSettings.IsOpen());
    bool bStore = false, bWait = false, bCheck = false;
    long lSeconds = 0, lDevice = 0, lMinutes = 0;
    StringC strJob, strPoint;
    double dTolerance = 0.0;
    EXPECT_TRUE(oSettings.ReadBool(bStore) && oSettings.ReadBool(bWait) && oSettings.ReadLong(lSeconds) &&
                oSettings.ReadBool(bCheck) && oSettings.ReadString(strJob) && oSettings.ReadLong(lDevice) &&
                oSettings.ReadString(strPoint) && oSettings.ReadLong(lMinutes) && oSettings.ReadDouble(dTolerance));
    EXPECT_TRUE(bStore && bWait && bCheck);
    EXPECT_EQ(5, lSeconds);
    EXPECT_EQ("DemoControl", strJob.ToUtf8());
    EXPECT_EQ("C1", strPoint.ToUtf8());
    EXPECT_EQ(1, lMinutes);
    EXPECT_NEAR(0.003 * M_PI / 200.0, dTolerance, 1e-12);
    ConfigSetArchiveC oColumns(10130, 14);
    unsigned short unColumns = 1;
    ASSERT_TRUE(oColumns.IsOpen());
    EXPECT_TRUE(oColumns.ReadUShort(unColumns));
    EXPECT_EQ(0, unColumns);
}

// A round of 15 holes, two taken out on the points page, staked with a wait of 5 s after each
// and the orientation checked every minute: each used hole is stored once under its own id,
// and after the last one the run ends and says so.
TEST_F(HostTunnelFaceTest, TheRunStoresEachUsedHoleOnceUnderItsIdAndEndsAfterTheLast)
{
    const std::filesystem::path oPattern = m_oFolder / "round.txt";
    std::ofstream(oPattern) << "# drilling pattern of one round: hole id, offset right of the axis, offset above it\n"
                               "R01,-4.000,0.500\nR02,-3.000,0.500\nR03,-2.000,0.500\nR04,-1.000,0.500\n"
                               "R05,0.000,0.500\nR06,1.000,0.500\nR07,2.000,0.500\nR08,3.000,0.500\n"
                               "R09,4.000,0.500\nR10,-4.000,1.500\nR11,-3.000,1.500\nR12,-2.000,1.500\n"
                               "R13,-1.000,1.500\nR14,0.000,1.500\nR15,1.000,1.500\n";
    ASSERT_EQ(0, System(HostRun::HOST + " --import-points " + oPattern.string() +
                        " --job Round --face-pattern --data " + Data()))
        << Errors();
    std::string strKeys = "TEXT DemoMeas\nDOWN\nDOWN\nENTER\nDOWN\nTEXT Round\nF1\nSELECT 51\nF1\nF1\n"
                          "STATION T60 3056.3816 6020.5212 400.6 0\nWALL DemoTunnel Lining\nFACE 100\n"
                          "TARGET C1 3036.2356 6017.3956 404.3790\nDOWN\nTEXT 100\nSHIFT F5\nDOWN\nF1\n"
                          // Store, wait 5 s, check against DemoControl's C1 every minute.
                          "ENTER\nDOWN\nENTER\nDOWN\nTEXT 5\nDOWN\nENTER\nDOWN\nTEXT DemoControl\nDOWN\nTEXT C1\n"
                          "DOWN\nDOWN\nTEXT 1\n"
                          // The points page: the first two holes of the run taken out; CONT.
                          "RIGHT\nF4\nDOWN\nF4\nDUMP\nF1\n";
    for (int n = 0; n < 30; ++n)
        strKeys += "WAIT 5000\n";
    strKeys += "ESC\nESC\nESC\nESC\n";
    const std::filesystem::path oKeys = m_oFolder / "round.keys";
    std::ofstream(oKeys) << strKeys;
    EXPECT_EQ(0, System(HostRun::HOST + " --data " + Data() +
                        " --load CorvaneTPS_Tunnel --load CorvaneBore --start 10055 --screen json --keys " +
                        oKeys.string()))
        << Errors();
    const std::vector<Tree> vWalk = HostJson::ReadLines(m_oFolder / "out");
    HostJson::ExpectQuietWalk(vWalk);

    const size_t nTable = HostJson::Find(vWalk, "DUMP");
    std::vector<std::vector<std::string>> vUsed;
    for (const std::string& strRow : HostScreenTable::Rows(vWalk[nTable]))
        if (const std::vector<std::string> vCells = Split(strRow); vCells[1] == "Yes")
            vUsed.push_back(vCells);
    ASSERT_EQ(13u, vUsed.size());
    std::vector<std::string> vUsedIds;
    for (const std::vector<std::string>& vCells : vUsed)
        vUsedIds.push_back(vCells[0]);
    // Once each, in the run's order, under the hole's id, at the hole.
    const std::vector<std::string> vStored =
        HostJobFile::Query(Job("DemoMeas"), "SELECT name FROM points WHERE name <> 'T60' ORDER BY id");
    EXPECT_EQ(vUsedIds, vStored);
    const StraightS oStraight = StraightS::FromFile();
    for (size_t n = 0; n < vStored.size() && n < vUsed.size(); ++n)
    {
        SCOPED_TRACE(vStored[n]);
        EXPECT_NEAR(oStraight.East(100.0, std::stod(vUsed[n][2])), PointField(vStored[n], "_DesignPtEasting"), 1e-6);
        EXPECT_NEAR(StraightS::Height(100.0, std::stod(vUsed[n][3])), PointField(vStored[n], "_DesPtOrtHeight"), 1e-6);
    }
    // The check still turned onto C1 during the run; after the last hole the run ended.
    size_t nEnd = nTable;
    while (nEnd + 1 < vWalk.size() && vWalk[nEnd].get<std::string>("screen.dialog.title", "") != "Stake Tunnel Face")
        ++nEnd;
    bool bConfirmed = false;
    for (size_t n = nTable; n < nEnd; ++n)
        bConfirmed = bConfirmed || vWalk[n].get<std::string>("screen.info", "") == "Orientation confirmed.";
    EXPECT_TRUE(bConfirmed);
    EXPECT_EQ("The last hole of the drilling pattern is done: the automatic stake-out has ended.",
              vWalk[nEnd].get<std::string>("screen.info", ""));
    EXPECT_EQ("ALL", HostScreenTable::Key(vWalk[nEnd], "F1"));
    EXPECT_EQ("WAIT 5000", vWalk[nEnd].get<std::string>("command", "")) << "the run ended by itself";
}

// The jumbo guided by the drilling pattern: the hole reached on the face, the boom's prism
// measured through the extras' check, alpha and beta shown and stored as the test computes
// them from the boom and the hole on the straight.
// However the instrument's circle is oriented on the station, the jumbo gets the same angles.
class HostTunnelJumboTest : public HostTunnelFaceTest, public testing::WithParamInterface<const char*>
{
};

TEST_P(HostTunnelJumboTest, TheJumboIsGuidedFromItsBoomTowardTheHole)
{
    std::filesystem::remove(std::filesystem::path(Data()) / "Settings" / "cfg_10130_6.csa");
    const std::string strStation = "STATION T60 3056.3816 6020.5212 400.6 0";
    const std::vector<Tree> vWalk =
        RunKeys(KeysWith("tunnel-jumbo.keys", strStation, strStation + GetParam()));
    HostJson::ExpectQuietWalk(vWalk);
    EXPECT_EQ("The point is reached.", vWalk[HostJson::Find(vWalk, "WAIT 15000")].get<std::string>("screen.info"));
    const std::vector<std::pair<int, std::string>> vBoxes = HostJobFile::MessageBoxes(vWalk);
    ASSERT_EQ(1u, vBoxes.size());
    EXPECT_EQ(7020, vBoxes.front().first);
    EXPECT_EQ(0u, vBoxes.front().second.find("Jumbo guidance\nChainage      :70.000 m\nStake Offset H :2.000 m\n"
                                              "Stake Offset V :3.000 m\n\n"))
        << vBoxes.front().second;
    // The boom lies on the hole's bearing to a hundredth of a degree: alpha reads 0.00.
    EXPECT_NE(std::string::npos, vBoxes.front().second.find("\nα             :0.00 º\n")) << vBoxes.front().second;
    const std::vector<std::string> vPoints = HostJobFile::Query(Job("DemoMeas"), "SELECT name FROM points ORDER BY id");
    ASSERT_FALSE(vPoints.empty());
    const std::string strStored = vPoints.back();
    // The hole on the face at 70, 2 m right of the straight and 3 m above its grade of 1 %.
    const StraightS oStraight = StraightS::FromFile();
    const double dEast = oStraight.East(70.0, 2.0);
    const double dNorth = oStraight.North(70.0, 2.0);
    const double dHeight = StraightS::Height(70.0, 3.0);
    EXPECT_NEAR(dEast, PointField(strStored, "_DesignPtEasting"), 1e-6);
    EXPECT_NEAR(dNorth, PointField(strStored, "_DesPtNorthing"), 1e-6);
    EXPECT_NEAR(dHeight, PointField(strStored, "_DesPtOrtHeight"), 1e-6);
    // From the boom: the turn of the axis onto the line to the hole, and the line's rise.
    const double dToE = dEast - 3064.5831;
    const double dToN = dNorth - 6021.3780;
    const double dAlpha = -std::remainder(std::atan2(dToE, dToN) - oStraight.Bearing(), 2.0 * M_PI);
    const double dBeta = -std::atan2(dHeight - 403.68, std::hypot(dToE, dToN));
    EXPECT_NEAR(dAlpha, PointField(strStored, "_JumboHzAngCorr"), 1e-9);
    EXPECT_NEAR(dBeta, PointField(strStored, "_JumboVtAngCorr"), 1e-9);
}

INSTANTIATE_TEST_SUITE_P(Orientations, HostTunnelJumboTest, testing::Values("", " 150", " 371.5"));
} // namespace
