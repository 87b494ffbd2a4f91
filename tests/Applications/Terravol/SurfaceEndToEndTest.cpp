/*
 * Takes one measured pile through the whole chain: points added to two surfaces, the job closed
 * and reopened, triangulation, volumes by three methods, and export as a DTM job and a DXF file.
 * Each stage uses the result of the one before, so the order of the steps matters. The pile has a
 * simple shape, which lets counts and volumes be checked against plain geometry. The exports are
 * read back by other code than the one that wrote them: the road job loader, a Python script and
 * ogrinfo.
 */
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include "KRT/DtmC.h"
#include "KRT/JobLoaderC.h"
#include "ODM/DbConnectionC.h"
#include "SurfaceEngineFixture.h"

namespace
{
using namespace SUV;

// The script's output is compared as text with faces built here, so its line layout and number
// format must match those of Corner.
const std::string DXF_SCRIPT = std::string(FIELD_SOURCE_DIR) + "/tests/Applications/Terravol/dxf_faces.py";

// Runs a shell command and returns its output with the error output mixed in, so a failed check
// can print the reason. nStatus is the wait status from pclose, 0 for a normal exit with code 0,
// or -1 when the pipe could not be opened. Paths in the command need quoting by the caller.
std::string RunCommand(const std::string& strCommand, int& nStatus)
{
    std::string strOutput;
    std::FILE* poPipe = popen((strCommand + " 2>&1").c_str(), "r");
    char szBuffer[4096];
    while (poPipe != nullptr && std::fgets(szBuffer, sizeof(szBuffer), poPipe) != nullptr)
    {
        strOutput += szBuffer;
    }
    nStatus = poPipe != nullptr ? pclose(poPipe) : -1;
    return strOutput;
}

// Fixed notation with six decimals, so that 102.5 becomes "102.500000" and corners can be compared
// as text without rounding noise.
std::string Corner(double dX, double dY, double dZ)
{
    char szText[128];
    std::snprintf(szText, sizeof(szText), "%.6f %.6f %.6f", dX, dY, dZ);
    return szText;
}

// A pile measured into a job: a cone of three rings about its top, the outer ring its foot
// at height 100, and ground points around it that its boundary leaves out.
class SurfaceEndToEndTest : public SurfaceEngineFixture
{
protected:
    void MeasurePile()
    {
        m_vecFoot.clear();
        m_vecInner.clear();
        m_vecInner.push_back(Store3D({{0, 0, 105}}));
        for (int n = 0; n < 12; ++n)
        {
            // Twelve steps of 30 degrees. For n = 3 the inner point is (0, 5, 102.5) and the foot
            // point (0, 10, 100). Both lie on a straight line from the top, so the sides are flat
            // and the choice of diagonals does not alter the volume.
            const double dAngle = n * M_PI / 6.0;
            m_vecInner.push_back(Store3D({{5 * std::cos(dAngle), 5 * std::sin(dAngle), 102.5}}));
            m_vecFoot.push_back(Store3D({{10 * std::cos(dAngle), 10 * std::sin(dAngle), 100}}));
        }
        for (int n = 0; n < 4; ++n)
        {
            m_vecGround.push_back(Store3D({{15 * std::cos(n * M_PI / 2), 15 * std::sin(n * M_PI / 2), 99.5}}));
        }
    }

    // Id, kind and chain position of every point, and the counts.
    static std::map<std::wstring, int> Content(SurfaceC& oSurface)
    {
        std::map<std::wstring, int> mapContent;
        for (const SuvPointC* poPoint : oSurface.GetPoints())
        {
            mapContent[poPoint->GetPointId().Std()] = poPoint->GetKind();
        }
        // Kind and chain position share one number: the third boundary point holds its kind plus
        // 12. Two points swapped in the chain therefore change the map, even if kinds and counts
        // stay the same.
        int nPosition = 10;
        for (const BoundaryPointC* poPoint : oSurface.GetBoundary().GetPoints())
        {
            mapContent[poPoint->GetPointId().Std()] += nPosition++;
        }
        mapContent[L"#surface"] = static_cast<int>(oSurface.GetNoSurfacePoints());
        mapContent[L"#boundary"] = static_cast<int>(oSurface.GetNoBoundaryPoints());
        mapContent[L"#total"] = static_cast<int>(oSurface.GetNoTotalPoints());
        return mapContent;
    }

    void Reopen()
    {
        // The surfaces go first, while the database they refer to still exists; then the job is
        // withdrawn, closed and opened through a new database object. Surface pointers and job
        // objects obtained before this call must not be used afterwards.
        m_oManager.DeleteAllSurfaces();
        ABL::AppSystemInfoC::Instance()->SetJob(ABL::AppSystemInfoC::JM_MeasJob, nullptr, ODM::JobInfoC(), 0);
        m_poDb->Close();
        m_poDb = std::make_unique<ODM::DbDatabaseC>(&m_oConnection);
        m_poDb->OpenJob(StringC(L"Pile"));
        ABL::AppSystemInfoC::Instance()->SetJob(ABL::AppSystemInfoC::JM_MeasJob, m_poDb.get(),
                                                ODM::JobInfoC(L"Pile", ODM::DEV_LocalMemory), ODM::DEV_LocalMemory);
        m_oManager.LoadSurfaces();
    }

    double Volume(int nMethod, double dHeight)
    {
        // Each call creates a further volume on the surface instead of reusing one, so the results
        // of earlier calls stay in the job.
        VolumeC* poVolume = m_poSurface->CreateVolume();
        poVolume->SetMethodId(nMethod);
        poVolume->SetReferenceHeight(dHeight);
        EXPECT_TRUE(m_oEngine.ComputeVolume(*m_poSurface));
        // Copied so that a test can read area, cut and fill of the latest call; the next call
        // overwrites it.
        m_oLast = *poVolume->GetResults();
        return m_oLast.GetVolumeTotal();
    }

    std::vector<ODM::DbObjectC> m_vecFoot;
    std::vector<ODM::DbObjectC> m_vecInner;
    std::vector<ODM::DbObjectC> m_vecGround;
    VolumeResultsC m_oLast{ODM::DbObjectC()};
};

TEST_F(SurfaceEndToEndTest, APileIsMeasuredKeptTriangulatedComputedAndStored)
{
    MeasurePile();
    // The surface of the pile: inner and ground points, the foot as its boundary.
    std::vector<ODM::DbObjectC> vecSelection = m_vecInner;
    vecSelection.insert(vecSelection.end(), m_vecGround.begin(), m_vecGround.end());
    ABL::PointListIteratorC oList(vecSelection);
    std::vector<SUV::SurfaceC::RefusedPointS> vecRefused;
    // 13 inner points, the top among them, and 4 ground points make 17.
    ASSERT_EQ(17, m_poSurface->AddPointsFromList(oList, &vecRefused));
    // The foot points are appended in the order of their angle, so the chain runs once round the
    // pile without crossing itself.
    for (const ODM::DbObjectC& oFoot : m_vecFoot)
    {
        int nStatus = -1;
        ASSERT_NE(nullptr, m_poSurface->AddPoint(&nStatus, oFoot, SuvPointC::PK_Boundary, nullptr));
    }
    // A second surface of all points with its boundary from the convex hull.
    ASSERT_TRUE(m_oManager.AddSurface(L"Hull", 3, TriangulationEngineC::GetEngineVersion()));
    SurfaceC* poHull = m_oManager.GetCurrentSurface();
    vecSelection.insert(vecSelection.end(), m_vecFoot.begin(), m_vecFoot.end());
    ABL::PointListIteratorC oAll(vecSelection);
    // The same 17 points and the 12 of the foot make 29. They may be in both surfaces, as
    // membership is judged per surface.
    ASSERT_EQ(29, poHull->AddPointsFromList(oAll, &vecRefused));
    ASSERT_TRUE(m_oEngine.CreateBoundaryFromConvexHull(*poHull));
    // The ground points form a square whose sides pass the centre at 15 / sqrt(2), about 10.6. The
    // foot with radius 10 lies inside, so the hull has just these four corners.
    EXPECT_EQ(4, poHull->GetNoBoundaryPoints());
    const std::map<std::wstring, int> mapPile = Content(*m_poSurface);
    const std::map<std::wstring, int> mapHull = Content(*poHull);

    // The job reopened: the surfaces come back with the same points, kinds and chains.
    Reopen();
    ASSERT_EQ(2, m_oManager.GetNoSurfaces());
    // The name was given as "Hull"; finding it in lower case shows that the case of letters does
    // not matter here.
    ASSERT_TRUE(m_oManager.SetCurrentSurface(L"hull"));
    poHull = m_oManager.GetCurrentSurface();
    ASSERT_TRUE(poHull->CheckPoints());
    EXPECT_EQ(mapHull, Content(*poHull));
    ASSERT_TRUE(m_oManager.SetCurrentSurface(L"Pile"));
    m_poSurface = m_oManager.GetCurrentSurface();
    ASSERT_TRUE(m_poSurface->CheckPoints());
    EXPECT_EQ(mapPile, Content(*m_poSurface));
    // The ground points count for the lowest height although they lie outside the boundary.
    EXPECT_EQ(99.5, m_poSurface->GetLowestPointHeight());

    ASSERT_TRUE(Triangulate());
    EXPECT_EQ(0, m_nCoincident);
    // The four ground points outside the boundary take no part in the triangulation.
    EXPECT_EQ(4, m_nRemoved);
    const int nTriangles = m_oEngine.GetNoTriangles();
    // 25 points remain, 12 of them on the boundary: 2 * 25 - 2 - 12 = 36 triangles, 12 around the
    // top and 24 in the ring below.
    EXPECT_EQ(36, nTriangles);

    // The three methods agree with one another on a pile whose foot is level.
    const double dStockpile = Volume(VolumeC::VM_Stockpile, 0);
    // Read before the next call of Volume replaces m_oLast.
    const double dArea = m_oLast.GetArea2DTotal();
    EXPECT_GT(dStockpile, 0.0);
    EXPECT_NEAR(dStockpile, Volume(VolumeC::VM_SurfaceToElevation, 100.0), 1e-6);
    EXPECT_NEAR(dStockpile, m_oLast.GetVolumeFill(), 1e-6);
    EXPECT_EQ(0.0, m_oLast.GetVolumeCut());
    Volume(VolumeC::VM_SurfaceToPoint, 105.0);
    // With the reference at the top, the cut is the prism over the foot less the pile. The foot
    // covers 300, so the prism is 1500, the pile 500 and the cut 1000.
    EXPECT_NEAR(5.0 * dArea - dStockpile, m_oLast.GetVolumeCut(), 1e-6);
    EXPECT_EQ(0.0, m_oLast.GetVolumeFill());
    EXPECT_EQ(3u, m_poDb->FindApplications(16004).size());

    // Stored as a DTM job that the road computation loads whole.
    ASSERT_TRUE(m_oEngine.StoreToDtm(m_poSurface->GetName()));
    ODM::DbConnectionC oDtmDevice;
    oDtmDevice.Open(TriangulationEngineC::DTM_DEVICE);
    ODM::DbDatabaseC oDtm(&oDtmDevice);
    oDtm.OpenJob(StringC(L"Pile"), ODM::DbDatabaseC::OM_Read);
    KRT::JobLoaderC oLoader;
    KRT::DtmCollectionT oDtms;
    ASSERT_TRUE(oLoader.LoadDtms(&oDtm, oDtms));
    ASSERT_EQ(1u, oDtms.GetItemCount());
    GMP::RefCountPtrC<KRT::DtmC> spDtm;
    oDtms.GetItem(0, spDtm);
    EXPECT_EQ(static_cast<size_t>(nTriangles), spDtm->GetTriangleCount());
    for (const SuvPointC* poPoint : m_poSurface->GetPoints())
    {
        const GMP::Point3DC& oCoords = poPoint->GetCoords();
        // Ground points lie outside the triangles and have no height to ask for. The exact
        // comparison works because 99.5 has an exact binary form.
        if (oCoords.GetZ() == 99.5)
        {
            continue;
        }
        KRT::DtmHeightResultC oResult;
        ASSERT_TRUE(spDtm->ComputeHeight(GMP::Point3DC(oCoords.GetX(), oCoords.GetY()), oResult));
        EXPECT_NEAR(oCoords.GetZ(), oResult.GetHeight().GetDbl(), 1e-3) << poPoint->GetPointId().ToUtf8();
    }

    // Stored as a DXF file laid out line by line, which ezdxf and GDAL read.
    const std::string strPath = m_strRoot + "/pile.dxf";
    ASSERT_TRUE(m_oEngine.StoreToDxf(StringC::FromUtf8(strPath)));
    std::ifstream oFile(strPath);
    std::vector<std::string> vecLines;
    for (std::string strLine; std::getline(oFile, strLine);)
    {
        vecLines.push_back(strLine);
    }
    // 32 lines of head, 28 per triangle and 4 at the end: 32 + 28 * 36 + 4 = 1044. Index 31 is
    // thus the last line before the first face.
    ASSERT_EQ(static_cast<size_t>(32 + 28 * nTriangles + 4), vecLines.size());
    EXPECT_EQ("ENTITIES", vecLines[31]);
    EXPECT_EQ("EOF", vecLines.back());
    // A multiset leaves the order of the faces open but still notices a face that is missing or
    // written twice.
    std::multiset<std::string> setExpected;
    for (const TRI::TrigC* poTrig : m_oEngine.GetTriangulation()->GetTrigs())
    {
        std::string strFace = "Triangulation";
        // A DXF face has four corners; a triangle repeats its third one, so the expected text does
        // too.
        for (const TRI::NodeC* poNode : {poTrig->GetN1(), poTrig->GetN2(), poTrig->GetN3(), poTrig->GetN3()})
        {
            strFace += " " + Corner(poNode->GetX(), poNode->GetY(), poNode->GetZ());
        }
        setExpected.insert(strFace);
    }
    int nStatus = -1;
    std::istringstream oFaces(RunCommand("/usr/bin/python3 '" + DXF_SCRIPT + "' '" + strPath + "'", nStatus));
    ASSERT_EQ(0, nStatus) << oFaces.str();
    std::multiset<std::string> setRead;
    std::string strCount;
    for (std::string strLine; std::getline(oFaces, strLine);)
    {
        // A line that starts with "count " is the script's total, the others are faces. The casts
        // to void give both branches the same type.
        strLine.rfind("count ", 0) == 0 ? (void)(strCount = strLine) : (void)setRead.insert(strLine);
    }
    EXPECT_EQ("count " + std::to_string(nTriangles), strCount);
    EXPECT_EQ(setExpected, setRead);
    // A second, independent reader has to find the same number of faces; its whole output is shown
    // when it does not.
    const std::string strOgr = RunCommand("ogrinfo -ro -al -so '" + strPath + "'", nStatus);
    EXPECT_EQ(0, nStatus) << strOgr;
    EXPECT_NE(std::string::npos, strOgr.find("Feature Count: " + std::to_string(nTriangles))) << strOgr;
}
} // namespace
