/*
 * Checks the convex hull, the sort of nodes about a pivot, and the splitting and swapping of
 * triangles and edges against results worked by hand or found by a slower exact method. The hull
 * tests compare places in order, so the starting corner and the clockwise sense are part of what
 * they pin down. The mesh tests wire a few triangles together by hand, run one operation at a time
 * and then walk the neighbour links from both sides. Side i of a triangle lies opposite its node
 * i, and every link set on one triangle needs its counterpart on the other. Triangles made by a
 * split belong to the test, which holds them in unique pointers.
 */
#include "TriTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

using namespace TriTest;
using TRI::NodeC;
using TRI::TrigC;

namespace
{
// Keeps the order of the nodes, so comparing two results also compares the sequence of corners,
// while the heights drop out.
std::vector<std::pair<double, double>> Places(const std::vector<NodeC*>& v)
{
    std::vector<std::pair<double, double>> vPlaces;
    for (const NodeC* N : v)
    {
        vPlaces.push_back(Place(*N));
    }
    return vPlaces;
}

using PlacesT = std::vector<std::pair<double, double>>;
} // namespace

TEST(ConvexHull, DivisionOfTheExamples)
{
    // The hull starts at the lowest node, the rightmost one where several are equally low, and
    // runs clockwise. For the unit square that is (1, 0), then (0, 0), (0, 1) and (1, 1).
    const PlacesT vSquareHull{{1, 0}, {0, 0}, {0, 1}, {1, 1}};
    // Nodes on a side or at the place of a corner belong to the inner list, so a hull has each
    // place once. In "just outside", x = -0.00005 is stored as -0.0001, one grid step left of the
    // side, and becomes a corner.
    const struct
    {
        const char* pszName;
        std::vector<XyzS> vPoints;
        PlacesT vHull;
        PlacesT vInner;
    } aCases[] = {
        {"square", {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}, {0.5, 0.5, 0}}, vSquareHull, {{0.5, 0.5}}},
        {"on bottom side", {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}, {0.5, 0, 0}}, vSquareHull, {{0.5, 0}}},
        {"on left side", {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}, {0, 0.5, 0}}, vSquareHull, {{0, 0.5}}},
        {"just outside", {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}, {-0.00005, 0.5, 0}},
         {{1, 0}, {0, 0}, {-0.0001, 0.5}, {0, 1}, {1, 1}}, {}},
        {"twice", {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 0, 7}}, {{1, 0}, {0, 0}, {1, 1}}, {{0, 0}}},
        {"collinear", {{0, 0, 0}, {1, 1, 0}, {2, 2, 0}}, {{0, 0}, {2, 2}}, {{1, 1}}},
        {"lowest pair", {{0, 0, 0}, {3, 0, 0}, {3, 3, 0}, {0, 3, 0}, {1, 1, 0}}, {{3, 0}, {0, 0}, {0, 3}, {3, 3}},
         {{1, 1}}},
        {"pivot twice", {{1, 0, 0}, {0, 0, 0}, {1, 0, 5}, {0, 1, 0}, {1, 1, 0}}, vSquareHull, {{1, 0}}},
        {"two places", {{1, 0, 0}, {1, 0, 1}, {2, 2, 0}, {2, 2, 4}}, {{1, 0}, {2, 2}}, {{1, 0}, {2, 2}}},
        {"one", {{4, 4, 0}}, {{4, 4}}, {}},
        {"pair at one place", {{4, 4, 0}, {4, 4, 1}}, {{4, 4}}, {{4, 4}}},
    };
    for (const auto& c : aCases)
    {
        const NodeSetC oNodes(c.vPoints);
        // Both lists start with a node in them: a call that appended to its output instead of
        // replacing it would give one entry too many here.
        std::vector<NodeC*> vHull{oNodes[0]}, vInner{oNodes[0]};
        TRI::GetConvexHull(oNodes.Nodes(), vHull, vInner, TRI::CHM_GrahamScan);
        EXPECT_EQ(Places(vHull), c.vHull) << c.pszName;
        EXPECT_EQ(Places(vInner), c.vInner) << c.pszName;
        // Each input node has to end up in one of the two lists, also when several share a place.
        EXPECT_EQ(vHull.size() + vInner.size(), oNodes.size()) << c.pszName;
    }
}

TEST(ConvexHull, MethodsAndManyNodesInOneDirection)
{
    NodeSetC oNodes({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}});
    std::vector<NodeC*> vHull, vInner;
    try
    {
        // The two rejected methods differ in the type of the exception as well as in its kind:
        // CHM_Trivial gives a logical error, the number 7 a runtime error. ADD_FAILURE is reached
        // only if nothing was thrown.
        TRI::GetConvexHull(oNodes.Nodes(), vHull, vInner, TRI::CHM_Trivial);
        ADD_FAILURE();
    }
    catch (const TRI::LogicalErrorC& e)
    {
        EXPECT_EQ(e.GetKind(), 20011);
    }
    try
    {
        TRI::GetConvexHull(oNodes.Nodes(), vHull, vInner, 7);
        ADD_FAILURE();
    }
    catch (const TRI::RuntimeErrorC& e)
    {
        EXPECT_EQ(e.GetKind(), 30001);
    }
    // Thousands of nodes on rays from the pivot and at the pivot's place: only the ends of the
    // rays are corners, and the sort stays well-defined.
    NodeSetC oRays;
    for (int k = 1; k <= 2000; ++k)
    {
        // This ray ends at (80, 20) for k = 2000 and the steeper one below at (99.8, 0.6). Seen
        // from the pivot the first lies further left, so it comes first in clockwise order.
        oRays.Add(100.0 - 0.01 * k, 0.01 * k);
        oRays.Add(100.0 + 0.0, 0.0, k);
        oRays.Add(100.0 - 0.0001 * k, 0.0003 * k);
    }
    oRays.Add(100.0, 0.0);
    TRI::GetConvexHull(oRays.Nodes(), vHull, vInner, TRI::CHM_GrahamScan);
    // The expected ends go through the node constructor too, so that they carry the same grid
    // rounding as the nodes in the set.
    const NodeC oFarLeft(80, 20, 0), oSteep(99.8, 0.6, 0);
    EXPECT_EQ(Places(vHull), (PlacesT{{100, 0}, Place(oFarLeft), Place(oSteep)}));
    EXPECT_EQ(vHull.size() + vInner.size(), oRays.size());
}

// The sort by rounded keys with its exact pass orders as a stable sort by the exact turn
// alone: random places, many rays through the pivot, nodes one grid step off a ray, repeated
// places, the pivot's row, near the origin and in map coordinates.
TEST(ConvexHull, SortAboutThePivotEqualsTheStableExactSort)
{
    std::mt19937 oRandom(2024);
    std::uniform_real_distribution<double> oUnit(0.0, 1.0);
    for (const double dOrigin : {0.0, 5123456.789})
    {
        // The pivot lies on the bottom edge of the area, so all directions fall within a half
        // turn. Beyond that the sign of the turn would no longer be a consistent order.
        const NodeC Pivot(dOrigin + 500.0, dOrigin, 0.0);
        std::vector<NodeC> vStore;
        // The loops store 10000 + 50 * 200 + 300 + 2 * 500 = 21300 nodes, which fits the reserve.
        // Pointers into the vector are taken only after the last insertion.
        vStore.reserve(30000);
        for (int k = 0; k < 10000; ++k)
        {
            vStore.emplace_back(dOrigin + 1000.0 * oUnit(oRandom), dOrigin + 1000.0 * oUnit(oRandom), 0.0);
        }
        for (int nRay = 0; nRay < 50; ++nRay)
        {
            // nDY is at least 1, so these rays point upwards and never run along the pivot's row.
            const int nDX = static_cast<int>(oRandom() % 41) - 20, nDY = 1 + static_cast<int>(oRandom() % 20);
            for (int k = 1; k <= 200; ++k)
            {
                // A step of 0.0007 is seven grid steps, so whole multiples of it stay on the grid
                // and the nodes lie exactly on the ray. Every third one is then moved one grid
                // step to the right.
                const double dStep = static_cast<double>(k) * 0.0007;
                const double dOff = k % 3 == 0 ? 0.0001 : 0.0;
                vStore.emplace_back(Pivot.GetX() + nDX * dStep + dOff, Pivot.GetY() + nDY * dStep, 0.0);
            }
        }
        // Directions apart by less than a key's rounding: only the exact pass orders them.
        for (int m = 0; m < 300; ++m)
        {
            // In grid steps the directions are (-n, n + 1) with n near 1e8. Two successive ones
            // have a cross product of just 1 against lengths of about 1.4e8 each, an angle of
            // about 5e-17.
            const double dSteps = 1e8 + static_cast<double>(m);
            vStore.emplace_back(Pivot.GetX() - dSteps * 0.0001, Pivot.GetY() + (dSteps + 1.0) * 0.0001, 0.0);
        }
        for (int k = 0; k < 500; ++k)
        {
            vStore.push_back(vStore[oRandom() % vStore.size()]);
            // Nodes on the pivot's row go to its left only. One to the right would have turn zero
            // against them although it points the opposite way, and the comparison would lose its
            // order.
            vStore.emplace_back(Pivot.GetX() - 1000.0 * oUnit(oRandom), Pivot.GetY(), 0.0);
        }
        std::vector<NodeC*> vNodes;
        for (NodeC& N : vStore)
        {
            // A node at the pivot's place has no direction: its turn is zero against every other
            // node, which would make unequal directions appear equivalent.
            if (!N.IsEqual2D(Pivot))
            {
                vNodes.push_back(&N);
            }
        }
        std::shuffle(vNodes.begin(), vNodes.end(), oRandom);
        std::vector<NodeC*> vExpected = vNodes;
        // A negative sign means that b lies to the right of the ray from the pivot through a, so a
        // comes first clockwise. Nodes on one ray compare equal and keep their shuffled order.
        std::stable_sort(vExpected.begin(), vExpected.end(),
                         [&Pivot](const NodeC* a, const NodeC* b) { return TRI::ExactOrientSign(Pivot, *a, *b) < 0; });
        TRI::SortClockwiseAbout(Pivot, vNodes);
        // Compares pointers, not places, so nodes on the same ray must also come out in their
        // input order.
        EXPECT_TRUE(vNodes == vExpected) << dOrigin;
    }
}

TEST(MeshOperations, SplitTriangleKeepsNeighboursSymmetric)
{
    NodeSetC oNodes({{0, 0, 0}, {4, 0, 0}, {0, 4, 0}, {4, 4, 0}, {-4, 4, 0}, {2, -4, 0}, {1, 1, 0}});
    TrigC T(oNodes[0], oNodes[1], oNodes[2]);
    TrigC U1(oNodes[1], oNodes[3], oNodes[2]), U2(oNodes[2], oNodes[4], oNodes[0]), U3(oNodes[0], oNodes[5], oNodes[1]);
    // U1 lies across the side from (4, 0) to (0, 4), opposite node 1 of T. In each outer triangle
    // the shared side is opposite its second node, hence the 2 in the links back.
    T.SetT(1, &U1);
    T.SetT(2, &U2);
    T.SetT(3, &U3);
    U1.SetT(2, &T);
    U2.SetT(2, &T);
    U3.SetT(2, &T);
    T.SetSideConstrained(1, true);
    U1.SetSideConstrained(2, true);
    TrigC *A = nullptr, *B = nullptr;
    T.Split(oNodes[6], A, B);
    const std::unique_ptr<TrigC> pA(A), pB(B);
    // The triangle has area 4 * 4 / 2 = 8, and the three parts around (1, 1) have 2, 2 and 4.
    EXPECT_DOUBLE_EQ(T.Area2D() + A->Area2D() + B->Area2D(), 8.0);
    // B has taken over the constrained side, so U1 must now point to B, and the constraint must
    // have moved along to B's side 3.
    EXPECT_EQ(U1.GetT(2), B);
    EXPECT_EQ(U2.GetT(2), &T);
    EXPECT_EQ(U3.GetT(2), A);
    EXPECT_TRUE(B->IsSideConstrained(3));
    for (const TrigC* t : {&T, A, B})
    {
        for (int i = 1; i <= 3; ++i)
        {
            const TrigC* u = t->GetT(i);
            // All nine sides have a neighbour: three lead to the outer triangles and six are the
            // inner sides seen from both ends.
            ASSERT_NE(u, nullptr);
            const int j = u->GetNeighborIndex(t);
            EXPECT_EQ(u->IsSideConstrained(j), t->IsSideConstrained(i));
        }
    }
}

TEST(MeshOperations, SplitEdgesSwapAndConcaveNode)
{
    NodeSetC oNodes({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}, {0.5, 0.5, 0}, {1, 0.5, 0}});
    NodeC *a = oNodes[0], *b = oNodes[1], *c = oNodes[2], *d = oNodes[3];
    TrigC T(a, b, c), U(a, c, d);
    T.SetT(2, &U);
    U.SetT(3, &T);
    {
        std::unique_ptr<TRI::EdgeC> E(T.GetEdge(2));
        ASSERT_TRUE(E->Swappable());
        E->Swap();
        EXPECT_TRUE((E->GetN1() == b && E->GetN2() == d) || (E->GetN1() == d && E->GetN2() == b));
        // The second swap brings back the diagonal a-c, which the constraint and the split below
        // rely on.
        E->Swap();
        EXPECT_TRUE(T.HasNode(*a) && T.HasNode(*c) && U.HasNode(*a) && U.HasNode(*c));
        E->SetConstrained(true);
        EXPECT_FALSE(E->Swappable());
        // The side is looked up by its nodes, so the check does not depend on the number it has
        // after two swaps.
        EXPECT_TRUE(T.IsSideConstrained(T.GetSideIndex(*a, *c)));
    }
    // The constrained diagonal split at its middle gives four triangles with constrained halves.
    std::unique_ptr<TRI::EdgeC> E(T.GetEdge(*a, *c));
    TrigC *A = nullptr, *B = nullptr;
    E->Split(oNodes[4], A, B);
    const std::unique_ptr<TrigC> pA(A), pB(B);
    ASSERT_NE(B, nullptr);
    int nConstrained = 0;
    for (const TrigC* t : {&T, &U, A, B})
    {
        EXPECT_GT(t->Area2D(), 0.0);
        for (int i = 1; i <= 3; ++i)
        {
            const TrigC* u = t->GetT(i);
            if (u)
            {
                EXPECT_EQ(u->GetT(u->GetNeighborIndex(t)), t);
                EXPECT_EQ(u->IsSideConstrained(u->GetNeighborIndex(t)), t->IsSideConstrained(i));
            }
            nConstrained += t->IsSideConstrained(i) ? 1 : 0;
        }
    }
    // Each of the two halves of the diagonal is counted from both triangles beside it, 2 * 2 = 4.
    EXPECT_EQ(nConstrained, 4);
    // A hull side split gives two triangles, both open on the halves of the side.
    TrigC* pHullTrig = nullptr;
    for (TrigC* t : {&T, &U, A, B})
    {
        // GetSideIndex gives 0 for a triangle without the side b-c; one of the four has it after
        // the split.
        pHullTrig = t->GetSideIndex(*b, *c) != 0 ? t : pHullTrig;
    }
    ASSERT_NE(pHullTrig, nullptr);
    std::unique_ptr<TRI::EdgeC> H(pHullTrig->GetEdge(*b, *c));
    ASSERT_EQ(H->GetTR(), nullptr);
    TrigC *C = nullptr, *D = nullptr;
    H->Split(oNodes[5], C, D);
    const std::unique_ptr<TrigC> pC(C);
    // With no triangle on the right of the edge only one new triangle arises, and the second
    // output stays null.
    EXPECT_EQ(D, nullptr);
    EXPECT_TRUE(C->IsNeighbor(nullptr));
    EXPECT_TRUE(pHullTrig->IsNeighbor(nullptr));
    EXPECT_EQ(C->GetT(C->GetNeighborIndex(pHullTrig)), pHullTrig);
}

TEST(MeshOperations, StraightOrConcaveQuadrilateralIsNotSwappable)
{
    struct CaseS
    {
        const char* pszName;
        std::vector<XyzS> vNodes; // a, b, PL, PR
        int eIntersection;
    };
    const CaseS aCases[] = {
        {"a on PL-PR, a straight angle", {{1, 0, 0}, {1, 2, 0}, {0, 0, 0}, {3, 0, 0}}, TRI::LineC::LLI_TouchesTo},
        {"a on b's side of PL-PR, concave at a", {{1, 0.5, 0}, {1, 2, 0}, {0, 0, 0}, {3, 0, 0}},
         TRI::LineC::LLI_NoIntersection},
        // b lies exactly one grid step from PL-PR, which is off it; away from the origin the
        // difference of the coordinates is just short of the step in floating point.
        {"a on PL-PR, b a grid step off it",
         {{1001.5, 1500, 0}, {1001, 1500.0001, 0}, {1000, 1500, 0}, {1003, 1500, 0}},
         TRI::LineC::LLI_TouchesTo},
    };
    for (const CaseS& c : aCases)
    {
        SCOPED_TRACE(c.pszName);
        NodeSetC oNodes(c.vNodes);
        NodeC *a = oNodes[0], *b = oNodes[1], *PL = oNodes[2], *PR = oNodes[3];
        // Both triangles run counter-clockwise, and a-b is opposite the third node in each, so it
        // is side 3 on both.
        TrigC TL(a, b, PL), TR(b, a, PR);
        TL.SetT(3, &TR);
        TR.SetT(3, &TL);
        const std::unique_ptr<TRI::EdgeC> E(TL.GetEdge(3));
        ASSERT_EQ(E->GetTR(), &TR);
        const TRI::LineC oDiagonal(PL, PR);
        EXPECT_EQ(E->Intersect2D(oDiagonal), c.eIntersection);
        // Swapping would replace a-b by PL-PR. With a on that line, the triangle a, PL, PR would
        // have no area; with a beyond it, the new triangles would overlap.
        EXPECT_FALSE(E->Swappable());
        EXPECT_EQ(E->GetConcaveNode(), a);
    }
}
