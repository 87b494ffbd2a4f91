/*
 * Draws cross sections, the profile and the tracked points on a test map page and checks what each
 * layer recorded. The fixture opens the page in cross-section view and hands it the address of its
 * section collection, so a test only fills the collection and calls UpdatePlot or
 * DrawCrossSections. The graphics layer then holds the drawings in draw order, which the
 * expectations compare entry by entry. The target, the design normal line and the design peg go to
 * the track layer instead, found there under the numbers 0, 3 and 4.
 */
#include "MapTestSupport.h"

#include "ABL/SystemStateC.h"
#include "CV_RoadConfigModel.h"
#include "GMP/LineC.h"

#include <gtest/gtest.h>

#include <cmath>
#include <tuple>

namespace
{
using CV::CrossSectionEdgeC;
using CV::CrossSectionNodeC;
using CV::RoadBaseMapControllerC;
using NodePtrT = GMP::RefCountPtrC<KRT::SectionNodeC>;
using EdgePtrT = GMP::RefCountPtrC<KRT::SectionEdgeC>;

// Without poLine the node belongs to no stringline, which matters once the page is told not to
// show all nodes.
NodePtrT Node(double dOffset, double dHeight, int nMark, const char* pszName = "N",
              const KRT::StringlineC* poLine = nullptr)
{
    auto* poNode = new CrossSectionNodeC(poLine, KRT::ValueC(dOffset), KRT::ValueC(dHeight), nMark);
    poNode->SetName(pszName);
    return NodePtrT(poNode);
}

// nWidth carries the edge's mark (MARK_Normal, MARK_Selected), not a line width; the width drawn
// is a separate result, read from unWidth.
EdgePtrT Edge(const NodePtrT& spFrom, const NodePtrT& spTo, long lColour, short nWidth = CrossSectionEdgeC::MARK_Normal)
{
    return EdgePtrT(new CrossSectionEdgeC(spFrom, spTo, nWidth, lColour, GMP::UNDEFINED_DOUBLE));
}

// A section of two nodes and their edge, its colour telling the section apart.
GMP::RefCountPtrC<CV::CrossSectionC> Section(double dHeight, long lColour)
{
    GMP::RefCountPtrC<CV::CrossSectionC> spSection(new CV::CrossSectionC());
    // Both nodes get the same height, so the first y of every drawing made from this section
    // equals dHeight and shows which section it came from.
    const NodePtrT spLeft = Node(-3.0, dHeight, CrossSectionNodeC::MARK_Normal);
    const NodePtrT spRight = Node(3.0, dHeight, CrossSectionNodeC::MARK_Normal);
    spSection->AddNode(spLeft);
    spSection->AddNode(spRight);
    spSection->AddEdge(Edge(spLeft, spRight, lColour));
    return spSection;
}

class RoadMapPlotsTest : public MapTest::MapFixture
{
protected:
    void SetUp() override
    {
        MapFixture::SetUp();
        m_poPage = MakePage();
        ASSERT_TRUE(m_poPage->SetPlotViewType(RoadBaseMapControllerC::PV_CrossSection, true));
        // The page works on the collection itself, so sections a test adds after SetUp appear at
        // the next draw.
        m_poPage->SetCrossSectionCollection(&m_oSections);
    }
    ABL::GraphicsLayerC& Graphics() const
    {
        return *dynamic_cast<ABL::GraphicsLayerC*>(m_poPage->Map()->GetLayer(RoadBaseMapControllerC::LID_Graphics));
    }
    ABL::TrackLayerC& Track() const
    {
        return *dynamic_cast<ABL::TrackLayerC*>(m_poPage->Map()->GetLayer(RoadBaseMapControllerC::LID_Track));
    }
    // (kind, bitmap or colour, first y) of each drawing.
    std::vector<std::tuple<int, unsigned long, double>> Drawn() const
    {
        // The entries keep the draw order, so a comparison also fails when the right drawings come
        // in the wrong sequence. A drawing without coordinates makes at(0) throw and fails the
        // test.
        std::vector<std::tuple<int, unsigned long, double>> vecDrawn;
        for (size_t n = 0; n < Graphics().GetDrawingCount(); ++n)
        {
            const GUI::MapPrimitiveS& oDrawn = Graphics().GetDrawing(n);
            const bool bPoint = oDrawn.eKind == GUI::MapPrimitiveS::PK_Point;
            vecDrawn.emplace_back(oDrawn.eKind, bPoint ? oDrawn.unBitmap : oDrawn.ulColour, oDrawn.vecCoords.at(0).second);
        }
        return vecDrawn;
    }

    std::unique_ptr<MapTest::TestMapControllerC> m_poPage;
    CV::CrossSectionCollectionT m_oSections;
};

constexpr int POINT = GUI::MapPrimitiveS::PK_Point;
constexpr int CURVE = GUI::MapPrimitiveS::PK_Curve;

// Only the selected layer's section shows its nodes; the other sections' edges are drawn
// in the colour of the others; a single section is the main one whatever is selected.
TEST_F(RoadMapPlotsTest, TheSelectedLayersSectionIsTheMainOne)
{
    // The sections get heights 0, 10 and 20 and colours 100, 101 and 102.
    for (int n = 0; n < 3; ++n)
        m_oSections.AddItem(Section(10.0 * n, 100 + n));
    m_poPage->m_nLayerIndex = 1;
    EXPECT_TRUE(m_poPage->UpdatePlot());
    using DrawnT = std::tuple<int, unsigned long, double>;
    // Index 1 picks the section at height 10: its two nodes come before its edge, which keeps its
    // own colour 101. The neighbours lose 100 and 102 to the common colour 992 and show no nodes.
    // The sequence across sections is that of the collection.
    EXPECT_EQ(Drawn(), (std::vector<DrawnT>{{CURVE, 992, 0.0}, {POINT, 186, 10.0}, {POINT, 186, 10.0},
                                            {CURVE, 101, 10.0}, {CURVE, 992, 20.0}}));

    CV::CrossSectionCollectionT oOne;
    oOne.AddItem(Section(5.0, 7));
    m_poPage->SetCrossSectionCollection(&oOne);
    // Index 2 lies past the end of a collection of one, yet the section is still drawn in full.
    m_poPage->m_nLayerIndex = 2;
    m_poPage->DrawCrossSections();
    // Three entries, not eight: DrawCrossSections replaces the five drawings of the first part
    // instead of adding to them.
    EXPECT_EQ(Drawn(), (std::vector<DrawnT>{{POINT, 186, 5.0}, {POINT, 186, 5.0}, {CURVE, 7, 5.0}}));
}

// Each node mark has its symbol; the focused node carries its name; nodes beyond their line
// and beyond the working corridor are left out, and forced edges are drawn anyway.
TEST_F(RoadMapPlotsTest, NodesByMarkInsideTheCorridor)
{
    RoadTest::ConfigItemScopeC<double> oCorridor(RoadConfig(), CV::RoadConfigModelC::MI_dWorkingCorridor, 100.0);
    GMP::RefCountPtrC<CV::CrossSectionC> spSection(new CV::CrossSectionC());
    const NodePtrT spExtended = Node(2.0, 4.0, CrossSectionNodeC::MARK_Normal);
    // The offset 2.0 is well inside the corridor, so only the extension status can keep this node
    // out.
    spExtended->SetExtStatus(KRT::ALN_Horizontal, KRT::EXT_After);
    const NodePtrT spFar = Node(150.0, 1.0, CrossSectionNodeC::MARK_Normal);
    for (const NodePtrT& spNode : {Node(-1.0, 1.0, CrossSectionNodeC::MARK_Normal),
                                   Node(0.0, 2.0, CrossSectionNodeC::MARK_Selected),
                                   Node(100.0, 3.0, CrossSectionNodeC::MARK_Focus, "CL"), spExtended, spFar,
                                   Node(5.0, 6.0, CrossSectionNodeC::MARK_NoGeometry)})
        spSection->AddNode(spNode);
    // This node is never added to the section; an edge brings its own end nodes. Both edges below
    // end at spFar, 150 out against a limit of 100, so only the way they are added differs.
    const NodePtrT spNear = Node(0.0, 9.0, CrossSectionNodeC::MARK_NoGeometry);
    spSection->AddAdditionalEdge(Edge(spNear, spFar, 55));
    spSection->AddEdge(Edge(spNear, spFar, 66));
    m_oSections.AddItem(spSection);
    m_poPage->DrawCrossSections();

    using DrawnT = std::tuple<int, unsigned long, double>;
    // The focused node at height 3.0 yields two points, 184 and then 182. The extended, the far
    // and the no-geometry node yield none. Of the edges, the additional one (55) is drawn and the
    // ordinary one (66) is dropped.
    EXPECT_EQ(Drawn(), (std::vector<DrawnT>{{POINT, 186, 1.0}, {POINT, 182, 2.0}, {POINT, 184, 3.0},
                                            {POINT, 182, 3.0}, {CURVE, 55, 9.0}}));
    EXPECT_EQ(Graphics().GetDrawing(2).strLabel, "CL");
    EXPECT_EQ(Graphics().GetDrawing(2).vecCoords.at(0).first, 100.0) << "the corridor's edge is inside";
}

// A selected edge takes the selection colour; a highlighted one carries an arrow halfway.
TEST_F(RoadMapPlotsTest, SelectedEdgesAndTheirArrow)
{
    GMP::RefCountPtrC<CV::CrossSectionC> spSection(new CV::CrossSectionC());
    const NodePtrT spLeft = Node(-4.0, 0.0, CrossSectionNodeC::MARK_NoGeometry);
    const NodePtrT spRight = Node(4.0, 2.0, CrossSectionNodeC::MARK_NoGeometry);
    const EdgePtrT spSelected = Edge(spLeft, spRight, 31, CrossSectionEdgeC::MARK_Selected);
    // The highlight is set through CrossSectionEdgeC, while EdgePtrT holds the KRT base type,
    // hence the cast.
    dynamic_cast<CrossSectionEdgeC*>(spSelected.Get())->SetHighlight(1);
    spSection->AddEdge(spSelected);
    m_oSections.AddItem(spSection);
    m_poPage->DrawCrossSections();
    // Nodes marked MARK_NoGeometry draw nothing, so the two drawings are the edge and then its
    // arrow.
    ASSERT_EQ(Graphics().GetDrawingCount(), 2u);
    EXPECT_EQ(Graphics().GetDrawing(0).ulColour, ABL::GraphicsLayerC::TEXT_COLOUR_SELECTED.uForeground);
    EXPECT_EQ(Graphics().GetDrawing(0).unWidth, 2);
    EXPECT_EQ(Graphics().GetDrawing(1).unBitmap, 184u);
    // Halfway between (-4, 0) and (4, 2) is (0, 1).
    EXPECT_NEAR(Graphics().GetDrawing(1).vecCoords.at(0).first, 0.0, 1e-9);
    EXPECT_NEAR(Graphics().GetDrawing(1).vecCoords.at(0).second, 1.0, 1e-9);

    ASSERT_TRUE(m_poPage->SetPlotViewType(RoadBaseMapControllerC::PV_Plan, true));
    m_poPage->DrawSectionEdge(spSelected, 31, true);
    // The two drawings are still those of the cross section, so an unchanged count shows that the
    // call added nothing.
    EXPECT_EQ(Graphics().GetDrawingCount(), 2u) << "nothing is drawn into a plan";
}

// Without all nodes only those of included lines and of the layer surface are drawn.
TEST_F(RoadMapPlotsTest, AllNodesOrOnlyTheIncludedOnes)
{
    m_spLayer->GetStringlineById(m_vecIds[2])->SetIncluded(false);
    GMP::RefCountPtrC<CV::CrossSectionC> spSection(new CV::CrossSectionC());
    // Each node's offset equals the index of its line in m_vecIds, so offset 2.0 stands for the
    // line excluded above.
    for (size_t n = 1; n < 4; ++n)
        spSection->AddNode(Node(static_cast<double>(n), 0.0, CrossSectionNodeC::MARK_Normal, "N",
                                m_spLayer->GetStringlineById(m_vecIds[n]).Get()));
    spSection->AddNode(Node(9.0, 0.0, CrossSectionNodeC::MARK_Normal));
    m_oSections.AddItem(spSection);
    for (const bool bAll : {true, false})
    {
        SCOPED_TRACE(bAll);
        m_poPage->SetShowAllNodes(bAll);
        m_poPage->DrawCrossSections();
        std::vector<double> vecOffsets;
        for (size_t n = 0; n < Graphics().GetDrawingCount(); ++n)
            vecOffsets.push_back(Graphics().GetDrawing(n).vecCoords.at(0).first);
        // With bAll false, 2.0 goes because its line is not included and 9.0 because it has no
        // line.
        EXPECT_EQ(vecOffsets, bAll ? (std::vector<double>{1.0, 2.0, 3.0, 9.0}) : (std::vector<double>{1.0, 3.0}));
    }
}

TEST_F(RoadMapPlotsTest, TheProfileIsTheCentrelinesVerticalAlignment)
{
    ASSERT_TRUE(m_poPage->SetPlotViewType(RoadBaseMapControllerC::PV_Profile, true));
    // A stray point is put in first, so that a count of one afterwards proves UpdatePlot cleared
    // the layer.
    Graphics().AddPoint(0, 0, GMP::Point3DC(1.0, 1.0), GUI::BitmapDrawingInfoC(1));
    EXPECT_TRUE(m_poPage->UpdatePlot());
    ASSERT_EQ(Graphics().GetDrawingCount(), 1u) << "the earlier drawing went";
    const GUI::MapPrimitiveS& oProfile = Graphics().GetDrawing(0);
    EXPECT_EQ(oProfile.lTag, 1);
    EXPECT_EQ(oProfile.unWidth, 3);
    // The pairs are chainage and height: the centreline runs from 0 to 100 at a constant height of
    // 100.
    EXPECT_EQ(oProfile.vecCoords.front(), std::make_pair(0.0, 100.0));
    EXPECT_EQ(oProfile.vecCoords.back(), std::make_pair(100.0, 100.0));
}

TEST_F(RoadMapPlotsTest, TheTargetAndTheDesignPegFollowTheirPoints)
{
    GMP::RefCountPtrC<GMP::Point3DC> spPoint(new GMP::Point3DC(1.0, 2.0, 3.0));
    m_poPage->UpdateTarget(spPoint);
    EXPECT_TRUE(spPoint.IsNull()) << "the point is released";
    // UpdateTarget takes the pointer by reference and empties it, so every call needs a new point.
    spPoint = GMP::RefCountPtrC<GMP::Point3DC>(new GMP::Point3DC(4.0, 5.0, 6.0));
    m_poPage->UpdateTarget(spPoint);
    ASSERT_NE(Track().GetTrackingObject(0), nullptr);
    EXPECT_EQ(Track().GetTrackingObject(0)->unBitmap, 127u);
    EXPECT_EQ(dynamic_cast<const GMP::Point3DC*>(Track().GetTrackingGeometry(0).Get())->GetX(), 4.0);
    // With a GNSS sensor the target takes its own symbol when it comes onto the map.
    ABL::SystemStateC::Instance()->SetMeasSensor(ABL::SystemStateC::SENSOR_GNSS);
    spPoint = GMP::RefCountPtrC<GMP::Point3DC>(new GMP::Point3DC(4.5, 5.0, 6.0));
    m_poPage->UpdateTarget(spPoint);
    EXPECT_EQ(Track().GetTrackingObject(0)->unBitmap, 127u) << "a moved target keeps its symbol";
    // The symbol is chosen when the target is added, not when it moves; only after this removal
    // can the next update pick the GNSS symbol 128.
    EXPECT_TRUE(Track().RemoveTrackingObject(0));
    spPoint = GMP::RefCountPtrC<GMP::Point3DC>(new GMP::Point3DC(4.5, 5.0, 6.0));
    m_poPage->UpdateTarget(spPoint);
    // The sensor is set back before the next ASSERT, because a failing ASSERT leaves the test at
    // once and the shared SystemStateC instance would carry GNSS into later tests.
    ABL::SystemStateC::Instance()->SetMeasSensor(ABL::SystemStateC::SENSOR_TPS);
    ASSERT_NE(Track().GetTrackingObject(0), nullptr);
    EXPECT_EQ(Track().GetTrackingObject(0)->unBitmap, 128u);

    spPoint = GMP::RefCountPtrC<GMP::Point3DC>(new GMP::Point3DC(7.0, 8.0, 9.0));
    m_poPage->UpdateDefinedPeg(spPoint);
    ASSERT_NE(Track().GetTrackingObject(4), nullptr);
    EXPECT_EQ(Track().GetTrackingObject(4)->unBitmap, 241u);
    EXPECT_EQ(Track().GetTrackingObject(4)->eScroll, ABL::TrackLayerC::SP_No);
    const unsigned long ulRedraws = m_poPage->Map()->GetRedrawCount();
    // A default-constructed point counts as empty; the pointer itself is not null.
    spPoint = GMP::RefCountPtrC<GMP::Point3DC>(new GMP::Point3DC());
    m_poPage->UpdateDefinedPeg(spPoint);
    EXPECT_FALSE(Track().HasTrackingObject(4)) << "an empty design point takes the peg away";
    EXPECT_EQ(m_poPage->Map()->GetRedrawCount(), ulRedraws + 1);
}

// The design normal line crosses the centreline at the chainage, the working corridor wide
// (10 km without a configured one); without a place on the line it goes.
TEST_F(RoadMapPlotsTest, TheDesignNormalLineCrossesTheCentreline)
{
    struct CaseS
    {
        double dCorridor;
        double dHalf;
    };
    for (const CaseS& oCase : {CaseS{0.0, 5000.0}, CaseS{40.0, 20.0}})
    {
        SCOPED_TRACE(oCase.dCorridor);
        RoadTest::ConfigItemScopeC<double> oCorridor(RoadConfig(), CV::RoadConfigModelC::MI_dWorkingCorridor,
                                                     oCase.dCorridor);
        // The case value 0.0 stands for "not configured", so the item is emptied and the line
        // falls back to 5000 on each side.
        if (oCase.dCorridor == 0.0)
            RoadConfig()->SetItemEmpty(CV::RoadConfigModelC::MI_dWorkingCorridor);
        m_poPage->UpdateDefinedNormalLine(KRT::ChainageC(30.0));
        const auto* poLine = dynamic_cast<const GMP::LineC*>(Track().GetTrackingGeometry(3).Get());
        ASSERT_NE(poLine, nullptr);
        EXPECT_NEAR(poLine->GetLength(), 2.0 * oCase.dHalf, 1e-6);
        // The centreline runs along x here, so chainage 30 gives x = 30 and the normal line
        // extends along y, from -20 to 20 for a corridor of 40.
        EXPECT_NEAR(poLine->GetFromPoint().GetX(), 30.0, 1e-6);
        EXPECT_NEAR(poLine->GetFromPoint().GetY(), -oCase.dHalf, 1e-6) << "the right side first";
        EXPECT_NEAR(poLine->GetToPoint().GetY(), oCase.dHalf, 1e-6);
        EXPECT_EQ(Track().GetTrackingObject(3)->oData.GetColour1(), 0x4210u);
        EXPECT_EQ(Track().GetTrackingObject(3)->oData.GetWidth(), 2);
    }
    m_poPage->UpdateDefinedNormalLine(KRT::ChainageC(500.0));
    EXPECT_FALSE(Track().HasTrackingObject(3)) << "beyond the centreline";
    // The line is put back first; otherwise object 3 would already be gone and the empty chainage
    // below would prove nothing.
    m_poPage->UpdateDefinedNormalLine(KRT::ChainageC(30.0));
    m_poPage->UpdateDefinedNormalLine(KRT::ChainageC());
    EXPECT_FALSE(Track().HasTrackingObject(3)) << "without a chainage";
}
} // namespace
