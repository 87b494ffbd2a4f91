/*
 * Checks the library's volume calls on shapes whose volumes can be worked out by hand. Arrays of
 * points and triangles become a mesh, the mesh goes into a surface, and the surface goes to the
 * library; the checks read the result code, the volumes and in places the mesh itself. Outputs are
 * often preset to -1, which no expected volume equals, so an untouched output can be told from a
 * written one. KitFault arms a kit function by name to answer a code or throw at its next call; a
 * fault not used up has to be cleared.
 */
#include "SolidcalcTestSupport.h"
#include "../../Platform/TmqMsc100/MeshShapes.h"

using C3D::Point3;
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
    // release() takes the mesh from the smart pointer that Make returns; with get() that pointer
    // would delete the mesh at the end of the statement and leave the surface a dangling one.
    poSurface->SetMesh(Make(oArrays).release());
    return poSurface;
}

GPolyhedron* MeshOf(Surface& poSurface)
{
    GPolyhedron* poMesh = nullptr;
    poSurface->GetMesh(poMesh);
    return poMesh;
}

// z = 0.5·x over [x0, x0 + 10] × [y0, y0 + 10].
Arrays Slope(double x0 = 0.0, double y0 = 0.0) { return Grid(10, 1.0, [x0](double x, double) { return 0.5 * (x - x0); }, x0, y0); }
Arrays Level(double z, int n = 10, double dStep = 1.0, double x0 = 0.0, double y0 = 0.0)
{
    return Grid(n, dStep, [z](double, double) { return z; }, x0, y0);
}
} // namespace

class VolumesTest : public SolidcalcTest
{
};

TEST_F(VolumesTest, ToHeightsBelowThroughAndAbove)
{
    struct Case
    {
        const char* pszName;
        Arrays oShape;
        double dHeight;
        double dAbove;
        double dBelow;
    };
    // The pyramid's plan is 10 × 10 and its height 3, so it holds 100 · 3 / 3 = 100. Cut at 1.5,
    // the tip is half as large in each direction: 100 / 8 = 12.5 above, and 100 · 1.5 - (100 -
    // 12.5) = 62.5 between surface and plane below. The slope reaches height 2 at x = 4, which
    // gives 4 · 2 / 2 · 10 = 40 below and 6 · 3 / 2 · 10 = 90 above.
    const Case aoCases[] = {
        {"pyramid, at its toe", OpenPyramid(5.0, 3.0, 4), 0.0, 100.0, 0.0},
        {"pyramid, below its toe", OpenPyramid(5.0, 3.0, 4), -1.0, 200.0, 0.0},
        {"pyramid, through", OpenPyramid(5.0, 3.0, 4), 1.5, 12.5, 62.5},
        {"pyramid, at its apex", OpenPyramid(5.0, 3.0, 4), 3.0, 0.0, 200.0},
        {"pyramid, above", OpenPyramid(5.0, 3.0, 4), 4.0, 0.0, 300.0},
        {"slope, through", Slope(), 2.0, 90.0, 40.0},
        {"slope on the national grid", Slope(2600000.0, 1200000.0), 2.0, 90.0, 40.0},
        // A pit: the pyramid upside down, its rim at 3.
        {"pit, to its rim", [] {
             Arrays o = OpenPyramid(5.0, -3.0, 4, 3.0);
             // Exchanging two corners of each triangle reverses its winding; the expected volumes
             // are still positive, 100 being the content of the pit.
             for (std::size_t t = 0; t < o.vecTriangles.size(); t += 3)
             {
                 std::swap(o.vecTriangles[t + 1], o.vecTriangles[t + 2]);
             }
             return o;
         }(), 3.0, 0.0, 100.0},
    };
    for (const Case& oCase : aoCases)
    {
        Surface poSurface = SurfaceOf(oCase.oShape);
        double dHeight = oCase.dHeight;
        double dAbove = -1.0;
        double dBelow = -1.0;
        ASSERT_EQ(C3D::RES_OK, m_oLibrary.ComputeVolumeToHeight(poSurface, dHeight, dAbove, dBelow, nullptr)) << oCase.pszName;
        // 1e-6 leaves room for the case on the national grid, where neighbouring doubles near
        // 2600000 are about 5e-10 apart.
        EXPECT_NEAR(oCase.dAbove, dAbove, 1e-6) << oCase.pszName;
        EXPECT_NEAR(oCase.dBelow, dBelow, 1e-6) << oCase.pszName;
    }
    Surface poSurface = SurfaceOf(Slope());
    Point3 oPoint{3.0, 4.0, 2.0};
    double dAbove = 0.0;
    double dBelow = 0.0;
    ASSERT_EQ(C3D::RES_OK, m_oLibrary.ComputeVolumeToPoint(poSurface, oPoint, dAbove, dBelow, nullptr));
    EXPECT_NEAR(90.0, dAbove, 1e-9);
    EXPECT_NEAR(40.0, dBelow, 1e-9);
}

TEST_F(VolumesTest, ToHeightFillsInnerHolesAndRefusesClosedMeshes)
{
    // The hole's cap lies in the slope's plane: the volumes are the whole slope's.
    Surface poHoled = SurfaceOf(Grid(10, 1.0, [](double x, double) { return 0.5 * x; }, 0.0, 0.0,
                                     [](int i, int j) { return !(i == 3 && j == 3); }));
    double dHeight = 2.0;
    double dAbove = 0.0;
    double dBelow = 0.0;
    ASSERT_EQ(C3D::RES_OK, m_oLibrary.ComputeVolumeToHeight(poHoled, dHeight, dAbove, dBelow, nullptr));
    EXPECT_NEAR(90.0, dAbove, 1e-9);
    EXPECT_NEAR(40.0, dBelow, 1e-9);
    // The grid without its one cell starts with 198 triangles; 200 shows that the two filling the
    // hole stay in the surface's own mesh after the call.
    EXPECT_EQ(200u, MeshOf(poHoled)->GetNbTriangles());

    Surface poClosed = SurfaceOf(Cube(1.0));
    dAbove = dBelow = -1.0;
    // Refused also means unchanged: the cube keeps its 12 triangles and dAbove its preset value.
    EXPECT_EQ(C3D::RES_FAILED, m_oLibrary.ComputeVolumeToHeight(poClosed, dHeight, dAbove, dBelow, nullptr));
    EXPECT_EQ(12u, MeshOf(poClosed)->GetNbTriangles());
    EXPECT_EQ(-1.0, dAbove);
    Surface poEmpty = boost::make_shared<SurfaceC>();
    EXPECT_EQ(C3D::RES_FAILED, m_oLibrary.ComputeVolumeToHeight(poEmpty, dHeight, dAbove, dBelow, nullptr));
    RecordingProgress oCancelled;
    oCancelled.Cancel();
    EXPECT_EQ(C3D::RES_CANCELLED, m_oLibrary.ComputeVolumeToHeight(poHoled, dHeight, dAbove, dBelow, &oCancelled));
}

TEST_F(VolumesTest, BetweenTwoSurfacesEachPartAndTheirSum)
{
    Surface poSlope = SurfaceOf(Slope());
    // A level surface at 2 of coarser, irregular cells covering the slope.
    Surface poLevel = SurfaceOf(Level(2.0, 3, 3.7, -0.5, -0.6));
    double dFirst = -1.0;
    double dSecond = -1.0;
    ASSERT_EQ(C3D::RES_OK, m_oLibrary.ComputeVolumeBetween(poSlope, poLevel, dFirst, dSecond, nullptr));
    EXPECT_NEAR(40.0, dFirst, 1e-9) << "the slope below the level";
    EXPECT_NEAR(90.0, dSecond, 1e-9);

    // The level covering only x in [0, 5]: a warning, the volumes over the overlap.
    Surface poHalfLevel = SurfaceOf(Arrays{{0, 0, 2, 5, 0, 2, 5, 10, 2, 0, 10, 2}, {0, 1, 2, 0, 2, 3}});
    // Up to x = 4 the slope lies below the half level as before, which gives 40 again; from 4 to 5
    // it rises to 0.5 above it, 1 · 0.5 / 2 · 10 = 2.5.
    ASSERT_EQ(C3D::RES_CUBATURE_6, m_oLibrary.ComputeVolumeBetween(poSlope, poHalfLevel, dFirst, dSecond, nullptr));
    EXPECT_NEAR(40.0, dFirst, 1e-9);
    EXPECT_NEAR(2.5, dSecond, 1e-9);

    Surface poEmpty = boost::make_shared<SurfaceC>();
    EXPECT_EQ(C3D::RES_FAILED, m_oLibrary.ComputeVolumeBetween(poSlope, poEmpty, dFirst, dSecond, nullptr));
    EXPECT_EQ(C3D::RES_FAILED, m_oLibrary.ComputeVolumeBetween(poEmpty, poSlope, dFirst, dSecond, nullptr));
}

TEST_F(VolumesTest, TheKitsFailuresLeaveTheOutputs)
{
    Surface poSlope = SurfaceOf(Slope());
    Surface poFar = SurfaceOf(Level(2.0, 2, 1.0, 100.0, 100.0));
    Surface poCube = SurfaceOf(Cube(1.0));
    Surface poLevel = SurfaceOf(Level(2.0));
    double dFirst = -1.0;
    double dSecond = -1.0;
    Point3 oP1;
    Point3 oP2;
    Point3 oZero{0.0, 0.0, 0.0};
    Point3 oUp{0.0, 0.0, 1.0};
    EXPECT_EQ(C3D::RES_CUBATURE_1, m_oLibrary.ComputeVolumeBetween(poSlope, poFar, dFirst, dSecond, nullptr));
    EXPECT_EQ(C3D::RES_CUBATURE_2,
              m_oLibrary.ComputeCubature(MeshOf(poSlope), MeshOf(poLevel), dFirst, dSecond, oP1, oP2, &oZero, nullptr));
    EXPECT_EQ(C3D::RES_CUBATURE_3, m_oLibrary.ComputeVolumeBetween(poCube, poLevel, dFirst, dSecond, nullptr));
    // The three failures above share this pair of outputs, so a write by one of them would show
    // here.
    EXPECT_EQ(-1.0, dFirst);
    EXPECT_EQ(-1.0, dSecond);
    EXPECT_EQ(C3D::RES_INVALID_INPUT, m_oLibrary.ComputeCubature(nullptr, MeshOf(poLevel), dFirst, dSecond, oP1, oP2, &oUp, nullptr));
    EXPECT_EQ(C3D::RES_INVALID_INPUT, m_oLibrary.ComputeCubature(MeshOf(poLevel), nullptr, dFirst, dSecond, oP1, oP2, &oUp, nullptr));
}

TEST_F(VolumesTest, KitResultsAndExceptionsMapped)
{
    Surface poSlope = SurfaceOf(Slope());
    Surface poLevel = SurfaceOf(Level(2.0));
    // Indexed by the answer the kit is made to give: 5 becomes 8, and 8 and 9 both become 6. Of
    // the codes listed, 0, 31 and 32 are no failures, so only they let the volumes through.
    const int anCodes[] = {0, 17, 18, 19, 20, 8, 31, 32, 6, 6};
    for (int nKit = 0; nKit < 10; ++nKit)
    {
        // Reset in each round, so that a code recorded by an earlier round can't pass for this
        // one's.
        m_oLibrary.SetLastErrorCode(0);
        KitFault::AnswerNext("Cubature", nKit);
        double dFirst = -1.0;
        double dSecond = -1.0;
        EXPECT_EQ(anCodes[nKit], m_oLibrary.ComputeVolumeBetween(poSlope, poLevel, dFirst, dSecond, nullptr)) << nKit;
        EXPECT_EQ(C3D::IsFailure(anCodes[nKit]), dFirst == -1.0) << nKit << ": outputs written only outside 6..29";
        EXPECT_EQ(0, LastCode()) << nKit << ": no message recorded";
    }
    // Unlike the kit's answers, an exception is recorded: the code returned is also the last code,
    // with the exception's own text as the message. EXC_FOREIGN gets a general text in its place.
    const struct
    {
        KitFault::ExceptionKind eKind;
        int nCode;
        const wchar_t* pszMessage;
    } aoCases[] = {{KitFault::EXC_NEGATIVE_VOLUME, 26, L"kit"},   {KitFault::EXC_NOT_ENOUGH_MEMORY, 23, L"kit"},
                   {KitFault::EXC_ESCAPE, 8, L"kit"},            {KitFault::EXC_CRITICAL, 8, L"kit"},
                   {KitFault::EXC_FOREIGN, 8, L"General exception"}};
    for (const auto& oCase : aoCases)
    {
        KitFault::RaiseNext("Cubature", oCase.eKind, L"kit");
        double dFirst = 0.0;
        double dSecond = 0.0;
        EXPECT_EQ(oCase.nCode, m_oLibrary.ComputeVolumeBetween(poSlope, poLevel, dFirst, dSecond, nullptr));
        EXPECT_EQ(oCase.nCode, LastCode());
        EXPECT_EQ(oCase.pszMessage, LastMessage());
    }
}

TEST_F(VolumesTest, CloseAndComputeVolume)
{
    // 412 lifts the pile off zero: the volume is measured from its closed base, so it is 100 as
    // for a pyramid standing at 0.
    Surface poPile = SurfaceOf(OpenPyramid(5.0, 3.0, 250, 412.0));
    double dVolume = 0.0;
    ASSERT_EQ(C3D::RES_OK, m_oLibrary.CloseAndComputeVolume(poPile, dVolume, nullptr));
    EXPECT_NEAR(100.0, dVolume, 1e-9);
    EXPECT_TRUE(MeshOf(poPile)->IsClosed());

    // A closed mesh with a volume is not filled at all: the armed escape stays unused.
    Surface poCube = SurfaceOf(Cube(2.0));
    KitFault::RaiseNext("FillOrSmoothHoles", KitFault::EXC_ESCAPE, L"kit");
    ASSERT_EQ(C3D::RES_OK, m_oLibrary.CloseAndComputeVolume(poCube, dVolume, nullptr));
    EXPECT_NEAR(8.0, dVolume, 1e-12);
    // Takes back the escape that the cube didn't use up, which would otherwise meet the next call
    // that fills holes.
    KitFault::Clear();

    Surface poPlane = SurfaceOf(Level(1.0, 2));
    // With the filling made to answer 0, the flat surface has no closed mesh to measure, and the
    // call fails.
    KitFault::AnswerNext("FillOrSmoothHoles", 0);
    EXPECT_EQ(C3D::RES_FAILED, m_oLibrary.CloseAndComputeVolume(poPlane, dVolume, nullptr));
    Surface poEmpty = boost::make_shared<SurfaceC>();
    EXPECT_EQ(C3D::RES_FAILED, m_oLibrary.CloseAndComputeVolume(poEmpty, dVolume, nullptr));
}
