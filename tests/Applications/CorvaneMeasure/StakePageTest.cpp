// The stake page: its lines per method, both layouts beside the bull's-eye, emptying its
// lines, and the configuration and display changes it follows.
#include "MeasureTestSupport.h"

#include "ABL/CoordQualityLineC.h"
#include "ABL/SystemStateC.h"
#include "CV_BullsEye.h"
#include "CV_RoadComboLine.h"
#include "CV_RoadStakeMeasDialog.h"
#include "CV_SetoutValueItems.h"
#include "GUI/ScreenC.h"
#include "OBS/MemberCommandC.h"

#include <map>
#include <vector>

using namespace MeasureTest;
using RM = CV::RoadConfigModelC;

namespace
{
// Shows the stake page in an application and compares where its controls stand, as a map from
// control id to position, for both display formats. Other tests write to the setout model, notify
// and read the lines back, or send configuration and display events and watch the bull's-eye. A
// page that is only constructed answers questions about its line ids but has no controls until it
// is laid out. Display format, measuring sensor and assertion reports are shared between tests, so
// they are reset or cleared where a test depends on them.
struct PlaceS
{
    short nX;
    short nY;
    bool operator==(const PlaceS&) const = default;
};

class StakePageTest : public MeasureFixture
{
protected:
    void TearDown() override
    {
        MeasureFixture::TearDown();
        // The display format outlives a test; a portrait test would otherwise pass its layout on
        // to the next one.
        GUI::AppManagerC::Instance().SetLandscapeDisplay(true);
    }
    // Hides the base template of the same name, which is why the call inside is qualified.
    static CV::RoadStakeMeasDialogC* ShowPage()
    {
        return MeasureFixture::ShowPage<CV::RoadStakeMeasDialogC>(CV::StakeMeasDialogC::PAGE_ID);
    }
    // Where each line of the page stands, by id.
    static std::map<long, PlaceS> Places(const GUI::StandardDialogC& oPage)
    {
        std::map<long, PlaceS> mapPlaces;
        for (size_t n = 0; n < oPage.GetCtrlCount(); ++n)
        {
            const GUI::BaseCtrlC* poCtrl = oPage.GetCtrlAt(n);
            EXPECT_TRUE(poCtrl->IsPlaced()) << poCtrl->GetId();
            // Keyed by id, so the size of the map is the number of different controls on the page.
            // The bull's-eye is among them, with id 11.
            mapPlaces[poCtrl->GetId()] = {poCtrl->GetPosX(), poCtrl->GetPosY()};
        }
        return mapPlaces;
    }
    static unsigned short Width(const CV::StakeMeasDialogC& oPage, long lId)
    {
        // The id must be on the page, since the line is used without a null check.
        return oPage.GetComboLineCtrl(lId)->GetWidth();
    }
};

// Ids 1 and 2 stand in these lists but never turn up as controls in the layout tests: they only
// take up space. Method 5 has a list of its own, and 0 fills the places after the last line.
TEST_F(StakePageTest, EachStakeMethodHasItsLinesAndNoCheckMethodHasAny)
{
    const std::vector<long> vlCrown = {3, 1, 4, 2, 7, 8, 2, 10, 0, 0};
    const std::vector<long> vlOthers = {3, 1, 4, 1, 1, 1, 10, 0, 0, 0};
    CV::RoadStakeMeasDialogC oPage;
    for (const long lMethod : {1L, 2L, 3L, 4L, 5L, 6L, 7L, 8L})
    {
        // One page serves for all the methods, so the list must be found anew at each call and not
        // kept from construction.
        UseMethod(lMethod);
        std::vector<long> vlLines;
        for (long lIndex = 1; lIndex <= 10; ++lIndex)
        {
            vlLines.push_back(oPage.GetLineId(lIndex));
        }
        EXPECT_EQ(lMethod == 5 ? vlCrown : vlOthers, vlLines) << lMethod;
    }
    EXPECT_TRUE(UTL::GetAssertionReports().empty());
    for (const long lMethod : {501L, 505L, 507L})
    {
        UseMethod(lMethod);
        // Cleared after the switch of method, so that the report found below can only come from
        // GetLineId.
        UTL::ClearAssertionReports();
        EXPECT_EQ(0, oPage.GetLineId(1)) << lMethod;
        EXPECT_TRUE(CorvaneTest::WasReported("false"));
    }
    EXPECT_EQ(21, oPage.GetDialogNumber());
    EXPECT_EQ(502, oPage.GetHelpId());
    EXPECT_EQ(0, oPage.GetHelpContext());
}

TEST_F(StakePageTest, OnALandscapeDisplayTheLinesStandInOneColumnLeftOfTheBullsEye)
{
    const struct
    {
        long lMethod;
        std::map<long, PlaceS> mapPlaces;
    } aCases[] = {
        {1, {{3, {10, 2}}, {4, {10, 82}}, {10, {10, 242}}, {11, {480, 2}}}},
        {5, {{3, {10, 2}}, {4, {10, 82}}, {7, {10, 142}}, {8, {10, 182}}, {10, {10, 242}}, {11, {480, 2}}}},
    };
    for (const auto& oCase : aCases)
    {
        UseMethod(oCase.lMethod);
        CV::RoadStakeMeasDialogC* poPage = ShowPage();
        EXPECT_EQ(oCase.mapPlaces, Places(*poPage)) << oCase.lMethod;
        // 640 pixels less the bull's-eye and the margins.
        EXPECT_EQ(460, Width(*poPage, 3));
        // The chainage line alone has the portrait format on a landscape display, and with it
        // another label (567 instead of 22).
        EXPECT_EQ(GUI::ComboLineCtrlC::VF_Portrait, poPage->GetComboLineCtrl(3)->GetViewFormat());
        EXPECT_EQ(GUI::ComboLineCtrlC::VF_Landscape, poPage->GetComboLineCtrl(4)->GetViewFormat());
        EXPECT_EQ(Text(567), poPage->GetComboLineCtrl(3)->GetLabel().ToUtf8());
        EXPECT_EQ(Text(23), poPage->GetComboLineCtrl(4)->GetLabel().ToUtf8());
        EXPECT_EQ(Text(27), poPage->GetComboLineCtrl(10)->GetLabel().ToUtf8());
        // The page goes with its application, so the pointer must not be used after this.
        GUI::AppManagerC::Instance().DeleteApplications();
    }
    EXPECT_TRUE(UTL::GetAssertionReports().empty());
}

TEST_F(StakePageTest, OnAPortraitDisplayTwoColumnsStandAboveTheBullsEyeWithTheChainageAlone)
{
    GUI::AppManagerC::Instance().SetLandscapeDisplay(false);
    const struct
    {
        long lMethod;
        std::map<long, PlaceS> mapPlaces;
    } aCases[] = {
        {1, {{3, {10, 2}}, {4, {10, 39}}, {10, {250, 39}}, {11, {160, 113}}}},
        {5, {{3, {10, 2}}, {4, {10, 39}}, {7, {250, 39}}, {8, {10, 76}}, {10, {250, 76}}, {11, {160, 113}}}},
    };
    for (const auto& oCase : aCases)
    {
        UseMethod(oCase.lMethod);
        CV::RoadStakeMeasDialogC* poPage = ShowPage();
        EXPECT_EQ(oCase.mapPlaces, Places(*poPage)) << oCase.lMethod;
        // Two columns of 230 with margins of 10 put the right one at 10 + 230 + 10 = 250.
        EXPECT_EQ(230, Width(*poPage, 4));
        EXPECT_EQ(GUI::ComboLineCtrlC::VF_Landscape, poPage->GetComboLineCtrl(3)->GetViewFormat());
        EXPECT_EQ(CV::StakeMeasDialogC::CAPTION_WIDTH, poPage->GetComboLineCtrl(3)->GetCaptionWidth());
        EXPECT_EQ(Text(22), poPage->GetComboLineCtrl(3)->GetLabel().ToUtf8());
        GUI::AppManagerC::Instance().DeleteApplications();
    }
    EXPECT_TRUE(UTL::GetAssertionReports().empty());
}

TEST_F(StakePageTest, TheScreenShowsThePlacedLinesAndTheBullsEye)
{
    SetoutModel()->SetChainage(CV::MVI_ActSta, KRT::ChainageC(125.5));
    ShowPage();
    NotifyAll();
    const std::string strJson = GUI::ScreenC::ToJson();
    // The text is compared literally, so the order of the keys counts as well as the values. The
    // shown value has three decimals, the raw one does not.
    EXPECT_NE(std::string::npos, strJson.find("{\"id\":3,\"kind\":\"combo/chainage\",\"label\":\"" + Text(567) +
                                              "\",\"value\":\"125.500\",\"state\":\"readonly\",\"focus\":false,\"x\":10,"
                                              "\"y\":2,\"width\":460,\"format\":\"portrait\",\"raw\":125.5}"))
        << strJson;
    // The match stops before the paint count, which this test leaves open.
    EXPECT_NE(std::string::npos, strJson.find("{\"id\":11,\"kind\":\"bullseye\",\"label\":\"\",\"value\":\"\",\"state\":"
                                              "\"readonly\",\"focus\":false,\"x\":480,\"y\":2,\"drawing\":{\"paints\":"))
        << strJson;
}

// UpdateCtrls sends event 5011 only when the orientation is towards a known point; with the other
// two it sends nothing. The shown value has to survive the update in each case.
TEST_F(StakePageTest, UpdatingAsksForTheKnownPointOrientationAndKeepsTheValues)
{
    AnnouncementsS oChanges;
    OBS::MemberCommandC<AnnouncementsS> oObserver(&oChanges, &AnnouncementsS::OnEvent);
    RoadConfig()->GetSubject()->Attach(&oObserver);
    UseMethod(5);
    CV::RoadStakeMeasDialogC* poPage = ShowPage();
    const struct
    {
        short nOrientation;
        bool bAsked;
    } aCases[] = {{RM::ORIENTATE_KnownPoint, true}, {RM::ORIENTATE_Alignment, false}, {RM::ORIENTATE_North, false}};
    for (const auto& oCase : aCases)
    {
        RoadTest::ConfigItemScopeC<short> oOrientation(RoadConfig(), RM::MI_nTPSOrientateType, oCase.nOrientation);
        SetoutModel()->SetDouble(CV::MVI_ActHosPntCtl, 1.0);
        NotifyAll();
        // Cleared after the refresh, so that only events sent by UpdateCtrls are counted.
        oChanges.vlEvents.clear();
        poPage->UpdateCtrls();
        EXPECT_EQ("1.000", Shown(*poPage->GetComboLineCtrl(4))) << oCase.nOrientation;
        EXPECT_EQ(oCase.bAsked ? std::vector<long>({5011}) : std::vector<long>(), oChanges.vlEvents) << oCase.nOrientation;
    }
    // The observer is local to the test, the configuration it listens to is not.
    oObserver.DetachAll();
    EXPECT_TRUE(UTL::GetAssertionReports().empty());
}

// The surveyor measures on another page and then turns to the stake page: its lines have
// followed the measurement meanwhile, on either display.
TEST_F(StakePageTest, LinesMeasuredWhileThePageWasHiddenShowTheirValuesWhenItIsShown)
{
    constexpr long GENERAL_PAGE = 19;
    for (const bool bLandscape : {true, false})
    {
        GUI::AppManagerC::Instance().SetLandscapeDisplay(bLandscape);
        for (const long lMethod : {1L, 5L})
        {
            UseMethod(lMethod);
            CV::RoadStakeMeasDialogC* poPage = ShowPage();
            GUI::ControllerC* poController = poPage->GetController();
            // The general page takes the place of the stake page, so the values set below arrive
            // while the stake page is hidden.
            ASSERT_TRUE(poController->AddDialog(GENERAL_PAGE, new GUI::GeneralDialogC(), true));
            SetoutModel()->SetChainage(CV::MVI_ActSta, KRT::ChainageC(10.0));
            SetoutModel()->SetDouble(CV::MVI_ActHosPntCtl, 1.0);
            SetoutModel()->SetDouble(CV::MVI_DelStaNeaHzTng, 2.0);
            NotifyAll();
            ASSERT_TRUE(poController->SetActiveDialog(CV::StakeMeasDialogC::PAGE_ID));
            // No NotifyAll follows the return to the page. The three lines have different values,
            // so a mix-up between them would show.
            EXPECT_EQ("10.000", Shown(*poPage->GetComboLineCtrl(3))) << lMethod << bLandscape;
            EXPECT_EQ("1.000", Shown(*poPage->GetComboLineCtrl(4))) << lMethod << bLandscape;
            EXPECT_EQ("2.000", Shown(*poPage->GetComboLineCtrl(10))) << lMethod << bLandscape;
            GUI::AppManagerC::Instance().DeleteApplications();
        }
    }
    EXPECT_TRUE(UTL::GetAssertionReports().empty());
}

TEST_F(StakePageTest, AClosedConfigurationReachesTheBullsEyeAndRedrawsIt)
{
    CV::RoadStakeMeasDialogC* poPage = ShowPage();
    auto* poBullsEye = dynamic_cast<CV::BullsEyeC*>(poPage->GetBullsEyeCtrl());
    ASSERT_NE(nullptr, poBullsEye);
    // Showing the page may already have painted the bull's-eye, so later counts are taken relative
    // to this one.
    const unsigned long ulPaints = poBullsEye->GetPaintCount();
    RoadConfig()->NotifyConfigChange(CV::RCC_StakeMode);
    // A change of stake mode is not passed on to the bull's-eye; only the closing of the
    // configuration is.
    EXPECT_EQ(0u, poBullsEye->GetChangeCount());
    RoadConfig()->NotifyConfigChange(CV::RCC_ConfigClosed);
    EXPECT_EQ(1u, poBullsEye->GetChangeCount());
    EXPECT_EQ(CV::RCC_ConfigClosed, poBullsEye->GetLastChangeId());
    EXPECT_EQ(ulPaints + 1, poBullsEye->GetPaintCount());
    // Every full recomputation repaints it too.
    NotifyAll();
    EXPECT_EQ(ulPaints + 2, poBullsEye->GetPaintCount());
}

// The page listens to the configuration from construction on, but the bull's-eye comes only with
// the layout. The event therefore ends in an assertion report and not in a crash.
TEST_F(StakePageTest, BeforeItsFirstLayoutThePageHasNoBullsEyeToTell)
{
    CV::RoadStakeMeasDialogC oPage;
    RoadConfig()->NotifyConfigChange(CV::RCC_ConfigClosed);
    EXPECT_TRUE(CorvaneTest::WasReported("false"));
}

TEST_F(StakePageTest, ADisplayChangeLaysThePageOutAnewWithAFreshBullsEye)
{
    CV::RoadStakeMeasDialogC* poPage = ShowPage();
    SetoutModel()->SetDouble(CV::MVI_ActHosPntCtl, 1.0);
    NotifyAll();
    ASSERT_EQ(PlaceS({10, 82}), Places(*poPage)[4]);
    // An application event other than the display change leaves the layout as it is.
    GUI::AppManagerC::Instance().GetApplicationSubject().Notify(14, 0);
    EXPECT_EQ(PlaceS({10, 82}), Places(*poPage)[4]);
    // The page is laid out again within this call, without events being dispatched. The page
    // object stays but its controls are replaced, so they are looked up afresh afterwards.
    GUI::AppManagerC::Instance().SetLandscapeDisplay(false);
    const std::map<long, PlaceS> mapPlaces = Places(*poPage);
    EXPECT_EQ(4u, mapPlaces.size());
    EXPECT_EQ(PlaceS({10, 39}), mapPlaces.at(4));
    EXPECT_EQ(PlaceS({160, 113}), mapPlaces.at(11));
    EXPECT_EQ(poPage->GetCtrl(11), poPage->GetBullsEyeCtrl());
    // A new line starts empty although the model still holds 1.0; it fills with the next
    // notification.
    EXPECT_EQ("", Shown(*poPage->GetComboLineCtrl(4)));
    // The new lines follow the model as the old ones did.
    NotifyAll();
    EXPECT_EQ("1.000", Shown(*poPage->GetComboLineCtrl(4)));
}
} // namespace

namespace
{
// An add-on's stake page that lists the coordinate-quality line.
class QualityStakePageC : public CV::StakeMeasDialogC
{
public:
    long GetLineId(long lIndex) override { return lIndex == 1 ? 3 : lIndex == 2 ? 9 : 0; }
};

TEST_F(StakePageTest, LineNineShowsTheCoordinateQualityOnlyWhileTheReceiverMeasures)
{
    for (const auto eSensor : {ABL::SystemStateC::SENSOR_TPS, ABL::SystemStateC::SENSOR_GNSS})
    {
        SCOPED_TRACE(eSensor);
        ABL::SystemStateC::Instance()->SetMeasSensor(eSensor);
        // The fixture's own ShowPage hides the template, so another page type has to name the
        // base.
        QualityStakePageC* poPage = MeasureFixture::ShowPage<QualityStakePageC>(CV::StakeMeasDialogC::PAGE_ID);
        const GUI::ComboLineCtrlC* poQuality = poPage->GetComboLineCtrl(9);
        if (eSensor == ABL::SystemStateC::SENSOR_GNSS)
        {
            ASSERT_NE(nullptr, dynamic_cast<const ABL::CoordQualityLineC*>(poQuality));
            EXPECT_EQ(Text(355), poQuality->GetLabel().ToUtf8());
            EXPECT_TRUE(poQuality->IsPlaced());
        }
        else
        {
            EXPECT_EQ(nullptr, poQuality);
        }
        EXPECT_NE(nullptr, poPage->GetComboLineCtrl(3));
        GUI::AppManagerC::Instance().DeleteApplications();
    }
    // The sensor belongs to a singleton and would stay set for later tests.
    ABL::SystemStateC::Instance()->SetMeasSensor(ABL::SystemStateC::SENSOR_TPS);
    EXPECT_TRUE(UTL::GetAssertionReports().empty());
}
} // namespace
