/*
 * Runs the measuring map page against the setout model and checks what it draws, which view it
 * opens in and how it reacts to notifications. Values are written to the model first and a code is
 * sent through its notifier afterwards; the page then reads the model and updates its tracked
 * objects, window or filter. The view a page opens in comes from an archive kept per method, so
 * tests store it before making the page. The selected layer and line, the method, the sensor and
 * the check flag live outside the page, and several tests put them back at the end.
 */
#include "MapTestSupport.h"

#include "ABL/CurrentDtm.h"
#include "ABLMap/DbDtmLayerC.h"
#include "ABL/SystemStateC.h"
#include "CV_ModelManager.h"
#include "CV_RoadMapMeasController.h"
#include "CV_RoadModel.h"
#include "CV_SetoutValueItems.h"
#include "CV_TaskData.h"
#include "Common/ConfigSetArchiveC.h"
#include "GMP/LineC.h"
#include "TPI/InstrumentSetupC.h"
#include "TPI/SimulatedInstrumentC.h"
#include "UTL/Report.h"

#include <gtest/gtest.h>

namespace
{
using CV::RoadBaseMapControllerC;
using CV::RoadMapMeasControllerC;

// The measuring map on the hand-made layer, the task staking its centreline.
class RoadMapMeasControllerTest : public MapTest::MapFixture
{
protected:
    // Puts the fixture's layer into the task's collection, selects it as the first entry and takes
    // its centreline as the middle line. The layer is selected before the line, because the line
    // is one of that layer's.
    void SetUp() override
    {
        MapFixture::SetUp();
        ObjectWizard()->GetData()->m_oLayerCollection.AddItem(GMP::RefCountPtrC<KRT::LayerC>(m_spLayer.Get()));
        ASSERT_TRUE(ObjectWizard()->SetSelectedLayer(0));
        ASSERT_TRUE(ObjectWizard()->SetSelectedLine(m_spLayer->GetCentrelineIdentity(), CV::ObjectWizardModelC::LINE_Mid));
    }
    // The page is complete only after Setup. The method, the stored view and the jobs a test needs
    // have to be in place before this call.
    std::unique_ptr<RoadMapMeasControllerC> MakeMeasPage()
    {
        auto poPage = std::make_unique<RoadMapMeasControllerC>(m_poRoadJob);
        poPage->Setup();
        return poPage;
    }
    static ABL::MapDialogC* Map(RoadMapMeasControllerC& oPage)
    {
        return dynamic_cast<ABL::MapDialogC*>(oPage.GetDialog(RoadMapMeasControllerC::MAP_DLG_ID));
    }
    // The result of the cast is used without a check, so this is only for a page that has been set
    // up and has its track layer.
    static ABL::TrackLayerC& Track(RoadMapMeasControllerC& oPage)
    {
        return *dynamic_cast<ABL::TrackLayerC*>(Map(oPage)->GetLayer(RoadBaseMapControllerC::LID_Track));
    }
    // Gives an empty point when the id is not tracked or holds something other than a point, such
    // as the normal line. Use HasTrackingObject to test whether an object is there at all.
    static GMP::Point3DC PointOf(RoadMapMeasControllerC& oPage, long lId)
    {
        const auto* poPoint = dynamic_cast<const GMP::Point3DC*>(Track(oPage).GetTrackingGeometry(lId).Get());
        return poPoint == nullptr ? GMP::Point3DC() : *poPoint;
    }
    // Writes the view under the key the page reads for that method: the method number plus 1000,
    // so method 1 uses 1001 and method 507 uses 1507. A failed ASSERT in here leaves only this
    // helper, not the test that called it.
    static void StoreView(long lMethod, short nView)
    {
        ConfigSetArchiveC oArchive(10040, static_cast<unsigned long>(lMethod + 1000), ConfigSetArchiveC::MODE_Write);
        oArchive.SetVersionNumber(1);
        ASSERT_TRUE(oArchive.WriteShort(nView));
        ASSERT_TRUE(oArchive.Save());
    }
    // The prism 2 m left of chainage 30, the design point 1 m right of chainage 40.
    static void SetPositions()
    {
        // Offsets count positive to the right, the opposite of the Y values here: Y 2.0 goes with
        // offset -2.0 and design Y -1.0 with offset 1.0. The peg's height in the section is the
        // design height plus the vertical offset, 100.0 + 0.5 = 100.5. Nothing is announced, so a
        // page that exists already must be notified afterwards.
        CV::SetoutModelC* poModel = SetoutModel();
        poModel->SetPoint(CV::MVI_ActPnt, GMP::Point3DC(30.0, 2.0, 101.0));
        poModel->SetDouble(CV::MVI_ActEst, KRT::ValueC(30.0));
        poModel->SetDouble(CV::MVI_ActNor, KRT::ValueC(2.0));
        poModel->SetPoint(CV::MVI_ActPntCtl, GMP::Point3DC(30.0, 0.0, 100.0));
        poModel->SetChainage(CV::MVI_ActSta, KRT::ChainageC(30.0));
        poModel->SetDouble(CV::MVI_ActHosPntCtl, KRT::ValueC(-2.0));
        poModel->SetDouble(CV::MVI_ActHgt, KRT::ValueC(101.0));
        poModel->SetDouble(CV::MVI_DefEst, KRT::ValueC(40.0));
        poModel->SetDouble(CV::MVI_DefNor, KRT::ValueC(-1.0));
        poModel->SetDouble(CV::MVI_DefHosPntCtl, KRT::ValueC(1.0));
        poModel->SetDouble(CV::MVI_DesHgtStl, KRT::ValueC(100.0));
        poModel->SetDouble(CV::MVI_DefVosPntStk, KRT::ValueC(0.5));
    }
};

// Every position reaches the map: in plan the target, the normal line to the centreline
// and the design peg; in the cross section the target at its offset and height.
TEST_F(RoadMapMeasControllerTest, ThePositionIsFollowedInPlanAndCrossSection)
{
    StoreView(1, RoadBaseMapControllerC::PV_Plan);
    const auto poPage = MakeMeasPage();
    ASSERT_EQ(poPage->GetPlotViewType(), RoadBaseMapControllerC::PV_Plan);
    SetPositions();
    // 5001 tells the page that a new position is in the model. It must come after the values,
    // because the page reads them when it is notified.
    SetoutModel()->GetNotifier().Notify(5001, 0);
    EXPECT_EQ(PointOf(*poPage, 0).GetX(), 30.0);
    EXPECT_EQ(PointOf(*poPage, 0).GetY(), 2.0);
    const auto* poNormal = dynamic_cast<const GMP::LineC*>(Track(*poPage).GetTrackingGeometry(1).Get());
    ASSERT_NE(poNormal, nullptr);
    EXPECT_EQ(poNormal->GetToPoint().GetY(), 0.0) << "to the projection on the centreline";
    EXPECT_FALSE(Track(*poPage).HasTrackingObject(2)) << "no second line";
    EXPECT_EQ(PointOf(*poPage, 4).GetX(), 40.0);
    EXPECT_EQ(PointOf(*poPage, 4).GetY(), -1.0);

    // A new design point alone (item 80) moves the peg.
    SetoutModel()->SetDouble(CV::MVI_DefEst, KRT::ValueC(45.0));
    // Only the design point's own code is sent, without 5001, so the peg must follow this code by
    // itself.
    SetoutModel()->GetNotifier().Notify(CV::MVI_DefEst, 0);
    EXPECT_EQ(PointOf(*poPage, 4).GetX(), 45.0);

    ASSERT_TRUE(poPage->SwitchPlotView());
    ASSERT_EQ(poPage->GetPlotViewType(), RoadBaseMapControllerC::PV_CrossSection);
    // Checked before the next notification: the switch itself removes the normal line left over
    // from the plan.
    EXPECT_FALSE(Track(*poPage).HasTrackingObject(1)) << "normal lines belong to the plan";
    SetoutModel()->GetNotifier().Notify(5001, 0);
    // In the section X is the offset from the centreline and Y the height, so the same prism that
    // stood at 30.0, 2.0 in plan is now at -2.0, 101.0.
    EXPECT_EQ(PointOf(*poPage, 0).GetX(), -2.0);
    EXPECT_EQ(PointOf(*poPage, 0).GetY(), 101.0);
    EXPECT_EQ(PointOf(*poPage, 4).GetX(), 1.0);
    EXPECT_EQ(PointOf(*poPage, 4).GetY(), 100.5);

    // Both the point and its height are emptied, so neither the plan position nor the section
    // position can be formed, and the old target must go instead of staying where it was.
    SetoutModel()->SetPoint(CV::MVI_ActPnt, GMP::Point3DC());
    SetoutModel()->SetDouble(CV::MVI_ActHgt, KRT::ValueC());
    SetoutModel()->GetNotifier().Notify(5001, 0);
    EXPECT_FALSE(Track(*poPage).HasTrackingObject(0)) << "no position, no target";
}

// A receiver's road model: its antenna stands 1.8 m above the pole's foot.
class AntennaRoadModelC : public CV::RoadModelC
{
public:
    // The model reports no station and no bull's eye; what matters for the test is the pole height
    // below.
    bool GetStationPoint(GMP::Point3DC&) override { return false; }
    ABL::BullsEyeDrawCtrlC* CreateBullsEye() override { return nullptr; }
    int GetSensorValue() override { return 1; }
    float GetTargetHeight() override { return 1.8F; }
};

// Measuring with the receiver the plots draw the antenna where it is, its height above the
// pole's foot that the model's height gives; the plan has no height to change.
TEST_F(RoadMapMeasControllerTest, WithTheReceiverThePlotsDrawTheAntennaAboveThePolesFoot)
{
    ABL::SystemStateC::Instance()->SetMeasSensor(ABL::SystemStateC::SENSOR_GNSS);
    // The fixture's model comes back for its tear-down.
    GUI::ModelHandlerC oFixtureModel;
    // The handler holds on to the fixture's model while the manager works with the other one, so
    // that it can be registered again at the end.
    oFixtureModel.SetModel(CV::ModelManagerC::Instance()->GetModel(CV::MODEL_Road));
    GUI::ModelHandlerC oRoadHolder;
    auto* poRoadModel = new AntennaRoadModelC();
    oRoadHolder.SetModel(poRoadModel);
    // Both models go under the same key, so the old one is taken out before the new one is added.
    CV::ModelManagerC::Instance()->RemoveModel(CV::MODEL_Road);
    ASSERT_TRUE(CV::ModelManagerC::Instance()->AddModel(poRoadModel, CV::MODEL_Road));
    StoreView(1, RoadBaseMapControllerC::PV_CrossSection);
    {
        // The page lives in its own block, so it is gone before the road model it works with is
        // taken out of the manager.
        const auto poPage = MakeMeasPage();
        SetPositions();
        SetoutModel()->GetNotifier().Notify(5001, 0);
        EXPECT_EQ(PointOf(*poPage, 0).GetX(), -2.0);
        // A tolerance is needed because the pole height is a float: 1.8F is about 5e-8 below 1.8,
        // and so is the sum.
        EXPECT_NEAR(PointOf(*poPage, 0).GetY(), 102.8, 1e-6) << "the foot at 101.0 and 1.8 m of pole";
        // The sensor changes while the page is open. The next notification must already draw
        // without the pole height, so the sensor is read each time and not kept from Setup. This
        // also leaves the total station as the sensor.
        ABL::SystemStateC::Instance()->SetMeasSensor(ABL::SystemStateC::SENSOR_TPS);
        SetoutModel()->GetNotifier().Notify(5001, 0);
        EXPECT_EQ(PointOf(*poPage, 0).GetY(), 101.0) << "the total station's target keeps the point's height";
    }
    CV::ModelManagerC::Instance()->RemoveModel(CV::MODEL_Road);
    ASSERT_TRUE(CV::ModelManagerC::Instance()->AddModel(oFixtureModel.GetModel(), CV::MODEL_Road));
}

// The design point of the cross section by method: the slope-like methods stake from the
// position, the others from the defined offset, on the side of the stake when it is used.
TEST_F(RoadMapMeasControllerTest, TheDesignPointByViewAndMethod)
{
    // Views are kept per method, so both methods used below need the cross section stored.
    StoreView(1, RoadBaseMapControllerC::PV_CrossSection);
    StoreView(3, RoadBaseMapControllerC::PV_CrossSection);
    SetPositions();
    struct CaseS
    {
        long lMethod;
        bool bSideOffset;
        bool bRight;
        double dX;
        double dY;
    };
    // Without the side offset X is the defined offset, 1.0. With it X is the stake line's offset
    // plus or minus the distance to the stake: 6.0 + 0.5 = 6.5 on the right and 6.0 - 0.5 = 5.5 on
    // the left. Method 3 ignores the side and stays at 1.0. Y is 100.0 + 0.5 in each case.
    for (const CaseS& oCase : {CaseS{1, false, false, 1.0, 100.5}, CaseS{1, true, true, 6.5, 100.5},
                               CaseS{1, true, false, 5.5, 100.5}, CaseS{3, true, true, 1.0, 100.5}})
    {
        SCOPED_TRACE(testing::Message() << oCase.lMethod << " " << oCase.bSideOffset << oCase.bRight);
        UseMethod(oCase.lMethod);
        // Written again after the method is chosen, so each case starts from the same values and
        // changes only the side settings that follow.
        SetPositions();
        SetoutModel()->SetBool(CV::MVI_DefOffSidPnt, oCase.bSideOffset);
        SetoutModel()->SetBool(CV::MVI_DefSidRgt, oCase.bRight);
        SetoutModel()->SetDouble(CV::MVI_DesHosStlCtl, KRT::ValueC(6.0));
        SetoutModel()->SetDouble(CV::MVI_DefHosPntStk, KRT::ValueC(0.5));
        const auto poPage = MakeMeasPage();
        ASSERT_EQ(poPage->GetPlotViewType(), RoadBaseMapControllerC::PV_CrossSection);
        GMP::RefCountPtrC<GMP::Point3DC> spPoint;
        poPage->GetDefinedPoint(spPoint);
        // The pointer is filled even when there is no design point; the point is then empty.
        // Callers test IsEmpty, as the last part of this test does.
        ASSERT_FALSE(spPoint->IsEmpty());
        EXPECT_DOUBLE_EQ(spPoint->GetX(), oCase.dX);
        EXPECT_DOUBLE_EQ(spPoint->GetY(), oCase.dY);
    }
    // Without a design height the cross section has no design point.
    SetoutModel()->SetDouble(CV::MVI_DesHgtStl, KRT::ValueC());
    const auto poPage = MakeMeasPage();
    GMP::RefCountPtrC<GMP::Point3DC> spPoint;
    poPage->GetDefinedPoint(spPoint);
    EXPECT_TRUE(spPoint->IsEmpty());
}

// A negative chainage increment mirrors the cross section while staking, never in a check.
TEST_F(RoadMapMeasControllerTest, ANegativeIncrementMirrorsTheCrossSection)
{
    StoreView(1, RoadBaseMapControllerC::PV_CrossSection);
    const auto poPage = MakeMeasPage();
    // The signs alternate, so the view has to turn both ways. The last value is negative on
    // purpose: the check below starts from a mirrored section.
    for (const double dIncrement : {-10.0, 10.0, -5.0})
    {
        SetoutModel()->SetDouble(CV::MVI_DefStaInc, KRT::ValueC(dIncrement));
        SetoutModel()->GetNotifier().Notify(CV::MVI_DefStaInc, 0);
        EXPECT_EQ(poPage->IsCrossSectionMirrored(), dIncrement < 0.0) << dIncrement;
        double dX = 0.0, dY = 0.0, dZ = 0.0;
        Map(*poPage)->GetScale(dX, dY, dZ);
        EXPECT_EQ(dX < 0.0, dIncrement < 0.0);
    }
    Container()->SetCheckSetoutActive(true);
    // A positive increment would turn the view back while staking. With the check active it must
    // change nothing.
    SetoutModel()->SetDouble(CV::MVI_DefStaInc, KRT::ValueC(10.0));
    SetoutModel()->GetNotifier().Notify(CV::MVI_DefStaInc, 0);
    EXPECT_TRUE(poPage->IsCrossSectionMirrored()) << "the check keeps the view as it is";
}

// A check stakes nothing: its map's key names the peg the design point it compares with,
// a stake-out's the point to stake.
TEST_F(RoadMapMeasControllerTest, TheCheckNamesItsPegTheDesignPoint)
{
    StoreView(1, RoadBaseMapControllerC::PV_Plan);
    for (const bool bCheck : {false, true})
    {
        SCOPED_TRACE(bCheck);
        // Set before the page is made, so each round gets a page that knows from the start whether
        // it stakes or checks.
        Container()->SetCheckSetoutActive(bCheck);
        const auto poPage = MakeMeasPage();
        SetPositions();
        SetoutModel()->GetNotifier().Notify(5001, 0);
        // The drawn map is searched as text. The label is matched with its closing mark-up, and
        // the other label must be absent, so both names at once would fail as well.
        const std::string strSvg = Map(*poPage)->ToSvg();
        EXPECT_NE(strSvg.find(bCheck ? ">design point</text>" : ">point to stake</text>"), std::string::npos) << strSvg;
        EXPECT_EQ(strSvg.find(bCheck ? ">point to stake</text>" : ">design point</text>"), std::string::npos);
    }
    // The flag is kept outside the page, so it is cleared here for what runs next.
    Container()->SetCheckSetoutActive(false);
}

// The first full cross section is shown whole once; after that the surveyor's zoom stays.
TEST_F(RoadMapMeasControllerTest, TheFirstFullCrossSectionIsZoomedOnce)
{
    StoreView(1, RoadBaseMapControllerC::PV_CrossSection);
    const auto poPage = MakeMeasPage();
    // A position without a section comes first. It must not use up the one automatic zoom, which
    // is still due when the section arrives.
    SetoutModel()->GetNotifier().Notify(5001, 0);
    const GUI::MapExtentC oEmpty = Map(*poPage)->GetWindow();
    GMP::RefCountPtrC<CV::CrossSectionC> spSection(new CV::CrossSectionC());
    spSection->AddNode(GMP::RefCountPtrC<KRT::SectionNodeC>(
        new CV::CrossSectionNodeC(nullptr, KRT::ValueC(-30.0), KRT::ValueC(90.0), 1)));
    spSection->AddNode(GMP::RefCountPtrC<KRT::SectionNodeC>(
        new CV::CrossSectionNodeC(nullptr, KRT::ValueC(30.0), KRT::ValueC(110.0), 1)));
    SetoutModel()->GetCrossSections()->Clear();
    SetoutModel()->GetCrossSections()->AddItem(spSection);
    SetoutModel()->GetNotifier().Notify(5001, 0);
    const GUI::MapExtentC oZoomed = Map(*poPage)->GetWindow();
    // The nodes lie at offsets -30 and 30, so the window has to reach beyond both for the section
    // to be seen whole.
    EXPECT_LT(oZoomed.GetMinX(), -30.0);
    EXPECT_GT(oZoomed.GetMaxX(), 30.0);
    EXPECT_NE(oZoomed.GetMinX(), oEmpty.GetMinX());
    // Stands for the surveyor zooming in. The next position brings the same full section again and
    // must leave this window alone.
    ASSERT_TRUE(Map(*poPage)->ShowExtent(GUI::MapExtentC(-5.0, 95.0, 5.0, 105.0)));
    const GUI::MapExtentC oMine = Map(*poPage)->GetWindow();
    SetoutModel()->GetNotifier().Notify(5001, 0);
    EXPECT_EQ(Map(*poPage)->GetWindow().GetMinX(), oMine.GetMinX());
}

// The page opens on the section there is, drawn and shown whole, before any new position
// redraws it; without a section it keeps its window.
TEST_F(RoadMapMeasControllerTest, ThePageOpensOnTheWholeCrossSection)
{
    StoreView(1, RoadBaseMapControllerC::PV_CrossSection);
    GMP::RefCountPtrC<CV::CrossSectionC> spSection(new CV::CrossSectionC());
    // The heights lie around 400, far from the origin, so a window that merely starts around zero
    // cannot pass for one that shows the section.
    for (const auto& [dOffset, dHeight] : {std::pair{-30.0, 390.0}, std::pair{0.0, 400.0}, std::pair{30.0, 410.0}})
    {
        spSection->AddNode(GMP::RefCountPtrC<KRT::SectionNodeC>(
            new CV::CrossSectionNodeC(nullptr, KRT::ValueC(dOffset), KRT::ValueC(dHeight), 1)));
    }
    for (const bool bSection : {false, true})
    {
        SCOPED_TRACE(bSection);
        SetoutModel()->GetCrossSections()->Clear();
        if (bSection)
        {
            SetoutModel()->GetCrossSections()->AddItem(spSection);
        }
        const auto poPage = MakeMeasPage();
        // No position is notified here, so the drawing and the zoom can come only from making and
        // activating the page.
        poPage->OnControllerActivated();
        const GUI::MapExtentC oWindow = Map(*poPage)->GetWindow();
        // The four sides are joined into one condition: with the section all must enclose it, and
        // without it at least one must not.
        EXPECT_EQ(oWindow.GetMinX() < -30.0 && oWindow.GetMaxX() > 30.0 && oWindow.GetMinY() < 390.0 &&
                      oWindow.GetMaxY() > 410.0,
                  bSection);
        EXPECT_EQ(oWindow.GetMinY() > 0.0, bSection) << "not around the origin";
    }
}

// The view is kept per method and comes back; a stored value that is no single view the
// method shows is left to the page's own choice.
TEST_F(RoadMapMeasControllerTest, TheViewIsKeptPerMethod)
{
    struct CaseS
    {
        long lMethod;
        short nStored;
        int nShown;
    };
    // Method 1 allows plan and cross section, mask 3; method 507 allows plan only, mask 1. For
    // method 1 the stored 4 is a single view but not allowed, 3 is two views at once, and -7 and 0
    // are none, so all four open as 2. For method 507 a stored 2 opens as 1.
    const CaseS aCases[] = {
        {1, 1, 1}, {1, 2, 2}, {7, 1, 1}, {1, 4, 2}, {1, 3, 2}, {1, -7, 2}, {1, 0, 2}, {507, 2, 1}, {507, 1, 1},
    };
    for (const CaseS& oCase : aCases)
    {
        SCOPED_TRACE(testing::Message() << oCase.lMethod << " stored " << oCase.nStored);
        // Cleared in each round, so the count below belongs to this case: an unusable stored value
        // has to be passed over without raising an assertion.
        UTL::ClearAssertionReports();
        UseMethod(oCase.lMethod);
        StoreView(oCase.lMethod, oCase.nStored);
        const auto poPage = MakeMeasPage();
        EXPECT_EQ(poPage->GetPlotViewType(), oCase.nShown);
        EXPECT_EQ(poPage->GetAllowedPlotViewTypes(), oCase.lMethod == 507 ? 1 : 3);
        EXPECT_EQ(UTL::GetAssertionCount(), 0u);
    }
    UseMethod(1);
    // The stored view is plan, so finding the cross section at the end proves that the switch was
    // saved.
    StoreView(1, RoadBaseMapControllerC::PV_Plan);
    {
        const auto poPage = MakeMeasPage();
        ASSERT_TRUE(poPage->SwitchPlotView());
        // Deactivating the page is the step that precedes the reopening, and the new page must
        // come up in the view this one was left in.
        poPage->OnControllerDeactivated(1);
    }
    EXPECT_EQ(MakeMeasPage()->GetPlotViewType(), RoadBaseMapControllerC::PV_CrossSection);
}

// The task's lines are highlighted in the line layer of their job, anew when they change.
TEST_F(RoadMapMeasControllerTest, TheTasksLinesAreHighlighted)
{
    StoreView(1, RoadBaseMapControllerC::PV_Plan);
    // Adds a left slope line to the middle line that SetUp selected, so the task now has two lines
    // besides the layer's centreline.
    ASSERT_TRUE(ObjectWizard()->SetSelectedLine(CV::ElementIdentityC(m_vecIds[2], CV::ElementIdentityC::SD_RoadJob),
                                                CV::ObjectWizardModelC::LINE_LftSlope));
    const auto poPage = MakeMeasPage();
    auto* poLines = dynamic_cast<CV::DbLineLayerC*>(Map(*poPage)->GetLayer(RoadBaseMapControllerC::LID_DbLine));
    ASSERT_NE(poLines, nullptr);
    poPage->OnControllerActivated();
    std::vector<unsigned long> vecIds;
    for (unsigned long ul = 0; ul < poLines->GetRoadSelection().GetItemCount(); ++ul)
        vecIds.push_back(poLines->GetRoadSelection().GetItem(ul)->GetObjectId());
    // The first id appears twice because the task's middle line is the centreline itself.
    // Duplicates are not merged, and the order is centreline, middle line, slope line.
    EXPECT_EQ(vecIds, (std::vector<unsigned long>{m_vecIds[0], m_vecIds[0], m_vecIds[2]}))
        << "the centreline, the task's line and its slope line";
    // The selection is emptied behind the page's back. The page compares the task's lines with
    // those it highlighted last, not with the selection, so false finds no change and leaves it
    // empty, while true fills it again.
    poLines->GetRoadSelection().Clear();
    poPage->HighlightLines(false);
    EXPECT_EQ(poLines->GetRoadSelection().GetItemCount(), 0u) << "nothing changed";
    poPage->HighlightLines(true);
    EXPECT_EQ(poLines->GetRoadSelection().GetItemCount(), 3u);
}

// The check of a DTM draws no lines to the alignment and highlights nothing.
TEST_F(RoadMapMeasControllerTest, TheDtmCheckShowsOnlyThePosition)
{
    UseMethod(507);
    const auto poPage = MakeMeasPage();
    SetPositions();
    SetoutModel()->GetNotifier().Notify(5001, 0);
    EXPECT_TRUE(Track(*poPage).HasTrackingObject(0));
    EXPECT_FALSE(Track(*poPage).HasTrackingObject(1));
    auto* poLines = dynamic_cast<CV::DbLineLayerC*>(Map(*poPage)->GetLayer(RoadBaseMapControllerC::LID_DbLine));
    // Even the forced call selects nothing, although SetUp has chosen a centreline that other
    // methods would highlight.
    poPage->HighlightLines(true);
    EXPECT_EQ(poLines->GetRoadSelection().GetItemCount(), 0u);
}

TEST_F(RoadMapMeasControllerTest, ThePageCarriesItsLayersKeysAndPanel)
{
    const auto poPage = MakeMeasPage();
    ABL::MapDialogC* poMap = Map(*poPage);
    EXPECT_NE(poMap->GetLayer(RoadMapMeasControllerC::LID_PointsMeasJob), nullptr);
    EXPECT_EQ(poMap->GetLayer(RoadMapMeasControllerC::LID_PointsDataJob), nullptr) << "no data job";
    // This page goes without the centre key, while the key for switching views stays bound.
    EXPECT_FALSE(poMap->GetCommandTable()->IsBound(RoadBaseMapControllerC::KEY_GROUP_MAP,
                                                   RoadBaseMapControllerC::KEY_CENTRE));
    EXPECT_TRUE(poMap->GetCommandTable()->IsBound(RoadBaseMapControllerC::KEY_GROUP_MAP,
                                                  RoadBaseMapControllerC::KEY_SWITCH_VIEW));
    EXPECT_EQ(poMap->GetCtrlCount(), 1u) << "the delta panel";
    EXPECT_EQ(poMap->GetHelpId(), 504);
    // An id without a control gives null, and no page is needed to ask.
    EXPECT_EQ(RoadMapMeasControllerC::CreateMapCtrl(2), nullptr);
}
// The context menu turns the instrument to the place tapped in plan or to the point chosen
// on the map; a separator ends it.
TEST_F(RoadMapMeasControllerTest, TheContextMenuTurnsTheInstrument)
{
    StoreView(1, RoadBaseMapControllerC::PV_Plan);
    const auto poPage = MakeMeasPage();
    ABL::MapDialogC* poMap = Map(*poPage);
    ASSERT_EQ(poMap->GetContextMenuItemCount(), 3u);
    std::vector<long> vIds;
    for (size_t n = 0; n < 3; ++n)
    {
        vIds.push_back(poMap->GetContextMenuItem(n)->lId);
    }
    // The separator is an entry of its own with id -1 and no command, so it counts among the three
    // items and choosing it does nothing.
    EXPECT_EQ(vIds, (std::vector<long>{1004, 1006, -1}));
    EXPECT_EQ(poMap->GetContextMenuItem(0)->strText.ToUtf8(), "Turn to here");
    EXPECT_EQ(poMap->GetContextMenuItem(1)->strText.ToUtf8(), "Turn to point");
    EXPECT_FALSE(poMap->GetContextMenuItem(2)->spCommand);

    // Resets the instrument, so a direction left by an earlier test cannot pass for the turn
    // checked here.
    TPI::SimulatedInstrumentC::Instance().Reset();
    TPI::InstrumentSetupC::SetCurrent(SensorData::PositionC(0.0, 0.0, 100.0, 3, 0), 1.5, 0.0);
    // The tap is what gives the first menu item its place. The point lies 30 m due east of the
    // station at the origin, and directions count clockwise from north, so the expected angle is a
    // quarter turn, pi / 2.
    ASSERT_TRUE(poMap->Tap(30.0, 0.0));
    EXPECT_TRUE(poMap->ChooseContextMenuItem(0));
    EXPECT_NEAR(TPI::SimulatedInstrumentC::Instance().GetHz(), M_PI / 2.0, 1e-3) << "east of the station";
    EXPECT_FALSE(poMap->ChooseContextMenuItem(1)) << "no point chosen";
    EXPECT_FALSE(poMap->ChooseContextMenuItem(2));
    // Setup and instrument are shared instances, so both are put back for the tests that follow.
    TPI::InstrumentSetupC::ClearCurrent();
    TPI::SimulatedInstrumentC::Instance().Reset();
}

// The DTM selection (5025) filters the DTM layer to the chosen terrain model.
TEST_F(RoadMapMeasControllerTest, TheDtmLayerShowsTheChosenTerrainModel)
{
    ODM::DbDatabaseC& oDtmJob = CreateJob(L"Terrain");
    // The terrain job must be registered and switched on before the page is made, or there would
    // be no DTM layer to look at.
    ABL::AppSystemInfoC::Instance()->SetJob(ABL::AppSystemInfoC::JM_DtmJob, &oDtmJob, oDtmJob.GetJobInfo(),
                                            ODM::DEV_LocalMemory);
    CV::JobSelectionInfoC::Instance()->SetUseDTMJob(true);
    StoreView(1, RoadBaseMapControllerC::PV_Plan);
    const auto poPage = MakeMeasPage();
    auto* poDtm = dynamic_cast<ABL::DbDtmLayerC*>(Map(*poPage)->GetLayer(RoadBaseMapControllerC::LID_DTM));
    ASSERT_NE(poDtm, nullptr);
    struct CaseS
    {
        bool bShow;
        unsigned long ulCurrent;
        std::vector<unsigned long> vecIds;
    };
    // The filter holds the current model's id only when the DTM is to be shown and a model is
    // chosen: 77 with the switch on gives 77, the switch off or an id of 0 gives an empty list.
    for (const CaseS& oCase : {CaseS{true, 77, {77}}, CaseS{false, 77, {}}, CaseS{true, 0, {}}})
    {
        SCOPED_TRACE(testing::Message() << oCase.bShow << " " << oCase.ulCurrent);
        ABL::SetCurrentDtmObjectId(oCase.ulCurrent);
        SetoutModel()->SetShowDtm(oCase.bShow);
        // The chosen id and the switch are set first, since the page takes them over when 5025
        // arrives.
        SetoutModel()->GetNotifier().Notify(5025, 0);
        EXPECT_EQ(poDtm->GetFeatureFilter()->GetIds(), oCase.vecIds);
        // Matters most in the two cases with an empty list: no ids must mean that the model is
        // held back, not that the filter lets it through.
        EXPECT_FALSE(poDtm->GetFeatureFilter()->Passes(12345));
    }
    // The current id and the job are held outside the fixture's page, so they are cleared here.
    ABL::SetCurrentDtmObjectId(0);
    ABL::AppSystemInfoC::Instance()->ClearJob(ABL::AppSystemInfoC::JM_DtmJob);
}

// The all-layers setting recomputes the position and, in the cross section, the plot.
TEST_F(RoadMapMeasControllerTest, TheAllLayersSettingRecomputesThePosition)
{
    StoreView(1, RoadBaseMapControllerC::PV_CrossSection);
    const auto poPage = MakeMeasPage();
    RoadTest::StepMethodC* poMethod = UseMethod(1);
    // Drops what the method received before, so the list below holds only what the setting
    // triggers.
    poMethod->m_vecCommands.clear();
    const unsigned long ulRedraws = Map(*poPage)->GetRedrawCount();
    RoadConfig()->GetSubject()->Notify(5023, 0);
    // The announced 5023 reaches the method as exactly one command, 5005, and the section is
    // redrawn once. A second redraw would fail the test too.
    EXPECT_EQ(poMethod->m_vecCommands, (std::vector<long>{5005}));
    EXPECT_EQ(Map(*poPage)->GetRedrawCount(), ulRedraws + 1);
    // A different code from the same subject must not reach the method, so the count stays at the
    // one command from before.
    RoadConfig()->GetSubject()->Notify(5020, 0);
    EXPECT_EQ(poMethod->m_vecCommands.size(), 1u) << "other settings are not the map's";
}
} // namespace
