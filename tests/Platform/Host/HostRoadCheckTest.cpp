// Road check through the host: the DTM check on the demo road's terrain, the prism set on
// the ground near the first straight; the pages and the map's panel give the terrain's
// height under the prism and the height of the prism above it, as the test works them out
// from the triangles of the demo design file, the point is stored with its DTM record, and
// nothing along the walk reports an assertion.
#include "HostDemoJobs.h"
#include "HostJobFile.h"
#include "HostJson.h"
#include "HostRunFolder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <map>
#include <regex>
#include <string>
#include <vector>

using HostJson::Tree;

namespace
{
// Where the walk puts the prism's pole foot.
constexpr double PRISM_E = 2038.97;
constexpr double PRISM_N = 5031.53;
constexpr double PRISM_H = 100.95;

// The terrain height under (E, N) from the demo file's 10 m grid of points, each cell cut
// into two triangles along its diagonal from the lower left corner, as the file's faces do.
double TerrainHeight(double dE, double dN)
{
    std::ifstream oIn(std::string(FIELD_SOURCE_DIR) + "/demo/data/demo-road.xml");
    const std::string strXml((std::istreambuf_iterator<char>(oIn)), std::istreambuf_iterator<char>());
    // The points are written northing first.
    std::map<std::pair<long, long>, double> mapHeights;
    const std::regex oPoint(R"(<P id="\d+">([-0-9.]+) ([-0-9.]+) ([-0-9.]+)</P>)");
    for (auto it = std::sregex_iterator(strXml.begin(), strXml.end(), oPoint); it != std::sregex_iterator(); ++it)
    {
        mapHeights[{std::lround(std::stod((*it)[2])), std::lround(std::stod((*it)[1]))}] = std::stod((*it)[3]);
    }
    const long lE = static_cast<long>(std::floor(dE / 10.0)) * 10;
    const long lN = static_cast<long>(std::floor(dN / 10.0)) * 10;
    const double dX = (dE - lE) / 10.0;
    const double dY = (dN - lN) / 10.0;
    const double dLowerLeft = mapHeights.at({lE, lN});
    const double dUpperRight = mapHeights.at({lE + 10, lN + 10});
    if (dY <= dX)
    {
        const double dLowerRight = mapHeights.at({lE + 10, lN});
        return dLowerLeft + (dLowerRight - dLowerLeft) * dX + (dUpperRight - dLowerRight) * dY;
    }
    const double dUpperLeft = mapHeights.at({lE, lN + 10});
    return dLowerLeft + (dUpperRight - dUpperLeft) * dX + (dUpperLeft - dLowerLeft) * dY;
}

class HostRoadCheckTest : public HostRun::FolderTest
{
protected:
    HostRoadCheckTest() : HostRun::FolderTest("roadcheck") {}

    void SetUp() override
    {
        HostRun::FolderTest::SetUp();
        ASSERT_TRUE(HostDemo::ImportDemoJobs(Data()));
    }

    std::vector<Tree> Walk(const std::string& strKeys) const
    {
        const std::filesystem::path oScript = m_oFolder / "walk.keys";
        std::ofstream(oScript) << strKeys;
        EXPECT_EQ(0, System(HostRun::HOST + " --data " + Data() +
                            " --load CorvaneTPS --start 10052 --screen json --keys " + oScript.string()))
            << Errors();
        return HostJson::ReadLines(m_oFolder / "out");
    }

    std::vector<std::string> Fields(const char* pszTable, const char* pszKey) const
    {
        const std::string strSql = std::string("select f.value from fields f join records r on f.record_id = r.id "
                                               "where r.table_name = '") +
                                   pszTable + "' and f.key = '" + pszKey + "' order by r.id";
        return HostJobFile::Query(m_oFolder / "data" / "LocalMemory" / "DemoMeas.tdb", strSql.c_str());
    }
};

TEST_F(HostRoadCheckTest, DtmCheckShowsAndStoresTheHeightAboveTheTerrainWithoutAnAssertion)
{
    // The DTM job ticked (the fourth line below the measurement job), the DTM check, define
    // with the job's one terrain, measuring: the info page, the map, back to the general
    // page, the point recorded, and out.
    const std::vector<Tree> vLines = Walk("TEXT DemoMeas\nDOWN\nDOWN\nDOWN\nDOWN\nTEXT 1\nF1\nSELECT 507\nF1\nF1\n"
                                           "STATION S2 2030 5010 100 1.6 0\nPRISM 2038.97 5031.53 100.95 1.8\n"
                                           "F2\nWAIT 1000\nRIGHT\nRIGHT\nRIGHT\nLEFT\nLEFT\nLEFT\nF3\nWAIT 500\n"
                                           "ESC\nESC\nESC\nESC\n");
    HostJson::ExpectQuietWalk(vLines);
    const double dTerrain = TerrainHeight(PRISM_E, PRISM_N);
    const double dAbove = PRISM_H - dTerrain;

    const size_t nDefine = HostJson::Find(vLines, "F1", HostJson::Find(vLines, "SELECT 507"));
    EXPECT_EQ("DemoGround", HostJson::LineOf(vLines[nDefine], 23).get<std::string>("value"));

    const size_t nMeasured = HostJson::Find(vLines, "WAIT 1000");
    const Tree& oInfo = vLines[nMeasured + 2];
    EXPECT_EQ("Info", HostJson::ActiveTab(oInfo));
    EXPECT_EQ(HostJson::Format3(dAbove), HostJson::LineOf(oInfo, 1).get<std::string>("value"));
    EXPECT_EQ(HostJson::Format3(dTerrain), HostJson::LineOf(oInfo, 2).get<std::string>("value"));

    // The map's panel has no chainage: the terrain's height and the cut down to it.
    const Tree& oMap = vLines[nMeasured + 3];
    EXPECT_EQ("Map", HostJson::ActiveTab(oMap));
    const std::string strPanel = HostJson::LineOf(oMap, 0).get<std::string>("value");
    EXPECT_NE(std::string::npos, strPanel.find("+" + HostJson::Format3(dTerrain))) << strPanel;
    EXPECT_NE(std::string::npos, strPanel.find("Cut " + HostJson::Format3(dAbove))) << strPanel;

    const std::vector<std::string> vHeights = Fields("CVDTMPoints", "_DTMHeight");
    ASSERT_EQ(1u, vHeights.size());
    EXPECT_NEAR(dTerrain, std::stod(vHeights[0]), 1e-6);
    EXPECT_NEAR(dAbove, std::stod(Fields("CVDTMPoints", "_DTMHeightDiff").at(0)), 1e-6);
    EXPECT_EQ(std::vector<std::string>{"DemoGround"}, Fields("CVDTMPoints", "_DTMName"));
    EXPECT_EQ(std::vector<std::string>{"Fill"}, Fields("CVDTMPoints", "_CutFill"));
    EXPECT_EQ(std::vector<std::string>{"Check DTM"}, Fields("CVDTMHeader", "_TaskType"));
}
} // namespace
