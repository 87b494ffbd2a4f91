#include "KitTestSupport.h"
#include "MeshShapes.h"

#include "MscKernel/GMultiLine.h"
#include "MscKernel/KitExceptions.h"
#include "MscKernel/KitFault.h"
#include "MscKernel/KitMemory.h"
#include "MscKernel/Thermometer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>

using MscKernel::Mesh::GPolyhedron;
using MscKernel::PolyLine::GMultiLine;
using namespace MeshShapes;

namespace
{
using Contours = MscKernel::Collection::TableSimpleOf<GMultiLine*>;

struct OwnedContours
{
    explicit OwnedContours(Contours* p) : poTable(p) {}
    ~OwnedContours()
    {
        for (std::size_t i = 0; poTable != nullptr && i < poTable->GetSize(); ++i)
        {
            delete (*poTable)[i];
        }
        delete poTable;
    }
    Contours* poTable;
};

// A 10 × 10 grid of unit cells with the 2 × 2 cells at (4, 4) cut out.
Arrays HoledSlope()
{
    return Grid(10, 1.0, [](double x, double y) { return 0.5 * x + 0.25 * y; }, 0.0, 0.0,
                [](int i, int j) { return !(i >= 4 && i < 6 && j >= 4 && j < 6); });
}
} // namespace

TEST(MeshRepair, ClosedMeansEveryEdgeOnTwoTriangles)
{
    EXPECT_TRUE(Make(Cube(2.0))->IsClosed());
    EXPECT_FALSE(Make(Grid(3, 1.0, [](double, double) { return 0.0; }))->IsClosed());
    EXPECT_FALSE(GPolyhedron().IsClosed());
    // A fin on a closed cube: one edge of three triangles.
    Arrays oFin = Cube(2.0);
    oFin.vecXyz.insert(oFin.vecXyz.end(), {1.0, -1.0, 1.0});
    oFin.vecTriangles.insert(oFin.vecTriangles.end(), {0, 1, 8});
    EXPECT_FALSE(Make(oFin)->IsClosed());
    // Closed on its own, the fin doubled puts its cube edge on four triangles.
    oFin.vecTriangles.insert(oFin.vecTriangles.end(), {1, 0, 8});
    EXPECT_FALSE(Make(oFin)->IsClosed());
    // A face turned over leaves every edge on two triangles.
    Arrays oTurned = Cube(2.0);
    std::swap(oTurned.vecTriangles[1], oTurned.vecTriangles[2]);
    EXPECT_TRUE(Make(oTurned)->IsClosed());
}

// A double cone of 300 sides: its tips have 300 neighbours each, its rim vertices four.
TEST(MeshRepair, ClosedWithManyNeighboursAtAVertex)
{
    constexpr std::uint32_t SIDES = 300;
    Arrays oCone;
    for (std::uint32_t n = 0; n < SIDES; ++n)
    {
        const double dAngle = 2.0 * M_PI * n / SIDES;
        oCone.vecXyz.insert(oCone.vecXyz.end(), {2600000.0 + std::cos(dAngle), 1200000.0 + std::sin(dAngle), 400.0});
    }
    oCone.vecXyz.insert(oCone.vecXyz.end(), {2600000.0, 1200000.0, 401.0, 2600000.0, 1200000.0, 399.0});
    for (std::uint32_t n = 0; n < SIDES; ++n)
    {
        const std::uint32_t nNext = (n + 1) % SIDES;
        oCone.vecTriangles.insert(oCone.vecTriangles.end(), {n, nNext, SIDES, nNext, n, SIDES + 1});
    }
    EXPECT_TRUE(Make(oCone)->IsClosed());
    // The first volume, summed on the closedness check's way, to the bit as those after it.
    const auto poCone = Make(oCone);
    const double dFirst = poCone->GetVolume(nullptr, true);
    EXPECT_NEAR(2.0 / 3.0 * 0.5 * SIDES * std::sin(2.0 * M_PI / SIDES), dFirst, 1e-9);
    EXPECT_EQ(dFirst, poCone->GetVolume(nullptr, true));
    oCone.vecTriangles.resize(oCone.vecTriangles.size() - 3);
    EXPECT_FALSE(Make(oCone)->IsClosed());
}

namespace
{
// A double cone of n sides around the z axis at x0, its two tips first: each tip's edge list
// holds all its 2n edges.
Arrays TipsFirstCone(std::uint32_t nSides, double x0)
{
    Arrays o;
    o.vecXyz = {x0, 0.0, 1.0, x0, 0.0, -1.0};
    for (std::uint32_t n = 0; n < nSides; ++n)
    {
        const double dAngle = 2.0 * M_PI * n / nSides;
        o.vecXyz.insert(o.vecXyz.end(), {x0 + std::cos(dAngle), std::sin(dAngle), 0.0});
    }
    for (std::uint32_t n = 0; n < nSides; ++n)
    {
        const std::uint32_t a = 2 + n;
        const std::uint32_t b = 2 + (n + 1) % nSides;
        o.vecTriangles.insert(o.vecTriangles.end(), {a, b, 0, b, a, 1});
    }
    return o;
}

// The triangles in a shuffled order of the seed's, each keeping its corners' order: the edges
// of different vertices' lists come mixed.
Arrays TrianglesShuffled(Arrays o, unsigned nSeed)
{
    std::uint32_t nState = nSeed;
    for (std::size_t t = o.vecTriangles.size() / 3; t > 1; --t)
    {
        nState = nState * 1664525u + 1013904223u;
        std::swap_ranges(o.vecTriangles.begin() + 3 * (t - 1), o.vecTriangles.begin() + 3 * t,
                         o.vecTriangles.begin() + 3 * ((nState >> 8) % t));
    }
    return o;
}

// The vertices numbered anew, in a shuffled order of the seed's: a vertex's lower and higher
// neighbours change, and with them the lengths of its edge lists.
Arrays Renumbered(Arrays o, unsigned nSeed)
{
    const std::size_t nVertices = o.vecXyz.size() / 3;
    std::vector<std::uint32_t> vecNew(nVertices);
    for (std::size_t v = 0; v < nVertices; ++v)
    {
        vecNew[v] = static_cast<std::uint32_t>(v);
    }
    std::uint32_t nState = nSeed;
    for (std::size_t v = nVertices; v > 1; --v)
    {
        nState = nState * 1664525u + 1013904223u;
        std::swap(vecNew[v - 1], vecNew[(nState >> 8) % v]);
    }
    std::vector<double> vecXyz(o.vecXyz.size());
    for (std::size_t v = 0; v < nVertices; ++v)
    {
        std::copy_n(o.vecXyz.begin() + 3 * v, 3, vecXyz.begin() + 3 * vecNew[v]);
    }
    o.vecXyz = vecXyz;
    for (std::uint32_t& v : o.vecTriangles)
    {
        v = vecNew[v];
    }
    return o;
}

// Closed by its definition: triangles, and every undirected edge on exactly two of them.
bool EveryEdgeOnTwo(const Arrays& o)
{
    std::map<std::pair<std::uint32_t, std::uint32_t>, int> mapUses;
    for (std::size_t t = 0; t < o.vecTriangles.size(); t += 3)
    {
        for (int e = 0; e < 3; ++e)
        {
            const std::uint32_t a = o.vecTriangles[t + e];
            const std::uint32_t b = o.vecTriangles[t + (e + 1) % 3];
            ++mapUses[{std::min(a, b), std::max(a, b)}];
        }
    }
    return !mapUses.empty() && std::all_of(mapUses.begin(), mapUses.end(), [](const auto& oUse) { return oUse.second == 2; });
}

// The signed volume summed triangle by triangle in their order, each tetrahedron from the
// first vertex: what the volume must give to the bit, however its sum is computed.
double VolumeInOrder(const Arrays& o)
{
    const double* pO = o.vecXyz.data();
    double dSixfold = 0.0;
    for (std::size_t t = 0; t < o.vecTriangles.size(); t += 3)
    {
        double d[3][3];
        for (int k = 0; k < 3; ++k)
        {
            for (int i = 0; i < 3; ++i)
            {
                d[k][i] = o.vecXyz[3 * std::size_t(o.vecTriangles[t + k]) + i] - pO[i];
            }
        }
        dSixfold += d[0][0] * (d[1][1] * d[2][2] - d[1][2] * d[2][1]) + d[0][1] * (d[1][2] * d[2][0] - d[1][0] * d[2][2]) +
                    d[0][2] * (d[1][0] * d[2][1] - d[1][1] * d[2][0]);
    }
    return dSixfold / 6.0;
}
} // namespace

// Meshes whose vertices have short and long edge lists, numbered in several orders, closed
// and broken in several ways: the closedness and the first volume agree with the edges'
// uses counted one by one.
TEST(MeshRepair, ClosedAsEveryEdgeCountedWhateverTheListsLengths)
{
    Arrays oCubes;
    for (int n = 0; n < 200; ++n)
    {
        Arrays oCube = Cube(1.0);
        for (std::size_t i = 0; i < oCube.vecXyz.size(); i += 3)
        {
            oCube.vecXyz[i] += 2.0 * n;
        }
        oCubes = Joined(oCubes, oCube);
    }
    struct Shape
    {
        const char* pszName;
        Arrays oArrays;
    };
    const std::vector<Shape> vecShapes = {
        {"cube", Cube(2.0)},
        // The tips' long lists outgrow any room kept for long lists.
        {"cone of 300", TipsFirstCone(300, 0.0)},
        // Two long lists among many short ones.
        {"cone of 30 first, 200 cubes", Joined(TipsFirstCone(30, -10.0), oCubes)},
        {"200 cubes, cone of 30 last", Joined(oCubes, TipsFirstCone(30, -10.0))},
        // Six long lists of several lengths, their edges filed in turns.
        {"cones of 5, 9 and 14, triangles shuffled",
         TrianglesShuffled(Joined(Joined(TipsFirstCone(5, -10.0), TipsFirstCone(9, 0.0)), TipsFirstCone(14, 10.0)), 7)},
    };
    const auto Broken = [](Arrays o, const char* pszHow) {
        std::vector<std::uint32_t>& vecT = o.vecTriangles;
        const std::string strHow = pszHow;
        if (strHow == "turned")
        {
            std::swap(vecT[1], vecT[2]);
        }
        else if (strHow == "first removed")
        {
            vecT.erase(vecT.begin(), vecT.begin() + 3);
        }
        else if (strHow == "first doubled")
        {
            vecT.insert(vecT.end(), vecT.begin(), vecT.begin() + 3);
        }
        else if (strHow == "first doubled turned")
        {
            vecT.insert(vecT.end(), {vecT[0], vecT[2], vecT[1]});
        }
        else if (strHow == "corner moved")
        {
            vecT[0] = vecT[4] == vecT[0] + 1 ? vecT[0] + 2 : vecT[0] + 1;
        }
        else if (strHow == "a pair of degenerate")
        {
            vecT.insert(vecT.end(), {vecT[0], vecT[0], vecT[1], vecT[1], vecT[0], vecT[0]});
        }
        else if (strHow == "a folded triangle")
        {
            // Its lower corner twice: the list of that corner alone shows it, with an odd
            // count of entries.
            const std::uint32_t nLower = std::min(vecT[0], vecT[1]);
            vecT.insert(vecT.end(), {nLower, nLower, std::max(vecT[0], vecT[1])});
        }
        return o;
    };
    const char* apszHow[] = {"as made", "turned", "first removed", "first doubled", "first doubled turned", "corner moved",
                             "a pair of degenerate", "a folded triangle"};
    for (const Shape& oShape : vecShapes)
    {
        for (unsigned nSeed : {0u, 1u, 2u, 3u})
        {
            const Arrays oNumbered = nSeed == 0 ? oShape.oArrays : Renumbered(oShape.oArrays, nSeed);
            for (const char* pszHow : apszHow)
            {
                const Arrays oMesh = std::string(pszHow) == "as made" ? oNumbered : Broken(oNumbered, pszHow);
                const bool bClosed = EveryEdgeOnTwo(oMesh);
                SCOPED_TRACE(std::string(oShape.pszName) + ", seed " + std::to_string(nSeed) + ", " + pszHow);
                EXPECT_EQ(bClosed, Make(oMesh)->IsClosed());
                const auto poMesh = Make(oMesh);
                const double dFirst = poMesh->GetVolume(nullptr, false);
                EXPECT_EQ(bClosed, dFirst != 0.0);
                EXPECT_EQ(dFirst, poMesh->GetVolume(nullptr, false));
                EXPECT_EQ(bClosed ? VolumeInOrder(oMesh) : 0.0, dFirst);
            }
        }
        EXPECT_TRUE(EveryEdgeOnTwo(oShape.oArrays)) << oShape.pszName;
        EXPECT_TRUE(EveryEdgeOnTwo(Broken(oShape.oArrays, "turned"))) << oShape.pszName;
        EXPECT_FALSE(EveryEdgeOnTwo(Broken(oShape.oArrays, "first doubled"))) << oShape.pszName;
    }
}

// The volume knows whether the mesh is closed from its last look: every change of the
// triangles (built anew, assigned, joined, capped, split) makes it look again.
TEST(MeshRepair, ClosedAndTheVolumeFollowEveryChangeOfTheTriangles)
{
    Arrays oLidless = Cube(2.0);
    oLidless.vecTriangles.resize(oLidless.vecTriangles.size() - 6);
    const Arrays oFlat = Grid(1, 1.0, [](double, double) { return 0.0; }, 10.0, 0.0);
    GPolyhedron oMesh;
    ASSERT_TRUE(oMesh.Build(Cube(2.0).vecXyz, Cube(2.0).vecTriangles));
    EXPECT_TRUE(oMesh.IsClosed());
    EXPECT_DOUBLE_EQ(8.0, oMesh.GetVolume(nullptr, true));
    ASSERT_TRUE(oMesh.Build(oLidless.vecXyz, oLidless.vecTriangles));
    EXPECT_FALSE(oMesh.IsClosed());
    EXPECT_EQ(0.0, oMesh.GetVolume(nullptr, true));
    ASSERT_EQ(0, oMesh.FillOrSmoothHoles(-1.0, -1.0, 999999, 1, nullptr, nullptr, 0.0, nullptr));
    EXPECT_TRUE(oMesh.IsClosed());
    EXPECT_NEAR(8.0, oMesh.GetVolume(nullptr, true), 1e-12);
    oMesh.AddCompound(*Make(oFlat));
    EXPECT_FALSE(oMesh.IsClosed());
    // Split: the capped cube, the largest piece, stays.
    auto* poPieces = new MscKernel::Collection::TableSimpleOf<GPolyhedron*>();
    oMesh.Explode(*poPieces);
    ASSERT_EQ(2u, poPieces->GetSize());
    EXPECT_FALSE((*poPieces)[1]->IsClosed());
    delete (*poPieces)[1];
    delete poPieces;
    EXPECT_TRUE(oMesh.IsClosed());
    oMesh = *Make(oLidless);
    EXPECT_FALSE(oMesh.IsClosed());
    oMesh = *Make(Cube(2.0));
    EXPECT_DOUBLE_EQ(8.0, oMesh.GetVolume(nullptr, true));
}

TEST(MeshRepair, ContoursComeOuterFirstAlongTheirTriangles)
{
    auto poMesh = Make(HoledSlope());
    OwnedContours oList(poMesh->ContourPolyhedron(false));
    ASSERT_NE(nullptr, oList.poTable);
    ASSERT_EQ(2u, oList.poTable->GetSize());
    GMultiLine& oOuter = *(*oList.poTable)[0];
    GMultiLine& oInner = *(*oList.poTable)[1];
    EXPECT_TRUE(oOuter.IsClosed());
    EXPECT_EQ(40u, oOuter.GetNbVertices());
    EXPECT_EQ(8u, oInner.GetNbVertices());
    EXPECT_NEAR(100.0, oOuter.GetArea({0.0, 0.0, 1.0}), 1e-9);
    EXPECT_NEAR(4.0, oInner.GetArea({0.0, 0.0, 2.0}), 1e-9);
    // The 3D perimeter of the slope's edge: two sides rise 5 m, two 2.5 m over 10 m.
    EXPECT_NEAR(2 * std::hypot(10.0, 5.0) + 2 * std::hypot(10.0, 2.5), oOuter.GetPerimeter(), 1e-9);
    ASSERT_EQ(0, oOuter.Projection({0.0, 0.0, 0.0}, {0.0, 0.0, 1.0}));
    EXPECT_NEAR(40.0, oOuter.GetPerimeter(), 1e-9);
    EXPECT_EQ(0.0, oOuter.GetVertex(7).z);
    EXPECT_EQ(1, oOuter.Projection({0.0, 0.0, 0.0}, {0.0, 0.0, 0.0}));

    OwnedContours oNone(Make(Cube(1.0))->ContourPolyhedron(false));
    ASSERT_NE(nullptr, oNone.poTable);
    EXPECT_TRUE(oNone.poTable->IsEmpty());
    EXPECT_EQ(nullptr, poMesh->ContourPolyhedron(true));
}

TEST(MeshRepair, AClosedPileHoldsItsVolumeAboveTheToe)
{
    // Border runs of 300 straight edges a side: the cap adds no vertex.
    for (int k : {1, 7, 300})
    {
        auto poMesh = Make(OpenPyramid(5.0, 3.0, k, 412.0));
        const std::size_t nVertices = poMesh->GetNbVertices();
        EXPECT_EQ(0.0, poMesh->GetVolume(nullptr, true)) << "open";
        ASSERT_EQ(0, poMesh->FillOrSmoothHoles(-1.0, -1.0, 999999, 1, nullptr, nullptr, 0.0, nullptr));
        EXPECT_TRUE(poMesh->IsClosed()) << k;
        EXPECT_EQ(nVertices, poMesh->GetNbVertices());
        EXPECT_NEAR(100.0 * 3.0 / 3.0, poMesh->GetVolume(nullptr, false), 1e-9) << k;
        EXPECT_EQ(1u, poMesh->GetNbPieces());
    }
}

TEST(MeshRepair, CapEdgesNeverRepeatTheMeshsEdges)
{
    // Every cell's diagonal joins two border vertices of a one-row grid, as the cap would.
    for (int n : {1, 2, 5})
    {
        auto poMesh = Make(Grid(n, 1.0, [](double x, double y) { return 3.0 + 0.1 * x * x + 0.2 * y; }));
        ASSERT_EQ(0, poMesh->FillOrSmoothHoles(-1.0, -1.0, 999999, 1, nullptr, nullptr, 0.0, nullptr));
        EXPECT_TRUE(poMesh->IsClosed()) << n;
        EXPECT_EQ(1u, poMesh->GetNbPieces());
    }
}

TEST(MeshRepair, HolesAboveTheSizeLimitOrWithoutFillStayOpen)
{
    auto poMesh = Make(HoledSlope());
    const std::size_t nTriangles = poMesh->GetNbTriangles();
    EXPECT_EQ(0, poMesh->FillOrSmoothHoles(-1.0, -1.0, 999999, 0, nullptr, nullptr, 0.0, nullptr));
    EXPECT_EQ(nTriangles, poMesh->GetNbTriangles());
    EXPECT_EQ(0, poMesh->FillOrSmoothHoles(-1.0, -1.0, 8, 1, nullptr, nullptr, 0.0, nullptr));
    EXPECT_EQ(nTriangles + 6, poMesh->GetNbTriangles()) << "the 8-edge hole only";
    OwnedContours oList(poMesh->ContourPolyhedron(false));
    EXPECT_EQ(1u, oList.poTable->GetSize());
    EXPECT_EQ(1, poMesh->FillOrSmoothHoles(-1.0, -1.0, 8, 2, nullptr, nullptr, 0.0, nullptr));
    EXPECT_EQ(1, poMesh->FillOrSmoothHoles(0.0, -1.0, 8, 1, nullptr, nullptr, 0.0, nullptr));
}

TEST(MeshRepair, TheHoleAtAPolylinesVertexIsFilledAlone)
{
    auto poMesh = Make(HoledSlope());
    GMultiLine oNowhere;
    oNowhere.InsertLast({5.0, 5.0, 0.0}, 0.0);
    EXPECT_EQ(1, poMesh->FillOrSmoothHoles(-1.0, -1.0, oNowhere, 1, nullptr, nullptr, 0.0, nullptr));
    GMultiLine oAt;
    oAt.InsertLast({4.0, 6.0, 0.5 * 4.0 + 0.25 * 6.0}, 0.0);
    ASSERT_EQ(0, poMesh->FillOrSmoothHoles(-1.0, -1.0, oAt, 1, nullptr, nullptr, 0.0, nullptr));
    OwnedContours oList(poMesh->ContourPolyhedron(false));
    ASSERT_EQ(1u, oList.poTable->GetSize());
    EXPECT_EQ(40u, (*oList.poTable)[0]->GetNbVertices());
    // The cap lies in the slope's plane: the 3D area is the whole plane's.
    EXPECT_NEAR(100.0 * std::sqrt(1.0 + 0.25 + 0.0625), poMesh->GetSurface(nullptr), 1e-9);
}

TEST(MeshRepair, AnEscapeLeavesTheMeshAsItWas)
{
    auto poMesh = Make(HoledSlope());
    const std::size_t nTriangles = poMesh->GetNbTriangles();
    MscKernel::General::Thermometer oThermometer(10, MscKernel::General::MscString(), nullptr, nullptr, false);
    oThermometer.SetEscape(true);
    EXPECT_THROW(poMesh->FillOrSmoothHoles(-1.0, -1.0, 999999, 1, nullptr, &oThermometer, 0.0, nullptr),
                 MscKernel::Exception::E_Escape);
    EXPECT_EQ(nTriangles, poMesh->GetNbTriangles());
}

// Capping holes and parting a mesh into its pieces hold the mesh once: a ceiling with room
// for three quarters of the mesh again lets both complete, and a ceiling that leaves no room
// for the caps leaves the mesh and the kit's memory as they were.
TEST_F(KitTest, CapsAndPiecesNeedNoSecondCopyOfTheMesh)
{
    const std::size_t nBefore = MscKernel::Memory::MemoryLimitGetActual();
    auto poMesh = Make(OpenPyramid(5.0, 3.0, 40, 412.0));
    const std::size_t nMesh = MscKernel::Memory::MemoryLimitGetActual() - nBefore;
    const std::size_t nTriangles = poMesh->GetNbTriangles();
    ASSERT_EQ(0, MscKernel::Memory::MemoryLimitSetMaxi(MscKernel::Memory::MemoryLimitGetActual() + 16));
    EXPECT_THROW(poMesh->FillOrSmoothHoles(-1.0, -1.0, 999999, 1, nullptr, nullptr, 0.0, nullptr),
                 MscKernel::Exception::E_NotEnoughMemory);
    EXPECT_EQ(nTriangles, poMesh->GetNbTriangles());
    EXPECT_FALSE(poMesh->IsClosed());
    EXPECT_EQ(nBefore + nMesh, MscKernel::Memory::MemoryLimitGetActual());
    ASSERT_EQ(0, MscKernel::Memory::MemoryLimitSetMaxi(MscKernel::Memory::MemoryLimitGetActual() + nMesh * 3 / 4));
    ASSERT_EQ(0, poMesh->FillOrSmoothHoles(-1.0, -1.0, 999999, 1, nullptr, nullptr, 0.0, nullptr));
    EXPECT_TRUE(poMesh->IsClosed());

    MscKernel::Memory::MemoryLimitSetMaxi(static_cast<std::size_t>(-1));
    auto poTwo = Make(Joined(OpenPyramid(5.0, 3.0, 40, 412.0), Cube(1.0)));
    ASSERT_EQ(0, MscKernel::Memory::MemoryLimitSetMaxi(MscKernel::Memory::MemoryLimitGetActual() + nMesh * 3 / 4));
    MscKernel::Collection::TableSimpleOf<GPolyhedron*> oPieces;
    poTwo->Explode(oPieces);
    MscKernel::Memory::MemoryLimitSetMaxi(static_cast<std::size_t>(-1));
    ASSERT_EQ(2u, oPieces.GetSize()) << "no piece made";
    EXPECT_EQ(poTwo.get(), oPieces[0]);
    EXPECT_EQ(nTriangles, poTwo->GetNbTriangles());
    EXPECT_EQ(12u, oPieces[1]->GetNbTriangles());
    delete oPieces[1];
}

TEST(MeshMeasures, VolumeAreaAndBox)
{
    auto poCube = Make(Cube(2.0));
    EXPECT_NEAR(8.0, poCube->GetVolume(nullptr, false), 1e-12);
    EXPECT_NEAR(24.0, poCube->GetSurface(nullptr), 1e-12);
    Arrays oInside = Cube(2.0);
    for (std::size_t t = 0; t < oInside.vecTriangles.size(); t += 3)
    {
        std::swap(oInside.vecTriangles[t + 1], oInside.vecTriangles[t + 2]);
    }
    EXPECT_NEAR(-8.0, Make(oInside)->GetVolume(nullptr, false), 1e-12);
    EXPECT_NEAR(8.0, Make(oInside)->GetVolume(nullptr, true), 1e-12);

    // National-grid coordinates keep the volume's digits.
    Arrays oFar = Cube(2.0);
    for (std::size_t i = 0; i < oFar.vecXyz.size(); i += 3)
    {
        oFar.vecXyz[i] += 2600000.0;
        oFar.vecXyz[i + 1] += 1200000.0;
    }
    EXPECT_NEAR(8.0, Make(oFar)->GetVolume(nullptr, true), 1e-6);

    MscKernel::Point::GPointDouble oLow;
    MscKernel::Point::GPointDouble oHigh;
    ASSERT_EQ(0, Make(OpenPyramid(5.0, 3.0, 2, 400.0))->GetBoundingBox(oLow, oHigh, 0));
    EXPECT_EQ(-5.0, oLow.x);
    EXPECT_EQ(-5.0, oLow.y);
    EXPECT_EQ(400.0, oLow.z);
    EXPECT_EQ(5.0, oHigh.x);
    EXPECT_EQ(403.0, oHigh.z);
    EXPECT_EQ(1, GPolyhedron().GetBoundingBox(oLow, oHigh, 0));
}

TEST(MeshMeasures, PiecesCounted)
{
    EXPECT_EQ(0u, GPolyhedron().GetNbPieces());
    EXPECT_EQ(1u, Make(Cube(1.0))->GetNbPieces());
    EXPECT_EQ(2u, Make(Joined(Cube(1.0), OpenPyramid(1.0, 1.0, 1, 5.0)))->GetNbPieces());
}
