// The demo's survey with the total station, as ./run demo runs it after the stockpile walk:
// a heap beside the pile measured into a new surface of the job DemoPile, three points on
// it and six on its toe, and triangulated inside the toe. The screens are followed through
// the JSON output; the surface is then read back from the job as the job database holds it.
#include "HostJson.h"
#include "HostRunFolder.h"

#include "ODM/DbConnectionC.h"
#include "ODM/DbDatabaseC.h"
#include "ODM/DbGenericResultC.h"
#include "ODM/DbPointS.h"
#include "ODM/DbStorageC.h"
#include "ODM/DbVariantC.h"

#include <array>
#include <functional>
#include <fstream>
#include <map>
#include <vector>

namespace fs = std::filesystem;
using HostJson::Tree;
using HostRun::HOST;

namespace
{
struct MeasuredS
{
    const char* pszId;
    std::array<double, 3> adPosition;
    const char* pszCode;
};

// The prism's positions in the script, in the order they are measured.
const std::vector<MeasuredS> SURFACE_POINTS = {{"901", {3040.0, 6000.0, 123.4}, "TOP"},
                                               {"902", {3043.0, 6001.0, 121.9}, "HEAP"},
                                               {"903", {3038.0, 5997.5, 122.0}, "HEAP"}};
const std::vector<MeasuredS> TOE_POINTS = {{"904", {3046.0, 6000.0, 120.0}, "TOE"},
                                           {"905", {3043.0, 6005.196, 120.104}, "TOE"},
                                           {"906", {3037.0, 6005.196, 120.104}, "TOE"},
                                           {"907", {3034.0, 6000.0, 120.0}, "TOE"},
                                           {"908", {3037.0, 5994.804, 119.896}, "TOE"},
                                           {"909", {3043.0, 5994.804, 119.896}, "TOE"}};

class HostTerravolSurveyTest : public HostRun::FolderTest
{
protected:
    HostTerravolSurveyTest() : FolderTest("terravolsurvey") {}

    static std::map<long, std::string> Values(const Tree& oScreen)
    {
        std::map<long, std::string> mapValues;
        for (const auto& oLine : oScreen.get_child("screen.lines"))
        {
            mapValues[oLine.second.get<long>("id")] = oLine.second.get<std::string>("value");
        }
        return mapValues;
    }

    // The screens after every command given so, in order.
    static std::vector<const Tree*> After(const std::vector<Tree>& vLines, const std::string& strCommand)
    {
        std::vector<const Tree*> vFound;
        for (const Tree& oLine : vLines)
        {
            if (oLine.get<std::string>("command", "") == strCommand)
            {
                vFound.push_back(&oLine);
            }
        }
        return vFound;
    }

    static std::vector<std::string> Cells(const Tree& oRow)
    {
        std::vector<std::string> vCells;
        for (const auto& oCell : oRow.get_child("cells"))
        {
            vCells.push_back(oCell.second.get_value<std::string>());
        }
        return vCells;
    }

    static std::string Text(const ODM::DbGenericResultC& oRecord, const char* pszKey)
    {
        ODM::DbVariantC oValue;
        return oRecord.GetField(pszKey, oValue) ? StringC(oValue.GetWText()).ToUtf8() : std::string("(none)");
    }
    static long long Number(const ODM::DbGenericResultC& oRecord, const char* pszKey)
    {
        ODM::DbVariantC oValue;
        return oRecord.GetField(pszKey, oValue) ? oValue.GetLongLong() : -1;
    }

    // The job's one surface as the job database holds it: its results record handed over
    // while the job is open, and the job point each of its point records stands for, by
    // kind (Surface, Boundary).
    void ReadSurface(const wchar_t* pszJob, std::map<std::string, std::vector<ODM::DbPointS>>& mapKinds,
                     const std::function<void(const ODM::DbGenericResultC&)>& fnResults) const
    {
        ODM::DbStorageC::SetDataRoot(Data());
        ODM::DbConnectionC oDevice;
        oDevice.Open(ODM::DEV_LocalMemory);
        ODM::DbDatabaseC oJob(&oDevice);
        oJob.OpenJob(StringC(pszJob), ODM::DbDatabaseC::OM_Read);
        const std::vector<ODM::DbObjectC> vSurfaces = oJob.FindApplications(16003);
        ASSERT_EQ(1u, vSurfaces.size());
        for (const ODM::DbGenericResultC& oRecord : oJob.ListRecords(vSurfaces[0]))
        {
            const std::string strTable = oRecord.GetTableName();
            if (strTable == "SurfaceAppResultsAccessorC")
            {
                fnResults(oRecord);
            }
            else if (strTable == "Surface" || strTable == "Boundary")
            {
                ODM::DbPointS oPoint;
                ASSERT_TRUE(oJob.LoadPoint(oRecord.GetPointRef(), oPoint)) << strTable;
                mapKinds[strTable].push_back(oPoint);
            }
        }
    }
};

TEST_F(HostTerravolSurveyTest, AHeapIsMeasuredWithTheTotalStationIntoANewSurfaceAndTriangulated)
{
    const std::string strPoints = std::string(FIELD_SOURCE_DIR) + "/demo/data/demo-pile.txt";
    ASSERT_EQ(0, System(HOST + " --import-points " + strPoints + " --job DemoPile --data " + Data()));
    ASSERT_EQ(0, System(HOST + " --data " + Data() + " --load Terravol --start 16002 --meas-job DemoPile --screen json --keys " +
                        FIELD_SOURCE_DIR + "/demo/terravol-survey.keys"))
        << Errors();
    const std::vector<Tree> vLines = HostJson::ReadLines(m_oFolder / "out");
    ASSERT_FALSE(vLines.empty());

    // Every stored point shows where the prism stood, under the title of its mode, and the
    // next point id is offered.
    const std::vector<const Tree*> vStored = After(vLines, "WAIT 1100");
    ASSERT_EQ(SURFACE_POINTS.size() + TOE_POINTS.size(), vStored.size());
    for (size_t n = 0; n < vStored.size(); ++n)
    {
        const bool bToe = n >= SURFACE_POINTS.size();
        const MeasuredS& oPoint = bToe ? TOE_POINTS[n - SURFACE_POINTS.size()] : SURFACE_POINTS[n];
        SCOPED_TRACE(oPoint.pszId);
        EXPECT_EQ(bToe ? "Survey boundary points" : "Survey surface points",
                  vStored[n]->get<std::string>("screen.dialog.title"));
        const std::map<long, std::string> mapValues = Values(*vStored[n]);
        EXPECT_EQ(std::to_string(std::stoi(oPoint.pszId) + 1), mapValues.at(1));
        EXPECT_EQ(oPoint.pszCode, mapValues.at(2));
        for (size_t c = 0; c < 3; ++c)
        {
            EXPECT_NEAR(oPoint.adPosition[c], std::stod(mapValues.at(static_cast<long>(3 + c))), 5e-4);
        }
    }
    const std::vector<const Tree*> vModes = After(vLines, "F5");
    ASSERT_EQ(1u, vModes.size());
    EXPECT_EQ("Measure the points of the boundary.", vModes[0]->get<std::string>("screen.info"));

    // The end key leads to the surface tasks with the boundary proposed, whose page lists
    // the toe in the order it was walked.
    const std::vector<const Tree*> vEnd = After(vLines, "F6");
    ASSERT_EQ(1u, vEnd.size());
    EXPECT_EQ(std::vector<long>({6}), HostJson::Controllers(*vEnd[0]));
    const Tree& oBoundary = *(vEnd[0] + 1);
    EXPECT_EQ("Boundary", oBoundary.get<std::string>("screen.dialog.title"));
    const Tree& oTable = oBoundary.get_child("screen.lines").begin()->second;
    std::vector<std::vector<std::string>> vRows;
    for (const auto& oRow : oTable.get_child("rows"))
    {
        vRows.push_back(Cells(oRow.second));
    }
    ASSERT_EQ(TOE_POINTS.size(), vRows.size());
    for (size_t n = 0; n < vRows.size(); ++n)
    {
        EXPECT_EQ(TOE_POINTS[n].pszId, vRows[n].front());
        EXPECT_EQ("TOE", vRows[n].back());
    }

    // The triangulation: nine points, six of them on the boundary, make ten triangles over
    // the hexagon of the toe.
    const Tree& oSummary = *(vEnd[0] + 2);
    EXPECT_EQ("Triangulation Results", oSummary.get<std::string>("screen.dialog.title"));
    const std::map<long, std::string> mapSummary = Values(oSummary);
    EXPECT_EQ("Heap", mapSummary.at(1));
    EXPECT_EQ("93.528 m\u00b2", mapSummary.at(2));
    EXPECT_EQ("10", mapSummary.at(3));
    EXPECT_EQ("3", mapSummary.at(4));
    EXPECT_EQ("6", mapSummary.at(5));
    EXPECT_EQ(3, vLines.back().get<long>("exit"));
    EXPECT_EQ(0, vLines.back().get<long>("assertions"));

    // The job holds the surface with its results and one record a point, each standing for
    // the job point that the survey stored with the prism's position and its code.
    std::map<std::string, std::vector<ODM::DbPointS>> mapKinds;
    int nResults = 0;
    ReadSurface(L"DemoPile", mapKinds, [&nResults](const ODM::DbGenericResultC& oRecord) {
        ++nResults;
        EXPECT_EQ("Heap", Text(oRecord, "_S_V_SurfaceName"));
        EXPECT_EQ(3, Number(oRecord, "_S_V_SurfacePts"));
        EXPECT_EQ(6, Number(oRecord, "_S_V_BoundaryPts"));
        EXPECT_EQ(9, Number(oRecord, "_S_V_TotalPts"));
        EXPECT_EQ(10, Number(oRecord, "_S_V_NoTriangles"));
        EXPECT_EQ(1, Number(oRecord, "_S_V_DTMIsValid"));
    });
    EXPECT_EQ(1, nResults);
    for (const auto& [strKind, vExpected] : {std::pair{std::string("Surface"), SURFACE_POINTS},
                                            std::pair{std::string("Boundary"), TOE_POINTS}})
    {
        SCOPED_TRACE(strKind);
        const std::vector<ODM::DbPointS>& vPoints = mapKinds[strKind];
        ASSERT_EQ(vExpected.size(), vPoints.size());
        for (size_t n = 0; n < vPoints.size(); ++n)
        {
            EXPECT_EQ(vExpected[n].pszId, vPoints[n].m_strId.ToUtf8());
            EXPECT_EQ(vExpected[n].pszCode, vPoints[n].m_strCode.ToUtf8());
            EXPECT_NEAR(vExpected[n].adPosition[0], vPoints[n].m_dEast, 1e-6);
            EXPECT_NEAR(vExpected[n].adPosition[1], vPoints[n].m_dNorth, 1e-6);
            EXPECT_NEAR(vExpected[n].adPosition[2], vPoints[n].m_dHeight, 1e-6);
        }
    }
}
// With the receiver as the sensor the survey is the GNSS one: it offers the application's
// keys (to the boundary, the end) and each point it stores joins the surface in the role
// of its mode, written with the point.
TEST_F(HostTerravolSurveyTest, PointsOccupiedWithTheReceiverJoinTheSurfaceInTheirRoles)
{
    const std::string strPoints = std::string(FIELD_SOURCE_DIR) + "/demo/data/demo-wall-gnss.txt";
    ASSERT_EQ(0, System(HOST + " --import-points " + strPoints + " --job Site --coordsys EPSG:32632+5773 --data " + Data()));
    const fs::path oKeys = m_oFolder / "gnss.keys";
    std::ofstream(oKeys) << "SELECT 2\nF1\nTEXT Heap\nF1\nFIX FIXED\n"
                            "DOWN\nTEXT TOP\nROVER 465020 5247020 503 2\nWAIT 1000\nF1\nWAIT 3000\nF1\nF1\n"
                            "F5\nDOWN\nTEXT TOE\nROVER 465025 5247020 501 2\nWAIT 1000\nF1\nWAIT 3000\nF1\nF1\n"
                            "F6\nSELECT 6\nF1\n";
    ASSERT_EQ(0, System(HOST + " --data " + Data() + " --load Terravol --sensor gnss --start 16002 --meas-job Site " +
                        "--screen json --keys " + oKeys.string()))
        << Errors();
    const std::vector<Tree> vLines = HostJson::ReadLines(m_oFolder / "out");
    ASSERT_FALSE(vLines.empty());
    const Tree& oSurvey = HostJson::After(vLines, "FIX FIXED");
    EXPECT_EQ("Survey surface points", oSurvey.get<std::string>("screen.dialog.title"));
    std::map<std::string, std::string> mapKeys;
    for (const auto& oKey : oSurvey.get_child("screen.keys"))
    {
        mapKeys[oKey.second.get<std::string>("key")] = oKey.second.get<std::string>("caption", "");
    }
    EXPECT_EQ("BNDRY", mapKeys["F5"]);
    EXPECT_EQ("END", mapKeys["F6"]);
    EXPECT_EQ("Survey boundary points", HostJson::After(vLines, "F5").get<std::string>("screen.dialog.title"));
    EXPECT_EQ(std::vector<long>({6}), HostJson::Controllers(HostJson::After(vLines, "F6")));
    EXPECT_EQ(3, vLines.back().get<long>("exit"));
    EXPECT_EQ(0, vLines.back().get<long>("assertions"));

    std::map<std::string, std::vector<ODM::DbPointS>> mapKinds;
    ReadSurface(L"Site", mapKinds, [](const ODM::DbGenericResultC&) {});
    std::map<std::string, std::vector<std::string>> mapShown;
    for (const auto& [strKind, vPoints] : mapKinds)
    {
        for (const ODM::DbPointS& oPoint : vPoints)
        {
            mapShown[strKind].push_back(oPoint.m_strId.ToUtf8() + " " + oPoint.m_strCode.ToUtf8() + " " +
                                        HostJson::Format3(oPoint.m_dEast) + " " + HostJson::Format3(oPoint.m_dHeight));
        }
    }
    EXPECT_EQ(std::vector<std::string>{"W13 TOP 465020.000 503.000"}, mapShown["Surface"]);
    EXPECT_EQ(std::vector<std::string>{"W14 TOE 465025.000 501.000"}, mapShown["Boundary"]);
}
} // namespace
