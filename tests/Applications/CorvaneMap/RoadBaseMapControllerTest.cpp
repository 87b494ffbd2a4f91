/*
 * Drives the shared road map page and checks what its dialog, layers, keys and message boxes show
 * afterwards. A test makes a page, sets the allowed views and the current one, and lets
 * ActivatePlotView, SwitchPlotView or OnControllerActivated carry that state to the map before
 * reading it back. The tests share the fixture's layer and its line ids, whose first entry is the
 * centreline. ScopeTest adds a station equation to that centreline before it makes its page, feeds
 * the answers to questions through m_vecAnswers and reads the boxes from m_vecBoxes.
 */
#include "MapTestSupport.h"

#include "CV_SelectScopeDialog.h"
#include "UTL/Report.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace
{
using CV::RoadBaseMapControllerC;
using MapTest::MapFixture;

class RoadBaseMapControllerTest : public MapFixture
{
protected:
    // A missing layer, or one of another type, gives the same empty list as an empty filter, so
    // only a comparison with a list that has ids proves that the layer is there.
    static std::vector<unsigned long> FilterIds(MapTest::TestMapControllerC& oPage)
    {
        auto* poLayer = dynamic_cast<CV::DbLineLayerC*>(oPage.Map()->GetLayer(RoadBaseMapControllerC::LID_DbLine));
        return poLayer == nullptr ? std::vector<unsigned long>{} : poLayer->GetFilter()->GetIds();
    }
    // Keeps the order of the selection and its duplicates. A null layer counts as nothing
    // selected, so a test that expects an empty list has to check the pointer itself first.
    static std::vector<unsigned long> SelectedIds(GUI::LayerC* poLayer)
    {
        std::vector<unsigned long> vecIds;
        for (unsigned long ul = 0; poLayer != nullptr && ul < poLayer->GetSelection().GetItemCount(); ++ul)
            vecIds.push_back(poLayer->GetSelection().GetItem(ul)->GetObjectId());
        return vecIds;
    }
};

TEST_F(RoadBaseMapControllerTest, TheNextPlotViewFollowsTheAllowedViews)
{
    const auto poPage = MakePage();
    struct CaseS
    {
        unsigned short unMask;
        int nCurrent;
        int nNext;
    };
    // The views are single bits: 1 plan, 2 cross section, 4 profile. The next view is the next
    // higher allowed bit, starting again at the lowest: mask 5 goes from 1 to 4 and from 4 back to
    // 1. A lone allowed view follows itself. Current 0 under mask 7 gives 2, while an empty mask,
    // two bits at once (3) or an unknown bit (8) give 0.
    const CaseS aCases[] = {
        {6, 1, 2}, {1, 2, 1}, {0, 1, 0}, {7, 0, 2}, {7, 1, 2}, {7, 2, 4}, {7, 4, 1},
        {5, 1, 4}, {5, 4, 1}, {3, 2, 1}, {2, 2, 2}, {4, 2, 4}, {7, 3, 0}, {7, 8, 0},
    };
    for (const CaseS& oCase : aCases)
    {
        SCOPED_TRACE(testing::Message() << "mask " << oCase.unMask << " current " << oCase.nCurrent);
        poPage->SetAllowedPlotViewTypes(oCase.unMask);
        // The unchecked form is needed here, because some cases start from a view outside the
        // mask, such as 2 under mask 1, or from a value that is no view at all.
        ASSERT_TRUE(poPage->SetPlotViewType(oCase.nCurrent, false));
        EXPECT_EQ(poPage->GetNextPlotViewType(), oCase.nNext);
    }
}

TEST_F(RoadBaseMapControllerTest, ACheckedViewMustBeAllowedAndTheSwitchKeyNeedsTwoViews)
{
    const auto poPage = MakePage();
    GUI::MapCommandTableC* poKeys = poPage->Map()->GetCommandTable();
    EXPECT_EQ(poPage->GetAllowedPlotViewTypes(), 7) << "every view unless a page says otherwise";
    EXPECT_TRUE(poKeys->IsEnabled(RoadBaseMapControllerC::KEY_GROUP_MAP, RoadBaseMapControllerC::KEY_SWITCH_VIEW));
    EXPECT_TRUE(poKeys->IsBound(RoadBaseMapControllerC::KEY_GROUP_MAP, RoadBaseMapControllerC::KEY_CENTRE));

    // Mask 3 allows plan and cross section. The checked call refuses the profile and leaves the
    // plan in place; the same call without the check takes it.
    poPage->SetAllowedPlotViewTypes(3);
    ASSERT_TRUE(poPage->SetPlotViewType(RoadBaseMapControllerC::PV_Plan, true));
    EXPECT_FALSE(poPage->SetPlotViewType(RoadBaseMapControllerC::PV_Profile, true));
    EXPECT_EQ(poPage->GetPlotViewType(), RoadBaseMapControllerC::PV_Plan);
    EXPECT_TRUE(poPage->SetPlotViewType(RoadBaseMapControllerC::PV_Profile, false));
    EXPECT_EQ(poPage->GetPlotViewType(), RoadBaseMapControllerC::PV_Profile);

    poPage->SetAllowedPlotViewTypes(RoadBaseMapControllerC::PV_Plan);
    ASSERT_TRUE(poPage->SetPlotViewType(RoadBaseMapControllerC::PV_Plan, true));
    poPage->ActivatePlotView();
    EXPECT_FALSE(poKeys->IsEnabled(RoadBaseMapControllerC::KEY_GROUP_MAP, RoadBaseMapControllerC::KEY_SWITCH_VIEW));
    EXPECT_FALSE(poPage->Map()->RunMapKey(RoadBaseMapControllerC::KEY_SWITCH_VIEW));
    // Called directly, the switch still succeeds with one view allowed, but the view that follows
    // plan under mask 1 is plan again. Only the key is blocked.
    EXPECT_TRUE(poPage->SwitchPlotView());
    EXPECT_EQ(poPage->GetPlotViewType(), RoadBaseMapControllerC::PV_Plan) << "plan is the only view";

    // Allowing a second view brings the key back without another ActivatePlotView, and running it
    // moves from plan to the cross section.
    poPage->SetAllowedPlotViewTypes(3);
    EXPECT_TRUE(poPage->Map()->RunMapKey(RoadBaseMapControllerC::KEY_SWITCH_VIEW));
    EXPECT_EQ(poPage->GetPlotViewType(), RoadBaseMapControllerC::PV_CrossSection);
}

// Each view shows its layers, map mode and plot switch; the normal lines belong to the plan.
TEST_F(RoadBaseMapControllerTest, EachViewShowsItsLayers)
{
    const auto poPage = MakePage();
    ABL::MapDialogC* poMap = poPage->Map();
    auto* poTrack = dynamic_cast<ABL::TrackLayerC*>(poMap->GetLayer(RoadBaseMapControllerC::LID_Track));
    ASSERT_NE(nullptr, poTrack);
    EXPECT_FALSE(poMap->GetLayer(ABL::MapDialogC::LID_Points)->IsVisible()) << "the dialog's own points are hidden";
    struct CaseS
    {
        int nView;
        bool bPlot;
        int nMode;
    };
    // Plan comes first and last, so the way back from a plot view is checked too: the line and CAD
    // layers must show again and plot mode must end.
    for (const CaseS& oCase : {CaseS{1, false, 1}, CaseS{2, true, 2}, CaseS{4, true, 2}, CaseS{1, false, 1}})
    {
        SCOPED_TRACE(oCase.nView);
        // Ids 0 to 4 are put in before the view changes, so what is missing afterwards was taken
        // out by the change. Ids 1 to 3 go in the plot views; 0 and 4 stay in each view.
        for (long lId = 0; lId <= 4; ++lId)
            poTrack->AddTrackingObject(ABL::TrackLayerC::GeometryPtrT(new GMP::Point3DC(1.0, 2.0, 3.0)),
                                       ABL::MapGraphicsDataC(), lId, 0xffff, GUI::BAP_BottomCentre);
        ASSERT_TRUE(poPage->SetPlotViewType(oCase.nView, true));
        poPage->ActivatePlotView();
        EXPECT_EQ(poMap->IsPlotMode(), oCase.bPlot);
        EXPECT_EQ(poMap->GetMapMode(), oCase.nMode);
        EXPECT_EQ(poMap->GetLayer(RoadBaseMapControllerC::LID_DbLine)->IsVisible(), !oCase.bPlot);
        EXPECT_EQ(poMap->GetLayer(RoadBaseMapControllerC::LID_CAD)->IsVisible(), !oCase.bPlot);
        EXPECT_EQ(poMap->GetLayer(RoadBaseMapControllerC::LID_Graphics)->IsVisible(), oCase.bPlot);
        EXPECT_TRUE(poTrack->IsVisible());
        for (long lId = 1; lId <= 3; ++lId)
            EXPECT_EQ(poTrack->HasTrackingObject(lId), !oCase.bPlot) << lId;
        EXPECT_TRUE(poTrack->HasTrackingObject(0) && poTrack->HasTrackingObject(4));
        // Clears the ids that survived, so the next view starts from its own five objects.
        for (long lId = 0; lId <= 4; ++lId)
            poTrack->RemoveTrackingObject(lId);
    }
}

// Leaving a plot view keeps its window for the next visit, mirrored when the cross section
// is; the plan keeps its own window meanwhile.
TEST_F(RoadBaseMapControllerTest, APlotViewComesBackWithItsWindowAndMirroring)
{
    const auto poPage = MakePage();
    ABL::MapDialogC* poMap = poPage->Map();
    // With just these two views each SwitchPlotView toggles between plan and cross section. The
    // loop below makes four switches a round, so it starts and ends in plan.
    poPage->SetAllowedPlotViewTypes(3);
    ASSERT_TRUE(poPage->SetPlotViewType(RoadBaseMapControllerC::PV_Plan, true));
    poPage->ActivatePlotView();
    poMap->Activate();
    const GUI::MapExtentC oPlan = poMap->GetWindow();
    ASSERT_FALSE(oPlan.IsEmpty());
    EXPECT_GT(oPlan.GetMaxX(), 50.0) << "the plan starts at the road's extent";

    for (const bool bMirrored : {false, true})
    {
        SCOPED_TRACE(bMirrored);
        ASSERT_TRUE(poPage->SwitchPlotView());
        ASSERT_EQ(poPage->GetPlotViewType(), RoadBaseMapControllerC::PV_CrossSection);
        // The flag starts as false, so the first round sets what is already there and gets false.
        // The second round changes it to true and gets true.
        EXPECT_EQ(poPage->SetCrossSectionMirrored(bMirrored), bMirrored) << "only a change answers true";
        EXPECT_EQ(poPage->IsCrossSectionMirrored(), bMirrored);
        ASSERT_TRUE(poMap->ShowExtent(GUI::MapExtentC(-16.0, -2.0, 16.0, 22.0)));
        // The window is read back instead of comparing with the extent asked for, so the test does
        // not depend on how the map fits that extent to its own shape.
        const GUI::MapExtentC oShown = poMap->GetWindow();
        ASSERT_TRUE(poPage->SwitchPlotView());
        EXPECT_EQ(poPage->GetPlotViewType(), RoadBaseMapControllerC::PV_Plan);
        // The getter answers for the view shown, so in plan it says false even in the round where
        // the stored flag is true.
        EXPECT_FALSE(poPage->IsCrossSectionMirrored()) << "only a cross section is mirrored";
        EXPECT_DOUBLE_EQ(poMap->GetWindow().GetMinX(), oPlan.GetMinX());
        double dX = 0.0, dY = 0.0, dZ = 0.0;
        poMap->GetScale(dX, dY, dZ);
        EXPECT_GT(dX, 0.0) << "the plan is never mirrored";

        ASSERT_TRUE(poPage->SwitchPlotView());
        EXPECT_DOUBLE_EQ(poMap->GetWindow().GetMinX(), oShown.GetMinX());
        EXPECT_DOUBLE_EQ(poMap->GetWindow().GetMaxY(), oShown.GetMaxY());
        poMap->GetScale(dX, dY, dZ);
        // Mirroring shows as a negative X scale. The sign has to return together with the window
        // after the visit to the plan.
        EXPECT_EQ(dX < 0.0, bMirrored);
        ASSERT_TRUE(poPage->SwitchPlotView());
    }
    // In plan the flag is only kept; the cross section shows it when it comes.
    EXPECT_FALSE(poPage->SetCrossSectionMirrored(true));
    // The second round left the stored flag true, so setting true above was no change and setting
    // false here is one, although the plan is on screen.
    EXPECT_TRUE(poPage->SetCrossSectionMirrored(false));
    double dX = 0.0, dY = 0.0, dZ = 0.0;
    poMap->GetScale(dX, dY, dZ);
    EXPECT_GT(dX, 0.0);
}

TEST_F(RoadBaseMapControllerTest, ACrossSectionPageStartsAroundTheCentreline)
{
    const auto poPage = MakePage();
    ASSERT_TRUE(poPage->SetPlotViewType(RoadBaseMapControllerC::PV_CrossSection, true));
    poPage->ActivatePlotView();
    // Moves the window far from the centreline, so the centring checked below can only come from
    // OnControllerActivated.
    poPage->Map()->ShowExtent(GUI::MapExtentC(100.0, 100.0, 200.0, 200.0));
    poPage->OnControllerActivated();
    EXPECT_NEAR(poPage->Map()->GetWindow().GetCentreX(), 0.0, 1e-9);
    EXPECT_NEAR(poPage->Map()->GetWindow().GetCentreY(), 0.0, 1e-9);
    EXPECT_GE(poPage->Map()->GetWindow().GetHeight(), 20.0);

    // Staking backwards the section is seen mirrored; the page opened again keeps it so.
    ASSERT_TRUE(poPage->SetCrossSectionMirrored(true));
    // Activating the page centres it anew; the mirroring set just before must survive that.
    poPage->OnControllerActivated();
    double dX = 0.0, dY = 0.0, dZ = 0.0;
    poPage->Map()->GetScale(dX, dY, dZ);
    EXPECT_LT(dX, 0.0);
    EXPECT_TRUE(poPage->IsCrossSectionMirrored());
}

// A chainage after a station equation lies in two scopes of the centreline.
class ScopeTest : public RoadBaseMapControllerTest
{
protected:
    void SetUp() override
    {
        RoadBaseMapControllerTest::SetUp();
        // After this equation the chainages 45 and 46 lie in both scopes, 80 in the second only
        // and 500 in none. The scope tests rely on these values.
        ASSERT_TRUE(m_spLayer->GetCentreline()->AddStationEquation(50.0, 50.0, 40.0));
        for (size_t n = 0; n < 2; ++n)
        {
            KRT::ScopeC oScope;
            ASSERT_TRUE(m_spLayer->GetCentreline()->GetScope(n, oScope));
            // Scopes are compared by the ids read here, never by their index: m_aScopes[0] belongs
            // to the first scope of the centreline and m_aScopes[1] to the second.
            m_aScopes[n] = oScope.GetScopeId();
        }
        m_poPage = MakePage();
    }
    bool DialogShown() const { return m_poPage->GetActiveDialogId() == RoadBaseMapControllerC::DLG_SelectScope; }

    std::unique_ptr<MapTest::TestMapControllerC> m_poPage;
    std::uint16_t m_aScopes[2] = {};
};

TEST_F(ScopeTest, NoneOrOneScopeIsSettledAtOnce)
{
    // The chainage comes in with a scope id that does not fit it. ResolveScope replaces it with
    // SCOPE_NONE, shows one message and still answers true, since nothing is left to choose.
    KRT::ChainageC oOutside(500.0, m_aScopes[0]);
    EXPECT_TRUE(m_poPage->ResolveScope(oOutside));
    EXPECT_EQ(oOutside.GetScopeId(), KRT::SCOPE_NONE);
    ASSERT_EQ(m_vecBoxes.size(), 1u);
    EXPECT_EQ(m_vecBoxes[0].lNumber, 6612);

    KRT::ChainageC oSingle(80.0);
    EXPECT_TRUE(m_poPage->ResolveScope(oSingle));
    EXPECT_EQ(oSingle.GetScopeId(), m_aScopes[1]);
    // The single box is the one from the chainage outside; the chainage at 80 added none.
    EXPECT_EQ(m_vecBoxes.size(), 1u) << "one scope needs no question";
    EXPECT_FALSE(DialogShown());
}

TEST_F(ScopeTest, TheQuestionKeepsDropsOrOpensTheChoice)
{
    struct CaseS
    {
        unsigned short unKey;
        bool bSettled;
        // 2 stands for SCOPE_NONE; 0 means that the chainage still carries the first scope.
        std::uint16_t unScopeIndexOrNone;
    };
    // Key 0 keeps the scope the chainage came with, 5 drops it, and 3 opens the dialog. In that
    // last case ResolveScope answers false and leaves the chainage untouched until a choice is
    // made.
    for (const CaseS& oCase : {CaseS{0, true, 0}, CaseS{5, true, 2}, CaseS{3, false, 0}})
    {
        SCOPED_TRACE(oCase.unKey);
        m_vecAnswers = {oCase.unKey};
        KRT::ChainageC oChainage(45.0, m_aScopes[0]);
        EXPECT_EQ(m_poPage->ResolveScope(oChainage), oCase.bSettled);
        EXPECT_EQ(oChainage.GetScopeId(), oCase.unScopeIndexOrNone == 2 ? KRT::SCOPE_NONE : m_aScopes[0]);
        EXPECT_EQ(DialogShown(), !oCase.bSettled);
        EXPECT_EQ(m_vecBoxes.back().lNumber, 6613);
        if (DialogShown())
            m_poPage->OnActiveDialogClosed(GUI::EC_KEY_ESC);
    }
    // Without a current scope among them the surveyor is told and chooses.
    KRT::ChainageC oOpen(45.0);
    // A chainage without a scope leaves nothing to keep, so the dialog opens and the answer is
    // false.
    EXPECT_FALSE(m_poPage->ResolveScope(oOpen));
    EXPECT_EQ(m_vecBoxes.back().lKind, 3);
    EXPECT_TRUE(DialogShown());
}

// Whatever key closes the scope dialog, it goes: the next check shows a fresh one with the
// scopes of its own chainage; only CONT hands the chosen scope on, once.
TEST_F(ScopeTest, TheScopeDialogGoesWithAnyKeyAndOnlyContChooses)
{
    m_vecAnswers = {3};
    KRT::ChainageC oFirst(45.0, m_aScopes[0]);
    ASSERT_FALSE(m_poPage->ResolveScope(oFirst));
    ASSERT_TRUE(DialogShown());
    // Stands for the surveyor leaving with ESC: the dialog is removed, the map is the active
    // dialog again and no scope is handed on.
    m_poPage->OnActiveDialogClosed(GUI::EC_KEY_ESC);
    EXPECT_EQ(m_poPage->GetDialog(RoadBaseMapControllerC::DLG_SelectScope), nullptr);
    EXPECT_EQ(m_poPage->GetActiveDialogId(), MapTest::MAP_DLG);
    EXPECT_TRUE(m_poPage->m_vecScopesSelected.empty());

    m_vecAnswers = {3};
    // Chainage and scope both differ from the first question, so a dialog left over from it would
    // show the wrong selection.
    KRT::ChainageC oSecond(46.0, m_aScopes[1]);
    ASSERT_FALSE(m_poPage->ResolveScope(oSecond));
    const auto* poDialog =
        dynamic_cast<CV::SelectScopeDialogC*>(m_poPage->GetDialog(RoadBaseMapControllerC::DLG_SelectScope));
    ASSERT_NE(nullptr, poDialog);
    EXPECT_EQ(poDialog->GetSelectedScopeId(), m_aScopes[1]) << "a fresh dialog on the second chainage";
    m_poPage->OnActiveDialogClosed(GUI::EC_KEY_CONT);
    EXPECT_EQ(m_poPage->GetDialog(RoadBaseMapControllerC::DLG_SelectScope), nullptr);
    ASSERT_EQ(m_poPage->m_vecScopesSelected.size(), 1u);
    EXPECT_DOUBLE_EQ(m_poPage->m_vecScopesSelected[0].GetDbl(), 46.0);
    EXPECT_EQ(m_poPage->m_vecScopesSelected[0].GetScopeId(), m_aScopes[1]);
    // The stored chainage was used up: a stray notification chooses nothing.
    m_poPage->OnScopeNotification(0, RoadBaseMapControllerC::DLG_SelectScope);
    // The count stays at one because the choice made with CONT already consumed the pending
    // chainage.
    EXPECT_EQ(m_poPage->m_vecScopesSelected.size(), 1u);
}

TEST_F(RoadBaseMapControllerTest, ThePlanShowsTheIncludedLinesAndTheCentreline)
{
    const auto poPage = MakePage();
    m_spLayer->GetStringlineById(m_vecIds[0])->SetIncluded(false);
    m_spLayer->GetStringlineById(m_vecIds[2])->SetIncluded(false);
    poPage->UpdateLineFilter();
    EXPECT_EQ(FilterIds(*poPage), (std::vector<unsigned long>{m_vecIds[0], m_vecIds[1], m_vecIds[3]}));
    poPage->SetShowAllStringlines(true);
    poPage->OnControllerActivated();
    EXPECT_EQ(FilterIds(*poPage), (std::vector<unsigned long>(m_vecIds.begin(), m_vecIds.end())));

    // Without a selected layer every line shows again.
    poPage->m_spLayer = GMP::RefCountPtrC<KRT::LayerC>();
    poPage->UpdateLineFilter();
    std::vector<GUI::MapPrimitiveS> vecDrawn;
    // Counts what the layer draws instead of reading the filter's ids, since the point here is
    // that each line of the job appears, whatever the filter holds.
    poPage->Map()->GetLayer(RoadBaseMapControllerC::LID_DbLine)->Draw(1, vecDrawn);
    EXPECT_EQ(vecDrawn.size(), m_vecIds.size());
}

TEST_F(RoadBaseMapControllerTest, TheCentrelineIsHighlightedInTheLayerOfItsSource)
{
    // The data job and its line must exist before the page is made, because the page has to come
    // up with a layer for that job's lines.
    ODM::DbDatabaseC& oData = UseDataJob();
    const std::uint32_t ulDataLine = AddLine(oData, L"D", 12.0, 80.0);
    auto spDataLine = RoadTest::MakeLine(ulDataLine, 12.0, 80.0, 100.0);
    // The source tells which job a line id belongs to, and so which of the two line layers is to
    // highlight it.
    spDataLine->SetSource(CV::ElementIdentityC::SD_DataJob);
    ASSERT_TRUE(m_spLayer->AddStringlineAdditional(spDataLine));
    const auto poPage = MakePage();
    GUI::LayerC* poRoadLines = poPage->Map()->GetLayer(RoadBaseMapControllerC::LID_DbLine);
    GUI::LayerC* poDataLines = poPage->Map()->GetLayer(RoadBaseMapControllerC::LID_DataJobLines);
    ASSERT_NE(nullptr, poDataLines) << "method 1 stakes data-job lines";
    EXPECT_EQ(poPage->GetDataJobLineLayer(), poDataLines);

    poPage->HighlightLines(false);
    EXPECT_EQ(SelectedIds(poRoadLines), (std::vector<unsigned long>{m_vecIds[0]}));
    EXPECT_TRUE(SelectedIds(poDataLines).empty());

    poPage->m_oCentreline = CV::ElementIdentityC(ulDataLine, CV::ElementIdentityC::SD_DataJob);
    // Passing false is enough here, because the centreline's identity has changed since the last
    // call.
    poPage->HighlightLines(false);
    EXPECT_EQ(SelectedIds(poDataLines), (std::vector<unsigned long>{ulDataLine}));
    EXPECT_EQ(SelectedIds(poRoadLines), (std::vector<unsigned long>{m_vecIds[0]})) << "the other layer is left alone";
    EXPECT_TRUE(poPage->UpdatePlot() == false) << "the plan is no plot";
}

TEST_F(RoadBaseMapControllerTest, TheCurrentCrossSectionIsTheSelectedLayersUnlessThereIsOnlyOne)
{
    const auto poPage = MakePage();
    GMP::RefCountPtrC<CV::CrossSectionC> spFound;
    poPage->GetCrossSection(spFound);
    EXPECT_TRUE(spFound.IsNull()) << "no collection";
    CV::CrossSectionCollectionT oCollection;
    std::vector<GMP::RefCountPtrC<CV::CrossSectionC>> vecSections;
    for (int n = 0; n < 3; ++n)
        vecSections.emplace_back(new CV::CrossSectionC());
    oCollection.AddItem(vecSections[0]);
    poPage->SetCrossSectionCollection(&oCollection);
    EXPECT_EQ(poPage->GetCrossSectionCollection(), &oCollection);
    // Index 2 lies outside a collection of one. The only section is returned whatever the index
    // is.
    poPage->m_nLayerIndex = 2;
    poPage->GetCrossSection(spFound);
    EXPECT_EQ(spFound.Get(), vecSections[0].Get());
    // The page holds the address of the collection, not a copy, so sections added now are found
    // without setting it again. With three of them the layer index decides, and index 1 gives the
    // second.
    oCollection.AddItem(vecSections[1]);
    oCollection.AddItem(vecSections[2]);
    poPage->m_nLayerIndex = 1;
    poPage->GetCrossSection(spFound);
    EXPECT_EQ(spFound.Get(), vecSections[1].Get());
}

// The map's setting of all layers is the road configuration's, and a change is announced.
TEST_F(RoadBaseMapControllerTest, TheAllLayersSettingGoesToTheRoadConfiguration)
{
    const auto poPage = MakePage();
    struct ListenerS : OBS::CommandC
    {
        std::vector<long> vecCodes;
        void Execute(long lCode, long) override { vecCodes.push_back(lCode); }
    } oListener;
    RoadConfig()->GetSubject()->Attach(&oListener);
    poPage->Map()->SetAllLayers(true);
    EXPECT_TRUE(RoadConfig()->GetAllLayers());
    // Only the presence of 5023 is required; the setting may announce other codes as well.
    EXPECT_NE(std::find(oListener.vecCodes.begin(), oListener.vecCodes.end(), 5023), oListener.vecCodes.end());
    // The listener lives on the stack, so it has to be detached before the test ends or the
    // subject would keep a pointer to a dead object.
    RoadConfig()->GetSubject()->Detach(&oListener);
    poPage->Map()->SetAllLayers(false);
}
} // namespace
