/*
 * Tests the containers and searches of a road model: layers of stringlines, cross sections of
 * nodes and edges, triangulated terrain models and the loader that creates such objects. Small
 * helpers build reference-counted lines, nodes and edges, and the searches are checked by
 * comparing pointers or indexes with the objects put in. A search that fails returns false or -1,
 * and several tests reuse an output that was filled before to show that a failure clears it.
 * Expected heights, slopes and lengths follow from simple planes and straight edges.
 */
#include "KRT/DtmC.h"
#include "KRT/LayerC.h"
#include "KRT/LoaderC.h"
#include "KRT/SectionC.h"
#include <gtest/gtest.h>
#include <cmath>
#include <numbers>

namespace
{
GMP::RefCountPtrC<KRT::StringlineC> NewLine(std::uint32_t ulId)
{
    GMP::RefCountPtrC<KRT::StringlineC> spLine(new KRT::StringlineC);
    spLine->SetUniqueId(ulId);
    return spLine;
}

GMP::RefCountPtrC<KRT::SectionNodeC> NewNode(const KRT::ValueC& oOffset, const KRT::ValueC& oHeight)
{
    return GMP::RefCountPtrC<KRT::SectionNodeC>(new KRT::SectionNodeC(oOffset, oHeight, 1));
}
} // namespace

TEST(LayerTest, StringlinesByIndexAndIdAndTheCentreline)
{
    KRT::LayerC oLayer;
    // The name goes in as wide text and comes back as UTF-8, where the accented letter takes the
    // two bytes C3 A9.
    oLayer.SetName(StringC(L"Surface \u00e9"));
    EXPECT_EQ("Surface \xc3\xa9", oLayer.GetName());
    EXPECT_TRUE(oLayer.AddStringline(NewLine(10)));
    EXPECT_TRUE(oLayer.AddStringline(NewLine(11)));
    EXPECT_FALSE(oLayer.AddStringline(NewLine(10))); // the id is taken
    EXPECT_FALSE(oLayer.AddStringline(GMP::RefCountPtrC<KRT::StringlineC>()));
    EXPECT_EQ(2u, oLayer.GetStringlineCount());
    EXPECT_EQ(11u, oLayer.GetStringline(1)->GetUniqueId());
    // An index past the end gives an empty pointer rather than an error, and so does an unknown id
    // below.
    EXPECT_FALSE(oLayer.GetStringline(2));
    EXPECT_TRUE(oLayer.GetStringlineById(10));
    EXPECT_FALSE(oLayer.GetStringlineById(12));
    EXPECT_EQ(0u, oLayer.GetCentrelineId());
    EXPECT_FALSE(oLayer.GetCentreline());
    // The centreline is set by id and looked up among the layer's own lines; until then the id is
    // 0 and the lookup gives nothing.
    oLayer.SetCentrelineId(11);
    EXPECT_EQ(11u, oLayer.GetCentreline()->GetUniqueId());
    EXPECT_FALSE(oLayer.IsDataJobLayer());
    oLayer.SetDataJobLayer(true);
    EXPECT_TRUE(oLayer.IsDataJobLayer());
}

TEST(SectionTest, NodesSortNearestAndReplace)
{
    KRT::SectionC oSection;
    EXPECT_TRUE(oSection.IsEmpty());
    oSection.AddNode(NewNode(KRT::ValueC(5.0), KRT::ValueC(100.0)));
    oSection.AddNode(NewNode(KRT::ValueC(), KRT::ValueC(101.0)));
    oSection.AddNode(NewNode(KRT::ValueC(-3.5), KRT::ValueC(100.2)));
    oSection.AddNode(NewNode(KRT::ValueC(0.0), KRT::ValueC(100.5)));
    EXPECT_FALSE(oSection.AddNode(GMP::RefCountPtrC<KRT::SectionNodeC>()));
    // Despite returning false the sort is carried out: the nodes with an offset are in order
    // afterwards and the one without comes last, as the loop and the check of index 3 show.
    EXPECT_FALSE(oSection.SortByOffset()); // the node without an offset cannot be ordered
    GMP::RefCountPtrC<KRT::SectionNodeC> spNode;
    const double adOrder[] = {-3.5, 0.0, 5.0};
    for (size_t i = 0; i < 3; ++i)
    {
        ASSERT_TRUE(oSection.GetNode(i, spNode));
        EXPECT_DOUBLE_EQ(adOrder[i], spNode->GetOffset().GetDbl());
    }
    ASSERT_TRUE(oSection.GetNode(3, spNode));
    EXPECT_FALSE(spNode->GetOffset().IsValid()); // no offset: last
    EXPECT_FALSE(oSection.GetNode(4, spNode));
    EXPECT_FALSE(spNode);
    // Without a height the distance is measured across alone: offset 1 is 1 m from the node at 0
    // and 4 m from the one at 5. The result is an index into the sorted order.
    EXPECT_EQ(1, oSection.FindNearestNode(KRT::ValueC(1.0), KRT::ValueC()));
    // With a height the node at 5 m (height 100.0) is nearer to (4, 99.5) than the one at 0.
    EXPECT_EQ(2, oSection.FindNearestNode(KRT::ValueC(4.0), KRT::ValueC(99.5)));
    EXPECT_EQ(-1, KRT::SectionC().FindNearestNode(KRT::ValueC(1.0), KRT::ValueC()));
    EXPECT_TRUE(oSection.ReplaceNode(0, NewNode(KRT::ValueC(-4.0), KRT::ValueC(99.0))));
    // Four nodes have the indexes 0 to 3, so 4 is refused and nothing is appended.
    EXPECT_FALSE(oSection.ReplaceNode(4, NewNode(KRT::ValueC(1.0), KRT::ValueC(1.0))));
    GMP::Polyline2DC oProfile;
    ASSERT_TRUE(oSection.GetGeometry(oProfile));
    // Three of the four nodes have an offset, which makes two segments; the node without one takes
    // no part in the profile.
    EXPECT_EQ(2u, oProfile.GetSegmentCount());
    EXPECT_DOUBLE_EQ(-4.0, oProfile.GetFromPoint().GetX());
}

TEST(SectionTest, SurfaceEdgeAtAnOffset)
{
    KRT::SectionC oSection;
    oSection.AddEdge(GMP::RefCountPtrC<KRT::SectionEdgeC>(
        new KRT::SectionEdgeC(KRT::ValueC(-6.0), KRT::ValueC(100.0), KRT::ValueC(0.0), KRT::ValueC(100.18), 1, 16912)));
    oSection.AddEdge(GMP::RefCountPtrC<KRT::SectionEdgeC>(
        new KRT::SectionEdgeC(KRT::ValueC(0.0), KRT::ValueC(100.18), KRT::ValueC(4.0), KRT::ValueC(100.06))));
    GMP::RefCountPtrC<KRT::SectionEdgeC> spEdge;
    ASSERT_TRUE(oSection.FindEdge(2.0, spEdge));
    // The height runs linearly along the edge: 100.18 - 0.12 * 2 / 4 = 100.12.
    EXPECT_NEAR(100.12, spEdge->GetHeightAt(2.0).GetDbl(), 1e-12);
    // The edge ends at offset 4 and its height is not extended beyond that.
    EXPECT_FALSE(spEdge->GetHeightAt(5.0).IsValid());
    // A vertical edge covers its offset but has two heights there, 100 and 101, so it reports
    // none.
    const KRT::SectionEdgeC oVertical(KRT::ValueC(1.0), KRT::ValueC(100.0), KRT::ValueC(1.0), KRT::ValueC(101.0));
    EXPECT_TRUE(oVertical.SpansOffset(1.0));
    EXPECT_FALSE(oVertical.GetHeightAt(1.0).IsValid());
    ASSERT_TRUE(oSection.FindEdge(-3.0, spEdge));
    EXPECT_EQ(16912u, spEdge->GetFlags());
    // Beyond the last edge FindEdge finds nothing, whereas FindSurfaceEdge falls back to the
    // outermost surface edge.
    EXPECT_FALSE(oSection.FindEdge(7.0, spEdge));
    GMP::RefCountPtrC<KRT::SectionEdgeC> spFirst;
    oSection.GetEdge(0, spFirst);
    // CreateGeometry returns a raw pointer to a new object, so it goes straight into a counted
    // pointer that releases it.
    GMP::RefCountPtrC<GMP::CurveC> spGeometry(spFirst->CreateGeometry());
    ASSERT_TRUE(spGeometry);
    EXPECT_NEAR(std::hypot(6.0, 0.18), spGeometry->GetLength(), 1e-12);
    // With one end undefined there is no geometry. The raw pointer can be compared directly, as a
    // null result leaves nothing to release.
    EXPECT_EQ(nullptr, KRT::SectionEdgeC(KRT::ValueC(), KRT::ValueC(1.0), KRT::ValueC(1.0), KRT::ValueC(1.0)).CreateGeometry());
    oSection.Clear();
    EXPECT_TRUE(oSection.IsEmpty());
}

TEST(DtmTest, HeightFlowAndTriangle)
{
    // A plane z = 100 + 0.1 x - 0.05 y over two triangles of the square 0..10.
    auto fnZ = [](double dX, double dY) { return 100.0 + 0.1 * dX - 0.05 * dY; };
    KRT::DtmC oDtm;
    oDtm.SetName("Ground");
    ASSERT_TRUE(oDtm.AddTriangle(GMP::Point3DC(0.0, 0.0, fnZ(0, 0)), GMP::Point3DC(10.0, 0.0, fnZ(10, 0)), GMP::Point3DC(10.0, 10.0, fnZ(10, 10))));
    ASSERT_TRUE(oDtm.AddTriangle(GMP::Point3DC(0.0, 0.0, fnZ(0, 0)), GMP::Point3DC(10.0, 10.0, fnZ(10, 10)), GMP::Point3DC(0.0, 10.0, fnZ(0, 10))));
    // The three corners lie on one line, so they span no area and the triangle is refused. The
    // next one is refused because a point made from X and Y alone has no height.
    EXPECT_FALSE(oDtm.AddTriangle(GMP::Point3DC(0.0, 0.0, 1.0), GMP::Point3DC(1.0, 1.0, 1.0), GMP::Point3DC(2.0, 2.0, 1.0))); // no area
    EXPECT_FALSE(oDtm.AddTriangle(GMP::Point3DC(0.0, 0.0), GMP::Point3DC(1.0, 0.0, 1.0), GMP::Point3DC(0.0, 1.0, 1.0)));     // no height
    KRT::DtmHeightResultC oResult;
    // One point inside each triangle, one on the diagonal they share and one on a corner of both.
    // On the shared places either triangle gives the same answer, as both lie in one plane. At (2,
    // 7) the height is 100 + 0.2 - 0.35 = 99.85.
    for (const auto& oPoint : {GMP::Point3DC(2.0, 7.0), GMP::Point3DC(8.0, 1.0), GMP::Point3DC(5.0, 5.0), GMP::Point3DC(10.0, 10.0)})
    {
        ASSERT_TRUE(oDtm.ComputeHeight(oPoint, oResult));
        EXPECT_NEAR(fnZ(oPoint.GetX(), oPoint.GetY()), oResult.GetHeight().GetDbl(), 1e-12);
        // Steepest descent against the gradient (0.1, -0.05): towards (-0.1, 0.05).
        EXPECT_NEAR(std::atan2(0.05, -0.1), oResult.GetFlowDirection().GetDbl(), 1e-12);
        // The ratio is the length of the gradient, about 0.112, a rise per metre and not an angle.
        EXPECT_NEAR(std::hypot(0.1, 0.05), oResult.GetFlowRatio().GetDbl(), 1e-12);
    }
    KRT::DtmC::TriangleT oTriangle;
    // The model remembers the triangle of the last successful height query; the failing query
    // further down makes it forget that triangle.
    ASSERT_TRUE(oDtm.GetLastTriangle(oTriangle));
    EXPECT_TRUE(oDtm.IsPointOnModel(GMP::Point3DC(3.0, 3.0)));
    // The point lies 1 m outside the square. oResult and oTriangle still hold earlier answers, so
    // the checks that follow show that both are emptied.
    EXPECT_FALSE(oDtm.ComputeHeight(GMP::Point3DC(11.0, 5.0), oResult));
    EXPECT_FALSE(oResult.GetHeight().IsValid());
    EXPECT_FALSE(oDtm.GetLastTriangle(oTriangle));
    EXPECT_TRUE(oTriangle[0].IsEmpty());
    EXPECT_FALSE(oDtm.IsPointOnModel(GMP::Point3DC(-0.1, 5.0)));
    // A flat model has no flow direction and a ratio of 0.
    KRT::DtmC oFlat;
    oFlat.AddTriangle(GMP::Point3DC(0.0, 0.0, 5.0), GMP::Point3DC(1.0, 0.0, 5.0), GMP::Point3DC(0.0, 1.0, 5.0));
    ASSERT_TRUE(oFlat.ComputeHeight(GMP::Point3DC(0.2, 0.2), oResult));
    EXPECT_FALSE(oResult.GetFlowDirection().IsValid());
    EXPECT_DOUBLE_EQ(0.0, oResult.GetFlowRatio().GetDbl());
    EXPECT_FALSE(KRT::DtmC().ComputeHeight(GMP::Point3DC(0.0, 0.0), oResult));
}

namespace
{
// Counts how often the base class calls the virtual create operation, which shows that loading
// uses the override instead of making a line directly.
class CountingLoaderC : public KRT::LoaderC
{
public:
    int m_nCreated = 0;
    GMP::RefCountPtrC<KRT::StringlineC> CreateStringline() override
    {
        ++m_nCreated;
        // Hands on to the base so that the loading code still receives a real object and the count
        // is the sole difference.
        return KRT::LoaderC::CreateStringline();
    }
};
} // namespace

TEST(LoaderTest, LoadingMakesItsObjectsThroughTheCreateOperations)
{
    CountingLoaderC oLoader;
    GMP::RefCountPtrC<KRT::StringlineC> spLine;
    // The base reads no job: nothing comes back, but the object was made by the override.
    EXPECT_FALSE(oLoader.LoadStringline(spLine, nullptr, "", nullptr, 8));
    EXPECT_FALSE(spLine);
    EXPECT_EQ(1, oLoader.m_nCreated);
    GMP::RefCountPtrC<KRT::LayerC> spLayer;
    EXPECT_FALSE(oLoader.LoadLayer(spLayer, nullptr, "", nullptr, false));
    EXPECT_FALSE(spLayer);
    KRT::LayerCollectionT oLayers;
    EXPECT_FALSE(oLoader.LoadLayers(nullptr, "", oLayers, false));
    EXPECT_TRUE(oLayers.IsEmpty());
    // Called directly, the base makes a layer and a terrain model but no index point list.
    EXPECT_TRUE(oLoader.CreateLayer());
    EXPECT_TRUE(oLoader.CreateDtm());
    EXPECT_FALSE(oLoader.CreateIndexPointList(nullptr, ""));
}

TEST(DtmTest, ALongThinModelIsIndexedWithinTheMemoryOfItsTriangles)
{
    // 100 km long and a femtometre wide: a grid of about one triangle per cell would have
    // 10^11 cells.
    KRT::DtmC oDtm;
    ASSERT_TRUE(oDtm.AddTriangle(GMP::Point3DC(0.0, 0.0, 1.0), GMP::Point3DC(100000.0, 0.0, 2.0),
                                 GMP::Point3DC(50000.0, 1e-15, 3.0)));
    KRT::DtmHeightResultC oResult;
    ASSERT_TRUE(oDtm.ComputeHeight(GMP::Point3DC(50000.0, 0.0), oResult));
    // The point is halfway along the lower edge, whose heights go from 1 to 2, so the third corner
    // with height 3 has no influence.
    EXPECT_NEAR(1.5, oResult.GetHeight().GetDbl(), 1e-9);
    // A huge X and a Y that is not a number lie on no triangle; the query has to answer false for
    // them too.
    EXPECT_FALSE(oDtm.ComputeHeight(GMP::Point3DC(1e300, std::nan("")), oResult));
}

namespace
{
// Nodes count as part of the surface unless another kind is given, which is how the tests below
// make a node off the surface.
GMP::RefCountPtrC<KRT::SectionNodeC> SurfaceNode(double dOffset, double dHeight, int nKind = KRT::SP_InLayerSurface)
{
    return GMP::RefCountPtrC<KRT::SectionNodeC>(new KRT::SectionNodeC(KRT::ValueC(dOffset), KRT::ValueC(dHeight), nKind));
}

GMP::RefCountPtrC<KRT::SectionEdgeC> EdgeBetween(const GMP::RefCountPtrC<KRT::SectionNodeC>& spFrom,
                                                 const GMP::RefCountPtrC<KRT::SectionNodeC>& spTo)
{
    // The edge is built on the given nodes instead of copied values, so neighbouring edges can
    // share a node and the tests can recognise it by its address.
    return GMP::RefCountPtrC<KRT::SectionEdgeC>(new KRT::SectionEdgeC(spFrom, spTo));
}
} // namespace

// A crown from -6 to 4 over nodes -6, 0 and 4, a node off the surface at 8 with an edge
// to it, a free edge beyond, and an overhang: a second edge over 2 to 3 a metre higher.
TEST(SectionTest, SurfaceEdgeUnderOrOverAPoint)
{
    KRT::SectionC oSection;
    const auto spA = SurfaceNode(-6.0, 100.0);
    const auto spB = SurfaceNode(0.0, 100.18);
    const auto spC = SurfaceNode(4.0, 100.06);
    const auto spOff = SurfaceNode(8.0, 100.0, KRT::SP_Undefined);
    const auto spHighFrom = SurfaceNode(2.0, 101.1);
    const auto spHighTo = SurfaceNode(3.0, 101.1);
    // Built from plain values without nodes, this edge is not a surface edge. It reaches to -20,
    // yet the search beyond the left end must still pick the edge from -6 to 0.
    oSection.AddEdge(GMP::RefCountPtrC<KRT::SectionEdgeC>(
        new KRT::SectionEdgeC(KRT::ValueC(-20.0), KRT::ValueC(99.0), KRT::ValueC(-6.0), KRT::ValueC(100.0))));
    oSection.AddEdge(EdgeBetween(spA, spB));
    oSection.AddEdge(EdgeBetween(spB, spC));
    oSection.AddEdge(EdgeBetween(spHighFrom, spHighTo));
    oSection.AddEdge(EdgeBetween(spC, spOff));
    EXPECT_TRUE(spA->IsInLayerSurface());
    EXPECT_FALSE(spOff->IsInLayerSurface());
    struct CaseS
    {
        // Offset and height of the point that is looked up.
        double dOffset;
        double dHeight; // undefined: none
        const KRT::SectionNodeC* poFirst; // null: no edge
        const KRT::SectionNodeC* poSecond;
    };
    const double U = GMP::UNDEFINED_DOUBLE;
    // At offset 2.5 the surface from 0 to 4 has the height 100.18 - 0.12 * 2.5 / 4 = 100.105 and
    // the overhang 101.1. A point at 100.0 is 0.105 from the surface and gets it; a point at 101.5
    // is 0.4 from the overhang and gets that. Without a height the overhang is passed over.
    const CaseS aCases[] = {
        {-3.0, 100.0, spA.Get(), spB.Get()},
        {0.0, 100.0, spA.Get(), spB.Get()},       // a node's offset: the first edge that holds it
        {2.5, 100.0, spB.Get(), spC.Get()},       // the surface below, not the overhang
        {2.5, 101.5, spHighFrom.Get(), spHighTo.Get()},
        {2.5, U, spB.Get(), spC.Get()},
        {-30.0, 100.0, spA.Get(), spB.Get()},     // beyond the left end: the outermost edge there
        {6.0, 100.0, spB.Get(), spC.Get()},       // the edge to a node off the surface is none
    };
    for (const CaseS& oCase : aCases)
    {
        GMP::RefCountPtrC<KRT::SectionEdgeC> spEdge;
        GMP::RefCountPtrC<KRT::SectionNodeC> spFirst;
        GMP::RefCountPtrC<KRT::SectionNodeC> spSecond;
        // The marker for an undefined number becomes a value object without a number, which is how
        // the search is told that no height is known.
        const KRT::ValueC oHeight = oCase.dHeight == U ? KRT::ValueC() : KRT::ValueC(oCase.dHeight);
        ASSERT_TRUE(oSection.FindSurfaceEdge(KRT::ValueC(oCase.dOffset), oHeight, 0, spEdge, spFirst, spSecond))
            << oCase.dOffset;
        EXPECT_EQ(oCase.poFirst, spFirst.Get()) << oCase.dOffset << " " << oCase.dHeight;
        EXPECT_EQ(oCase.poSecond, spSecond.Get()) << oCase.dOffset << " " << oCase.dHeight;
        // The first node handed back is the start node of the edge, not a copy of it.
        EXPECT_EQ(spFirst.Get(), spEdge->GetFromNode().Get());
    }
    GMP::RefCountPtrC<KRT::SectionEdgeC> spEdge;
    GMP::RefCountPtrC<KRT::SectionNodeC> spFirst;
    GMP::RefCountPtrC<KRT::SectionNodeC> spSecond;
    EXPECT_FALSE(oSection.FindSurfaceEdge(KRT::ValueC(), KRT::ValueC(100.0), 0, spEdge, spFirst, spSecond));
    // Offset 1 lies on the edge from 0 to 4, so it is the third argument, 1 instead of 0, that
    // makes the search fail.
    EXPECT_FALSE(oSection.FindSurfaceEdge(KRT::ValueC(1.0), KRT::ValueC(100.0), 1, spEdge, spFirst, spSecond));
    // A surface with a gap between its edges has none in the gap.
    KRT::SectionC oGapped;
    oGapped.AddEdge(EdgeBetween(spA, spB));
    oGapped.AddEdge(EdgeBetween(spC, SurfaceNode(5.0, 100.0)));
    // The edges cover -6 to 0 and 4 to 5. Offset 2 lies between them, and the fallback to an
    // outermost edge does not apply there as it does outside both ends.
    EXPECT_FALSE(oGapped.FindSurfaceEdge(KRT::ValueC(2.0), KRT::ValueC(100.0), 0, spEdge, spFirst, spSecond));
    EXPECT_FALSE(spEdge || spFirst || spSecond);
    EXPECT_FALSE(KRT::SectionC().FindSurfaceEdge(KRT::ValueC(1.0), KRT::ValueC(1.0), 0, spEdge, spFirst, spSecond));
}

// A picked point of a drawn cross section finds the node and the edge nearest to it in the
// plane (mode 1), while the set-out search (mode 0) looks only across.
TEST(SectionTest, NodeAndEdgeAtAPointByMode)
{
    KRT::SectionC oSection;
    const auto spA = SurfaceNode(-6.0, 100.0);
    const auto spB = SurfaceNode(0.0, 100.2);
    const auto spC = SurfaceNode(4.0, 100.0);
    const auto spTop = SurfaceNode(0.5, 103.0); // a wall top just right of the crown
    // The nodes go in by rising offset: -6, 0, 0.5 and 4. The edges below get the indexes 0 to 2
    // in the order they are added, and the cases refer to these.
    for (const auto& spNode : {spA, spB, spTop, spC})
        oSection.AddNode(spNode);
    oSection.AddEdge(EdgeBetween(spA, spB));
    oSection.AddEdge(EdgeBetween(spB, spC));
    oSection.AddEdge(EdgeBetween(spC, spTop));
    const double U = GMP::UNDEFINED_DOUBLE;
    struct CaseS
    {
        double dOffset;
        double dHeight;
        int nMode;
        const KRT::SectionNodeC* poNode;
        // The expected index of the edge in the section.
        int nEdge;
    };
    // At (0.4, 102.8) mode 1 measures in the plane: the wall top is about 0.22 away and its edge
    // is the nearest. Mode 0 also takes the wall top, as offset 0.5 is nearer to 0.4 than 0 is,
    // but edge 1, since the edge to the wall top starts at 0.5 and does not cover 0.4.
    const CaseS aCases[] = {
        {0.4, 100.2, 1, spB.Get(), 1},  // beside the crown: the crown, the edge running right
        {0.4, 102.8, 1, spTop.Get(), 2}, // up at the wall top
        {0.4, 102.8, 0, spTop.Get(), 1}, // across only: the nearest offset, the surface edge below
        {0.4, U, 1, spTop.Get(), 1},     // no height: across only
        {-3.5, 100.1, 1, spA.Get(), 0},
        {-9.0, 100.0, 1, spA.Get(), 0},  // beyond the left end
    };
    for (const CaseS& oCase : aCases)
    {
        GMP::RefCountPtrC<KRT::SectionNodeC> spNode;
        // The point is one of the drawn section: X is the offset and Y the height, and Z is not
        // used.
        ASSERT_TRUE(oSection.FindNodeAtPoint(GMP::Point3DC(oCase.dOffset, oCase.dHeight), oCase.nMode, spNode));
        EXPECT_EQ(oCase.poNode, spNode.Get()) << oCase.dOffset << " " << oCase.dHeight << " mode " << oCase.nMode;
        GMP::RefCountPtrC<KRT::SectionEdgeC> spEdge;
        int nIndex = -1;
        ASSERT_TRUE(oSection.FindEdgeAtPoint(GMP::Point3DC(oCase.dOffset, oCase.dHeight), oCase.nMode, spEdge, nIndex));
        EXPECT_EQ(oCase.nEdge, nIndex) << oCase.dOffset << " " << oCase.dHeight << " mode " << oCase.nMode;
        GMP::RefCountPtrC<KRT::SectionEdgeC> spAtIndex;
        oSection.GetEdge(static_cast<size_t>(nIndex), spAtIndex);
        // The edge and the index are two separate outputs and must name the same edge.
        EXPECT_EQ(spAtIndex.Get(), spEdge.Get());
    }
    GMP::RefCountPtrC<KRT::SectionNodeC> spNode;
    GMP::RefCountPtrC<KRT::SectionEdgeC> spEdge;
    // Starts at 0, a valid index, so the -1 checked below must have been written by the failing
    // call.
    int nIndex = 0;
    EXPECT_FALSE(oSection.FindNodeAtPoint(GMP::Point3DC(U, 100.0), 1, spNode));
    // Modes 0 and 1 are known; 2 is refused by both searches, even though the section has nodes
    // and edges near the point.
    EXPECT_FALSE(oSection.FindNodeAtPoint(GMP::Point3DC(0.0, 100.0), 2, spNode));
    EXPECT_FALSE(oSection.FindEdgeAtPoint(GMP::Point3DC(0.0, 100.0), 2, spEdge, nIndex));
    EXPECT_EQ(-1, nIndex);
    EXPECT_FALSE(KRT::SectionC().FindEdgeAtPoint(GMP::Point3DC(0.0, 100.0), 1, spEdge, nIndex));
    EXPECT_FALSE(KRT::SectionC().FindNodeAtPoint(GMP::Point3DC(0.0, 100.0), 1, spNode));
}
