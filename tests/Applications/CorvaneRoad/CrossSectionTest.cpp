// Cross sections of a road layer: nodes in offset order, edges, the selection of nodes,
// edges and crowns, the in-place and the partial update.
#include "RoadTestSupport.h"

#include <cmath>
#include <map>
#include <set>

using namespace RoadTest;

namespace
{
using LinePtrT = GMP::RefCountPtrC<CV::RoadStringlineC>;
using NodePtrT = GMP::RefCountPtrC<KRT::SectionNodeC>;

// The section is a member kept across computations, so a test can compute it twice and see whether
// the second run updated it in place or rebuilt it. Tests add lines to the layer or config scopes
// before they compute.
class CrossSectionTest : public RoadFixture
{
protected:
    // Five lines at offsets -6 .. 6, given out of offset order; id 10 is the centreline.
    void SetUp() override
    {
        RoadFixture::SetUp();
        m_spLayer = MakeLayer({MakeLine(30, 3.0, 100.0, 99.8), MakeLine(10, 0.0, 100.0, 100.0),
                               MakeLine(50, -6.0, 100.0, 99.6), MakeLine(20, -3.0, 100.0, 99.9),
                               MakeLine(40, 6.0, 100.0, 99.5)},
                              10);
    }

    std::vector<std::uint32_t> NodeIds() const
    {
        std::vector<std::uint32_t> vecIds;
        NodePtrT spNode;
        // GetNode returns false past the last node, which ends the walk; the ids come in the
        // section's own order.
        for (size_t i = 0; m_oSection.GetNode(i, spNode); ++i)
        {
            vecIds.push_back(spNode->GetStringlineId());
        }
        return vecIds;
    }

    // Marks read here: 1 for a node not selected, 3 for a selected node or the middle of a crown,
    // 2 for the ends of an edge and the outer nodes of a crown. nIndex must name an existing node,
    // as the pointer is used unchecked.
    int Mark(size_t nIndex) const
    {
        NodePtrT spNode;
        m_oSection.GetNode(nIndex, spNode);
        return dynamic_cast<CV::CrossSectionNodeC&>(*spNode).GetMark();
    }

    GMP::RefCountPtrC<CV::RoadLayerC> m_spLayer;
    CV::CrossSectionC m_oSection;
};

TEST_F(CrossSectionTest, NodesInOffsetOrderWithEdgesBetweenNeighbours)
{
    m_spLayer->ComputeCrossSection(NormalAt(20.0), KRT::ChainageC(), m_oSection);
    // The layer got the lines as 30, 10, 50, 20, 40; the section sorts them from left, negative,
    // to right.
    EXPECT_EQ((std::vector<std::uint32_t>{50, 20, 10, 30, 40}), NodeIds());
    const double adOffsets[] = {-6.0, -3.0, 0.0, 3.0, 6.0};
    const double adHeights[] = {99.6, 99.9, 100.0, 99.8, 99.5};
    NodePtrT spNode;
    for (size_t i = 0; i < 5; ++i)
    {
        ASSERT_TRUE(m_oSection.GetNode(i, spNode));
        EXPECT_NEAR(adOffsets[i], spNode->GetOffset().GetDbl(), 1e-9);
        EXPECT_NEAR(adHeights[i], spNode->GetHeight().GetDbl(), 1e-9);
        EXPECT_EQ(1, Mark(i));
    }
    ASSERT_EQ(4u, m_oSection.GetEdgeCount());
    GMP::RefCountPtrC<KRT::SectionEdgeC> spEdge;
    m_oSection.GetEdge(1, spEdge);
    const auto& oEdge = dynamic_cast<const CV::CrossSectionEdgeC&>(*spEdge);
    EXPECT_EQ(20u, oEdge.GetLeftNode()->GetStringlineId());
    EXPECT_EQ(10u, oEdge.GetRightNode()->GetStringlineId());
    EXPECT_EQ(1, oEdge.GetMark());
    // CreateGeometry hands over a new curve that the caller has to delete.
    std::unique_ptr<GMP::CurveC> poGeometry(oEdge.CreateGeometry());
    ASSERT_NE(nullptr, poGeometry);
    // The ends are (-3, 99.9) and (0, 100), so the length is the root of 3² + 0.1².
    EXPECT_NEAR(std::sqrt(9.0 + 0.01), poGeometry->GetLength(), 1e-9);
    // Nothing measured: nothing to cut.
    m_spLayer->ComputeCrossSection(GMP::LineC(), KRT::ChainageC(), m_oSection);
    // An empty normal line empties the section; the nodes of the last computation must not linger.
    EXPECT_TRUE(m_oSection.IsEmpty());
}

TEST_F(CrossSectionTest, AnEdgeGivenByItsEndsAloneIsDrawnAsTheLineOrArcBetweenThem)
{
    // The tunnel's profile edges and the line to the foot point come without nodes.
    const CV::CrossSectionEdgeC oLine(KRT::ValueC(-5.0), KRT::ValueC(100.0), KRT::ValueC(-5.0), KRT::ValueC(101.0),
                                      CV::CrossSectionEdgeC::MARK_Normal, 0, GMP::UNDEFINED_DOUBLE);
    // With the undefined last argument the ends are joined by a straight line, here 1 m upwards.
    std::unique_ptr<GMP::CurveC> poLine(oLine.CreateGeometry());
    ASSERT_NE(nullptr, poLine);
    EXPECT_NEAR(1.0, poLine->GetLength(), 1e-12);
    EXPECT_NEAR(-5.0, poLine->GetFromPoint().GetX(), 1e-12);
    EXPECT_NEAR(101.0, poLine->GetToPoint().GetY(), 1e-12);
    // The last argument is a radius here. The ends are 10 m apart, twice the 5 m radius, so the
    // arc is a half circle of length 5 times pi.
    const CV::CrossSectionEdgeC oArc(KRT::ValueC(-5.0), KRT::ValueC(101.0), KRT::ValueC(5.0), KRT::ValueC(101.0),
                                     CV::CrossSectionEdgeC::MARK_Normal, 0, -5.0);
    std::unique_ptr<GMP::CurveC> poArc(oArc.CreateGeometry());
    ASSERT_NE(nullptr, poArc);
    EXPECT_NEAR(5.0 * std::acos(-1.0), poArc->GetLength(), 1e-9);
    // An end without a height is no edge to draw.
    const CV::CrossSectionEdgeC oOpen(KRT::ValueC(-5.0), KRT::ValueC());
    EXPECT_EQ(nullptr, std::unique_ptr<GMP::CurveC>(oOpen.CreateGeometry()));
}

TEST_F(CrossSectionTest, WorkingCorridorLeavesOuterNodesWithoutEdges)
{
    // A corridor of 4 leaves the nodes at -6 and 6 outside. They stay in the section, but the
    // edges 50-20 and 30-40 that reach them are dropped, leaving 20-10 and 10-30.
    ConfigItemScopeC<double> oCorridor(RoadConfig(), CV::RoadConfigModelC::MI_dWorkingCorridor, 4.0);
    m_spLayer->ComputeCrossSection(NormalAt(20.0), KRT::ChainageC(), m_oSection);
    EXPECT_EQ(5u, m_oSection.GetNodeCount());
    EXPECT_EQ(2u, m_oSection.GetEdgeCount());
    ASSERT_TRUE(m_oSection.SelectNode(CV::ElementIdentityC(30, CV::ElementIdentityC::SD_RoadJob)));
    // The node at offset 6 lies outside: the selection cannot move there.
    EXPECT_FALSE(m_oSection.SelectNextNode(false));
    EXPECT_TRUE(m_oSection.IsLastSelected(false));
    // The index still counts all nodes, those outside the corridor included: 50, 20, 10, then 30
    // at 3.
    EXPECT_EQ(3, m_oSection.GetSelectedIndex());
}

TEST_F(CrossSectionTest, SelectionOfNodesEdgesAndCrownsMovesAndKeepsItsMarks)
{
    m_spLayer->ComputeCrossSection(NormalAt(20.0), KRT::ChainageC(), m_oSection);
    ASSERT_TRUE(m_oSection.SelectNode(CV::ElementIdentityC(10, CV::ElementIdentityC::SD_RoadJob)));
    EXPECT_EQ(CV::CrossSectionC::SEL_Node, m_oSection.GetSelectionType());
    EXPECT_EQ(2, m_oSection.GetSelectedIndex());
    EXPECT_EQ(3, Mark(2));
    // Moving the selection has to restore the old node to mark 1 as well as set the new one to 3.
    ASSERT_TRUE(m_oSection.SelectPrevNode(true));
    EXPECT_EQ(1, m_oSection.GetSelectedIndex());
    EXPECT_EQ(1, Mark(2));
    EXPECT_EQ(3, Mark(1));
    // Another source of the same id is another line.
    EXPECT_FALSE(m_oSection.SelectNode(CV::ElementIdentityC(10, CV::ElementIdentityC::SD_DataJob)));
    // A selection that cannot be made leaves the previous one as it was.
    EXPECT_EQ(1, m_oSection.GetSelectedIndex());

    ASSERT_TRUE(m_oSection.SelectEdge(20, 10));
    EXPECT_EQ(CV::CrossSectionC::SEL_Edge, m_oSection.GetSelectionType());
    // The index of an edge is that of its left node.
    EXPECT_EQ(1, m_oSection.GetSelectedIndex());
    EXPECT_EQ(2, Mark(1));
    EXPECT_EQ(2, Mark(2));
    // The ends must be given from left to right; the same pair reversed is not found.
    EXPECT_FALSE(m_oSection.SelectEdge(10, 20));
    ASSERT_TRUE(m_oSection.SelectNextNode(false));
    EXPECT_EQ(2, m_oSection.GetSelectedIndex());
    // Moving on takes the mark off the left node, 20, which is no longer part of the selection.
    EXPECT_EQ(1, Mark(1));

    ASSERT_TRUE(m_oSection.SelectCrown(20, 10, 30));
    EXPECT_EQ(CV::CrossSectionC::SEL_Crown, m_oSection.GetSelectionType());
    // For a crown, too, the index is that of its leftmost node, although the middle node carries
    // mark 3.
    EXPECT_EQ(1, m_oSection.GetSelectedIndex());
    EXPECT_EQ((std::vector<int>{1, 2, 3, 2, 1}), (std::vector<int>{Mark(0), Mark(1), Mark(2), Mark(3), Mark(4)}));
    CV::EdgeCollectionT oCrown;
    EXPECT_TRUE(m_oSection.GetSelectedCrownEdges(oCrown));
    // The crown's edges are the two that meet at its middle node, 20-10 and 10-30.
    EXPECT_EQ(2u, oCrown.GetItemCount());
    // The crown moves one node on to 10, 30, 40. Its right end is now the last node, so the next
    // attempt fails although the index is only 2.
    ASSERT_TRUE(m_oSection.SelectNextNode(false));
    EXPECT_TRUE(m_oSection.IsLastSelected(false));
    EXPECT_FALSE(m_oSection.SelectNextNode(false));

    m_oSection.ClearSelectionMarks();
    EXPECT_EQ(CV::CrossSectionC::SEL_None, m_oSection.GetSelectionType());
    // Clearing the marks ends the selection but keeps its index, so the index alone does not tell
    // that something is selected; ask for the type first.
    EXPECT_EQ(2, m_oSection.GetSelectedIndex());
    EXPECT_EQ((std::vector<int>{1, 1, 1, 1, 1}), (std::vector<int>{Mark(0), Mark(1), Mark(2), Mark(3), Mark(4)}));
    EXPECT_TRUE(m_oSection.SelectAll());
    EXPECT_EQ(2, Mark(4));
}

TEST_F(CrossSectionTest, FirstAndLastSelectedTellWhetherTheSelectionCanStepFurther)
{
    // Nodes left to right: 50, 20, 10, 30, 40.
    struct CaseS
    {
        // The number of ids decides what is selected: none, a node, an edge or a crown.
        std::vector<std::uint32_t> vIds;
        bool bFirst;
        bool bLast;
    };
    // First holds when the selection includes node 50, last when it includes node 40. With nothing
    // selected both hold, so there is nowhere to step.
    const CaseS aCases[] = {
        {{}, true, true},
        {{50}, true, false},
        {{10}, false, false},
        {{40}, false, true},
        {{50, 20}, true, false},
        {{10, 30}, false, false},
        {{30, 40}, false, true},
        {{50, 20, 10}, true, false},
        {{20, 10, 30}, false, false},
        {{10, 30, 40}, false, true},
    };
    m_spLayer->ComputeCrossSection(NormalAt(20.0), KRT::ChainageC(), m_oSection);
    for (const CaseS& oCase : aCases)
    {
        SCOPED_TRACE(testing::Message() << oCase.vIds.size() << " lines from " << (oCase.vIds.empty() ? 0 : oCase.vIds[0]));
        // The cases share one section, so the selection of the case before must end here; the
        // empty case would otherwise inherit it.
        m_oSection.ClearSelectionMarks();
        const std::vector<std::uint32_t>& v = oCase.vIds;
        switch (v.size())
        {
        case 1: ASSERT_TRUE(m_oSection.SelectNode(CV::ElementIdentityC(v[0], CV::ElementIdentityC::SD_RoadJob))); break;
        case 2: ASSERT_TRUE(m_oSection.SelectEdge(v[0], v[1])); break;
        case 3: ASSERT_TRUE(m_oSection.SelectCrown(v[0], v[1], v[2])); break;
        default: break;
        }
        const int nType = m_oSection.GetSelectionType();
        const int nIndex = m_oSection.GetSelectedIndex();
        // All five lines have a height at the section, so the vertical question gets the same
        // answers as the plan one.
        for (const bool bVertical : {false, true})
        {
            EXPECT_EQ(oCase.bFirst, m_oSection.IsFirstSelected(bVertical));
            EXPECT_EQ(oCase.bLast, m_oSection.IsLastSelected(bVertical));
        }
        // Only a question: the selection stays.
        EXPECT_EQ(nType, m_oSection.GetSelectionType());
        EXPECT_EQ(nIndex, m_oSection.GetSelectedIndex());
    }
    // An empty section has nowhere to go.
    CV::CrossSectionC oEmpty;
    EXPECT_TRUE(oEmpty.IsFirstSelected(true));
    EXPECT_TRUE(oEmpty.IsLastSelected(true));
}

TEST_F(CrossSectionTest, ANodeBeyondItsProfileCountsAsFurtherOnlyInPlan)
{
    // Line 60 right of the others: its profile ends before the section.
    GMP::RefCountPtrC<CV::RoadStringlineC> spShort(new CV::RoadStringlineC());
    spShort->SetUniqueId(60);
    spShort->SetStringlineName("L60");
    ASSERT_TRUE(spShort->AddHorizontalElement(GMP::LineC(GMP::Point3DC(0.0, -9.0), GMP::Point3DC(100.0, -9.0))));
    // The profile ends at 10 while the section is cut at 20, so the node has an offset but no
    // height.
    ASSERT_TRUE(spShort->AddVerticalElement(GMP::LineC(GMP::Point3DC(0.0, 99.0), GMP::Point3DC(10.0, 99.0))));
    ASSERT_TRUE(m_spLayer->AddStringline(GMP::RefCountPtrC<KRT::StringlineC>(spShort.Get())));
    m_spLayer->ComputeCrossSection(NormalAt(20.0), KRT::ChainageC(), m_oSection);
    ASSERT_EQ((std::vector<std::uint32_t>{50, 20, 10, 30, 40, 60}), NodeIds());
    ASSERT_TRUE(m_oSection.SelectNode(CV::ElementIdentityC(40, CV::ElementIdentityC::SD_RoadJob)));
    EXPECT_FALSE(m_oSection.IsLastSelected(false));
    // In the vertical sense a node without a height is no target, so node 40 is already the last.
    EXPECT_TRUE(m_oSection.IsLastSelected(true));
}

TEST_F(CrossSectionTest, LineTwiceInTheSectionCannotBeSelectedAndEmptySelectsNothing)
{
    // Nothing has been computed yet, so there is nothing to select.
    EXPECT_FALSE(m_oSection.SelectAll());
    EXPECT_EQ(CV::CrossSectionC::SEL_None, m_oSection.GetSelectionType());
    auto spTwin = MakeLine(10, 1.0, 100.0, 100.0);
    // With the source equal too, the twin has the same identity as the centreline and only its
    // offset of 1 differs.
    spTwin->SetSource(CV::ElementIdentityC::SD_RoadJob);
    ASSERT_TRUE(m_spLayer->AddStringlineAdditional(spTwin));
    m_spLayer->ComputeCrossSection(NormalAt(20.0), KRT::ChainageC(), m_oSection);
    // Two nodes now answer to this identity. The selection is refused rather than settled on one
    // of them.
    EXPECT_FALSE(m_oSection.SelectNode(CV::ElementIdentityC(10, CV::ElementIdentityC::SD_RoadJob)));
    EXPECT_EQ(CV::CrossSectionC::SEL_None, m_oSection.GetSelectionType());
}

TEST_F(CrossSectionTest, DataJobLinesFollowTheSortedNodesWithoutEdges)
{
    // By its offset of -1 this line would sort between 20 and 10. It is still expected last, as
    // additional data job lines are not sorted in.
    auto spDataLine = MakeLine(7, -1.0, 100.0, 100.5);
    spDataLine->SetSource(CV::ElementIdentityC::SD_DataJob);
    ASSERT_TRUE(m_spLayer->AddStringlineAdditional(spDataLine));
    // The same line cannot be added twice.
    EXPECT_FALSE(m_spLayer->AddStringlineAdditional(spDataLine));
    m_spLayer->ComputeCrossSection(NormalAt(20.0), KRT::ChainageC(), m_oSection);
    EXPECT_EQ((std::vector<std::uint32_t>{50, 20, 10, 30, 40, 7}), NodeIds());
    // Still the four edges between the five road lines: the data job node is joined to none.
    EXPECT_EQ(4u, m_oSection.GetEdgeCount());
    ASSERT_TRUE(m_oSection.SelectNode(CV::ElementIdentityC(7, CV::ElementIdentityC::SD_DataJob)));
    // Removing compares id and source together, so the right id with the wrong source removes
    // nothing.
    EXPECT_FALSE(m_spLayer->RemoveStringlineAdditional(CV::ElementIdentityC(7, CV::ElementIdentityC::SD_RoadJob)));
    EXPECT_TRUE(m_spLayer->RemoveStringlineAdditional(CV::ElementIdentityC(7, CV::ElementIdentityC::SD_DataJob)));
    // More nodes than lines: the next computation rebuilds the section and ends the selection.
    m_spLayer->ComputeCrossSection(NormalAt(30.0), KRT::ChainageC(), m_oSection);
    EXPECT_EQ(5u, m_oSection.GetNodeCount());
    EXPECT_EQ(CV::CrossSectionC::SEL_None, m_oSection.GetSelectionType());
}

TEST_F(CrossSectionTest, EqualCountUpdatesInPlaceAndKeepsTheSelection)
{
    m_spLayer->ComputeCrossSection(NormalAt(20.0), KRT::ChainageC(), m_oSection);
    // Additional nodes are held apart from the nodes of the lines and do not count towards the
    // equal number that allows an update in place.
    m_oSection.AddAdditionalNode(NodePtrT(new CV::CrossSectionNodeC(KRT::ValueC(1.0), KRT::ValueC(2.0))));
    ASSERT_TRUE(m_oSection.SelectEdge(10, 30));
    // Holding this pointer keeps the old node alive, so the new one cannot reuse its address and
    // the comparison below is reliable.
    NodePtrT spBefore;
    m_oSection.GetNode(2, spBefore);
    m_spLayer->ComputeCrossSection(NormalAt(40.0), KRT::ChainageC(), m_oSection);
    EXPECT_EQ(CV::CrossSectionC::SEL_Edge, m_oSection.GetSelectionType());
    EXPECT_EQ(2, m_oSection.GetSelectedIndex());
    // The update in place still drops the additional nodes, so they have to be added again after
    // each computation.
    EXPECT_EQ(0u, m_oSection.GetAdditionalNodeCount());
    EXPECT_EQ(4u, m_oSection.GetEdgeCount());
    NodePtrT spAfter;
    m_oSection.GetNode(2, spAfter);
    // In place means the same positions, not the same objects: each computation puts new nodes in,
    // and a node pointer kept from before shows the old section.
    EXPECT_NE(spBefore.Get(), spAfter.Get());
    // Offsets run along the normal line from the centreline.
    EXPECT_NEAR(0.0, spAfter->GetOffset().GetDbl(), 1e-9);
    EXPECT_EQ(10u, spAfter->GetStringlineId());
}

TEST_F(CrossSectionTest, NodesThatCannotBeOrderedAreReportedAndTheSectionIsStillBuilt)
{
    m_spLayer->ComputeCrossSection(NormalAt(20.0), KRT::ChainageC(), m_oSection);
    // A node of no line of the layer, without an offset, is left by the in-place update.
    NodePtrT spStray(new CV::CrossSectionNodeC(KRT::ValueC(), KRT::ValueC(99.0)));
    spStray->SetStringlineId(999);
    ASSERT_TRUE(m_oSection.ReplaceNode(0, spStray));
    // Clearing here makes the count below cover the next computation alone.
    UTL::ClearAssertionReports();
    m_spLayer->ComputeCrossSection(NormalAt(40.0), KRT::ChainageC(), m_oSection);
    ASSERT_EQ(1u, UTL::GetAssertionReports().size());
    EXPECT_EQ("oCrossSection.SortByOffset()", UTL::GetAssertionReports()[0].strExpression);
    EXPECT_EQ((std::vector<std::uint32_t>{20, 10, 30, 40, 999}), NodeIds());
    // The edges left are 20-10, 10-30 and 30-40; none leads to the stray.
    EXPECT_EQ(3u, m_oSection.GetEdgeCount());
}

// A layer of n lines with ids 1..n at offsets 1 m apart, id (n+1)/2 the centreline at 0.
GMP::RefCountPtrC<CV::RoadLayerC> MakeWideLayer(int nCount)
{
    std::vector<LinePtrT> vecLines;
    for (int i = 1; i <= nCount; ++i)
    {
        // The integer division sets the middle: 21 lines run from offset -10 to 10 with id 11 at
        // 0, 20 lines from -9 to 10 with id 10 at 0.
        vecLines.push_back(MakeLine(static_cast<std::uint32_t>(i), i - (nCount + 1) / 2, 100.0, 100.0));
    }
    return MakeLayer(vecLines, static_cast<std::uint32_t>((nCount + 1) / 2));
}

// A partial update needs more than 20 lines, a load share below 1 and a recomputation started by a
// new position. The fixture provides the last two, and each test chooses the number of lines.
class PartialUpdateTest : public CrossSectionTest
{
protected:
    // The ids whose nodes one recomputation for a tracked position replaced.
    std::set<std::uint32_t> Recompute(CV::RoadLayerC& oLayer, const GMP::Point3DC& oPosition)
    {
        // The map holds references to the old nodes, so their addresses stay taken and a differing
        // pointer really means a replaced node.
        std::map<std::uint32_t, NodePtrT> mapBefore;
        NodePtrT spNode;
        for (size_t i = 0; m_oSection.GetNode(i, spNode); ++i)
        {
            mapBefore[spNode->GetStringlineId()] = spNode;
        }
        // The section has to be computed from inside the method's recomputation, as a direct call
        // would update it in full. The lambda refers to this call's parameters, so each call
        // installs its own before it feeds the position.
        m_poMethod->m_fnRecompute = [&]() {
            oLayer.ComputeCrossSection(NormalAt(oPosition.GetX()), KRT::ChainageC(), m_oSection);
            // Every update is slow: the share stays below 1.
            GUI::ClockC::Instance().Advance(1000);
        };
        FeedPosition(oPosition, true);
        std::set<std::uint32_t> setReplaced;
        for (size_t i = 0; m_oSection.GetNode(i, spNode); ++i)
        {
            // For an id not seen before, the map lookup gives a null pointer, so a node that is
            // new counts as replaced. That is why the first computation reports all ids.
            if (mapBefore[spNode->GetStringlineId()].Get() != spNode.Get())
            {
                setReplaced.insert(spNode->GetStringlineId());
            }
        }
        return setReplaced;
    }

    // Both ends of a range are included: {1, 2} and {7, 21} give 1, 2 and 7 to 21.
    static std::set<std::uint32_t> Ids(std::initializer_list<std::pair<std::uint32_t, std::uint32_t>> lstRanges)
    {
        std::set<std::uint32_t> setIds;
        for (const auto& [ulFrom, ulTo] : lstRanges)
        {
            for (std::uint32_t ul = ulFrom; ul <= ulTo; ++ul)
            {
                setIds.insert(ul);
            }
        }
        return setIds;
    }

    void SetUp() override
    {
        CrossSectionTest::SetUp();
        m_poMethod = UseMethod(1);
        // With the virtual clock an update takes as long as the test says, so the share does not
        // depend on the machine.
        GUI::ClockC::Instance().SetVirtual(true);
        // A slow update: the share drops to two thirds.
        RoadModel()->UpdateLoadFactor(0, 1000);
        ASSERT_LT(RoadModel()->GetUpdateLoadFactor(), 1.0);
    }

    void TearDown() override
    {
        // Fast updates raise the share step by step until it is back at 1, so the slow ones made
        // here do not carry over into later tests.
        while (RoadModel()->GetUpdateLoadFactor() < 1.0)
        {
            RoadModel()->UpdateLoadFactor(0, 1);
        }
        CrossSectionTest::TearDown();
    }

    StepMethodC* m_poMethod = nullptr;
};

TEST_F(PartialUpdateTest, WindowTaskLinesAndARotatingShareAreRecomputed)
{
    // One line more than the 20 that are still updated in full.
    auto spLayer = MakeWideLayer(21);
    ObjectWizard()->GetData()->m_oLayerCollection.AddItem(GMP::RefCountPtrC<KRT::LayerC>(spLayer.Get()));
    ASSERT_TRUE(ObjectWizard()->SetSelectedLine(CV::ElementIdentityC(1, CV::ElementIdentityC::SD_RoadJob),
                                                CV::ObjectWizardModelC::LINE_Mid));
    ASSERT_TRUE(ObjectWizard()->SetSelectedLine(CV::ElementIdentityC(2, CV::ElementIdentityC::SD_RoadJob),
                                                CV::ObjectWizardModelC::LINE_LftSlope));
    // The 2nd line is no task line of the update.
    ASSERT_TRUE(ObjectWizard()->SetSelectedLine(CV::ElementIdentityC(19, CV::ElementIdentityC::SD_RoadJob),
                                                CV::ObjectWizardModelC::LINE_2nd));
    // The measured offset is the centre of the window: at 0 this is id 11, with four nodes to each
    // side.
    SetoutModel()->SetDouble(CV::MVI_ActHosPntCtl, KRT::ValueC(0.0));
    SetoutModel()->SetDouble(CV::MVI_ActHgt, KRT::ValueC(100.0));
    // The position is the same each time, so the window stays put and only the rotating range
    // explains why the replaced ids differ.
    const GMP::Point3DC oPosition(20.0, 0.0, 100.0);
    // The first computation builds every node.
    EXPECT_EQ(Ids({{1, 21}}), Recompute(*spLayer, oPosition));
    // Window 7..15 around the measured offset, task lines 1 and 2, priority ids 1..11.
    EXPECT_EQ(Ids({{1, 15}}), Recompute(*spLayer, oPosition));
    // The priority range goes on at 12 and wraps to 1.
    EXPECT_EQ(Ids({{1, 2}, {7, 21}}), Recompute(*spLayer, oPosition));
    // Outside a recomputation for a new position the whole section is updated.
    NodePtrT spNode;
    // Index 20 is id 21, outside the window and the task lines. The rotating range would go on at
    // 2 and not reach it, so its replacement shows a full update.
    m_oSection.GetNode(20, spNode);
    spLayer->ComputeCrossSection(NormalAt(oPosition.GetX()), KRT::ChainageC(), m_oSection);
    NodePtrT spAfter;
    m_oSection.GetNode(20, spAfter);
    EXPECT_NE(spNode.Get(), spAfter.Get());
}

TEST_F(PartialUpdateTest, TwentyLinesAreAlwaysUpdatedInFull)
{
    auto spLayer = MakeWideLayer(20);
    SetoutModel()->SetDouble(CV::MVI_ActHosPntCtl, KRT::ValueC(0.0));
    const GMP::Point3DC oPosition(20.0, 0.0, 100.0);
    // The first computation replaces every node in any case. Only the second can tell a full
    // update from a partial one, and the share is below 1 here too.
    Recompute(*spLayer, oPosition);
    EXPECT_EQ(Ids({{1, 20}}), Recompute(*spLayer, oPosition));
}
} // namespace
