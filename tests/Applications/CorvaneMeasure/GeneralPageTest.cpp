// The general page: its lines by task kind and method, the increment and defined chainage
// it refreshes, the hand-over of an entered chainage and the focus it keeps.
#include "MeasureTestSupport.h"

#include "CV_RoadComboLine.h"
#include "CV_RoadGeneralMeasDialog.h"
#include "CV_SetoutValueItems.h"
#include "ABL/AntennaHeightLineC.h"
#include "ABL/PointIdLineC.h"
#include "ABL/ReflectorHeightLineC.h"
#include "ABL/SystemStateC.h"
#include "GUI/ComboLineNumberInputC.h"
#include "OBS/MemberCommandC.h"

#include <memory>
#include <vector>

using namespace MeasureTest;

namespace
{
class GeneralPageTest : public MeasureFixture
{
protected:
    void TearDown() override
    {
        // Two of the tests end with the check flag still on. It belongs to the container and not
        // to a page, so it is cleared before the base fixture tears down.
        Container()->SetCheckSetoutActive(false);
        MeasureFixture::TearDown();
    }
    // Reads the line id at each of the nine positions, counted from 1. A position past the last
    // line reads 0, so equal vectors prove both the order of the lines and where they end.
    static std::vector<long> Lines(CV::GeneralMeasDialogC& oPage)
    {
        std::vector<long> vlLines;
        for (long lPosition = 1; lPosition <= 9; ++lPosition)
        {
            vlLines.push_back(oPage.GetCtrlLineId(lPosition));
        }
        return vlLines;
    }
    // Hides the fixture's template of the same name, so the call inside has to name MeasureFixture
    // to reach it.
    static CV::RoadGeneralMeasDialogC* ShowPage()
    {
        return MeasureFixture::ShowPage<CV::RoadGeneralMeasDialogC>(CV::GeneralMeasDialogC::PAGE_ID);
    }
};

TEST_F(GeneralPageTest, TheLinesFollowTheTaskKindAndTheMethod)
{
    // Methods 1, 3 and 6 give seven lines; 2, 4 and 8 drop ids 7 and 8, so positions 6 to 9 read
    // 0. In a check, positions 3 to 5 all hold id 1 instead of 5, 6 and 1.
    const std::vector<long> vlStake = {3, 4, 5, 6, 1, 7, 8, 0, 0};
    const std::vector<long> vlStakeSlope = {3, 4, 5, 6, 1, 0, 0, 0, 0};
    const std::vector<long> vlCheck = {3, 4, 1, 1, 1, 7, 8, 0, 0};
    const std::vector<long> vlCheckSlope = {3, 4, 1, 1, 1, 0, 0, 0, 0};
    const struct
    {
        long lMethod;
        bool bCheck;
        const std::vector<long>& vlExpected;
    } aCases[] = {{1, false, vlStake},     {3, false, vlStake},     {6, false, vlStake},     {2, false, vlStakeSlope},
                  {4, false, vlStakeSlope}, {8, false, vlStakeSlope}, {501, true, vlCheck},    {507, true, vlCheck},
                  {502, true, vlCheckSlope}, {504, true, vlCheckSlope}, {509, true, vlCheckSlope}};
    // One page serves all eleven cases without being shown or rebuilt, so its line ids must follow
    // the current method and check flag at each call.
    CV::RoadGeneralMeasDialogC oPage;
    for (const auto& oCase : aCases)
    {
        UseMethod(oCase.lMethod);
        Container()->SetCheckSetoutActive(oCase.bCheck);
        EXPECT_EQ(oCase.vlExpected, Lines(oPage)) << oCase.lMethod;
    }
    EXPECT_TRUE(UTL::GetAssertionReports().empty());
    EXPECT_EQ(19, oPage.GetDialogNumber());
    EXPECT_EQ(500, oPage.GetHelpId());
}

TEST_F(GeneralPageTest, TheTopLinesAreTheFrameworksPointIdAndTargetHeight)
{
    auto* poPage = ShowPage();
    const GUI::BaseCtrlC* poPointId = poPage->GetCtrl(CV::GeneralMeasDialogC::LINE_PointId);
    ASSERT_NE(nullptr, dynamic_cast<const ABL::PointIdLineC*>(poPointId));
    EXPECT_EQ(m_poSurveyModel, dynamic_cast<const ABL::PointIdLineC&>(*poPointId).GetModel());
    EXPECT_NE(nullptr, dynamic_cast<const ABL::ReflectorHeightLineC*>(poPage->GetCtrl(CV::GeneralMeasDialogC::LINE_Height)));
    // With a satellite sensor the target is the antenna.
    ABL::SystemStateC::Instance()->SetMeasSensor(ABL::SystemStateC::SENSOR_GNSS);
    unsigned short unIndentation = 0;
    // The shown page already has its height line, so another is made for the changed sensor. It
    // does not become part of the page; the unique_ptr deletes it.
    const std::unique_ptr<GUI::BaseCtrlC> poAntenna(poPage->CreateCtrl(CV::GeneralMeasDialogC::LINE_Height, unIndentation));
    // Set back straight after the line is made, because the system state is a single instance
    // shared with the tests that follow.
    ABL::SystemStateC::Instance()->SetMeasSensor(ABL::SystemStateC::SENSOR_TPS);
    EXPECT_NE(nullptr, dynamic_cast<const ABL::AntennaHeightLineC*>(poAntenna.get()));
    // Checked here because the next step provokes an assertion on purpose.
    EXPECT_TRUE(UTL::GetAssertionReports().empty());
    // A page without the road model has no survey model for them.
    CV::RoadGeneralMeasDialogC oPage;
    // The page holds the only reference and deletes the model with itself.
    ASSERT_TRUE(oPage.GUI::ModelHandlerC::SetModel(new GUI::ModelC()));
    EXPECT_EQ(nullptr, oPage.CreateCtrl(CV::GeneralMeasDialogC::LINE_PointId, unIndentation));
    EXPECT_TRUE(CorvaneTest::WasReported("false"));
}

TEST_F(GeneralPageTest, AnUndefinedIncrementIsShownAndKeptAsNothing)
{
    // The item is reset before the page is built, so showing the page is what writes the zero
    // back: the model ends with a valid 0.0, not an undefined value.
    SetoutModel()->ResetItem(CV::MVI_DefStaInc);
    auto* poPage = ShowPage();
    EXPECT_EQ("0.000", Shown(*poPage->GetCtrl(CV::GeneralMeasDialogC::LINE_Increment)));
    const KRT::ValueC oIncrement = SetoutModel()->GetDouble(CV::MVI_DefStaInc);
    ASSERT_TRUE(oIncrement.IsValid());
    EXPECT_DOUBLE_EQ(0.0, oIncrement.GetDbl());
}

TEST_F(GeneralPageTest, TheDefinedChainageIsHeldToTheCentrelineAndClearedWhenInvalid)
{
    SetoutModel()->SetChainage(CV::MVI_DefSta, KRT::ChainageC(40.0));
    auto* poPage = ShowPage();
    auto* poLine = poPage->GetComboLineCtrl(CV::GeneralMeasDialogC::LINE_DefinedChainage);
    ASSERT_NE(nullptr, poLine);
    EXPECT_EQ("40.000", Shown(*poLine));
    // The straight centreline runs from chainage 0 to 200.
    EXPECT_FALSE(poLine->GetChainageInputCtrl()->SetValue(200.5));
    EXPECT_TRUE(poLine->GetChainageInputCtrl()->SetValue(200.0));
    SetoutModel()->ResetItem(CV::MVI_DefSta);
    // The line follows the model on an update. An undefined chainage leaves it empty, unlike the
    // increment, which shows 0.000.
    poPage->UpdateCtrls();
    EXPECT_EQ("", Shown(*poLine));
    EXPECT_TRUE(UTL::GetAssertionReports().empty());
}

TEST_F(GeneralPageTest, AnEnteredChainageIsHandedOnAndTheLineCanBeLocked)
{
    auto* poPage = ShowPage();
    AnnouncementsS oEvents;
    OBS::MemberCommandC<AnnouncementsS> oObserver(&oEvents, &AnnouncementsS::OnEvent);
    // Nobody listens before the subject is asked for: nothing is announced.
    auto* poLine = poPage->GetComboLineCtrl(CV::GeneralMeasDialogC::LINE_DefinedChainage);
    ASSERT_TRUE(poLine->OnTextEntered(StringC(L"60")));
    // The 60 entered before this is not announced afterwards, so the entry of 70 is the one event
    // recorded.
    poPage->GetSubject()->Attach(&oObserver);
    ASSERT_TRUE(poLine->OnTextEntered(StringC(L"70")));
    EXPECT_EQ(std::vector<long>({5004}), oEvents.vlEvents);
    // Other lines' announcements do not count.
    poPage->OnCommand(5004, CV::GeneralMeasDialogC::LINE_Increment);
    EXPECT_EQ(1u, oEvents.vlEvents.size());
    EXPECT_TRUE(poPage->GreyOutDefinedChainage(true));
    EXPECT_EQ(GUI::BaseCtrlC::CS_Disabled, poLine->GetCtrlState());
    EXPECT_TRUE(poPage->GreyOutDefinedChainage(false));
    EXPECT_EQ(GUI::BaseCtrlC::CS_ReadWrite, poLine->GetCtrlState());
    // The observer and its record are locals of this test, so the link is cut before another page
    // is shown.
    oObserver.DetachAll();
    // A check task's page has no defined chainage to lock.
    Container()->SetCheckSetoutActive(true);
    auto* poCheckPage = ShowPage();
    EXPECT_FALSE(poCheckPage->GreyOutDefinedChainage(true));
}

TEST_F(GeneralPageTest, ThePageGivesTheFocusBackToTheLineThatHadIt)
{
    auto* poPage = ShowPage();
    ASSERT_TRUE(poPage->SetFocus(CV::GeneralMeasDialogC::LINE_Increment));
    poPage->OnLoseFocus();
    // The focus is moved away in between, so the check below passes only if OnGetFocus brings back
    // the line that had it at OnLoseFocus.
    poPage->SetFocus(CV::GeneralMeasDialogC::LINE_DefinedChainage);
    poPage->OnGetFocus();
    EXPECT_EQ(poPage->GetCtrl(CV::GeneralMeasDialogC::LINE_Increment), poPage->GetFocusCtrl());
}

TEST_F(GeneralPageTest, TheManualHeightLineFollowsItsSwitch)
{
    SetoutModel()->SetBool(CV::MVI_ApplyDefHgt, false);
    auto* poPage = ShowPage();
    GUI::BaseCtrlC* poHeight = poPage->GetCtrl(CV::GeneralMeasDialogC::LINE_ManualHeight);
    ASSERT_NE(nullptr, poHeight);
    EXPECT_EQ(28, poHeight->GetIndentation());
    EXPECT_TRUE(poHeight->IsGreyedOut());
    // A refresh must keep the state that follows from the switch: greyed out here, switched on at
    // the end.
    poPage->UpdateCtrls();
    EXPECT_TRUE(poHeight->IsGreyedOut());
    // Ticking the switch writes item 84, which switches the line on at once.
    GUI::BaseCtrlC* poSwitch = poPage->GetCtrl(CV::GeneralMeasDialogC::LINE_UseManualHeight);
    ASSERT_NE(nullptr, poSwitch);
    ASSERT_TRUE(poPage->SetFocus(CV::GeneralMeasDialogC::LINE_UseManualHeight));
    ASSERT_TRUE(poSwitch->OnEnter());
    EXPECT_TRUE(SetoutModel()->GetBool(CV::MVI_ApplyDefHgt));
    EXPECT_FALSE(poHeight->IsGreyedOut());
    poPage->UpdateCtrls();
    EXPECT_FALSE(poHeight->IsGreyedOut());
}

TEST(GeneralPageTimeTest, ElapsedTimeCrossesMidnightOnce)
{
    // The later time comes first, both in seconds of the day: 10 - 86390 = -86380, and one day of
    // 86400 added gives 20. Equal times give 0, not a whole day.
    EXPECT_DOUBLE_EQ(20.0, CV::GetElapsedSeconds(10.0, 86390.0));
    EXPECT_DOUBLE_EQ(5.5, CV::GetElapsedSeconds(105.5, 100.0));
    EXPECT_DOUBLE_EQ(0.0, CV::GetElapsedSeconds(100.0, 100.0));
}
} // namespace
