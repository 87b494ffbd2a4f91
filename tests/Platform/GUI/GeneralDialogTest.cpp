// Dialogs that place their lines themselves, lines switched off, empty and separator
// lines, and the display the dialogs are drawn on.
#include "GuiTestSupport.h"

#include "GUI/CheckBoxCtrlC.h"
#include "GUI/ComboLineCtrlC.h"
#include "GUI/ComboLineNumberInputC.h"
#include "GUI/DrawCtrlC.h"
#include "GUI/GeneralDialogC.h"
#include "GUI/ScreenC.h"
#include "OBS/MemberCommandC.h"

namespace
{
// Every test here works on the one application manager, so whatever a test changes there has to be
// put back. The display orientation is such a setting, and the base fixture does not reset it.
class GeneralDialogTest : public GuiSupport::GuiTest
{
protected:
    void TearDown() override
    {
        // One test turns the display to portrait. Landscape is restored here, whatever the test
        // did, so that the next test finds the orientation its client area checks start from.
        Manager().SetLandscapeDisplay(true);
        GuiTest::TearDown();
    }
    // An application whose controller 100 shows a general dialog.
    GUI::GeneralDialogC* StartWithGeneralDialog()
    {
        // The tree is built from the inside out, with dialog 1 in the controller and controller
        // 100 in the application, and only then started. Callers add lines to the returned dialog
        // and do not delete it; the base TearDown clears the applications away.
        auto* poApplication = new GuiSupport::TestApplicationC();
        auto* poController = new GuiSupport::TestControllerC("c100");
        auto* poDialog = new GUI::GeneralDialogC();
        poController->AddDialog(1, poDialog, true);
        EXPECT_TRUE(poApplication->AddController(100, poController, true));
        Manager().StartApplication(poApplication, 4711);
        return poDialog;
    }
};

// Records the application events.
struct EventRecorderS
{
    // Keeps event id and argument as a pair in order of arrival, so a test can check both what was
    // announced and how often.
    void OnEvent(long lEventId, long lArgument) { vEvents.emplace_back(lEventId, lArgument); }
    std::vector<std::pair<long, long>> vEvents;
};

TEST_F(GeneralDialogTest, PlacedLinesShowWhereAndHowTheyStand)
{
    GUI::GeneralDialogC* poDialog = StartWithGeneralDialog();
    auto* poLine = new GUI::ComboLineCtrlC(GUI::ComboLineCtrlC::IC_Distance, 4);
    poLine->SetLabel(StringC(L"Offset"));
    EXPECT_TRUE(poLine->SetViewFormat(GUI::ComboLineCtrlC::VF_Portrait));
    EXPECT_TRUE(poLine->SetWidth(230));
    EXPECT_TRUE(poLine->SetCaptionWidth(90));
    EXPECT_TRUE(poLine->SetPosition(250, 39));
    ASSERT_TRUE(poDialog->AddCtrl(poLine));
    auto* poDraw = new GUI::DrawCtrlC(11);
    EXPECT_TRUE(poDraw->SetPosition(160, 113));
    ASSERT_TRUE(poDialog->AddCtrl(poDraw));
    ASSERT_TRUE(poDialog->AddCtrl(new GUI::ComboLineCtrlC(GUI::ComboLineCtrlC::IC_String, 5)));

    const std::string strJson = GUI::ScreenC::ToJson();
    EXPECT_NE(std::string::npos, strJson.find("\"id\":4,\"kind\":\"combo/distance\",\"label\":\"Offset\",\"value\":\"\",\"state\":"
                                              "\"readwrite\",\"focus\":true,\"x\":250,\"y\":39,\"width\":230,\"format\":\"portrait\"}"))
        << strJson;
    // A draw control is readonly on the screen and reports its place without a width or a format.
    EXPECT_NE(std::string::npos, strJson.find("\"id\":11,\"kind\":\"draw\",\"label\":\"\",\"value\":\"\",\"state\":\"readonly\","
                                              "\"focus\":false,\"x\":160,\"y\":113}"))
        << strJson;
    // A line nobody placed says nothing of a place.
    EXPECT_NE(std::string::npos, strJson.find("\"id\":5,\"kind\":\"combo/string\",\"label\":\"\",\"value\":\"\",\"state\":"
                                              "\"readwrite\",\"focus\":false}"))
        << strJson;
    // In the text form the place follows the value as @x,y. The value is empty here, which leaves
    // the extra spaces before the @.
    EXPECT_NE(std::string::npos, GUI::ScreenC::ToText().find("[4] Offset:   @250,39"));
}

TEST_F(GeneralDialogTest, ImpossiblePlacesAndSizesAreRefused)
{
    GUI::ComboLineCtrlC oLine(GUI::ComboLineCtrlC::IC_Distance, 4);
    EXPECT_TRUE(oLine.SetPosition(10, 2));
    // A negative coordinate refuses the whole call, even where the other one is valid. The place
    // stays at 10,2 as set before.
    EXPECT_FALSE(oLine.SetPosition(-1, 2));
    EXPECT_FALSE(oLine.SetPosition(10, -2));
    EXPECT_EQ(10, oLine.GetPosX());
    EXPECT_EQ(2, oLine.GetPosY());
    EXPECT_TRUE(oLine.SetWidth(200));
    // Zero is no width, and the refusal leaves the earlier 200 in force.
    EXPECT_FALSE(oLine.SetWidth(0));
    EXPECT_EQ(200, oLine.GetWidth());
    EXPECT_FALSE(oLine.SetCaptionWidth(0));
    // The cast makes a value that is not accepted as a format. Nothing else set a format on this
    // line, so the landscape read back is the one it was made with.
    EXPECT_FALSE(oLine.SetViewFormat(static_cast<GUI::ComboLineCtrlC::ViewFormatE>(0)));
    EXPECT_EQ(GUI::ComboLineCtrlC::VF_Landscape, oLine.GetViewFormat());
}

TEST_F(GeneralDialogTest, ALineSwitchedOffTakesNeitherFocusNorInput)
{
    GUI::GeneralDialogC* poDialog = StartWithGeneralDialog();
    auto* poLine = new GUI::ComboLineCtrlC(GUI::ComboLineCtrlC::IC_Distance, 5);
    auto* poBox = new GUI::CheckBoxCtrlC(3, 320, StringC(L"Apply"));
    ASSERT_TRUE(poDialog->AddCtrl(poBox));
    ASSERT_TRUE(poDialog->AddCtrl(poLine));
    // Both controls are greyed out after they joined the dialog, so the switch has to work on
    // lines already in use.
    poLine->GreyOut(true);
    poBox->GreyOut(true);
    EXPECT_FALSE(poLine->CanFocus());
    // The text would be a valid distance, as the same entry further down shows. Only the greying
    // refuses it, and the input part stays empty.
    EXPECT_FALSE(poLine->OnTextEntered(StringC(L"1.5")));
    EXPECT_TRUE(poLine->GetDistanceInputCtrl()->IsEmpty());
    EXPECT_FALSE(poBox->OnEnter());
    EXPECT_FALSE(poBox->IsChecked());
    // The dialog refuses as well when it is asked for the line by id, not just the line when it is
    // asked directly.
    EXPECT_FALSE(poDialog->SetFocus(5));
    const std::string strJson = GUI::ScreenC::ToJson();
    // Greying is kept apart from the control state: the line still reads readwrite, and the greyed
    // key is added at the end of its object.
    EXPECT_NE(std::string::npos, strJson.find("\"state\":\"readwrite\",\"focus\":false,\"greyed\":true}")) << strJson;
    EXPECT_NE(std::string::npos, GUI::ScreenC::ToText().find("(off)"));
    // Switched on again it keeps the state it had.
    poLine->GreyOut(false);
    EXPECT_TRUE(poLine->OnTextEntered(StringC(L"1.5")));
    EXPECT_DOUBLE_EQ(1.5, poLine->GetDistanceInputCtrl()->GetValue());
    EXPECT_TRUE(poDialog->SetFocus(5));
}

TEST_F(GeneralDialogTest, EmptyAndSeparatorLinesTakeIdsNoLineHas)
{
    GUI::StandardDialogC oDialog;
    ASSERT_TRUE(oDialog.AddCtrl(new GUI::ComboLineCtrlC(GUI::ComboLineCtrlC::IC_String, 3)));
    oDialog.InsertEmptyLine(16);
    oDialog.AddSpacer();
    oDialog.InsertEmptyLine(16);
    // One text line and three lines without input make four. The check is fatal because the code
    // below reads the controls by index.
    ASSERT_EQ(4u, oDialog.GetCtrlCount());
    std::vector<long> vIds;
    // Starts at 1 because index 0 is the ordinary line with id 3.
    for (size_t n = 1; n < oDialog.GetCtrlCount(); ++n)
    {
        const GUI::BaseCtrlC* poCtrl = oDialog.GetCtrlAt(n);
        // Ids of filler lines lie below -1, so they cannot meet the positive ids given to ordinary
        // lines such as 3.
        EXPECT_LT(poCtrl->GetId(), -1);
        EXPECT_FALSE(poCtrl->CanFocus());
        vIds.push_back(poCtrl->GetId());
    }
    EXPECT_STREQ("gap", oDialog.GetCtrlAt(1)->GetKind());
    EXPECT_STREQ("separator", oDialog.GetCtrlAt(2)->GetKind());
    // Two gaps of the same height still get different ids. All three pairs are compared, as two
    // neighbours may differ while the outer ones match.
    EXPECT_NE(vIds[0], vIds[1]);
    EXPECT_NE(vIds[1], vIds[2]);
    EXPECT_NE(vIds[0], vIds[2]);
}

TEST_F(GeneralDialogTest, TheDisplayDecidesTheClientAreaAndAnnouncesItsChange)
{
    EventRecorderS oRecorder;
    // The command holds a plain pointer to the recorder, so the recorder is declared first and
    // lives longer.
    OBS::MemberCommandC<EventRecorderS> oObserver(&oRecorder, &EventRecorderS::OnEvent);
    Manager().GetApplicationSubject().Attach(&oObserver);
    GUI::GeneralDialogC oDialog;
    short nLeft = -1, nTop = -1, nRight = -1, nBottom = -1;
    EXPECT_TRUE(Manager().IsLandscapeDisplay());
    oDialog.GetClientRect(nLeft, nTop, nRight, nBottom);
    EXPECT_EQ(0, nLeft);
    EXPECT_EQ(0, nTop);
    EXPECT_GT(nRight, nBottom);
    // The display is landscape already. Setting it again is no change and must announce nothing.
    Manager().SetLandscapeDisplay(true);
    EXPECT_TRUE(oRecorder.vEvents.empty());
    // A real change: the client area turns from wider than high to higher than wide, and exactly
    // one event arrives.
    Manager().SetLandscapeDisplay(false);
    oDialog.GetClientRect(nLeft, nTop, nRight, nBottom);
    EXPECT_LT(nRight, nBottom);
    ASSERT_EQ(1u, oRecorder.vEvents.size());
    EXPECT_EQ(GUI::AppManagerC::EVT_DisplayChanged, oRecorder.vEvents[0].first);
    // Pins the number itself, so that renumbering the events shows up here.
    EXPECT_EQ(15, GUI::AppManagerC::EVT_DisplayChanged);
    // The subject belongs to the manager and lives on after the test, while the observer is a
    // local of it.
    Manager().GetApplicationSubject().Detach(&oObserver);
}

TEST_F(GeneralDialogTest, SuspendedRedrawsNest)
{
    GUI::GeneralDialogC oDialog;
    // Resuming without a suspension before it reports false and must not count below zero, or the
    // two suspensions that follow would not balance.
    EXPECT_FALSE(oDialog.ResumeRedraw());
    oDialog.SuspendRedraw();
    oDialog.SuspendRedraw();
    // Two suspensions need two resumes. The first returns true although redrawing is still held
    // back, so the return value tells that a suspension was taken off, not that drawing is on
    // again.
    EXPECT_TRUE(oDialog.ResumeRedraw());
    EXPECT_TRUE(oDialog.IsRedrawSuspended());
    EXPECT_TRUE(oDialog.ResumeRedraw());
    EXPECT_FALSE(oDialog.IsRedrawSuspended());
    oDialog.SetHelpId(502, 0);
    EXPECT_EQ(502, oDialog.GetHelpId());
    EXPECT_EQ(0, oDialog.GetHelpContext());
}

TEST_F(GeneralDialogTest, ADrawControlCountsItsPaints)
{
    GUI::DrawCtrlC oDraw(11);
    EXPECT_FALSE(oDraw.CanFocus());
    // The count rises with each call: two redraws in a row are two paints and are not merged into
    // one.
    oDraw.Redraw();
    oDraw.Redraw();
    EXPECT_EQ(2u, oDraw.GetPaintCount());
}
} // namespace
