/*
 * Exercises the two ways from a point cloud to a surface: Direct3DMesh triangulates the cloud in
 * plan, and Tolerance3DMesh refines an existing mesh in place until it follows the cloud. Small
 * wrappers, Meshed and Refine, fix the arguments most tests do not vary, and the clouds and start
 * meshes have shapes whose counts and heights can be worked out by hand. Results are judged
 * through MeshChecks and ManifoldCheck, and by counting connected pieces. Refused calls show as a
 * null mesh or result 1, an escape as an exception.
 */
#include "KitTestSupport.h"
#include "MeshChecks.h"

#include <cfloat>
#include <cmath>
#include <random>

using MscKernel::Cloud::GCloud;
using MscKernel::Mesh::GPolyhedron;

namespace
{
// The fixed seed repeats the same cloud from run to run, though another standard library may draw
// other places, so tests should rely on properties and not on particular coordinates. With nPoints
// 0 it gives an empty cloud to fill by hand.
std::unique_ptr<GCloud> RandomCloud(int nPoints, unsigned nSeed)
{
    std::mt19937 oRandom(nSeed);
    std::uniform_real_distribution<double> oPlace(0.0, 50.0);
    auto poCloud = NewCloud();
    for (int i = 0; i < nPoints; ++i)
    {
        const double dX = oPlace(oRandom);
        const double dY = oPlace(oRandom);
        poCloud->AddPointInMemory({dX, dY, 0.1 * dX + std::sin(dY)});
    }
    return poCloud;
}

// Takes ownership of the mesh returned. A null result stands for no mesh and differs from a mesh
// without triangles, so callers test the pointer first.
std::unique_ptr<GPolyhedron> Meshed(const GCloud& oCloud, double dEdge, double dMaximum)
{
    return std::unique_ptr<GPolyhedron>(GPolyhedron::Direct3DMesh(oCloud, 0.0, 0.0, dEdge, 0, dMaximum, nullptr, nullptr));
}

// Counts the connected pieces. Explode cuts the mesh it is called on down to its largest piece, so
// it works on a copy and oMesh keeps its triangles.
std::size_t Pieces(GPolyhedron& oMesh)
{
    GPolyhedron oCopy;
    oCopy = oMesh;
    auto* poTable = new MscKernel::Collection::TableSimpleOf<GPolyhedron*>();
    oCopy.Explode(*poTable);
    const std::size_t nPieces = poTable->GetSize();
    // Entry 0 is oCopy, which lives on the stack and must not be deleted; the other pieces are the
    // caller's to free.
    for (std::size_t i = 1; i < nPieces; ++i)
    {
        delete (*poTable)[i];
    }
    delete poTable;
    return nPieces;
}

// A flat square of 10 m with its two triangles.
std::unique_ptr<GPolyhedron> FlatSquare()
{
    auto poMesh = std::make_unique<GPolyhedron>();
    EXPECT_TRUE(poMesh->Build({0, 0, 0, 10, 0, 0, 10, 10, 0, 0, 10, 0}, {0, 1, 2, 0, 2, 3}));
    return poMesh;
}

// A bowl sampled every 25 cm over a square of 10 m, its lowest point at the middle.
std::unique_ptr<GCloud> BowlCloud()
{
    auto poBowl = NewCloud();
    for (int i = 0; i <= 40; ++i)
    {
        for (int j = 0; j <= 40; ++j)
        {
            const double dX = 0.25 * i;
            const double dY = 0.25 * j;
            // Height is 0 at (5, 5) and 0.05 · (25 + 25) = 2.5 at the four corners, the height the
            // refinement tests give their start square.
            poBowl->AddPointInMemory({dX, dY, 0.05 * ((dX - 5) * (dX - 5) + (dY - 5) * (dY - 5))});
        }
    }
    return poBowl;
}

// Returns 0 on success and 1 when the arguments or the mesh are refused. The fixed arguments are
// the ones accepted; the refusal test calls Tolerance3DMesh directly to change two of them.
int Refine(const GCloud& oCloud, GPolyhedron& oMesh, double dTolerance, double dOutlier, double dLength, bool bKeepVertex)
{
    return GPolyhedron::Tolerance3DMesh(oCloud, dTolerance, dOutlier, dLength, 0, 1, bKeepVertex, 0, 1, oMesh, nullptr, nullptr);
}

TEST_F(KitTest, EveryPointMeshedIsThePlanDelaunayTriangulation)
{
    auto poCloud = RandomCloud(400, 5);
    // Repeated points, identical in x, y and z, count once.
    for (std::size_t i = 0; i < 30; ++i)
    {
        // The copies are appended after the 400 distinct points, so indices below 400 still name
        // each point once in the checks that follow.
        poCloud->AddPointInMemory(poCloud->GetPoint(i * 7));
    }
    // Three ways to ask for no sampling and no edge limit: zero, negative or huge values must all
    // lead to the same full triangulation.
    for (const auto& [dEdge, dMaximum] : {std::pair{0.0, -1.0}, std::pair{double(FLT_MAX), double(FLT_MAX)}, std::pair{HUGE_VAL, 0.0}})
    {
        const auto poMesh = Meshed(*poCloud, dEdge, dMaximum);
        ASSERT_TRUE(poMesh);
        std::vector<std::array<double, 2>> vecPlan;
        for (std::size_t i = 0; i < 400; ++i)
        {
            vecPlan.push_back({poCloud->GetPoint(i).x, poCloud->GetPoint(i).y});
        }
        EXPECT_EQ(400u, poMesh->GetNbVertices());
        // By Euler's formula n points with h of them on the hull give 2n - h - 2 triangles; four
        // corners of a square give 8 - 4 - 2 = 2.
        EXPECT_EQ(2 * 400 - MeshChecks::HullCount(vecPlan) - 2, poMesh->GetNbTriangles());
        EXPECT_TRUE(MeshChecks::AllCounterClockwise(*poMesh));
        EXPECT_TRUE(MeshChecks::EmptyCircumcircles(*poMesh));
        for (std::size_t i = 0; i < 400; i += 37)
        {
            const auto oPoint = poCloud->GetPoint(i);
            EXPECT_TRUE(MeshChecks::HasVertex(*poMesh, {oPoint.x, oPoint.y, oPoint.z}));
        }
    }
}

TEST_F(KitTest, DirectMeshSamplesByCellAndDropsLongTriangles)
{
    // 101 × 101 points at 0.1 m: cells of 1 m keep one point each, 11 × 11.
    auto poGrid = NewCloud();
    for (int i = 0; i <= 100; ++i)
    {
        for (int j = 0; j <= 100; ++j)
        {
            poGrid->AddPointInMemory({0.1 * i, 0.1 * j, 0.0});
        }
    }
    const auto poSampled = Meshed(*poGrid, 1.0, -1.0);
    ASSERT_TRUE(poSampled);
    EXPECT_EQ(121u, poSampled->GetNbVertices());
    // Two patches 20 m apart: with a maximum edge of 2 m nothing bridges the gap.
    auto poPatches = RandomCloud(0, 1);
    for (int i = 0; i < 100; ++i)
    {
        // Ten columns by ten rows, odd rows shifted by 0.25 m. This patch ends at x = 4.75 and the
        // other begins at 25, while neighbours within a patch are at most about half a metre
        // apart, well under the 2 m limit.
        poPatches->AddPointInMemory({0.5 * (i % 10) + (i / 10 % 2) * 0.25, 0.4 * (i / 10), 0.0});
        poPatches->AddPointInMemory({25.0 + 0.5 * (i % 10), 0.4 * (i / 10), 1.0});
    }
    auto poTwo = Meshed(*poPatches, 0.0, 2.0);
    ASSERT_TRUE(poTwo);
    EXPECT_EQ(2u, Pieces(*poTwo));
    // The closest points are 0.4 m apart, so no edge can pass a limit of 0.01 m.
    auto poNone = Meshed(*poPatches, 0.0, 0.01);
    ASSERT_TRUE(poNone) << "a mesh, without a triangle";
    EXPECT_EQ(0u, poNone->GetNbTriangles());
}

TEST_F(KitTest, DirectMeshGivesNoMeshForWhatHasNoArea)
{
    auto poTwo = NewCloud();
    poTwo->AddPointInMemory({0, 0, 0});
    poTwo->AddPointInMemory({1, 0, 0});
    auto poLine = NewCloud();
    for (int i = 0; i < 10; ++i)
    {
        // The heights vary, but in plan all points lie on the line y = 2x.
        poLine->AddPointInMemory({double(i), 2.0 * i, double(i % 3)});
    }
    auto poStack = NewCloud();
    for (int i = 0; i < 10; ++i)
    {
        // Ten different points, yet just two places in plan, (1, 1) and (2, 1).
        poStack->AddPointInMemory({i < 5 ? 1.0 : 2.0, 1.0, double(i)});
    }
    for (GCloud* poCloud : {poTwo.get(), poLine.get(), poStack.get()})
    {
        EXPECT_FALSE(Meshed(*poCloud, 0.0, -1.0));
    }
    // This cloud does have an area, so the null results below come from the arguments.
    const auto poGood = RandomCloud(20, 2);
    EXPECT_FALSE(Meshed(*poGood, std::nan(""), -1.0));
    EXPECT_FALSE(Meshed(*poGood, 0.0, std::nan("")));
    EXPECT_FALSE(std::unique_ptr<GPolyhedron>(GPolyhedron::Direct3DMesh(*poGood, 1.0, 0.0, 0.0, 0, -1.0, nullptr, nullptr)));
    EXPECT_FALSE(std::unique_ptr<GPolyhedron>(GPolyhedron::Direct3DMesh(*poGood, 0.0, 0.0, 0.0, 2, -1.0, nullptr, nullptr)));
}

TEST_F(KitTest, RefinementFollowsTheCloudWithinTheTolerance)
{
    const std::unique_ptr<GCloud> poBowl = BowlCloud();
    // The square's corners at the bowl's height: a point at a vertex's place is no new vertex.
    auto poMesh = std::make_unique<GPolyhedron>();
    ASSERT_TRUE(poMesh->Build({0, 0, 2.5, 10, 0, 2.5, 10, 10, 2.5, 0, 10, 2.5}, {0, 1, 2, 0, 2, 3}));
    ASSERT_EQ(0, Refine(*poBowl, *poMesh, 0.03, FLT_MAX, 1.0, true));
    // The bowl has 41 · 41 = 1681 points, so fewer than 840 vertices may remain; inserting every
    // point would fail here.
    EXPECT_LT(poMesh->GetNbVertices(), poBowl->GetNbPoints() / 2) << "only where the mesh departs";
    EXPECT_GT(poMesh->GetNbVertices(), 50u);
    for (std::size_t i = 0; i < poBowl->GetNbPoints(); ++i)
    {
        const auto oPoint = poBowl->GetPoint(i);
        const std::optional<double> dHeight = MeshChecks::HeightAt(*poMesh, oPoint.x, oPoint.y);
        // Has to be an ASSERT: the next line dereferences the optional, which is undefined when no
        // triangle lies under the point.
        ASSERT_TRUE(dHeight) << i;
        // The 1e-9 absorbs rounding in the interpolated height and does not loosen the tolerance
        // noticeably.
        EXPECT_LE(std::fabs(*dHeight - oPoint.z), 0.03 + 1e-9) << i;
    }
    EXPECT_TRUE(MeshChecks::AllCounterClockwise(*poMesh));
    EXPECT_TRUE(MeshChecks::EmptyCircumcircles(*poMesh));
    // Starts at a wrong value, so the zero expected below must have been written by the check.
    std::size_t nDefects = 9;
    EXPECT_EQ(0, poMesh->ManifoldCheck(nullptr, false, nDefects));
    EXPECT_EQ(0u, nDefects);
}

// A symmetric bowl gives many points equally far from the mesh: which of them goes in first
// may not depend on where the triangulation's faces lie in memory. The heap is stirred
// between the refinements, so that their faces come to other places.
TEST_F(KitTest, RefinementOfEquallyBadPointsGivesTheSameMeshWhereverItsFacesLieInMemory)
{
    const std::unique_ptr<GCloud> poBowl = BowlCloud();
    std::vector<double> vecFirstXyz;
    std::vector<std::uint32_t> vecFirstTriangles;
    std::vector<std::vector<char>> vecStirred;
    std::mt19937 oRandom(3);
    for (int nRun = 0; nRun < 6; ++nRun)
    {
        SCOPED_TRACE(nRun);
        for (int k = 0; k < 200; ++k)
        {
            vecStirred.emplace_back(std::uniform_int_distribution<std::size_t>(16, 20000)(oRandom));
        }
        // Frees every third block, starting one further each run, so holes of varied size open
        // between blocks still in use. Blocks emptied in an earlier run are met again without
        // harm.
        for (std::size_t k = static_cast<std::size_t>(nRun); k < vecStirred.size(); k += 3)
        {
            // Swapping with a temporary gives the memory back; clear() would keep the capacity and
            // leave no hole.
            std::vector<char>().swap(vecStirred[k]);
        }
        GPolyhedron oMesh;
        ASSERT_TRUE(oMesh.Build({0, 0, 2.5, 10, 0, 2.5, 10, 10, 2.5, 0, 10, 2.5}, {0, 1, 2, 0, 2, 3}));
        ASSERT_EQ(0, Refine(*poBowl, oMesh, 0.03, FLT_MAX, 1.0, true));
        const std::vector<double> vecXyz(oMesh.GetVertices(), oMesh.GetVertices() + 3 * oMesh.GetNbVertices());
        const std::vector<std::uint32_t> vecTriangles(oMesh.GetTriangles(), oMesh.GetTriangles() + 3 * oMesh.GetNbTriangles());
        // The first run is the reference; later ones are compared exactly, without tolerance and
        // including vertex and triangle order.
        if (nRun == 0)
        {
            vecFirstXyz = vecXyz;
            vecFirstTriangles = vecTriangles;
            continue;
        }
        EXPECT_EQ(vecFirstXyz, vecXyz);
        EXPECT_EQ(vecFirstTriangles, vecTriangles);
    }
}

TEST_F(KitTest, ExactInsertionMakesEveryPointAVertexAtItsCoordinates)
{
    // Must come before the refinement, as it decides which points count as being at a vertex:
    // 0.00004 m from the corner is within 1e-4 but would be outside the 1e-6 set again at the end.
    MscKernel::General::Util1::AbsoluteAccuracySet(1e-4);
    auto poPoints = NewCloud();
    const std::vector<std::array<double, 3>> vecPoints = {
        {5, 5, 0},          // on the surface: still a vertex
        {2, 3, 0.001},      // 1 mm above
        {10.00004, 10, 3},  // at a corner within the accuracy: the corner takes it
        {12, 5, 1},         // outside, 2 m from the border
        {40, 40, 2}};       // far outside: an unbounded length limit reaches it
    for (const auto& adPoint : vecPoints)
    {
        poPoints->AddPointInMemory({adPoint[0], adPoint[1], adPoint[2]});
    }
    auto poMesh = FlatSquare();
    // With tolerance 0 and bKeepVertex false even a point lying exactly on the surface goes in,
    // and a corner may move onto a point beside it.
    ASSERT_EQ(0, Refine(*poPoints, *poMesh, 0.0, FLT_MAX, HUGE_VAL, false));
    for (const auto& adPoint : vecPoints)
    {
        EXPECT_TRUE(MeshChecks::HasVertex(*poMesh, adPoint)) << adPoint[0] << " " << adPoint[1];
    }
    // Four corners and five points, one of which shares its place with a corner: 4 + 5 - 1 = 8.
    EXPECT_EQ(8u, poMesh->GetNbVertices()) << "the corner moved, not doubled";
    EXPECT_TRUE(MeshChecks::AllCounterClockwise(*poMesh));
    // A grid's points, many on the edges of earlier insertions: every one a vertex.
    auto poGrid = NewCloud();
    for (int i = 0; i <= 20; ++i)
    {
        for (int j = 0; j <= 20; ++j)
        {
            poGrid->AddPointInMemory({0.5 * i, 0.5 * j, 0.001 * ((i * j) % 3)});
        }
    }
    auto poSquare = FlatSquare();
    ASSERT_EQ(0, Refine(*poGrid, *poSquare, 0.0, FLT_MAX, HUGE_VAL, false));
    // 21 · 21 = 441: the square's corners coincide in plan with four grid points and add nothing.
    // The one at (10, 10) takes height 0.001, since 20 · 20 leaves 1 when divided by 3.
    EXPECT_EQ(441u, poSquare->GetNbVertices());
    MscKernel::General::Util1::AbsoluteAccuracySet(1e-6);
}

TEST_F(KitTest, RefinementGrowsOnlyWithinTheLengthLimitAndLeavesOutliersOut)
{
    auto poCloud = NewCloud();
    poCloud->AddPointInMemory({11.0, 5.0, 0.5}); // 1 m outside
    poCloud->AddPointInMemory({30.0, 5.0, 0.5}); // 20 m outside
    poCloud->AddPointInMemory({5.0, 5.0, 4.0});  // 4 m above the middle
    struct Case
    {
        // Points farther from the mesh than this are left out; FLT_MAX and HUGE_VAL leave none
        // out.
        double dOutlier;
        // How far beyond the border the mesh may grow to reach a point.
        double dLength;
        // For each cloud point, in the order added, whether it must end up as a vertex.
        std::vector<bool> vecVertex;
    };
    // With outlier 1 and length 4, the first point is 0.5 m high and 1 m outside and goes in, the
    // second is 20 m outside and the third 4 m high, so both stay out. A length of 0.5 shuts out
    // even the point 1 m outside, while the one above the middle needs no growth.
    for (const Case& oCase : {Case{FLT_MAX, 4.0, {true, false, true}}, Case{1.0, 4.0, {true, false, false}},
                              Case{1.0, FLT_MAX, {true, true, false}}, Case{HUGE_VAL, 0.5, {false, false, true}}})
    {
        auto poMesh = FlatSquare();
        ASSERT_EQ(0, Refine(*poCloud, *poMesh, 0.03, oCase.dOutlier, oCase.dLength, true));
        for (std::size_t i = 0; i < 3; ++i)
        {
            const auto oPoint = poCloud->GetPoint(i);
            EXPECT_EQ(oCase.vecVertex[i], MeshChecks::HasVertex(*poMesh, {oPoint.x, oPoint.y, oPoint.z}))
                << "point " << i << ", outlier " << oCase.dOutlier << ", length " << oCase.dLength;
        }
        EXPECT_EQ(1u, Pieces(*poMesh)) << "grown, not scattered";
    }
}

// A mesh that is no Delaunay triangulation, a rhombus split along its long diagonal, as a
// triangulation taken up again from its vertices used to flip: it keeps its own triangles.
TEST_F(KitTest, RefinementKeepsTheMeshsOwnTriangles)
{
    GPolyhedron oRhombus;
    // The shared edge runs 20 m from (0, 0) to (20, 0) at height 0, while the two near corners, 2
    // m apart, are at height 1. A Delaunay triangulation would join those two instead.
    ASSERT_TRUE(oRhombus.Build({0, 0, 0, 10, -1, 1, 20, 0, 0, 10, 1, 1}, {0, 1, 2, 0, 2, 3}));
    auto poCloud = NewCloud();
    poCloud->AddPointInMemory({5.0, 0.0, 0.01});
    // The point lies 0.01 above the mesh, within the tolerance of 0.03, so nothing has to be
    // inserted and any change would come from rebuilding the triangles.
    ASSERT_EQ(0, Refine(*poCloud, oRhombus, 0.03, FLT_MAX, 1.0, true));
    ASSERT_EQ(2u, oRhombus.GetNbTriangles());
    // A flipped diagonal would pass between the corners at height 1 and give 1 here instead of 0.
    EXPECT_EQ(0.0, *MeshChecks::HeightAt(oRhombus, 10.0, 0.0)) << "on the long diagonal still";
}

TEST_F(KitTest, RefinementRefusedOrEscapedLeavesTheMeshAsItWas)
{
    const auto poCloud = RandomCloud(200, 3);
    auto poMesh = FlatSquare();
    // Taken once cloud and mesh exist, so the last check finds whatever a refused or interrupted
    // call failed to give back.
    const std::size_t nMemory = MscKernel::Memory::MemoryLimitGetActual();
    EXPECT_EQ(1, Refine(*poCloud, *poMesh, std::nan(""), FLT_MAX, 1.0, true));
    EXPECT_EQ(1, Refine(*poCloud, *poMesh, 0.03, FLT_MAX, std::nan(""), true));
    // These two calls differ from Refine in one argument each: the fifth is 1 instead of 0, then
    // the ninth is 0 instead of 1.
    EXPECT_EQ(1, GPolyhedron::Tolerance3DMesh(*poCloud, 0.03, FLT_MAX, 1.0, 1, 1, true, 0, 1, *poMesh, nullptr, nullptr));
    EXPECT_EQ(1, GPolyhedron::Tolerance3DMesh(*poCloud, 0.03, FLT_MAX, 1.0, 0, 1, true, 0, 0, *poMesh, nullptr, nullptr));
    GPolyhedron oEmpty;
    EXPECT_EQ(1, Refine(*poCloud, oEmpty, 0.03, FLT_MAX, 1.0, true));
    MscKernel::General::Thermometer oThermometer(99, {}, nullptr, nullptr, false);
    // Set before the call, so the refinement meets the request while working and has to leave by
    // exception, with the mesh still at its four vertices and two triangles.
    oThermometer.SetEscape(true);
    EXPECT_THROW(GPolyhedron::Tolerance3DMesh(*poCloud, 0.0, FLT_MAX, HUGE_VAL, 0, 1, false, 0, 1, *poMesh, &oThermometer, nullptr),
                 MscKernel::Exception::E_Escape);
    EXPECT_EQ(4u, poMesh->GetNbVertices());
    EXPECT_EQ(2u, poMesh->GetNbTriangles());
    EXPECT_EQ(nMemory, MscKernel::Memory::MemoryLimitGetActual());
}

TEST_F(KitTest, ManifoldCheckCountsCrowdedEdgesAndBowTies)
{
    struct Case
    {
        const char* pszName;
        std::vector<double> vecXyz;
        std::vector<std::uint32_t> vecTriangles;
        std::size_t nDefects;
    };
    // The bow-tie's two triangles share vertex 0 but no edge, which counts as one defect. In the
    // last case edge 0-1 belongs to three triangles and counts once, without extra defects for its
    // two end vertices.
    const std::vector<Case> vecCases = {
        {"a square", {0, 0, 0, 1, 0, 0, 1, 1, 0, 0, 1, 0}, {0, 1, 2, 0, 2, 3}, 0},
        {"a bow-tie vertex", {0, 0, 0, 1, 0, 0, 1, 1, 0, -1, 0, 0, -1, -1, 0}, {0, 1, 2, 0, 3, 4}, 1},
        {"three triangles on one edge", {0, 0, 0, 1, 0, 0, 0, 1, 0, 0, -1, 0, 0, 0, 1}, {0, 1, 2, 1, 0, 3, 0, 1, 4}, 1},
    };
    for (const Case& oCase : vecCases)
    {
        GPolyhedron oMesh;
        ASSERT_TRUE(oMesh.Build(oCase.vecXyz, oCase.vecTriangles));
        std::size_t nDefects = 99;
        EXPECT_EQ(0, oMesh.ManifoldCheck(nullptr, false, nDefects));
        EXPECT_EQ(oCase.nDefects, nDefects) << oCase.pszName;
        // Asking for a repair is refused even for the square, which has no defects.
        EXPECT_EQ(1, oMesh.ManifoldCheck(nullptr, true, nDefects)) << "no repair in this kit";
    }
}
} // namespace
