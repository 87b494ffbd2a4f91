/*
 * Checks how surfaces are closed, filled, reduced to one piece and measured, using small meshes
 * built in memory. SurfaceOf hands a mesh to a surface, MeshOf reads the pointer back for the
 * library calls, and each outcome is judged by the return code and by the mesh afterwards.
 * KitFault arms an answer or an exception for a named kit function, so arming has to come before
 * the call it should hit. The fixture's base demands zero kit memory at both ends of a test.
 */
#include "SolidcalcTestSupport.h"
#include "../../Platform/TmqMsc100/MeshShapes.h"

#include <cmath>

using C3D::SurfaceC;
using MscKernel::Mesh::GPolyhedron;
using MscKernel::Testing::KitFault;
using namespace MeshShapes;

namespace
{
using Surface = boost::shared_ptr<SurfaceC>;

Surface SurfaceOf(const Arrays& oArrays)
{
    Surface poSurface = boost::make_shared<SurfaceC>();
    // The surface becomes the owner: release() gives up the pointer that Make returned, and
    // nothing here deletes it.
    poSurface->SetMesh(Make(oArrays).release());
    return poSurface;
}

GPolyhedron* MeshOf(Surface& poSurface)
{
    // Borrowed from the surface, which has to outlive every use of the pointer.
    GPolyhedron* poMesh = nullptr;
    poSurface->GetMesh(poMesh);
    return poMesh;
}

Arrays HoledPlane()
{
    // A level plane of 6 by 6 cells at height 2. Leaving out cell (2, 2) gives it two open
    // contours, the outer edge and one inner hole.
    return Grid(6, 1.0, [](double, double) { return 2.0; }, 0.0, 0.0, [](int i, int j) { return !(i == 2 && j == 2); });
}
} // namespace

class MeshRepairTest : public SolidcalcTest
{
};

TEST_F(MeshRepairTest, CloseSurfaceCases)
{
    struct Case
    {
        const char* pszName;
        Arrays oShape;
        bool bFill;
        int nArmed; // a kit answer on demand, -1 none
        int nExpected;
        bool bClosedAfter;
    };
    // The cube arms a 7 and still expects RES_OK, so the fill's answer must not count for a mesh
    // that is already closed. The fifth case arms 0 in place of a real fill: the call has to
    // notice that the mesh is still open and fail despite the good answer.
    const Case aoCases[] = {
        {"closed at once, no filling", Cube(1.0), true, 7, C3D::RES_OK, true},
        {"fill false stays open", HoledPlane(), false, -1, C3D::RES_OK, false},
        {"fill false, the kit refusing", HoledPlane(), false, 1, C3D::RES_FAILED, false},
        {"fill true closes a pile", OpenPyramid(2.0, 1.0, 5), true, -1, C3D::RES_OK, true},
        {"fill true, still open", HoledPlane(), true, 0, C3D::RES_FAILED, false},
        {"fill true closes a plane with a hole", HoledPlane(), true, -1, C3D::RES_OK, true},
    };
    for (const Case& oCase : aoCases)
    {
        Surface poSurface = SurfaceOf(oCase.oShape);
        if (oCase.nArmed >= 0)
        {
            KitFault::AnswerNext("FillOrSmoothHoles", oCase.nArmed);
        }
        EXPECT_EQ(oCase.nExpected, m_oLibrary.CloseSurface(poSurface, oCase.bFill, nullptr)) << oCase.pszName;
        EXPECT_EQ(oCase.bClosedAfter, MeshOf(poSurface)->IsClosed()) << oCase.pszName;
        // An armed answer that the call did not use up would otherwise hit the next case.
        KitFault::Clear();
    }
    Surface poEmpty = boost::make_shared<SurfaceC>();
    EXPECT_EQ(C3D::RES_FAILED, m_oLibrary.CloseSurface(poEmpty, true, nullptr));
    Surface poNone;
    EXPECT_EQ(C3D::RES_FAILED, m_oLibrary.CloseSurface(poNone, true, nullptr));
    RecordingProgress oCancelled;
    oCancelled.Cancel();
    // The same empty surface gave RES_FAILED above, so this result shows that cancellation is
    // tested before the mesh is.
    EXPECT_EQ(C3D::RES_CANCELLED, m_oLibrary.CloseSurface(poEmpty, true, &oCancelled));
}

TEST_F(MeshRepairTest, FillHolesMapsTheKitsExceptions)
{
    const struct
    {
        KitFault::ExceptionKind eKind;
        int nCode;
    } aoCases[] = {{KitFault::EXC_ESCAPE, C3D::RES_CANCELLED},
                   {KitFault::EXC_NOT_ENOUGH_MEMORY, C3D::RES_KERNEL_EXCEPTION},
                   {KitFault::EXC_CRITICAL, C3D::RES_KERNEL_EXCEPTION}};
    Surface poSurface = SurfaceOf(HoledPlane());
    for (const auto& oCase : aoCases)
    {
        KitFault::RaiseNext("FillOrSmoothHoles", oCase.eKind, L"kit says no");
        EXPECT_EQ(oCase.nCode, m_oLibrary.FillHoles(MeshOf(poSurface), true, nullptr));
        // The return value and the library's error record have to agree, and the record carries
        // the kit's own text.
        EXPECT_EQ(oCase.nCode, LastCode());
        EXPECT_EQ(L"kit says no", LastMessage());
    }
    EXPECT_EQ(C3D::RES_INVALID_INPUT, m_oLibrary.FillHoles(nullptr, true, nullptr));
}

TEST_F(MeshRepairTest, InnerContoursCloseAndTheOuterEdgeStays)
{
    // Height equals x, so the plane climbs at 45 degrees. Three of the 64 cells are missing: (2,
    // 2) alone, and (5, 4) with (5, 5) as one longer hole.
    Surface poSurface = SurfaceOf(Grid(8, 1.0, [](double x, double) { return x; }, 0.0, 0.0,
                                       [](int i, int j) { return !((i == 2 && j == 2) || (i == 5 && j >= 4 && j < 6)); }));
    ASSERT_EQ(C3D::RES_OK, m_oLibrary.FillInnerContours(MeshOf(poSurface)));
    double dLength = 0.0;
    double dPlanLength = 0.0;
    double dPlanArea = 0.0;
    ASSERT_TRUE(poSurface->GetContourMeasures(dLength, dPlanLength, dPlanArea));
    // Two edges run level along y, 8 each, and two climb along x, hypot(8, 8) = 11.31 each: 16 +
    // 22.63 = 38.63. Seen in plan all four are 8, hence 32.
    EXPECT_NEAR(2 * 8.0 + 2 * std::hypot(8.0, 8.0), dLength, 1e-9);
    EXPECT_NEAR(32.0, dPlanLength, 1e-9);
    EXPECT_NEAR(64.0, dPlanArea, 1e-9);
    double dArea = 0.0;
    ASSERT_TRUE(poSurface->GetSurfaceArea(dArea));
    // A cell covers 1 × sqrt(2). With the three gaps filled the area is 90.51; left open it would
    // be 61 × sqrt(2) = 86.27.
    EXPECT_NEAR(64.0 * std::sqrt(2.0), dArea, 1e-9) << "no hole left";

    Surface poOne = SurfaceOf(Grid(2, 1.0, [](double, double) { return 0.0; }));
    const std::size_t nTriangles = MeshOf(poOne)->GetNbTriangles();
    // With no inner contour the call succeeds and adds nothing.
    EXPECT_EQ(C3D::RES_OK, m_oLibrary.FillInnerContours(MeshOf(poOne)));
    EXPECT_EQ(nTriangles, MeshOf(poOne)->GetNbTriangles());
    EXPECT_EQ(C3D::RES_INVALID_INPUT, m_oLibrary.FillInnerContours(nullptr));

    KitFault::AnswerNext("FillOrSmoothHoles", 1);
    Surface poHoled = SurfaceOf(HoledPlane());
    EXPECT_EQ(C3D::RES_FAILED, m_oLibrary.FillInnerContours(MeshOf(poHoled)));
}

TEST_F(MeshRepairTest, KeepMainPieceKeepsTheLargest)
{
    Surface poOne = SurfaceOf(Cube(1.0));
    EXPECT_FALSE(poOne->HasSeveralPieces());
    // A single piece is answered with a failure, not a silent success, and the mesh keeps its 12
    // triangles, two per face.
    EXPECT_EQ(C3D::RES_FAILED, poOne->KeepMainPiece());
    EXPECT_EQ(12u, MeshOf(poOne)->GetNbTriangles());

    // The pyramid comes first in the joined arrays, so keeping merely the first piece would not
    // pass. The volume of 1 below identifies the cube as the survivor.
    Surface poTwo = SurfaceOf(Joined(OpenPyramid(1.0, 1.0, 1, 5.0), Cube(1.0)));
    EXPECT_TRUE(poTwo->HasSeveralPieces());
    ASSERT_EQ(C3D::RES_OK, poTwo->KeepMainPiece());
    EXPECT_FALSE(poTwo->HasSeveralPieces());
    double dVolume = 0.0;
    EXPECT_TRUE(poTwo->GetVolume(dVolume, false));
    EXPECT_NEAR(1.0, dVolume, 1e-12);

    Surface poEmpty = boost::make_shared<SurfaceC>();
    EXPECT_FALSE(poEmpty->HasSeveralPieces());
    EXPECT_EQ(C3D::RES_FAILED, poEmpty->KeepMainPiece());
}

TEST_F(MeshRepairTest, MeasuresWithAndWithoutAMesh)
{
    Surface poOpen = SurfaceOf(Grid(2, 1.0, [](double, double) { return 1.0; }));
    // Starts at 5 so that the zero can only come from GetVolume, which writes its output even when
    // it returns false.
    double dVolume = 5.0;
    EXPECT_FALSE(poOpen->GetVolume(dVolume, true));
    EXPECT_EQ(0.0, dVolume) << "written";
    unsigned nCount = 0;
    EXPECT_EQ(C3D::RES_OK, poOpen->GetFirstElementCount(nCount));
    // Two by two cells of two triangles each make 8; their three by three corners make the 9 of
    // the second count.
    EXPECT_EQ(8u, nCount);
    EXPECT_EQ(C3D::RES_OK, poOpen->GetSecondElementCount(nCount));
    EXPECT_EQ(9u, nCount);
    C3D::Point3 oFirst;
    C3D::Point3 oSecond;
    ASSERT_EQ(C3D::RES_OK, poOpen->GetBoundingBox(oFirst, oSecond));
    EXPECT_EQ(0.0, oFirst.x);
    EXPECT_EQ(2.0, oSecond.y);
    EXPECT_EQ(1.0, oSecond.z);

    Surface poEmpty = boost::make_shared<SurfaceC>();
    EXPECT_EQ(C3D::RES_NO_DATA, poEmpty->GetBoundingBox(oFirst, oSecond));
    EXPECT_EQ(C3D::RES_NO_DATA, poEmpty->GetFirstElementCount(nCount));
    EXPECT_EQ(C3D::RES_NO_DATA, poEmpty->GetSecondElementCount(nCount));
    double dArea = 0.0;
    EXPECT_FALSE(poEmpty->GetSurfaceArea(dArea));
    EXPECT_FALSE(poEmpty->GetVolume(dVolume, true));
    double dLength = 0.0;
    // One variable takes all three outputs, since only the return value matters here.
    EXPECT_FALSE(poEmpty->GetContourMeasures(dLength, dLength, dLength));
    Surface poClosed = SurfaceOf(Cube(1.0));
    EXPECT_FALSE(poClosed->GetContourMeasures(dLength, dLength, dLength)) << "no contour";
}
