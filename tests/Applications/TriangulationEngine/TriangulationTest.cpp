/*
 * Builds small hand-made or seeded meshes with TRI::DelaunayC and checks triangle counts, node
 * places, error numbers and event codes. DelaunayC refuses edge insertion, so tests that need
 * swapped or constrained sides first assign the mesh to a TRI::ConstrainedC, which gets its own
 * nodes and triangles in the same order. Several checks depend on that order, because they pick
 * triangles or nodes by index. Edges handed out by Locate, GetEdge and GetOuterEdges belong to the
 * caller, which is why the tests delete them or wrap them in a unique_ptr. Error tests compare the
 * number carried by a LogicalErrorC or RuntimeErrorC, read through KindOf.
 */
#include "TriTestSupport.h"

#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <limits>
#include <map>
#include <memory>
#include <thread>

#include <pthread.h>

using namespace TriTest;
using TRI::NodeC;

TEST(Delaunay, FourCocircularCornersKeepTheFanDiagonal)
{
    const NodeSetC oNodes({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}});
    TRI::DelaunayC D(oNodes.Nodes(), nullptr, nullptr, 3, 0);
    ASSERT_EQ(D.GetTrigs().size(), 2u);
    // The first triangle is (1,0), (0,1), (0,0), so the diagonal runs from (1,0) to (0,1). The
    // corner (1,1) lies exactly on that triangle's circumcircle, and such a tie must not cause a
    // swap.
    EXPECT_EQ(Place(*D.GetTrigs()[0]->GetN1()), std::make_pair(1.0, 0.0));
    EXPECT_EQ(Place(*D.GetTrigs()[0]->GetN2()), std::make_pair(0.0, 1.0));
    EXPECT_EQ(Place(*D.GetTrigs()[0]->GetN3()), std::make_pair(0.0, 0.0));
    EXPECT_EQ(Place(*D.GetTrigs()[1]->GetN2()), std::make_pair(1.0, 1.0));
    std::vector<NodeC*> vRing;
    D.GetOuterRing(vRing);
    EXPECT_EQ(vRing.size(), 4u);
    TRI::ConstrainedC C;
    C = D;
    C.RebuildStartTrigs();
    std::vector<TRI::NodeC*> vRemoved;
    C.RemoveOuterTrigs(&vRemoved);
    EXPECT_TRUE(C.IsEmpty()) << "nothing constrains a convex triangulation";
    EXPECT_EQ(vRemoved.size(), 4u);
    // Removed nodes are handed over to the caller. They are the copies made by the assignment, not
    // the nodes of oNodes, so deleting them here leaves the source set intact.
    for (NodeC* N : vRemoved)
    {
        delete N;
    }
}

TEST(Delaunay, RefusesTooFewPlacesEdgesAndOtherCopySources)
{
    // Height does not count as a separate place: {1,1,5} repeats {1,1,0}, which leaves two places
    // in the second set. The third has five nodes but all on the line y = 0, so no triangle has
    // any area.
    const std::vector<std::vector<XyzS>> aTooFew = {
        {{0, 0, 0}, {1, 1, 0}, {2, 2, 0}},
        {{0, 0, 0}, {1, 1, 0}, {1, 1, 5}},
        {{0, 0, 0}, {5, 0, 0}, {2, 0, 0}, {5, 0, 1}, {3, 0, 0}},
    };
    for (const auto& v : aTooFew)
    {
        const NodeSetC oNodes(v);
        EXPECT_EQ(KindOf<TRI::LogicalErrorC>([&] { TRI::DelaunayC D(oNodes.Nodes(), nullptr, nullptr, 3, 0); }), 20009);
    }
    const NodeSetC oNodes({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}});
    TRI::DelaunayC D(oNodes.Nodes(), nullptr, nullptr, 3, 0);
    std::deque<TRI::EdgeC*> Edges;
    EXPECT_EQ(KindOf<TRI::LogicalErrorC>([&] { D.InsertEdge(D.GetNodes()[0], D.GetNodes()[1], Edges); }), 20001);
    EXPECT_EQ(KindOf<TRI::LogicalErrorC>([&] { D.InsertConstrainedEdge(D.GetNodes()[0], D.GetNodes()[1], true); }),
              20001);
    TRI::ConstrainedC C;
    C = D;
    TRI::DelaunayC oOther;
    // Both sides of the test go through a TriangulationC reference, so the refusal depends on the
    // object's real type: the ConstrainedC is rejected here, while the DelaunayC passed the same
    // way below is copied.
    EXPECT_EQ(KindOf<TRI::LogicalErrorC>([&] { oOther = static_cast<const TRI::TriangulationC&>(C); }), 20006);
    EXPECT_EQ(KindOf<TRI::LogicalErrorC>([&] { oOther.Copy(static_cast<const TRI::TriangulationC&>(C)); }), 20006);
    oOther.Copy(static_cast<const TRI::TriangulationC&>(D));
    EXPECT_EQ(oOther.GetTrigs().size(), 1u);
    // The object holds one triangle at this point. After the refused call it is empty, so a failed
    // Triangulate does not bring back the earlier mesh.
    EXPECT_EQ(KindOf<TRI::LogicalErrorC>([&] { oOther.Triangulate(oNodes.Nodes(), nullptr, 3, 1); }), 20011);
    EXPECT_TRUE(oOther.IsEmpty());
    EXPECT_EQ(KindOf<TRI::RuntimeErrorC>([&] { oOther.Triangulate(oNodes.Nodes(), nullptr, 3, 5); }), 30001);
}

// Far out the circle test rounds, and four corners on one circle may each seem inside the
// other pair's circle: the repair must still end, with a sound mesh.
TEST(Delaunay, RepairEndsWhereTheCircleTestRounds)
{
    for (const double dRadius : {4.6e14, 1e12, 3.3e9})
    {
        // Nodes and promise are shared with the detached thread by value, because that thread may
        // outlive this iteration and even the test when the wait times out.
        auto pNodes = std::make_shared<NodeSetC>(
            std::vector<XyzS>{{-dRadius, -dRadius, 0}, {dRadius, -dRadius, 0}, {dRadius, dRadius, 0}, {-dRadius, dRadius, 0}});
        auto pDone = std::make_shared<std::promise<std::size_t>>();
        std::future<std::size_t> oDone = pDone->get_future();
        // A repair that never ends is left behind on its own thread, and the test fails.
        std::thread([pNodes, pDone] {
            TRI::DelaunayC D(pNodes->Nodes(), nullptr, nullptr, 3, 0);
            ExpectSoundMesh(D);
            // The result is set after the mesh check, so the main thread's wait covers the check
            // as well as the build.
            pDone->set_value(D.GetTrigs().size());
        }).detach();
        // The fatal assertion leaves the test on a timeout; with a plain EXPECT the get() below
        // would block for ever on a repair that does not end.
        ASSERT_EQ(oDone.wait_for(std::chrono::seconds(10)), std::future_status::ready) << dRadius;
        EXPECT_EQ(oDone.get(), 2u) << dRadius;
    }
}

// Grid numbers end some 4.6 * 10^14 m out: a place beyond them, or no number at all, is
// refused as an invalid argument before any triangle is made or changed.
TEST(Delaunay, RefusesPlacesBeyondTheGrid)
{
    const double dNaN = std::numeric_limits<double>::quiet_NaN();
    const double dInfinity = std::numeric_limits<double>::infinity();
    for (const XyzS& oFar : {XyzS{4.7e14, 0, 0}, XyzS{0, -1e15, 0}, XyzS{1e300, 1e300, 0}, XyzS{dNaN, 0, 0},
                             XyzS{0, dInfinity, 0}})
    {
        // The far node comes last, after three nodes that would make a valid triangle, so the
        // build must refuse the whole set and not just stop early.
        const NodeSetC oNodes({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, oFar});
        EXPECT_EQ(KindOf<TRI::LogicalErrorC>([&] { TRI::DelaunayC D(oNodes.Nodes(), nullptr, nullptr, 3, 0); }), 20010)
            << oFar.x << ' ' << oFar.y;
        const NodeSetC oSquare({{0, 0, 0}, {4, 0, 0}, {4, 4, 0}, {0, 4, 0}});
        TRI::DelaunayC D(oSquare.Nodes(), nullptr, nullptr, 3, 0);
        NodeC N(oFar.x, oFar.y, oFar.z);
        EXPECT_EQ(KindOf<TRI::LogicalErrorC>([&] { D.InsertNode(&N, nullptr, 3); }), 20010) << oFar.x << ' ' << oFar.y;
        // A refused insertion must leave the square as it was: two triangles and four nodes.
        EXPECT_EQ(D.GetTrigs().size(), 2u);
        EXPECT_EQ(D.GetNodes().size(), 4u);
        ExpectSoundMesh(D);
    }
    // Just inside the range the corners still make their triangle.
    const NodeSetC oWide({{-4.6e14, -4.6e14, 0}, {4.6e14, -4.6e14, 0}, {0, 4.6e14, 0}});
    TRI::DelaunayC D(oWide.Nodes(), nullptr, nullptr, 3, 0);
    EXPECT_EQ(D.GetTrigs().size(), 1u);
    ExpectSoundMesh(D);
}

TEST(Delaunay, EventsAndCoincidentNodes)
{
    // Five hull corners, two inner nodes of which one repeats a corner's place.
    const NodeSetC oNodes({{0, 0, 0}, {4, 0, 0}, {6, 3, 0}, {3, 6, 0}, {-1, 3, 0}, {2, 2, 0}, {4, 0, 9}});
    EventRecorderC oEvents;
    std::vector<NodeC*> vCoincident;
    TRI::DelaunayC D(oNodes.Nodes(), &vCoincident, &oEvents, 3, 0);
    // Code 1 comes once per input node, the coincident one included: seven nodes give seven ones
    // between the opening 0 and the closing 3.
    EXPECT_EQ(oEvents.m_vCodes, (std::vector<int>{0, 1, 1, 1, 1, 1, 1, 1, 3}));
    ASSERT_EQ(vCoincident.size(), 1u);
    // The list receives the caller's own node pointer. The later node is the one dropped, so the
    // corner (4,0,0) stays and six of the seven nodes remain.
    EXPECT_EQ(vCoincident[0], oNodes[6]);
    EXPECT_EQ(D.GetNodes().size(), 6u);
    ExpectSoundMesh(D);
    // The base build with a node near a side: events, counts, and no coincident list.
    const NodeSetC oSquare({{0, 0, 0}, {4, 0, 0}, {4, 4, 0}, {0, 4, 0}, {1, 2, 0}, {1, 2, 3}});
    EventRecorderC oBaseEvents;
    TRI::DelaunayC oForHandler(oSquare.Nodes(), nullptr, &oBaseEvents, 3, 0);
    TRI::ConstrainedC C;
    // The assignment carries the event handler along: C is never given oBaseEvents directly, yet
    // its own build reports there. The codes of the first build are cleared so that they do not
    // mix with those of C.
    C = oForHandler;
    oBaseEvents.m_vCodes.clear();
    C.Triangulate(oSquare.Nodes(), nullptr, 3);
    EXPECT_EQ(oBaseEvents.m_vCodes, (std::vector<int>{0, 1, 1, 1, 1, 1, 1, 3}));
    // C already held the copied mesh, so Triangulate starts over instead of appending. Four
    // corners and one inner node give four triangles, and the repeated place (1,2) is dropped.
    EXPECT_EQ(C.GetTrigs().size(), 4u);
    EXPECT_EQ(C.GetNodes().size(), 5u);
}

TEST(Triangulation, CopyAppendsAndDropsConstraints)
{
    const NodeSetC oNodes(Uniform(60, 5, 100.0));
    TRI::DelaunayC D(oNodes.Nodes(), nullptr, nullptr, 3, 0);
    TRI::ConstrainedC oEmpty;
    TRI::ConstrainedC C;
    C = oEmpty;
    EXPECT_TRUE(C.IsEmpty());
    C = D;
    ASSERT_EQ(C.GetTrigs().size(), D.GetTrigs().size());
    // Same node order, same triangle order, neighbours naming the copies of the source's.
    std::map<const TRI::TrigC*, const TRI::TrigC*> oCopyOf;
    for (std::size_t i = 0; i < D.GetTrigs().size(); ++i)
    {
        oCopyOf[D.GetTrigs()[i]] = C.GetTrigs()[i];
        EXPECT_TRUE(D.GetTrigs()[i]->GetN1()->IsEqual2D(*C.GetTrigs()[i]->GetN1()));
    }
    // Border sides have no neighbour, so null has to map to null. The map must be complete before
    // the next loop, since a triangle's neighbour may come later in the list.
    oCopyOf[nullptr] = nullptr;
    for (std::size_t i = 0; i < D.GetTrigs().size(); ++i)
    {
        for (int k = 1; k <= 3; ++k)
        {
            EXPECT_EQ(C.GetTrigs()[i]->GetT(k), oCopyOf[D.GetTrigs()[i]->GetT(k)]);
        }
    }
    // A constrained side does not survive a copy.
    C.InsertConstrainedEdge(C.GetNodes()[0], C.GetNodes()[1], true);
    TRI::ConstrainedC oCopy;
    oCopy = C;
    for (const TRI::TrigC* t : oCopy.GetTrigs())
    {
        EXPECT_FALSE(t->IsSideConstrained(1) || t->IsSideConstrained(2) || t->IsSideConstrained(3));
    }
    // Copying again appends.
    oCopy = D;
    // oCopy already held as many triangles as D, because inserting the constrained edge did not
    // change the count, so appending D doubles it.
    EXPECT_EQ(oCopy.GetTrigs().size(), 2 * D.GetTrigs().size());
    oCopy.Clear(false);
    EXPECT_TRUE(oCopy.IsEmpty());
    EXPECT_TRUE(oCopy.IsValid());
}

TEST(Triangulation, OuterRingStartsAtTheFirstBorderTriangle)
{
    // Two triangles ((0,0), (1,0), (1,1)) and ((0,0), (1,1), (0,1)) in this order.
    const NodeSetC oNodes({{1, 0, 0}, {0, 0, 0}, {0, 1, 0}, {1, 1, 0}});
    TRI::DelaunayC D(oNodes.Nodes(), nullptr, nullptr, 3, 0);
    TRI::ConstrainedC C;
    C = D;
    std::vector<NodeC*> vRing;
    C.GetOuterRing(vRing);
    ASSERT_EQ(vRing.size(), 4u);
    std::vector<TRI::EdgeC*> vEdges;
    C.GetOuterEdges(vEdges);
    ASSERT_EQ(vEdges.size(), 4u);
    for (std::size_t i = 0; i < 4; ++i)
    {
        // Edges and ring nodes run in step: edge i starts at ring node i, and there is no triangle
        // on its TR side because it lies on the border.
        EXPECT_EQ(vEdges[i]->GetN1(), vRing[i]);
        EXPECT_EQ(vEdges[i]->GetTR(), nullptr);
        delete vEdges[i];
    }
    EXPECT_DOUBLE_EQ(PolygonArea(vRing), 1.0);
}

TEST(NodeInsertion, PlacesOfTheNewNode)
{
    const NodeSetC oSquare({{0, 0, 0}, {4, 0, 0}, {4, 4, 0}, {0, 4, 0}});
    struct CaseS
    {
        const char* pszName;
        XyzS oNode;
        std::size_t nTrigs;
        std::size_t nCoincident;
    };
    // Expected counts start from two triangles. A node inside one replaces it with three (2 - 1 +
    // 3 = 4), one on the diagonal splits both (2 - 2 + 4 = 4), and one on a border side splits a
    // single triangle (2 - 1 + 2 = 3). At a corner nothing changes, though the height differs.
    const CaseS aCases[] = {
        {"inside", {1, 2, 0}, 4, 0},
        {"on the diagonal", {2, 2, 0}, 4, 0},
        {"within the tolerance of the diagonal", {2.0001, 2, 0}, 4, 0},
        {"on a border side", {2, 0, 0}, 3, 0},
        {"at a corner", {4, 4, 7}, 2, 1},
    };
    for (const CaseS& c : aCases)
    {
        TRI::DelaunayC D(oSquare.Nodes(), nullptr, nullptr, 3, 0);
        NodeC N(c.oNode.x, c.oNode.y, c.oNode.z);
        std::vector<NodeC*> vCoincident;
        D.InsertNode(&N, &vCoincident, 3);
        EXPECT_EQ(D.GetTrigs().size(), c.nTrigs) << c.pszName;
        EXPECT_EQ(vCoincident.size(), c.nCoincident) << c.pszName;
        ExpectSoundMesh(D);
        std::vector<NodeC*> vRing;
        D.GetOuterRing(vRing);
        // A node on a border side joins the outer ring, which grows from four to five. The name is
        // wrapped in std::string because == on two C strings would compare addresses.
        EXPECT_EQ(vRing.size(), std::string(c.pszName) == "on a border side" ? 5u : 4u) << c.pszName;
        D.InsertNode(&N, nullptr, 3);
        EXPECT_EQ(D.GetTrigs().size(), c.nTrigs) << "a repeated node is dropped silently";
    }
    TRI::DelaunayC D(oSquare.Nodes(), nullptr, nullptr, 3, 0);
    NodeC oOutside(5, 5, 0);
    EXPECT_EQ(KindOf<TRI::LogicalErrorC>([&] { D.InsertNode(&oOutside, nullptr, 3); }), 20008);
    EXPECT_EQ(KindOf<TRI::LogicalErrorC>([&] { D.InsertNode(&oOutside, nullptr, 1); }), 20011);
    // The order of these calls matters: the selector 9 error empties the triangulation, and the
    // last call needs it empty to get 20007 instead of the 20008 given for a node outside the
    // hull.
    EXPECT_EQ(KindOf<TRI::RuntimeErrorC>([&] { D.InsertNode(&oOutside, nullptr, 9); }), 30001);
    EXPECT_TRUE(D.IsEmpty()) << "a runtime error of the location clears the triangulation";
    EXPECT_EQ(KindOf<TRI::LogicalErrorC>([&] { D.InsertNode(&oOutside, nullptr, 3); }), 20007);
}

TEST(NodeInsertion, EveryWalkFindsEveryNodeAndTriangle)
{
    const NodeSetC oNodes(Clustered(400, 8, 200.0));
    TRI::DelaunayC D(oNodes.Nodes(), nullptr, nullptr, 3, 0);
    for (const int nSelector : {2, 3, 4})
    {
        for (std::size_t i = 0; i < D.GetTrigs().size(); i += 7)
        {
            const TRI::TrigC* t = D.GetTrigs()[i];
            NodeC* pNode = nullptr;
            TRI::EdgeC* pEdge = nullptr;
            TRI::TrigC* pTrig = nullptr;
            // This call passes no start triangle, while the one below starts from the first
            // triangle, so both ways of beginning a walk are covered for each selector.
            D.Locate(*t->GetN2(), pNode, pEdge, pTrig, nullptr, nSelector);
            EXPECT_EQ(pNode, t->GetN2()) << nSelector;
            delete pEdge;
            const NodeC oInside((t->GetN1()->GetX() + t->GetN2()->GetX() + t->GetN3()->GetX()) / 3,
                                (t->GetN1()->GetY() + t->GetN2()->GetY() + t->GetN3()->GetY()) / 3, 0);
            D.Locate(oInside, pNode, pEdge, pTrig, D.GetTrigs().front(), nSelector);
            // The centroid of a very thin triangle may lie within tolerance of a side or corner,
            // so a node or an edge is accepted as an answer too.
            EXPECT_TRUE(pNode || pEdge || pTrig) << nSelector;
            if (pTrig)
            {
                EXPECT_NE(pTrig->Locate2D(oInside), TRI::TriangleC::TLP_Out);
            }
            delete pEdge;
        }
    }
}

TEST(Legalize, EmptyQueueCocircularSquareAndConstraints)
{
    const NodeSetC oSquare({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}});
    TRI::DelaunayC D(oSquare.Nodes(), nullptr, nullptr, 3, 0);
    TRI::StatisticsC S;
    D.GetStatistics(S);
    std::deque<TRI::TrigC*> Queue;
    D.Legalize(Queue, false);
    D.GetStatistics(S);
    EXPECT_TRUE(S.m_bAreaStatsAvailable);
    const auto oBefore = TriangleSet(D);
    // Queuing both triangles makes Legalize look at the shared diagonal. With the corners on one
    // circle a swap gains nothing, so the triangles must stay the same.
    Queue.assign(D.GetTrigs().begin(), D.GetTrigs().end());
    D.Legalize(Queue, false);
    EXPECT_EQ(TriangleSet(D), oBefore);
    // A thin quadrilateral whose far corner lies well inside: swapped unless constrained.
    const NodeSetC oKite({{0, 0, 0}, {10, 0, 0}, {5, 1, 0}, {5, -1, 0}});
    for (const bool bConstrained : {false, true})
    {
        TRI::DelaunayC K(oKite.Nodes(), nullptr, nullptr, 3, 0);
        TRI::ConstrainedC C;
        C = K;
        const TRI::TrigC* t = C.GetTrigs()[0];
        // Force the long diagonal (0,0)-(10,0) by swapping, then see whether it is repaired.
        int nSide = 0;
        // The mesh has two triangles, so exactly one side of the first has a neighbour, and that
        // side is the diagonal.
        for (int i = 1; i <= 3; ++i)
        {
            if (t->GetT(i))
            {
                nSide = i;
            }
        }
        ASSERT_NE(nSide, 0);
        const std::unique_ptr<TRI::EdgeC> E(t->GetEdge(nSide));
        // The short diagonal joins (5,1) and (5,-1), an x difference of 0; the long one differs by
        // 10.
        const bool bShort = std::fabs(E->GetN1()->GetX() - E->GetN2()->GetX()) < 1.0;
        if (bShort)
        {
            E->Swap();
        }
        if (bConstrained)
        {
            // The mark is set after the swap, when E stands for the long diagonal; set earlier, it
            // would have fixed the short one.
            E->SetConstrained(true);
        }
        Queue.assign(C.GetTrigs().begin(), C.GetTrigs().end());
        C.Legalize(Queue, false);
        bool bShortDiagonal = false;
        for (const TRI::TrigC* u : C.GetTrigs())
        {
            bShortDiagonal = bShortDiagonal || (u->GetN1()->GetX() == 5 && u->GetN2()->GetX() == 5) ||
                             (u->GetN2()->GetX() == 5 && u->GetN3()->GetX() == 5) ||
                             (u->GetN3()->GetX() == 5 && u->GetN1()->GetX() == 5);
        }
        // The circle through (0,0), (10,0) and (5,1) has its centre at (5,-12) and radius 13. The
        // corner (5,-1) is 11 from that centre, so it lies inside and the long diagonal must be
        // swapped unless it is constrained.
        EXPECT_EQ(bShortDiagonal, !bConstrained);
    }
}

namespace
{
// Runs fn on a thread with a small stack, as a controller's thread may have.
void RunOnSmallStack(const std::function<void()>& fn)
{
    pthread_attr_t oAttr;
    pthread_attr_init(&oAttr);
    pthread_attr_setstacksize(&oAttr, 128 * 1024);
    pthread_t oThread;
    // The callable travels through a void pointer as a heap copy, and the new thread takes
    // ownership of it in a unique_ptr.
    auto* pCall = new std::function<void()>(fn);
    ASSERT_EQ(pthread_create(
                  &oThread, &oAttr,
                  [](void* p) -> void* {
                      std::unique_ptr<std::function<void()>> pOwned(static_cast<std::function<void()>*>(p));
                      (*pOwned)();
                      return nullptr;
                  },
                  pCall),
              0);
    // Joining before returning keeps the caller's locals alive while fn uses them by reference,
    // and makes its results readable afterwards.
    pthread_join(oThread, nullptr);
    pthread_attr_destroy(&oAttr);
}
} // namespace

TEST(PointLocation, LongWalksNeedNoStackPerStep)
{
    // A strip two nodes wide: a walk from one end to the other crosses every triangle.
    NodeSetC oStrip;
    // 2501 columns of two nodes make 5002 nodes, all on the border, and hence 5000 triangles.
    for (int i = 0; i <= 2500; ++i)
    {
        oStrip.Add(i * 0.5, 0.0);
        oStrip.Add(i * 0.5, 20.0);
    }
    TRI::DelaunayC D(oStrip.Nodes(), nullptr, nullptr, 3, 0);
    TRI::TrigC* pStart = nullptr;
    // The last node added is (1250, 20), at the far end of the strip from the target near x = 0.
    D.FindTrigWithNode(D.FindNode(*oStrip[oStrip.size() - 1]), pStart, nullptr, 4);
    ASSERT_NE(pStart, nullptr);
    const NodeC oTarget(0.1, 0.3, 0);
    // Some 5000 steps: a stack frame per step would overflow the small stack.
    TRI::TrigC* pFound = nullptr;
    // The mesh is built on the normal stack and only the walk runs on the small one. Spread over
    // 5000 steps, 128 KiB leaves about 26 bytes a step, too little for a call frame each.
    RunOnSmallStack([&] {
        NodeC* pNode = nullptr;
        TRI::EdgeC* pEdge = nullptr;
        D.Locate(oTarget, pNode, pEdge, pFound, pStart, 2);
        delete pEdge;
    });
    ASSERT_NE(pFound, nullptr);
    EXPECT_EQ(pFound->Locate2D(oTarget), TRI::TriangleC::TLP_In);
}

TEST(PointLocation, WalkThatCirclesEndsAndFindsThePoint)
{
    // Random swaps make a mesh that is no Delaunay one; in it the side walk from this start
    // to this point goes round in a circle for ever.
    std::mt19937 oRandom(1538);
    std::uniform_int_distribution<int> oCoord(0, 30);
    NodeSetC oNodes;
    // 1538 % 15 is 8, so 18 nodes are drawn. Some may share a place; the build drops repeats.
    for (int i = 0; i < 10 + 1538 % 15; ++i)
    {
        // x and y are drawn in separate statements because the evaluation order of function
        // arguments is not fixed, and another order would give a different mesh.
        const int x = oCoord(oRandom);
        const int y = oCoord(oRandom);
        oNodes.Add(x, y);
    }
    TRI::DelaunayC D(oNodes.Nodes(), nullptr, nullptr, 3, 0);
    TRI::ConstrainedC C;
    C = D;
    const auto& vTrigs = C.GetTrigs();
    std::uniform_int_distribution<std::size_t> oTrig(0, vTrigs.size() - 1);
    std::uniform_int_distribution<int> oSide(1, 3);
    for (int k = 0; k < 60; ++k)
    {
        TRI::TrigC* t = vTrigs[oTrig(oRandom)];
        const std::unique_ptr<TRI::EdgeC> E(t->GetEdge(oSide(oRandom)));
        // Sides that cannot be swapped are skipped, but their random draws are still used up,
        // which keeps the sequence in step.
        if (E->Swappable())
        {
            E->Swap();
        }
    }
    ExpectSoundMesh(C);
    // Skips fifteen queries of two coordinates and one start triangle each, to bring the generator
    // to the draw that makes the walk circle. Adding or removing a draw anywhere above changes the
    // case.
    for (int q = 0; q < 15; ++q)
    {
        oCoord(oRandom);
        oCoord(oRandom);
        oTrig(oRandom);
    }
    const int x = oCoord(oRandom);
    const int y = oCoord(oRandom);
    const NodeC P(x + 0.5, y + 0.25, 0);
    TRI::TrigC* pStart = vTrigs[oTrig(oRandom)];
    // Guards the reproduction: how uniform_int_distribution maps the generator's output is left to
    // the standard library, so with other numbers the test stops here instead of checking a
    // different walk.
    ASSERT_DOUBLE_EQ(P.GetX(), 21.5);
    ASSERT_DOUBLE_EQ(P.GetY(), 8.25);
    NodeC* pNode = nullptr;
    TRI::EdgeC* pEdge = nullptr;
    TRI::TrigC* pTrig = nullptr;
    // Locate has to notice that the walk repeats and still find the triangle; otherwise this call
    // would not return.
    C.Locate(P, pNode, pEdge, pTrig, pStart, 3);
    ASSERT_NE(pTrig, nullptr);
    EXPECT_EQ(pTrig->Locate2D(P), TRI::TriangleC::TLP_In);
    delete pEdge;
}
