/*
 * Takes the library from points to triangles: face areas and edge limits, direct meshing of a
 * cloud with the repair that follows, and refining a coarse mesh against a denser cloud.
 * MeshingTest works on a second library object whose spacing estimate can be fixed, so a test can
 * choose both the thinning cell and the longest edge allowed, each four times the given value by
 * default. A mesh from the DirectMesh helper belongs to the fixture until the next call or
 * TearDown frees it, or a surface takes it over.
 */
#include "SolidcalcTestSupport.h"
#include "../../Platform/TmqMsc100/MeshChecks.h"

#include <cfloat>

using C3D::CloudC;
using C3D::MeshParamsC;
using MscKernel::Cloud::GCloud;
using MscKernel::Mesh::GPolyhedron;
using MscKernel::Testing::KitFault;

namespace
{
using Holder = boost::shared_ptr<CloudC>;

// A library object whose spacing estimate the test sets and counts.
class SpacingLibrary : public C3D::SolidcalcC
{
public:
    // Counts requests in both branches. Fixed values replace only fSpacing and fMaxEdge; nPoints
    // and dArea stay as the caller passed them.
    void EstimateSpacing(unsigned& nPoints, double& dArea, float& fSpacing, float& fMaxEdge) override
    {
        ++nCalls;
        if (fGivenSpacing > 0.0f)
        {
            fSpacing = fGivenSpacing;
            fMaxEdge = fGivenMaxEdge;
            return;
        }
        C3D::SolidcalcC::EstimateSpacing(nPoints, dArea, fSpacing, fMaxEdge);
    }
    int nCalls = 0;
    // Zero means the real estimate runs; fGivenMaxEdge has no effect unless this is positive.
    float fGivenSpacing = 0.0f;
    float fGivenMaxEdge = 0.0f;
};

// Two library objects live in each of these tests. LastCode() reads the record of m_oLibrary, so
// failures of m_oSpacing have to be read with LastCodeOf(m_oSpacing).
class MeshingTest : public SolidcalcTest
{
protected:
    void SetUp() override
    {
        SolidcalcTest::SetUp();
        ASSERT_TRUE(m_oSpacing.Initialise());
        m_oSpacing.GetDefaultMeshParams(m_oDefaults);
    }
    void TearDown() override
    {
        // Has to happen by now, because the base destructor expects no kit memory in use. Deleting
        // null is harmless.
        delete m_poMesh;
        SolidcalcTest::TearDown();
    }
    int DirectMesh(Holder& poHolder, MeshParamsC oParams, C3D::ProgressStateC* poProgress = nullptr)
    {
        // Frees the previous result before the pointer is overwritten, so a test can mesh
        // repeatedly without leaking.
        delete m_poMesh;
        m_poMesh = nullptr;
        return m_oSpacing.DirectMeshCloud(poHolder, m_poMesh, oParams, poProgress);
    }
    SpacingLibrary m_oSpacing;
    MeshParamsC m_oDefaults;
    GPolyhedron* m_poMesh = nullptr;
};

TEST_F(SolidcalcTest, BoundingFaceAreaIsTheLargestFace)
{
    struct Case
    {
        double dX, dY, dZ, dArea;
    };
    for (const Case& oCase : {Case{100, 50, 2, 5000}, Case{10, 10, 10, 100}, Case{2, 100, 50, 5000}, Case{100, 2, 50, 5000},
                              Case{30, 20, 0, 600}, Case{0, 0, 0, 0}})
    {
        // The box starts at (1, 2, 3), so coordinates cannot pass for extents. For 100 × 50 × 2
        // the faces are 5000, 200 and 100; a flat 30 × 20 × 0 still has a face of 600.
        Holder poHolder = HolderOf({{1, 2, 3}, {1 + oCase.dX, 2 + oCase.dY, 3 + oCase.dZ}});
        EXPECT_EQ(oCase.dArea, m_oLibrary.GetBoundingFaceArea(KitCloudOf(*poHolder))) << oCase.dX << " " << oCase.dY << " " << oCase.dZ;
    }
    EXPECT_EQ(0.0, m_oLibrary.GetBoundingFaceArea(nullptr));
}

TEST_F(SolidcalcTest, EdgeLimitAndHasMesh)
{
    MeshParamsC oParams;
    m_oLibrary.GetDefaultMeshParams(oParams);
    float fSpacing = 0.5f;
    // The default factor works out at 4: 0.5 × 4 = 2. With the factor of 1e-7 below, the product
    // would be 5e-8, but the fixed 1e-6 is returned instead.
    EXPECT_EQ(2.0f, m_oLibrary.GetEdgeLimit(fSpacing, oParams));
    oParams.spacingFactor = 1e-7f;
    EXPECT_EQ(1e-6f, m_oLibrary.GetEdgeLimit(fSpacing, oParams)) << "the factor at or below the threshold: the fallback";
    EXPECT_FALSE(m_oLibrary.HasMesh(nullptr));
    // An allocated polyhedron without triangles counts as no mesh, just like null.
    GPolyhedron oEmpty;
    EXPECT_FALSE(m_oLibrary.HasMesh(&oEmpty));
    GPolyhedron oTriangle;
    oTriangle.Build({0, 0, 0, 1, 0, 0, 0, 1, 0}, {0, 1, 2});
    EXPECT_TRUE(m_oLibrary.HasMesh(&oTriangle));
}

TEST_F(MeshingTest, DirectMeshModesAndEstimates)
{
    Holder poTen = HolderOf({{0, 0, 0}, {1, 0, 0}, {2, 0, 1}, {0, 1, 0}, {1, 1, 1}, {2, 1, 0}, {0, 2, 0}, {1, 2, 0}, {2, 2, 0}, {3, 3, 3}});
    ASSERT_EQ(0, DirectMesh(poTen, m_oDefaults));
    EXPECT_EQ(1, m_oSpacing.nCalls) << "ten points: the estimate is FLT_MAX";
    EXPECT_EQ(10u, m_poMesh->GetNbVertices()) << "and every point is meshed";
    MeshParamsC oModeOne = m_oDefaults;
    oModeOne.mode = 1;
    // Filled by hand as 60 columns by 50 rows at 0.2 m, because GridHolder itself would lay 3000
    // points out as a strip 1000 long and 3 wide.
    Holder poGrid = GridHolder(0);
    std::vector<C3D::Point3> vecSquare;
    for (int i = 0; i < 3000; ++i)
    {
        vecSquare.push_back({0.2 * (i % 60), 0.2 * (i / 60), 0.01 * (i % 7)});
    }
    poGrid->AddPoints(vecSquare);
    ASSERT_EQ(0, DirectMesh(poGrid, oModeOne));
    EXPECT_EQ(1, m_oSpacing.nCalls) << "mode 1 does not estimate";
    EXPECT_EQ(3000u, m_poMesh->GetNbVertices());
    ASSERT_EQ(0, DirectMesh(poGrid, m_oDefaults));
    EXPECT_EQ(2, m_oSpacing.nCalls);
    // With an estimate near 0.2 the cells are about 0.8 wide. The extent of 11.8 × 9.8 then needs
    // some 15 × 13 = 195 cells, well below 300.
    EXPECT_LT(m_poMesh->GetNbVertices(), 300u) << "a sample of one point per cell of 4 spacings";
    m_oSpacing.fGivenSpacing = 0.1f;
    m_oSpacing.fGivenMaxEdge = FLT_MAX;
    ASSERT_EQ(0, DirectMesh(poGrid, m_oDefaults));
    EXPECT_EQ(3000u, m_poMesh->GetNbVertices()) << "a maximum edge of FLT_MAX: edge and maximum FLT_MAX";
    Holder poEmpty = boost::make_shared<CloudC>();
    EXPECT_EQ(13, DirectMesh(poEmpty, m_oDefaults));
    EXPECT_EQ(13, m_oSpacing.DirectMesh(nullptr, m_poMesh, m_oDefaults, nullptr)) << "a null kit cloud";
    RecordingProgress oCancelled;
    oCancelled.Cancel();
    EXPECT_EQ(24, DirectMesh(poGrid, m_oDefaults, &oCancelled));
}

TEST_F(MeshingTest, DirectMeshRepairDropsLoneTrianglesAndKeepsTheRest)
{
    // Two fans of two triangles meeting at the origin only, and a lone triangle 30 m off:
    // with the maximum edge at 1.5 m the triangles between the fans and to the lone one go.
    Holder poHolder = HolderOf({{0, 0, 0}, {1, -0.3, 0}, {1.1, 0, 0}, {1, 0.3, 0}, {-1, 0.3, 0}, {-1.1, 0, 0}, {-1, -0.3, 0},
                                {30, 0, 0}, {30.5, 0, 0}, {30.2, 0.4, 0}});
    m_oSpacing.fGivenSpacing = 0.01f; // cells of 4 cm: every point
    m_oSpacing.fGivenMaxEdge = 0.375f; // maximum 4 × 0.375 = 1.5
    ASSERT_EQ(0, DirectMesh(poHolder, m_oDefaults));
    // Edges inside a fan reach 1.1 at most, while (1, 0.3) to (-1, 0.3) is 2 and exceeds 1.5. Two
    // triangles per fan and the lone one pass the edge limit, 5 in all, and the repair takes one
    // away. The last check of this test sees the 5 when the repair is skipped.
    EXPECT_EQ(4u, m_poMesh->GetNbTriangles()) << "the lone triangle gone";
    std::size_t nDefects = 0;
    m_poMesh->ManifoldCheck(nullptr, false, nDefects);
    EXPECT_EQ(0u, nDefects) << "the bow-tie's pieces stay, joined again side by side";
    // The vertices at x = 30 have to go with their triangle, not linger unused.
    for (std::size_t v = 0; v < m_poMesh->GetNbVertices(); ++v)
    {
        EXPECT_LT(MeshChecks::Vertex(*m_poMesh, static_cast<std::uint32_t>(v))[0], 20.0);
    }
    // The repair's own failures.
    KitFault::RaiseNext("Explode", KitFault::EXC_ESCAPE, L"stopped");
    EXPECT_EQ(24, DirectMesh(poHolder, m_oDefaults));
    EXPECT_EQ(24, LastCodeOf(m_oSpacing));
    // Clears the 24 left by the previous failure; otherwise the check for 0 below could not tell
    // an unrecorded error from an old one.
    m_oSpacing.SetLastErrorCode(0);
    KitFault::RaiseNext("Explode", KitFault::EXC_FOREIGN, nullptr);
    EXPECT_EQ(8, DirectMesh(poHolder, m_oDefaults));
    EXPECT_EQ(0, LastCodeOf(m_oSpacing)) << "not the kit's: no record";
    KitFault::RaiseNext("AddCompound", KitFault::EXC_NOT_ENOUGH_MEMORY, L"full");
    // Memory shortage during the repair gives 8, whereas the same exception out of Direct3DMesh
    // gives 23 in the next test.
    EXPECT_EQ(8, DirectMesh(poHolder, m_oDefaults));
    KitFault::AnswerNext("ManifoldCheck", 1);
    ASSERT_EQ(0, DirectMesh(poHolder, m_oDefaults));
    EXPECT_EQ(5u, m_poMesh->GetNbTriangles()) << "no check, no repair";
}

TEST_F(MeshingTest, DirectMeshMapsTheKitsFailures)
{
    Holder poGrid = GridHolder(3000);
    struct Case
    {
        bool bRaise;
        KitFault::ExceptionKind eKind;
        int nResult;
        const wchar_t* pszMessage;
    };
    // The first case raises nothing: Direct3DMesh answers 0, eKind is mere filler, and the text is
    // not one the test supplied. The others must pass the kit's text through.
    for (const Case& oCase : {Case{false, KitFault::EXC_GENERIC, 8, L"Poly is empty"}, Case{true, KitFault::EXC_NOT_ENOUGH_MEMORY, 23, L"kit"},
                              Case{true, KitFault::EXC_ESCAPE, 24, L"kit"}, Case{true, KitFault::EXC_FILE_ERROR, 8, L"kit"},
                              Case{true, KitFault::EXC_CRITICAL, 8, L"kit"}})
    {
        if (oCase.bRaise)
        {
            KitFault::RaiseNext("Direct3DMesh", oCase.eKind, L"kit");
        }
        else
        {
            KitFault::AnswerNext("Direct3DMesh", 0);
        }
        EXPECT_EQ(oCase.nResult, DirectMesh(poGrid, m_oDefaults)) << oCase.eKind;
        EXPECT_EQ(oCase.nResult, LastCodeOf(m_oSpacing));
        int nCode = 0;
        wchar_t awcMessage[255];
        m_oSpacing.GetLastError(nCode, awcMessage);
        EXPECT_STREQ(oCase.pszMessage, awcMessage);
    }
    // A mesh whose triangles all exceed the maximum: "Poly is empty", the mesh the caller's.
    m_oSpacing.fGivenSpacing = 0.01f;
    // The longest edge allowed is 4 × 0.001 = 0.004 m against 0.1 m between neighbouring points,
    // so no triangle survives. The caller still receives a mesh along with the error and has to
    // free it.
    m_oSpacing.fGivenMaxEdge = 0.001f;
    EXPECT_EQ(8, DirectMesh(poGrid, m_oDefaults));
    ASSERT_NE(nullptr, m_poMesh);
    EXPECT_EQ(0u, m_poMesh->GetNbTriangles());
}

TEST_F(MeshingTest, RefineMeshResults)
{
    Holder poGrid = GridHolder(2000);
    auto poSurface = boost::make_shared<C3D::SurfaceC>();
    boost::shared_ptr<C3D::SurfaceC> poAsSurface = poSurface;
    EXPECT_EQ(13, m_oSpacing.RefineMesh(poAsSurface, poGrid, m_oDefaults, nullptr)) << "no mesh";
    MeshParamsC oModeOne = m_oDefaults;
    oModeOne.mode = 1;
    // The strip's corners at the grid's heights there.
    Holder poCorners = HolderOf({{0, 0, 0}, {99.9, 0, 0.05}, {99.9, 0.1, 0.04}, {0, 0.1, 0.06}});
    // The corners are grid points 0, 999, 1999 and 1000, with heights of 0.01 × (i % 7): 0, 0.05,
    // 0.04 and 0.06. Mode 1 meshes all points, so the coarse mesh starts with these four vertices.
    ASSERT_EQ(0, DirectMesh(poCorners, oModeOne));
    poSurface->SetMesh(m_poMesh);
    // The surface owns the mesh now; keeping the pointer would make TearDown delete it a second
    // time.
    m_poMesh = nullptr;
    Holder poEmpty = boost::make_shared<CloudC>();
    Holder poNone;
    EXPECT_EQ(13, m_oSpacing.RefineMesh(poAsSurface, poEmpty, m_oDefaults, nullptr));
    EXPECT_EQ(13, m_oSpacing.RefineMesh(poAsSurface, poNone, m_oDefaults, nullptr));
    KitFault::AnswerNext("Tolerance3DMesh", 1);
    // This and the following failures share one surface, whose mesh has to stay usable because the
    // successful run at the end starts from it.
    EXPECT_EQ(6, m_oSpacing.RefineMesh(poAsSurface, poGrid, m_oDefaults, nullptr));
    for (const auto& [eKind, nResult] : {std::pair{KitFault::EXC_NOT_ENOUGH_MEMORY, 23}, std::pair{KitFault::EXC_ESCAPE, 24},
                                         std::pair{KitFault::EXC_CRITICAL, 8}})
    {
        KitFault::RaiseNext("Tolerance3DMesh", eKind, L"kit");
        EXPECT_EQ(nResult, m_oSpacing.RefineMesh(poAsSurface, poGrid, m_oDefaults, nullptr));
        EXPECT_EQ(nResult, LastCodeOf(m_oSpacing));
    }
    RecordingProgress oCancelled;
    oCancelled.Cancel();
    EXPECT_EQ(24, m_oSpacing.RefineMesh(poAsSurface, poGrid, m_oDefaults, &oCancelled));
    ASSERT_EQ(0, m_oSpacing.RefineMesh(poAsSurface, poGrid, m_oDefaults, nullptr));
    GPolyhedron* poRefined = nullptr;
    ASSERT_TRUE(poSurface->GetMesh(poRefined));
    EXPECT_GT(poRefined->GetNbVertices(), 4u) << "the grid's heights of up to 6 cm needed points";
    // Grid and mesh cover the same strip in plan, so a height must exist at each point. It may
    // differ by 3 cm, plus a little for rounding.
    for (C3D::Point3 oPoint : PointsOf(*poGrid))
    {
        const std::optional<double> dHeight = MeshChecks::HeightAt(*poRefined, oPoint.x, oPoint.y);
        ASSERT_TRUE(dHeight);
        EXPECT_LE(std::fabs(*dHeight - oPoint.z), 0.03 + 1e-6);
    }
}
} // namespace
