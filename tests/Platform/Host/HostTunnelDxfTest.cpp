// The demo walk of the profiles' DXF export through the host, after the profile scan left
// the profiles 55, 60 and 65 in DemoMeas (the crown 0.15 m out between 8 and 12 m along
// the profile): the export page, two profiles per row, the name's extension, the drawing
// written, the question before replacing it, and the export closed. The drawing is read by
// two other programs: ezdxf (tests/Applications/CorvaneBore/dxf_profiles.py) and GDAL's
// ogrinfo (the same features per layer and the texts). Further runs: a key pressed during
// the export and the stop agreed, and a device too full; each leaves the drawing as it was.
#include "HostDemoJobs.h"
#include "HostJobFile.h"
#include "HostJson.h"
#include "HostRunFolder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

using HostJson::Tree;

namespace
{
const std::string DXF_SCRIPT = std::string(FIELD_SOURCE_DIR) + "/tests/Applications/CorvaneBore/dxf_profiles.py";

class HostTunnelDxfTest : public HostRun::FolderTest
{
protected:
    HostTunnelDxfTest() : HostRun::FolderTest("tunneldxf") {}

    void SetUp() override
    {
        HostRun::FolderTest::SetUp();
        ASSERT_TRUE(HostDemo::ImportDemoJobs(Data()));
        ASSERT_EQ(0, System(HostRun::HOST + " --import-landxml " + FIELD_SOURCE_DIR +
                            "/demo/data/demo-tunnel.xml --device local --job DemoTunnel --kind tunnel --data " + Data()))
            << Errors();
        Run(std::string(FIELD_SOURCE_DIR) + "/demo/tunnel-scan.keys");
    }
    std::vector<Tree> Run(const std::string& strKeys, const std::string& strOptions = "")
    {
        EXPECT_EQ(0, System(HostRun::HOST + " --data " + Data() + " " + strOptions +
                            " --load CorvaneTPS_Tunnel --load CorvaneBore --start 10056 --screen json --keys " + strKeys))
            << Errors();
        return HostJson::ReadLines(m_oFolder / "out");
    }
    // The walk's start up to the export page, then the lines given.
    std::string Keys(const std::string& strName, const std::vector<std::string>& vLines) const
    {
        const std::filesystem::path oKeys = m_oFolder / strName;
        std::ofstream oOut(oKeys);
        for (const char* pszLine : {"TEXT DemoMeas", "F1", "SELECT 552", "STATION T60 3056.3816 6020.5212 400.6 0", "F1",
                                    "SELECT 0", "F1", "WAIT 4000", "SHIFT F5", "DOWN", "F1", "DOWN", "DOWN", "TEXT 55",
                                    "DOWN", "TEXT 65", "DOWN", "TEXT profiles"})
        {
            oOut << pszLine << "\n";
        }
        for (const std::string& strLine : vLines)
        {
            oOut << strLine << "\n";
        }
        // The export page, then the scan's pages.
        oOut << "ESC\nESC\nESC\nESC\nESC\n";
        return oKeys.string();
    }
    std::filesystem::path Drawing() const
    {
        return std::filesystem::path(Data()) / "LocalMemory" / "Data" / "profiles.dxf";
    }
    std::vector<std::string> Read(const std::string& strCommand) const
    {
        const std::filesystem::path oOut = m_oFolder / "read.txt";
        EXPECT_EQ(0, std::system((strCommand + " > " + oOut.string()).c_str()));
        std::ifstream oIn(oOut);
        std::vector<std::string> vLines;
        for (std::string strLine; std::getline(oIn, strLine);)
        {
            vLines.push_back(strLine);
        }
        return vLines;
    }
    std::string Bytes() const
    {
        std::ifstream oIn(Drawing(), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(oIn), {});
    }
    // The numbers of the message boxes as they opened.
    static std::vector<int> Opened(const std::vector<Tree>& vLines)
    {
        std::vector<int> vNumbers;
        for (const Tree& oLine : vLines)
        {
            if (oLine.get<std::string>("command", "") == "(message box)")
            {
                vNumbers.push_back(oLine.get<int>("screen.box.number", 0));
            }
        }
        return vNumbers;
    }
    static void ExpectClean(const std::vector<Tree>& vLines)
    {
        ASSERT_GT(vLines.size(), 10u);
        for (size_t n = 0; n + 1 < vLines.size(); ++n)
        {
            SCOPED_TRACE(vLines[n].get<std::string>("command", ""));
            EXPECT_EQ(0, vLines[n].get<long>("screen.assertions"));
            EXPECT_TRUE(vLines[n].get<bool>("taken", true));
        }
    }
};

TEST_F(HostTunnelDxfTest, TheExportWritesOneCellPerProfileThatOtherProgramsRead)
{
    const std::vector<Tree> vLines = Run(std::string(FIELD_SOURCE_DIR) + "/demo/tunnel-dxf.keys");
    ExpectClean(vLines);
    const Tree& oPage = vLines[HostJson::Find(vLines, "F1", HostJson::Find(vLines, "SHIFT F5"))];
    EXPECT_EQ("DemoMeas", HostJson::LineOf(oPage, 1).get<std::string>("value"));
    EXPECT_EQ("DemoTunnel", HostJson::LineOf(oPage, 2).get<std::string>("value"));
    EXPECT_EQ("Lining", HostJson::LineOf(oPage, 3).get<std::string>("value"));
    EXPECT_EQ("DemoMeas.dxf", HostJson::LineOf(oPage, 8).get<std::string>("value"));
    const Tree& oRange = vLines[HostJson::Find(vLines, "TEXT 65")];
    EXPECT_EQ("55.000", HostJson::LineOf(oRange, 4).get<std::string>("value"));
    EXPECT_EQ("65.000", HostJson::LineOf(oRange, 5).get<std::string>("value"));
    EXPECT_EQ("profiles.dxf", HostJson::LineOf(vLines[HostJson::Find(vLines, "TEXT profiles.txt")], 8).get<std::string>("value"));
    // Written, stayed; asked and kept; asked and replaced; written, closed.
    EXPECT_EQ((std::vector<int>{8001, 8004, 8004, 8001}), Opened(vLines));
    for (const auto& [nNumber, strText] : HostJobFile::MessageBoxes(vLines))
    {
        if (nNumber == 8001)
        {
            EXPECT_NE(std::string::npos, strText.find("3 profiles with 105 points written, 0 points left out")) << strText;
        }
    }
    // NO to the last 8001 closes the export: the scan's page again.
    const size_t nFirstEsc = HostJson::Find(vLines, "ESC");
    ASSERT_GT(nFirstEsc, 0u);
    EXPECT_EQ(10056, vLines[nFirstEsc - 1].get<long>("screen.app", 0));

    const std::vector<std::string> vRead = Read("/usr/bin/python3 " + DXF_SCRIPT + " " + Drawing().string());
    std::map<std::string, int> mCounts;
    std::vector<std::vector<double>> vProfiles;
    std::vector<std::vector<double>> vRectangles;
    std::vector<std::pair<std::vector<double>, double>> vAreas;
    std::vector<std::pair<std::vector<double>, double>> vUnderAreas;
    std::vector<std::pair<std::vector<double>, double>> vProfilePolygons;
    std::vector<std::pair<double, std::string>> vDeltaTexts;
    std::vector<std::string> vGridTextValues;
    size_t nLongGreen = 0;
    for (const std::string& strLine : vRead)
    {
        std::istringstream oIn(strLine);
        std::string strWhat;
        std::string strLayer;
        oIn >> strWhat >> strLayer;
        if (strWhat == "audit")
        {
            EXPECT_EQ("0", strLayer);
        }
        else if (strWhat == "count")
        {
            std::string strKind;
            int nCount = 0;
            oIn >> strKind >> nCount;
            mCounts[strLayer + " " + strKind] = nCount;
        }
        else if (strWhat == "polyline")
        {
            int nVertices = 0;
            int nClosed = 0;
            double a[4] = {};
            oIn >> nVertices >> nClosed >> a[0] >> a[1] >> a[2] >> a[3];
            if (strLayer == "PROFILE")
            {
                vProfiles.push_back({a[0], a[1], a[2], a[3]});
            }
            // A cell's frame runs from its lower left corner to its lower right one, its
            // title box above from the upper left to the upper right.
            if (strLayer == "GRID" && nVertices == 4)
            {
                vRectangles.push_back({a[0], a[1], a[2]});
            }
        }
        else if (strWhat == "area")
        {
            double x = 0.0;
            double y = 0.0;
            double dArea = 0.0;
            oIn >> x >> y >> dArea;
            (strLayer == "OVERCUT_AREAS" ? vAreas : strLayer == "UNDERCUT_AREAS" ? vUnderAreas : vProfilePolygons)
                .push_back({{x, y}, dArea});
        }
        else if (strWhat == "line" && strLayer == "DELTAS")
        {
            int nColour = 0;
            std::string strType;
            double dLength = 0.0;
            oIn >> nColour >> strType >> dLength;
            // The wall lies on the design but at the break (the drawing keeps six decimals).
            EXPECT_TRUE(dLength < 2e-6 || std::fabs(dLength - 0.15) < 2e-6) << dLength;
            if (dLength > 0.1)
            {
                EXPECT_EQ(90, nColour) << "green outside the design";
                ++nLongGreen;
            }
        }
        else if (strWhat == "text")
        {
            double x = 0.0;
            double y = 0.0;
            int nHorizontal = 0;
            int nVertical = 0;
            double dHeight = 0.0;
            oIn >> x >> y >> nHorizontal >> nVertical >> dHeight;
            std::string strText;
            std::getline(oIn, strText);
            strText = strText.empty() ? strText : strText.substr(1);
            if (strLayer == "DELTAS_TEXT")
            {
                vDeltaTexts.push_back({x, strText});
            }
            else if (strLayer == "GRID" && strText.find(':') != std::string::npos)
            {
                vGridTextValues.push_back(strText);
            }
        }
    }
    EXPECT_EQ(3, mCounts["SECTION POLYLINE"]);
    EXPECT_EQ(3, mCounts["PROFILE POLYLINE"]);
    EXPECT_EQ(105, mCounts["POINTS POINT"]);
    EXPECT_EQ(105, mCounts["DELTAS LINE"]);
    EXPECT_LT(0, mCounts["GRID LINE"]);
    EXPECT_EQ(6, mCounts["GRID POLYLINE"]) << "a frame and a title box per cell";
    // Three cells in two rows: 55 and 60 side by side, 65 below 55; each profile closed.
    ASSERT_EQ(3u, vProfiles.size());
    for (const std::vector<double>& v : vProfiles)
    {
        EXPECT_NEAR(v[0], v[2], 1e-9);
        EXPECT_NEAR(v[1], v[3], 1e-9);
    }
    EXPECT_NEAR(vProfiles[0][1], vProfiles[1][1], 1e-6);
    EXPECT_GT(vProfiles[1][0], vProfiles[0][0] + 10.0);
    EXPECT_NEAR(vProfiles[0][0], vProfiles[2][0], 1e-6);
    EXPECT_LT(vProfiles[2][1], vProfiles[0][1] - 5.0);
    // The break's points: a 0.15 m green delta with its text, in every cell.
    size_t nBreakTexts = 0;
    for (const auto& [x, strText] : vDeltaTexts)
    {
        nBreakTexts += strText == "0.150" ? 1 : 0;
        // A point on the design reads 0.000, without a sign.
        EXPECT_TRUE(strText == "0.150" || strText == "0.000") << strText;
    }
    EXPECT_EQ(nLongGreen, nBreakTexts);
    EXPECT_GE(nBreakTexts, 3u * 4u);
    // Seven title lines per cell; each cell's over-cut text is the sum of its areas.
    ASSERT_EQ(21u, vGridTextValues.size());
    std::vector<double> vdTexts;
    std::vector<double> vdUnderTexts;
    std::vector<double> vdProfileAreas;
    for (const std::string& strText : vGridTextValues)
    {
        for (const auto& [pszLabel, pvdValues] : {std::pair{"Overcut:", &vdTexts}, std::pair{"Undercut:", &vdUnderTexts},
                                                  std::pair{"Profile area:", &vdProfileAreas}})
        {
            if (strText.rfind(pszLabel, 0) == 0)
            {
                pvdValues->push_back(std::stod(strText.substr(16)));
            }
        }
    }
    ASSERT_EQ(3u, vdTexts.size());
    ASSERT_EQ(3u, vdUnderTexts.size());
    ASSERT_EQ(3u, vdProfileAreas.size());
    // An area belongs to the cell whose frame holds it.
    ASSERT_EQ(6u, vRectangles.size());
    const auto CellSums = [&vRectangles](const std::vector<std::pair<std::vector<double>, double>>& vCellAreas,
                                         std::vector<double>& vdBreak) {
        std::vector<double> vdSums(3, 0.0);
        for (const auto& [vAt, dArea] : vCellAreas)
        {
            size_t nHolding = 0;
            for (size_t n = 0; n < 3; ++n)
            {
                const std::vector<double>& vFrame = vRectangles[2 * n];
                const double dTop = vRectangles[2 * n + 1][1];
                if (vAt[0] >= vFrame[0] && vAt[0] <= vFrame[2] && vAt[1] >= vFrame[1] && vAt[1] <= dTop)
                {
                    vdSums[n] += dArea;
                    vdBreak[n] = dArea > 0.5 && dArea < 0.65 ? dArea : vdBreak[n];
                    ++nHolding;
                }
            }
            EXPECT_EQ(1u, nHolding) << vAt[0] << " " << vAt[1];
            EXPECT_LT(dArea, 0.65) << "no region closes across the open floor";
            EXPECT_GT(dArea, 0.0) << "no region without an area";
        }
        return vdSums;
    };
    std::vector<double> vdBreak(3, 0.0);
    std::vector<double> vdUnderBreak(3, 0.0);
    const std::vector<double> vdSums = CellSums(vAreas, vdBreak);
    const std::vector<double> vdUnderSums = CellSums(vUnderAreas, vdUnderBreak);
    for (size_t n = 0; n < 3; ++n)
    {
        SCOPED_TRACE(n);
        EXPECT_NEAR(vdTexts[n], vdSums[n], 1e-3);
        EXPECT_NEAR(vdUnderTexts[n], vdUnderSums[n], 1e-3);
        EXPECT_GT(vdBreak[n], 0.0) << "the break's over-cut of about 4 m by 0.15 m";
        // The same break in each profile: its region reaches its ends in every cell (it
        // stopped short of the left end where a step ended on a point of the lining).
        EXPECT_NEAR(vdBreak[0], vdBreak[n], 0.02);
        EXPECT_EQ(0.0, vdUnderBreak[n]);
        // The break alone: between its points on the lining the profile is the lining, so
        // nothing is cut beside the break (the chords across the lining's corners cut off
        // slivers), and the three alike profiles read alike.
        EXPECT_NEAR(vdBreak[n], vdTexts[n], 1e-3);
        EXPECT_EQ(0.0, vdUnderTexts[n]);
        EXPECT_EQ(vdTexts[0], vdTexts[n]);
        // The profile's area is the polygon through its points, as drawn, not the design's
        // area (49.137) with the break's: the profile ends above the floor, its last and first
        // points joined straight across.
        ASSERT_EQ(3u, vProfilePolygons.size());
        EXPECT_NEAR(vProfilePolygons[n].second, vdProfileAreas[n], 5e-4);
        EXPECT_LT(vdProfileAreas[n], 49.137 + vdTexts[n] - 0.1);
    }
    // GDAL reads the same features on the same layers, and the texts.
    const std::vector<std::string> vOgr =
        Read("ogrinfo -q -al " + Drawing().string() + " | grep -E '^  (Layer|Text) \\(String\\) = '");
    std::map<std::string, int> mOgrCounts;
    std::map<std::string, int> mOgrTexts;
    std::string strLayer;
    for (const std::string& strLine : vOgr)
    {
        const std::string strValue = strLine.substr(strLine.find('=') + 2);
        if (strLine.find("Layer (String)") != std::string::npos)
        {
            strLayer = strValue;
            ++mOgrCounts[strLayer];
        }
        else
        {
            ++mOgrTexts[strLayer + " " + strValue];
        }
    }
    std::map<std::string, int> mByLayer;
    for (const auto& [strKey, nCount] : mCounts)
    {
        mByLayer[strKey.substr(0, strKey.find(' '))] += nCount;
    }
    EXPECT_EQ(mByLayer, mOgrCounts);
    EXPECT_EQ(static_cast<int>(nBreakTexts), mOgrTexts["DELTAS_TEXT 0.150"]);
}

TEST_F(HostTunnelDxfTest, AStopOrAFullDeviceLeaveTheEarlierDrawingAsItWas)
{
    Run(std::string(FIELD_SOURCE_DIR) + "/demo/tunnel-dxf.keys");
    const std::string strEarlier = Bytes();
    ASSERT_FALSE(strEarlier.empty());
    // A key pressed during the export: the stop asked under the progress window and agreed.
    std::vector<Tree> vLines = Run(Keys("abort.keys", {"ABORT AFTER 1", "F1", "F6", "F6"}));
    ExpectClean(vLines);
    EXPECT_EQ((std::vector<int>{8004, 8009}), Opened(vLines));
    bool bProgressShown = false;
    for (const Tree& oLine : vLines)
    {
        if (oLine.get<int>("screen.box.number", 0) == 8009)
        {
            bProgressShown = bProgressShown || oLine.get_child_optional("screen.progress").has_value();
        }
    }
    EXPECT_TRUE(bProgressShown) << "the question comes while the export runs";
    EXPECT_EQ(strEarlier, Bytes());
    EXPECT_FALSE(std::filesystem::exists(Drawing().parent_path() / ".profiles.dxf.part"));
    // Too little room on the device: told, nothing written.
    vLines = Run(Keys("full.keys", {"F1", "F6", "F6"}), "--free-space local 400000");
    ExpectClean(vLines);
    EXPECT_EQ((std::vector<int>{8004, 8007}), Opened(vLines));
    for (const auto& [nNumber, strText] : HostJobFile::MessageBoxes(vLines))
    {
        if (nNumber == 8007)
        {
            EXPECT_NE(std::string::npos, strText.find("500")) << strText;
        }
    }
    EXPECT_EQ(strEarlier, Bytes());
    EXPECT_FALSE(std::filesystem::exists(Drawing().parent_path() / ".profiles.dxf.part"));
}
} // namespace
