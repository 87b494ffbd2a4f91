// The element selection map: the views and lines per selection type and method, lines
// picked in plan (road and data-job lines, the warning, the define mode's role toggle),
// nodes, edges and crowns tapped in the cross section, stepping, the crown list and the
// chainage entered and cleared.
#include "MapTestSupport.h"

#include "ABLMap/DbFeatureExtentC.h"
#include "ABLMap/DbFeatureMapItemC.h"
#include "ABLMap/DbLineLayerC.h"
#include "CV_SelectElementMapController.h"
#include "CV_SelectElementModel.h"
#include "GUI/ComboBoxDynCtrlC.h"
#include "GUI/ComboLineCtrlC.h"
#include "GUI/InfoMessage.h"

#include <gtest/gtest.h>

namespace
{
using CV::RoadBaseMapControllerC;
using CV::SelectElementMapControllerC;
using Owm = CV::ObjectWizardModelC;

class SelectElementMapTest : public MapTest::MapFixture
{
protected:
    std::vector<long> StepMethodIds() const override
    {
        return {1, 2, 3, 4, 5, 6, 7, 8, 501, 502, 503, 504, 505, 506, 507, 508, 509};
    }
    void SetUp() override
    {
        MapFixture::SetUp();
        m_poConfig->m_oJobConfig.m_poDatabase = m_poRoadJob;
        CV::JobSelectionInfoC::Instance()->SetUseAlignJob(true);
        ObjectWizard()->GetData()->m_oLayerCollection.AddItem(GMP::RefCountPtrC<KRT::LayerC>(m_spLayer.Get()));
        ASSERT_TRUE(ObjectWizard()->SetSelectedLayer(0));
    }
    void TearDown() override
    {
        m_poPage.reset();
        m_spModel.Release();
        ObjectWizard()->GetData()->m_oLayerCollection.Clear();
        MapFixture::TearDown();
    }
    // The page of the method and type at chainage 10 (or none), the lists built.
    SelectElementMapControllerC& Page(long lMethod, int nType, bool bChainage, bool bDefineMode = false)
    {
        m_poPage.reset();
        UseMethod(lMethod);
        ObjectWizard()->SetDefinedChainage(bChainage ? KRT::ChainageC(10.0) : KRT::ChainageC());
        m_spModel = new CV::SelectElementModelC();
        m_spModel->UpdateSelection(true, true);
        EXPECT_TRUE(m_spModel->SetActiveSelectionType(nType));
        m_poPage = std::make_unique<SelectElementMapControllerC>(m_spModel.Get(), bDefineMode);
        m_poPage->Setup();
        // As the framework does when the page comes onto the screen.
        m_poPage->OnMapDialogShown(SelectElementMapControllerC::MAP_DLG_ID);
        return *m_poPage;
    }
    ABL::MapDialogC& Map() const
    {
        return *dynamic_cast<ABL::MapDialogC*>(m_poPage->GetDialog(SelectElementMapControllerC::MAP_DLG_ID));
    }
    std::uint32_t Line(int nRole) const
    {
        CV::ElementIdentityC oLine;
        m_spModel->GetSelectedLineId(oLine, nRole);
        return oLine.GetUniqueId();
    }
    std::vector<long> CtrlIds() const
    {
        std::vector<long> vIds;
        for (size_t n = 0; n < Map().GetCtrlCount(); ++n)
        {
            vIds.push_back(Map().GetCtrlAt(n)->GetId());
        }
        return vIds;
    }
    // A line of the layer and the road job that ends before the defined chainage.
    std::uint32_t AddShortLine()
    {
        const std::uint32_t ulId = AddLine(*m_poRoadJob, L"S", 9.0, 5.0);
        EXPECT_TRUE(m_spLayer->AddStringline(GMP::RefCountPtrC<KRT::StringlineC>(RoadTest::MakeLine(ulId, 9.0, 5.0, 100.0).Get())));
        return ulId;
    }
    GUI::MapItemCollectionC& RoadSelection(long lLayer) const
    {
        return dynamic_cast<CV::DbLineLayerC*>(Map().GetLayer(lLayer))->GetRoadSelection();
    }
    // The line picked in the plan's layer of the source, as a tap that hit it reports it.
    void Pick(long lLayer, std::uint32_t ulId)
    {
        GUI::LayerC* poLayer = Map().GetLayer(lLayer);
        ASSERT_NE(nullptr, poLayer);
        const ABL::DbFeatureExtentC oExtent(dynamic_cast<ABL::DbLineLayerC*>(poLayer)->GetDatabase());
        poLayer->GetSelection().Clear();
        poLayer->GetSelection().AddItem(GUI::MapItemCollectionC::ItemPtrT(new ABL::DbFeatureMapItemC(oExtent.CreateRefForUniqueId(ulId))));
        Map().GetSubject().Notify(0, 2);
    }

    GMP::RefCountPtrC<CV::SelectElementModelC> m_spModel;
    std::unique_ptr<SelectElementMapControllerC> m_poPage;
};

TEST_F(SelectElementMapTest, ViewsAndLinesFollowTheTypeTheMethodAndTheChainage)
{
    struct CaseS
    {
        long lMethod;
        int nType;
        bool bChainage;
        unsigned short unViews;
        int nView;
        std::vector<long> vCtrls;
    };
    const CaseS aCases[] = {
        {1, 1, true, 3, 2, {1}},     {1, 1, false, 1, 1, {1}},   {504, 1, true, 3, 2, {1}}, {7, 1, true, 1, 1, {}},
        {509, 1, true, 1, 1, {}},    {2, 2, true, 2, 2, {1, 3, 4}}, {3, 3, true, 2, 2, {1, 3, 4}},
        {5, 4, true, 2, 2, {1, 5}},  {1, 5, true, 1, 1, {}},
    };
    for (const CaseS& oCase : aCases)
    {
        SCOPED_TRACE(testing::Message() << oCase.lMethod << "/" << oCase.nType << " chainage " << oCase.bChainage);
        SelectElementMapControllerC& oPage = Page(oCase.lMethod, oCase.nType, oCase.bChainage);
        EXPECT_EQ(oCase.unViews, oPage.GetAllowedPlotViewTypes());
        EXPECT_EQ(oCase.nView, oPage.GetPlotViewType());
        EXPECT_EQ(oCase.vCtrls, CtrlIds());
        // The stepping keys come with the road job, the default key always.
        EXPECT_TRUE(oPage.HasFunctionKey(GUI::FKEY_F2));
        EXPECT_TRUE(oPage.HasFunctionKey(GUI::FKEY_SHIFT_F5));
    }
    // In define mode the stepping keys are not offered.
    EXPECT_FALSE(Page(1, 1, false, true).HasFunctionKey(GUI::FKEY_F2));
}

TEST_F(SelectElementMapTest, APlanPickTakesTheLineAndWarnsWhenItIsNotAtTheChainage)
{
    const std::uint32_t ulShort = AddShortLine();
    SelectElementMapControllerC& oPage = Page(1, 1, true);
    ASSERT_TRUE(oPage.SwitchPlotView());
    ASSERT_EQ(RoadBaseMapControllerC::PV_Plan, oPage.GetPlotViewType());
    // A tap on the line 3.5 m right of the centreline picks it.
    ASSERT_TRUE(Map().Tap(50.0, -3.5));
    EXPECT_EQ(m_vecIds[2], Line(Owm::LINE_Mid));
    EXPECT_TRUE(m_vecBoxes.empty());
    // A line that ends before the chainage is taken with the warning.
    Pick(RoadBaseMapControllerC::LID_DbLine, ulShort);
    EXPECT_EQ(ulShort, Line(Owm::LINE_Mid));
    ASSERT_EQ(1u, m_vecBoxes.size());
    EXPECT_EQ("The line L" + std::to_string(ulShort) + " is not defined at the defined chainage.", m_vecBoxes[0].strText);
    // The individual methods are not warned.
    m_vecBoxes.clear();
    Page(7, 1, true);
    Pick(RoadBaseMapControllerC::LID_DbLine, ulShort);
    EXPECT_EQ(ulShort, Line(Owm::LINE_Mid));
    EXPECT_TRUE(m_vecBoxes.empty());
}

TEST_F(SelectElementMapTest, ADataJobLinePickedJoinsTheLayerAndOneThatCannotBeLoadedChangesNothing)
{
    ODM::DbDatabaseC& oData = UseDataJob();
    const std::uint32_t ulData = AddLine(oData, L"D", -8.0, 60.0);
    Page(1, 1, false);
    Pick(RoadBaseMapControllerC::LID_DataJobLines, ulData);
    EXPECT_EQ(ulData, Line(Owm::LINE_Mid));
    ASSERT_EQ(1u, m_spLayer->GetStringlineAdditionalCount());
    // A line the data job does not have: the task and the layer keep the line they had.
    Pick(RoadBaseMapControllerC::LID_DataJobLines, 9999);
    EXPECT_EQ(ulData, Line(Owm::LINE_Mid));
    EXPECT_EQ(1u, m_spLayer->GetStringlineAdditionalCount());
    // A design line picked then takes the data-job line out of the layer again.
    Pick(RoadBaseMapControllerC::LID_DbLine, m_vecIds[1]);
    EXPECT_EQ(m_vecIds[1], Line(Owm::LINE_Mid));
    EXPECT_EQ(0u, m_spLayer->GetStringlineAdditionalCount());
    // The highlight marks the task's line in its layer.
    EXPECT_TRUE(RoadSelection(RoadBaseMapControllerC::LID_DbLine).Contains(m_vecIds[1]));
}

TEST_F(SelectElementMapTest, InDefineModeThePlanPicksTheStringlineAndTheSecondLineInTurn)
{
    ObjectWizard()->SetProj2ndLine(true);
    Page(1, 1, false, true);
    EXPECT_EQ("Pick the stringline.", GUI::GetInfoMessage().ToUtf8());
    Pick(RoadBaseMapControllerC::LID_DbLine, m_vecIds[1]);
    EXPECT_EQ(m_vecIds[1], Line(Owm::LINE_Mid));
    EXPECT_EQ(CV::SELTYPE_2ndLine, m_spModel->GetActiveSelectionType());
    EXPECT_EQ("Pick the second line.", GUI::GetInfoMessage().ToUtf8());
    Pick(RoadBaseMapControllerC::LID_DbLine, m_vecIds[3]);
    EXPECT_EQ(m_vecIds[3], Line(Owm::LINE_2nd));
    EXPECT_EQ(m_vecIds[1], Line(Owm::LINE_Mid));
    EXPECT_EQ(CV::SELTYPE_Stringline, m_spModel->GetActiveSelectionType());
    // Both lines are marked.
    const GUI::MapItemCollectionC& oMarked = RoadSelection(RoadBaseMapControllerC::LID_DbLine);
    EXPECT_TRUE(oMarked.Contains(m_vecIds[1]) && oMarked.Contains(m_vecIds[3]));
    // Without the second line the type stays.
    ObjectWizard()->SetProj2ndLine(false);
    Pick(RoadBaseMapControllerC::LID_DbLine, m_vecIds[2]);
    EXPECT_EQ(CV::SELTYPE_Stringline, m_spModel->GetActiveSelectionType());
}

TEST_F(SelectElementMapTest, TapsInTheCrossSectionChooseANodeAnEdgeOrACrown)
{
    // Across the section: L1 at -3.5, the centreline L0 at 0, L2 at 3.5, L3 at 7; edges
    // between neighbours.
    const std::uint32_t L0 = m_vecIds[0], L1 = m_vecIds[1], L2 = m_vecIds[2], L3 = m_vecIds[3];
    struct CaseS
    {
        long lMethod;
        int nType;
        double dOffset;
        std::vector<std::pair<int, std::uint32_t>> vLines;
    };
    const CaseS aCases[] = {
        {1, 1, 3.3, {{Owm::LINE_Mid, L2}}},
        {2, 2, 1.0, {{Owm::LINE_LftSlope, L0}, {Owm::LINE_RgtSlope, L2}}},
        {3, 3, -2.0, {{Owm::LINE_LftXSlope, L1}, {Owm::LINE_RgtXSlope, L0}}},
        // The first edge: the middle at its right end; the last: at its left end.
        {5, 4, -3.0, {{Owm::LINE_LftCrown, L1}, {Owm::LINE_MidCrown, L0}, {Owm::LINE_RgtCrown, L2}}},
        {5, 4, 6.5, {{Owm::LINE_LftCrown, L0}, {Owm::LINE_MidCrown, L2}, {Owm::LINE_RgtCrown, L3}}},
        // A middle edge: the nearer end, the right one when both are as near.
        {5, 4, 0.5, {{Owm::LINE_LftCrown, L1}, {Owm::LINE_MidCrown, L0}, {Owm::LINE_RgtCrown, L2}}},
        {5, 4, 1.75, {{Owm::LINE_LftCrown, L0}, {Owm::LINE_MidCrown, L2}, {Owm::LINE_RgtCrown, L3}}},
    };
    for (const CaseS& oCase : aCases)
    {
        SCOPED_TRACE(testing::Message() << oCase.lMethod << "/" << oCase.nType << " at " << oCase.dOffset);
        SelectElementMapControllerC& oPage = Page(oCase.lMethod, oCase.nType, true);
        ASSERT_EQ(RoadBaseMapControllerC::PV_CrossSection, oPage.GetPlotViewType());
        ASSERT_TRUE(Map().Tap(oCase.dOffset, 100.0));
        for (const auto& oLine : oCase.vLines)
        {
            EXPECT_EQ(oLine.second, Line(oLine.first)) << oLine.first;
        }
    }
}

TEST_F(SelectElementMapTest, SteppingGoesRoundTheLayersLinesAndTheCrossSectionsNodes)
{
    const CV::ElementIdentityC oCentreline(m_vecIds[0], CV::ElementIdentityC::SD_RoadJob);
    // Without a chainage the keys step through the layer's lines in its order, round.
    SelectElementMapControllerC& oPlan = Page(1, 1, false);
    m_spModel->SetSelectedLine(oCentreline, Owm::LINE_Mid);
    oPlan.OnF2Pressed();
    EXPECT_EQ(m_vecIds[3], Line(Owm::LINE_Mid));
    oPlan.OnF3Pressed();
    oPlan.OnF3Pressed();
    EXPECT_EQ(m_vecIds[1], Line(Owm::LINE_Mid));
    // In the cross section they step from node to node, left to right.
    SelectElementMapControllerC& oSection = Page(1, 1, true);
    m_spModel->SetSelectedLine(oCentreline, Owm::LINE_Mid);
    oSection.Refresh(false);
    oSection.OnF3Pressed();
    EXPECT_EQ(m_vecIds[2], Line(Owm::LINE_Mid));
    oSection.OnF2Pressed();
    oSection.OnF2Pressed();
    EXPECT_EQ(m_vecIds[1], Line(Owm::LINE_Mid));
}

TEST_F(SelectElementMapTest, F2AndF3AreEnabledWhileTheSelectionCanStepThatWay)
{
    // Across the section: L1 at -3.5, L0 at 0, L2 at 3.5, L3 at 7.
    const std::uint32_t L0 = m_vecIds[0], L1 = m_vecIds[1], L2 = m_vecIds[2], L3 = m_vecIds[3];
    struct CaseS
    {
        long lMethod;
        int nType;
        bool bChainage;
        bool bPlan;
        std::vector<std::pair<int, std::uint32_t>> vLines;
        bool bLeft;
        bool bRight;
    };
    const CaseS aCases[] = {
        // In plan at a chainage the nodes of the section decide.
        {1, 1, true, true, {{Owm::LINE_Mid, L1}}, false, true},
        {1, 1, true, true, {{Owm::LINE_Mid, L0}}, true, true},
        {504, 1, true, true, {{Owm::LINE_Mid, L3}}, true, false},
        // Without a chainage, and for the lines of method 8, the keys go round the layer.
        {1, 1, false, true, {{Owm::LINE_Mid, L1}}, true, true},
        {8, 1, true, true, {{Owm::LINE_Mid, L3}}, true, true},
        // In the cross section: nodes, edges and crowns at either end.
        {1, 1, true, false, {{Owm::LINE_Mid, L3}}, true, false},
        {2, 2, true, false, {{Owm::LINE_LftSlope, L1}, {Owm::LINE_RgtSlope, L0}}, false, true},
        {3, 3, true, false, {{Owm::LINE_LftXSlope, L2}, {Owm::LINE_RgtXSlope, L3}}, true, false},
        {5, 4, true, false, {{Owm::LINE_LftCrown, L1}, {Owm::LINE_MidCrown, L0}, {Owm::LINE_RgtCrown, L2}}, false, true},
        {505, 4, true, false, {{Owm::LINE_LftCrown, L0}, {Owm::LINE_MidCrown, L2}, {Owm::LINE_RgtCrown, L3}}, true, false},
    };
    for (const CaseS& oCase : aCases)
    {
        SCOPED_TRACE(testing::Message() << oCase.lMethod << "/" << oCase.nType << " chainage " << oCase.bChainage
                                        << " plan " << oCase.bPlan << " " << oCase.vLines.front().second);
        SelectElementMapControllerC& oPage = Page(oCase.lMethod, oCase.nType, oCase.bChainage);
        if (oCase.bPlan != (oPage.GetPlotViewType() == RoadBaseMapControllerC::PV_Plan))
        {
            ASSERT_TRUE(oPage.SwitchPlotView());
        }
        for (const auto& oLine : oCase.vLines)
        {
            m_spModel->SetSelectedLine(CV::ElementIdentityC(oLine.second, CV::ElementIdentityC::SD_RoadJob), oLine.first);
        }
        oPage.Refresh(false);
        GUI::FKeyDef oLeft;
        GUI::FKeyDef oRight;
        ASSERT_TRUE(oPage.GetFunctionKey(GUI::FKEY_F2, oLeft));
        ASSERT_TRUE(oPage.GetFunctionKey(GUI::FKEY_F3, oRight));
        EXPECT_EQ(oCase.bLeft, oLeft.bEnabled);
        EXPECT_EQ(oCase.bRight, oRight.bEnabled);
    }
    // A step to the end switches the key of that side off.
    SelectElementMapControllerC& oSection = Page(1, 1, true);
    m_spModel->SetSelectedLine(CV::ElementIdentityC(L0, CV::ElementIdentityC::SD_RoadJob), Owm::LINE_Mid);
    oSection.Refresh(false);
    oSection.OnF2Pressed();
    GUI::FKeyDef oLeft;
    ASSERT_TRUE(oSection.GetFunctionKey(GUI::FKEY_F2, oLeft));
    EXPECT_EQ(L1, Line(Owm::LINE_Mid));
    EXPECT_FALSE(oLeft.bEnabled);
}

TEST_F(SelectElementMapTest, TheCrownListOffersTheMiddleLinesAndAChoiceSetsTheCrown)
{
    Page(5, 4, true);
    GUI::ComboLineCtrlC* poList = m_poPage->GetMapComboLineCtrl(SelectElementMapControllerC::CTRL_CrownList);
    ASSERT_NE(nullptr, poList);
    GUI::ComboBoxDynCtrlC& oBox = *poList->GetComboBoxInputCtrl();
    ASSERT_EQ(2u, oBox.GetItemCount());
    EXPECT_EQ("L" + std::to_string(m_vecIds[0]), oBox.GetEntryText(0).ToUtf8());
    EXPECT_EQ("L" + std::to_string(m_vecIds[2]), oBox.GetEntryText(1).ToUtf8());
    ASSERT_TRUE(poList->OnSelect(oBox.GetItemId(1)));
    EXPECT_EQ(m_vecIds[0], Line(Owm::LINE_LftCrown));
    EXPECT_EQ(m_vecIds[2], Line(Owm::LINE_MidCrown));
    EXPECT_EQ(m_vecIds[3], Line(Owm::LINE_RgtCrown));
}

TEST_F(SelectElementMapTest, AChainageEnteredAllowsTheCrossSectionAndAClearedOneOnlyThePlan)
{
    SelectElementMapControllerC& oPage = Page(1, 1, false);
    GUI::ComboLineCtrlC* poChainage = oPage.GetMapComboLineCtrl(SelectElementMapControllerC::CTRL_Chainage);
    ASSERT_NE(nullptr, poChainage);
    ASSERT_TRUE(poChainage->OnTextEntered(StringC(L"20")));
    EXPECT_NEAR(20.0, m_spModel->GetDefinedChainage().GetDbl(), 1e-9);
    EXPECT_EQ(3, oPage.GetAllowedPlotViewTypes());
    EXPECT_EQ(1u, ObjectWizard()->GetCrossSectionCollection()->GetItemCount());
    ASSERT_TRUE(poChainage->OnTextEntered(StringC()));
    EXPECT_FALSE(m_spModel->GetDefinedChainage().IsValid());
    EXPECT_EQ(1, oPage.GetAllowedPlotViewTypes());
    EXPECT_EQ(0u, ObjectWizard()->GetCrossSectionCollection()->GetItemCount());
}
} // namespace
