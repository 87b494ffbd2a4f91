#include "TriTestSupport.h"

#include <gtest/gtest.h>

#include <functional>

using namespace TriTest;
using TRI::NodeC;

namespace
{
// The constrained copy of the Delaunay triangulation of the points, as the surface engine makes it.
struct ConstrainedFixtureS
{
    explicit ConstrainedFixtureS(const std::vector<XyzS>& vPoints, TRI::EventHandlerI* pHandler = nullptr)
        : oNodes(vPoints), oDelaunay(oNodes.Nodes(), nullptr, pHandler, 3, 0)
    {
        oConstrained = oDelaunay;
    }
    NodeC* At(double x, double y)
    {
        const NodeC N(x, y, 0);
        return oConstrained.FindNode(N);
    }
    bool IsConstrainedSide(double x1, double y1, double x2, double y2)
    {
        NodeC* a = At(x1, y1);
        NodeC* b = At(x2, y2);
        for (const TRI::TrigC* t : oConstrained.GetTrigs())
        {
            const int i = t->GetSideIndex(*a, *b);
            if (i != 0)
            {
                return t->IsSideConstrained(i);
            }
        }
        return false;
    }
    NodeSetC oNodes;
    TRI::DelaunayC oDelaunay;
    TRI::ConstrainedC oConstrained;
};

const std::vector<XyzS> s_vKite{{0, 0, 1}, {10, 0, 2}, {5, 1, 3}, {5, -1, 4}, {5, 8, 5}, {5, -8, 6}};
} // namespace

TEST(Constraint, ExistingSideBecomesConstrainedWithoutSwap)
{
    ConstrainedFixtureS F(s_vKite);
    const auto oBefore = TriangleSet(F.oConstrained);
    F.oConstrained.AddConstraint(F.At(5, 1), F.At(5, -1), true);
    EXPECT_EQ(TriangleSet(F.oConstrained), oBefore);
    EXPECT_TRUE(F.IsConstrainedSide(5, 1, 5, -1));
    ExpectSoundMesh(F.oConstrained);
}

TEST(Constraint, CrossingTheDiagonalSwapsItOnce)
{
    ConstrainedFixtureS F(s_vKite);
    ASSERT_TRUE(F.At(5, 1) && F.At(0, 0));
    F.oConstrained.AddConstraint(F.At(0, 0), F.At(10, 0), true);
    EXPECT_TRUE(F.IsConstrainedSide(0, 0, 10, 0));
    EXPECT_EQ(F.oConstrained.GetTrigs().size(), F.oDelaunay.GetTrigs().size());
    ExpectSoundMesh(F.oConstrained);
    // The second constraint crosses the first: refused, the first stays.
    EXPECT_EQ(KindOf<TRI::LogicalErrorC>([&] { F.oConstrained.AddConstraint(F.At(5, 8), F.At(5, -8), true); }), 20000);
    EXPECT_TRUE(F.IsConstrainedSide(0, 0, 10, 0));
    ExpectSoundMesh(F.oConstrained);
}

TEST(Constraint, SegmentThroughANodeBecomesTwoSides)
{
    ConstrainedFixtureS F({{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}, {5, 5, 0}, {3, 6, 0}, {7, 4, 0}, {0, 5, 0},
                           {10, 5, 0}});
    F.oConstrained.AddConstraint(F.At(0, 5), F.At(10, 5), true);
    EXPECT_TRUE(F.IsConstrainedSide(0, 5, 5, 5));
    EXPECT_TRUE(F.IsConstrainedSide(5, 5, 10, 5));
    ExpectSoundMesh(F.oConstrained);
}

TEST(Constraint, PositionsThatAreNoNodes)
{
    ConstrainedFixtureS F(s_vKite);
    const NodeC oNowhere(5.0002, 1, 0), oKite(5, 1, 0);
    EXPECT_EQ(KindOf<TRI::LogicalErrorC>([&] { F.oConstrained.AddConstraint(&oKite, &oNowhere, true); }), 20002);
    EXPECT_EQ(KindOf<TRI::LogicalErrorC>([&] { F.oConstrained.AddConstraint(&oKite, &oKite, true); }), 20002);
    std::deque<TRI::EdgeC*> Edges;
    EXPECT_EQ(KindOf<TRI::LogicalErrorC>([&] { F.oConstrained.InsertEdge(F.At(5, 1), F.At(5, 1), Edges); }), 20003);
    // A ring position that differs by less than rounding removes is the node's.
    const NodeC oRounded(5.00004, 0.99996, 0);
    F.oConstrained.AddConstraint(&oRounded, F.At(0, 0), true);
    EXPECT_TRUE(F.IsConstrainedSide(5, 1, 0, 0));
}

TEST(Boundary, EventsRemovedNodesAndShortRings)
{
    // A square of points with a ring that leaves two of them outside.
    const std::vector<XyzS> vPoints{{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}, {2, 2, 0}, {8, 2, 0},
                                    {8, 8, 0},  {2, 8, 0},  {5, 5, 9},   {9.5, 5, 0}, {0.5, 5, 0}};
    EventRecorderC oEvents;
    ConstrainedFixtureS F(vPoints, &oEvents);
    const NodeSetC oRing({{2, 2, 0}, {8, 2, 0}, {8, 8, 0}, {2, 8, 0}});
    std::vector<NodeC*> vRemoved;
    TRI::ConstrainedC oShort;
    oShort = F.oDelaunay;
    const NodeSetC oTwo({{2, 2, 0}, {8, 8, 0}});
    const auto oBefore = TriangleSet(oShort);
    oEvents.m_vCodes.clear();
    oShort.ApplyBoundary(oTwo.Nodes(), true, &vRemoved);
    EXPECT_EQ(TriangleSet(oShort), oBefore);
    EXPECT_TRUE(oEvents.m_vCodes.empty());
    F.oConstrained.ApplyBoundary(oRing.Nodes(), true, &vRemoved);
    EXPECT_EQ(oEvents.m_vCodes, (std::vector<int>{17, 17, 17, 17, 18, 19}));
    EXPECT_DOUBLE_EQ(PlanArea(F.oConstrained), 36.0);
    ASSERT_EQ(vRemoved.size(), 6u);
    EXPECT_EQ(F.oConstrained.GetNodes().size(), 5u);
    for (NodeC* N : vRemoved)
    {
        EXPECT_TRUE(N->GetX() < 2 || N->GetX() > 8 || N->GetY() < 2 || N->GetY() > 8);
        EXPECT_EQ(F.oConstrained.FindNode(*N), nullptr);
        delete N;
    }
    ExpectSoundMesh(F.oConstrained);
    // Without a list the removed nodes go with the triangles.
    TRI::ConstrainedC oNoList;
    oNoList = F.oDelaunay;
    oNoList.ApplyBoundary(oRing.Nodes(), true, nullptr);
    EXPECT_EQ(oNoList.GetNodes().size(), 5u);
}

TEST(Boundary, RemovalTakesTheFirstRemovableTriangleEachTime)
{
    // The order of removed nodes follows the list order of the triangles, rescanned after
    // each removal; replay that rescan on a copy to compare.
    const NodeSetC oNodes(Uniform(300, 21, 100.0));
    TRI::DelaunayC D(oNodes.Nodes(), nullptr, nullptr, 3, 0);
    const NodeSetC oRing({{30, 30, 0}, {70, 30, 0}, {50, 45, 0}, {70, 70, 0}, {30, 70, 0}});
    NodeSetC oAll(Uniform(300, 21, 100.0));
    for (std::size_t i = 0; i < oRing.size(); ++i)
    {
        oAll.Add(oRing[i]->GetX(), oRing[i]->GetY());
    }
    TRI::DelaunayC DA(oAll.Nodes(), nullptr, nullptr, 3, 0);
    TRI::ConstrainedC oFast, oSlow;
    oFast = DA;
    oSlow = DA;
    std::vector<NodeC*> vFast, vSlow;
    oFast.ApplyBoundary(oRing.Nodes(), true, &vFast);
    // The slow replay: constraints, then one removal at a time from the start of the list.
    oSlow.AddConstraint(oRing[4], oRing[0], true);
    for (std::size_t i = 1; i < oRing.size(); ++i)
    {
        oSlow.AddConstraint(oRing[i - 1], oRing[i], true);
    }
    for (bool bRemoved = true; bRemoved;)
    {
        bRemoved = false;
        auto& vTrigs = const_cast<std::vector<TRI::TrigC*>&>(oSlow.GetTrigs());
        for (auto it = vTrigs.begin(); it != vTrigs.end(); ++it)
        {
            const TRI::TrigC* t = *it;
            const bool bOpen = (!t->GetT1() && !t->IsSideConstrained(1)) || (!t->GetT2() && !t->IsSideConstrained(2)) ||
                               (!t->GetT3() && !t->IsSideConstrained(3));
            if (bOpen)
            {
                ASSERT_TRUE(oSlow.RemoveTrig(it, &vSlow));
                delete t;
                bRemoved = true;
                break;
            }
        }
    }
    ASSERT_EQ(vFast.size(), vSlow.size());
    for (std::size_t i = 0; i < vFast.size(); ++i)
    {
        EXPECT_TRUE(vFast[i]->IsEqual2D(*vSlow[i])) << i;
    }
    EXPECT_EQ(TriangleSet(oFast), TriangleSet(oSlow));
    for (NodeC* N : vFast)
    {
        delete N;
    }
    for (NodeC* N : vSlow)
    {
        delete N;
    }
}

TEST(Boundary, PointsBehindAConcaveCornerAreStillFound)
{
    // A spiral ring: the walks from the start triangles at its concave corners run straight
    // and leave the ring long before the spiral's inner end.
    std::vector<XyzS> vRing;
    for (int k = 0; k <= 60; ++k)
    {
        const double a = 0.35 * k, r = 10.0 + 6.0 * a;
        vRing.push_back({Grid(500 + r * std::cos(a)), Grid(500 + r * std::sin(a)), 0});
    }
    for (int k = 60; k >= 0; --k)
    {
        const double a = 0.35 * k, r = 14.0 + 6.0 * a;
        vRing.push_back({Grid(500 + r * std::cos(a)), Grid(500 + r * std::sin(a)), 0});
    }
    std::vector<XyzS> vPoints = vRing;
    const NodeSetC oRing(vRing);
    ConstrainedFixtureS F(vPoints);
    F.oConstrained.ApplyBoundary(oRing.Nodes(), true, nullptr);
    ExpectSoundMesh(F.oConstrained);
    for (const int nSelector : {2, 3})
    {
        for (const TRI::TrigC* t : F.oConstrained.GetTrigs())
        {
            NodeC* pNode = nullptr;
            TRI::EdgeC* pEdge = nullptr;
            TRI::TrigC* pTrig = nullptr;
            F.oConstrained.Locate(*t->GetN3(), pNode, pEdge, pTrig, nullptr, nSelector);
            EXPECT_EQ(pNode, t->GetN3());
            delete pEdge;
        }
        const NodeC oOutside(0, 0, 0);
        NodeC* pNode = nullptr;
        TRI::EdgeC* pEdge = nullptr;
        TRI::TrigC* pTrig = nullptr;
        F.oConstrained.Locate(oOutside, pNode, pEdge, pTrig, nullptr, nSelector);
        EXPECT_FALSE(pNode || pEdge || pTrig);
    }
}

TEST(Boundary, CollinearPieceBeforeAConcaveCornerStaysInTheChain)
{
    // (17, 19) lies on the segment; from it the rest meets a quadrilateral that is concave at a
    // node off the segment, whose forced pieces are dropped again, but not the piece before.
    ConstrainedFixtureS F({{5, 19, 1},  {13, 20, 1}, {18, 13, 1}, {8, 7, 1},  {17, 19, 1}, {5, 14, 1}, {18, 15, 1},
                           {19, 10, 1}, {6, 20, 1},  {4, 11, 1},  {0, 20, 1}, {1, 19, 1},  {14, 18, 1}, {0, 8, 1},
                           {20, 19, 1}, {14, 6, 1},  {5, 5, 1},   {8, 9, 1},  {15, 18, 1}, {8, 0, 1},  {14, 11, 1}});
    F.oConstrained.AddConstraint(F.At(20, 19), F.At(5, 19), true);
    EXPECT_TRUE(F.IsConstrainedSide(20, 19, 17, 19));
    EXPECT_TRUE(F.IsConstrainedSide(17, 19, 5, 19));
    ExpectSoundMesh(F.oConstrained);
}

TEST(Boundary, ThinTrianglesAlongAForcedEdgeDoNotStopTheNextSegment)
{
    // Survey points along a straight edge, every other one 0.0002 off it, with points on both
    // sides. Forcing the edge leaves triangles along it too thin for a centroid walk.
    std::vector<XyzS> vPoints;
    for (int i = 0; i <= 40; ++i)
    {
        vPoints.push_back({double(i), i % 2 ? 0.0002 : 0.0, 1.0});
    }
    for (int i = 0; i <= 40; i += 4)
    {
        vPoints.push_back({double(i) + 1.0, 6.0 + (i % 3), 2.0});
        vPoints.push_back({double(i) + 1.0, -6.0 - (i % 3), 0.5});
    }
    vPoints.push_back({20, 20, 3});
    vPoints.push_back({20, -20, 3});
    ConstrainedFixtureS F(vPoints);
    TRI::ConstrainedC& C = F.oConstrained;
    C.AddConstraint(F.At(0, 0), F.At(40, 0), true);
    // The centroid walk from below the edge to the apex meets a degenerate triangle.
    TRI::TrigC* pBelow = nullptr;
    C.FindTrigWithNode(F.At(20, -20), pBelow, nullptr, 0);
    ASSERT_NE(pBelow, nullptr);
    const NodeC oApex(20, 20, 0);
    EXPECT_EQ(KindOf<TRI::RuntimeErrorC>([&] {
                  NodeC* pNode = nullptr;
                  TRI::EdgeC* pEdge = nullptr;
                  TRI::TrigC* pTrig = nullptr;
                  C.Locate(oApex, pNode, pEdge, pTrig, pBelow, 4);
                  delete pEdge;
              }),
              30000);
    // Finding the nodes and their triangles by position does not walk.
    C.AddConstraint(F.At(40, 0), F.At(20, 20), true);
    C.AddConstraint(F.At(20, 20), F.At(0, 0), true);
    std::vector<NodeC*> vRemoved;
    C.RemoveOuterTrigs(&vRemoved);
    ExpectSoundMesh(C);
    EXPECT_NEAR(PlanArea(C), 400.0, 1e-6);
    for (NodeC* N : vRemoved)
    {
        delete N;
    }
}
