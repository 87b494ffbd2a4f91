// Page controllers of a tabbed controller, the controller flags and preparation, the
// current line that follows the focus, the typed-model controller's line events and the
// selection dialog of entries with descriptions.
#include "GuiTestSupport.h"

#include "GUI/AppC.h"
#include "GUI/BitmapTextSelectDialogC.h"
#include "GUI/CheckBoxCtrlC.h"
#include "GUI/ComboBoxDynCtrlC.h"
#include "GUI/ComboLineCtrlC.h"
#include "GUI/GControllerC.h"
#include "GUI/GModelC.h"
#include "GUI/MessageDialogC.h"
#include "GUI/ScreenC.h"
#include "GUI/TabbedControllerC.h"
#include "GUI/TabbedDialogC.h"

#include <algorithm>

using namespace GuiSupport;

namespace
{
using Lines = std::vector<std::string>;

class LineDialogC : public GUI::StandardDialogC
{
public:
    explicit LineDialogC(long lNumber)
    {
        // The number has to be set here because TabbedDialogC::AddPage takes none; it is what the
        // screen's JSON shows as the tab's id, 36 for the tab "Map".
        SetDialogNumber(lNumber);
        AddCtrl(new GUI::CheckBoxCtrlC(lNumber * 10 + 1, 320, StringC(L"first")));
        AddCtrl(new GUI::CheckBoxCtrlC(lNumber * 10 + 2, 320, StringC(L"second")));
    }
    // Only writes the line id down, so the journal shows each change of the current line in order.
    void SetCurrentLine(long lLineId) override { Journal().push_back("current " + std::to_string(lLineId)); }
};

// A page controller with a dialog of its own, a key of its own and a sub-controller.
class PageControllerC : public TestControllerC
{
public:
    // The dialog is added as the active one, which AddPage needs: a controller without an active
    // dialog is refused as a tab.
    PageControllerC(std::string strName, long lNumber) : TestControllerC(std::move(strName))
    {
        AddDialog(lNumber, new LineDialogC(lNumber), true);
        // Key indexes count from 0, so index 4 is the key that ends in OnF5Pressed.
        // PagesControllerC uses the same index, which lets the tests see which of the two is asked
        // first.
        SetFunctionKey(4, Key(L"SUB"));
    }
    // Opens a sub-controller under the id 900, with a dialog of its own so that it has something
    // to show. The journal entry is written first, so whatever the activation writes comes after
    // it.
    void OnF5Pressed() override
    {
        Journal().push_back(m_strName + " F5");
        AddController(900, new TestControllerC("sub"));
        auto* poSub = GetController(900);
        poSub->AddDialog(1, new GUI::StandardDialogC(), true);
        SetActiveController(900, true);
    }
    void OnActiveControllerClosed(long lCtrlId, long lExitCode) override
    {
        // The sub-controller is kept for the next time, as a define screen keeps measuring.
        Journal().push_back(m_strName + " saw " + std::to_string(lCtrlId) + " end with " + std::to_string(lExitCode));
    }
};

// Has one tab with a controller behind it and one with a plain dialog, so a change of tab also
// changes whether a page controller is active.
class PagesControllerC : public GUI::TabbedControllerC
{
public:
    void Setup() override
    {
        EXPECT_TRUE(AddPage(new PageControllerC("define", 32), StringC(L"Define")));
        GetTabbedDialog()->AddPage(new LineDialogC(36), StringC(L"Map"));
        // The page sets no key at index 0, so this one is reached from the page too; index 4 is
        // covered by the page's own key while its tab is shown.
        SetFunctionKey(0, Key(L"CONT"));
        SetFunctionKey(4, Key(L"TABS"));
    }
    // The new page comes first in the parameters but last in the text: going from the first tab to
    // the second writes "page 0 -> 1".
    void OnActivePageChanged(short nNew, short nPrevious) override
    {
        Journal().push_back("page " + std::to_string(nPrevious) + " -> " + std::to_string(nNew));
    }
    void OnF1Pressed() override { Journal().push_back("tabs F1"); }
    void UpdateView() override { Journal().push_back("tabs updated"); }
};

class PageControllerTest : public GuiTest
{
protected:
    // Starts an application with the tabbed controller as its active one. The pages are added in
    // Setup, so they can be asked for only after the start. The pointer returned is for looking
    // only; no test deletes it.
    PagesControllerC* Start()
    {
        auto* poApplication = new TestApplicationC();
        auto* poController = new PagesControllerC();
        EXPECT_TRUE(poApplication->AddController(2018, poController, true));
        Manager().StartApplication(poApplication, 10051);
        return poController;
    }
    static bool Press(GUI::KeyC::KindE eKind) { return Manager().PressKey(GUI::KeyC::Plain(eKind)); }
    static bool PressF(unsigned short unIndex) { return Manager().PressKey(GUI::KeyC::Function(unIndex)); }
};

TEST_F(PageControllerTest, PageControllerIsTheScreenWhileItsTabIsShown)
{
    PagesControllerC* poTabs = Start();
    GUI::ControllerC* poPage = poTabs->GetPageController(0);
    ASSERT_NE(nullptr, poPage);
    // The second tab is a plain dialog and there is no third, and both give null.
    EXPECT_EQ(nullptr, poTabs->GetPageController(1));
    EXPECT_EQ(nullptr, poTabs->GetPageController(2));
    EXPECT_TRUE(poPage->IsPage());
    EXPECT_TRUE(poPage->TestControllerFlags(GUI::ControllerC::CF_Page));
    EXPECT_FALSE(poTabs->IsPage());
    EXPECT_EQ(poPage, GUI::AppC::GetActiveController());
    EXPECT_TRUE(poPage->IsActive());
    // The page controller's own key, the tabbed controller's key behind it.
    EXPECT_TRUE(PressF(4));
    // The whole journal is searched, not just its end, since opening the sub-controller may write
    // further entries after "define F5".
    EXPECT_NE(Journal().end(), std::find(Journal().begin(), Journal().end(), "define F5"));
    Press(GUI::KeyC::KEY_Esc);
    // The key only asks for the end; the closing is carried out when events are dispatched.
    // Without this the sub-controller could still take the next key.
    Manager().DispatchEvents();
    Journal().clear();
    PressF(0);
    EXPECT_EQ("tabs F1", Journal().back());
    // The tab with a plain dialog: no page controller is active, its keys are gone.
    EXPECT_TRUE(Press(GUI::KeyC::KEY_Right));
    EXPECT_FALSE(poPage->IsActive());
    EXPECT_EQ(poTabs, GUI::AppC::GetActiveController());
    // Neither controller may write anything for this key now, so the change of tab stays the last
    // entry. Had the page still been asked, "define F5" would follow it.
    PressF(4);
    EXPECT_EQ("page 0 -> 1", Journal().back());
    EXPECT_TRUE(Press(GUI::KeyC::KEY_Left));
    EXPECT_TRUE(poPage->IsActive());
    const std::string strJson = GUI::ScreenC::ToJson();
    // The page controller has no entry of its own in this list; only its tab tells that it is
    // there.
    EXPECT_NE(std::string::npos, strJson.find("\"controllers\":[2018]")) << strJson;
    EXPECT_NE(std::string::npos, strJson.find("\"tabs\":[{\"id\":32,\"title\":\"Define\",\"active\":true},"
                                              "{\"id\":36,\"title\":\"Map\",\"active\":false}]"))
        << strJson;
    EXPECT_NE(std::string::npos, strJson.find("\"id\":321,\"kind\":\"checkbox\"")) << strJson;
}

TEST_F(PageControllerTest, SubControllerOfAPageIsShownAndAnEndedOneIsNotShownAgain)
{
    PagesControllerC* poTabs = Start();
    PressF(4);
    EXPECT_NE(std::string::npos, GUI::ScreenC::ToJson().find("\"controllers\":[2018,900]"));
    Press(GUI::KeyC::KEY_Esc);
    Manager().DispatchEvents();
    // Going back ends a controller with exit code 2, and the page, as the parent, is told of it.
    EXPECT_EQ("define saw 900 end with 2", Journal().back());
    ASSERT_NE(nullptr, poTabs->GetPageController(0)->GetController(900));
    // Leaving the tab and coming back shows the page, not the ended sub-controller.
    Press(GUI::KeyC::KEY_Right);
    Press(GUI::KeyC::KEY_Left);
    EXPECT_EQ(poTabs->GetPageController(0), GUI::AppC::GetActiveController());
    EXPECT_FALSE(poTabs->GetPageController(0)->GetController(900)->IsActive());
}

TEST_F(PageControllerTest, ADialogOfAPageThatIsNoTabTakesTheScreen)
{
    PagesControllerC* poTabs = Start();
    GUI::ControllerC* poPage = poTabs->GetPageController(0);
    auto* poChoice = new GUI::StandardDialogC();
    poChoice->SetTitle(StringC(L"Choose"));
    ASSERT_TRUE(poPage->AddDialog(16, poChoice, true));
    EXPECT_EQ(poChoice, Manager().GetScreenDialog(poPage));
    EXPECT_NE(std::string::npos, GUI::ScreenC::ToJson().find("\"dialog\":{\"id\":16,\"title\":\"Choose\"}"));
    // Dialog 32 is the page's tab, so making it active again brings back the whole tabbed dialog,
    // not the page's dialog alone.
    ASSERT_TRUE(poPage->SetActiveDialog(32));
    EXPECT_EQ(poTabs->GetTabbedDialog(), Manager().GetScreenDialog(poPage));
}

TEST_F(PageControllerTest, BackOnAPageEndsTheTabbedController)
{
    Start();
    // Drops what the start has written, as the check below compares the whole journal.
    Journal().clear();
    EXPECT_TRUE(Press(GUI::KeyC::KEY_Esc));
    Manager().DispatchEvents();
    EXPECT_EQ((Lines{"closed 2018 with 2"}), Journal());
}

TEST_F(PageControllerTest, RefusedPagesAreNotAddedAndNothingLeaks)
{
    // This controller is never started, so Setup has not added its two pages and the count at the
    // end must be 0.
    PagesControllerC oTabs;
    EXPECT_FALSE(oTabs.AddPage(nullptr, StringC(L"none")));
    // A controller without an active dialog has nothing to show as a tab.
    bool bDeleted = false;
    // AddPage takes over the controller even when it refuses it: it is deleted there, and the
    // caller must not touch it afterwards.
    EXPECT_FALSE(oTabs.AddPage(new TestControllerC("empty", &bDeleted), StringC(L"empty")));
    EXPECT_TRUE(bDeleted);
    EXPECT_EQ(0, oTabs.GetTabbedDialog()->GetPageCount());
}

TEST_F(PageControllerTest, PrepareActivationSetsUpOnceBeforeTheControllerIsShown)
{
    TestApplicationC* poApplication = StartWithController();
    auto* poChild = new TestControllerC("child");
    poChild->AddDialog(1, new GUI::StandardDialogC(), true);
    ASSERT_TRUE(poApplication->GetController(100)->AddController(7, poChild));
    Journal().clear();
    // The first call runs the setup, the second finds it done. The later activation adds only
    // "child activated", so the journal holds one setup entry, ahead of the activation.
    poChild->PrepareActivation();
    poChild->PrepareActivation();
    EXPECT_FALSE(poChild->IsActive());
    poApplication->GetController(100)->SetActiveController(7, true);
    EXPECT_EQ((Lines{"child setup", "child activated"}), Journal());
}

TEST_F(PageControllerTest, CurrentLineFollowsTheFocus)
{
    LineDialogC oDialog(5);
    Journal().clear();
    oDialog.MoveFocus(true);
    oDialog.SetFocus(52);
    oDialog.SetFocus(51);
    // With only two lines, a step back from 51 goes round to the last line, 52.
    oDialog.MoveFocus(false);
    EXPECT_EQ((Lines{"current 52", "current 51", "current 52"}), Journal());
}

// One item of type long, matching the long that the controller stores and the test reads back.
class MethodModelC : public GUI::GModelC
{
public:
    MethodModelC() { AddItem(1, VT_Long); }
};

class ChoiceControllerC : public GUI::GControllerC
{
public:
    ChoiceControllerC()
    {
        SetModel(new MethodModelC());
        auto* poDialog = new GUI::BitmapTextSelectDialogC(1, 10040, 584);
        // The last number is the entry's id, by which it is chosen and looked up; the two before
        // it are its pictures.
        poDialog->AddEntry(StringC(L"Stringline"), StringC(L"Stake a line"), 11, 21, 1);
        poDialog->AddEntry(StringC(L"Slope"), StringC(), 12, 22, 2);
        AddDialog(52, poDialog, true);
    }
    // Copies the chosen id from the dialog into the model as soon as the control reports it, then
    // notes the event. The cast relies on the constructor having added dialog 52 as this type.
    void OnCtrlValueChanged(long lEventId, long lLineId) override
    {
        const auto* poDialog = dynamic_cast<GUI::BitmapTextSelectDialogC*>(GetDialog(52));
        const long lChosen = poDialog->GetSelectLine()->GetComboBoxInputCtrl()->GetSelectedId();
        GetGModel()->SetItemVal(1, lChosen);
        Journal().push_back("event " + std::to_string(lEventId) + " on " + std::to_string(lLineId));
    }
};

TEST_F(PageControllerTest, TypedModelControllerHearsTheChoiceAtOnce)
{
    auto* poApplication = new TestApplicationC();
    auto* poController = new ChoiceControllerC();
    ASSERT_TRUE(poApplication->AddController(2028, poController, true));
    Manager().StartApplication(poApplication, 10051);
    EXPECT_TRUE(Manager().PressKey(GUI::KeyC::Select(2)));
    // One event only: this controller writes nothing else, and the entry selected at the start was
    // not reported as a choice.
    EXPECT_EQ((Lines{"event 1 on 1"}), Journal());
    long lValue = 0;
    EXPECT_TRUE(poController->GetGModel()->GetItemVal(1, lValue));
    EXPECT_EQ(2, lValue);
    // Choosing an id the list does not have is no choice.
    EXPECT_FALSE(Manager().PressKey(GUI::KeyC::Select(9)));
    EXPECT_EQ(1u, Journal().size());
}

TEST_F(PageControllerTest, SelectionDialogKeepsPicturesAndShowsDescriptions)
{
    GUI::BitmapTextSelectDialogC oDialog(1, 10040, 584);
    EXPECT_EQ(0, oDialog.AddEntry(StringC(L"Stringline"), StringC(L"Stake a line"), 11, 21, 1));
    // Id 1 is taken, so the entry is refused, and the pictures 11 and 21 stored under that id stay
    // as they were.
    EXPECT_EQ(GUI::ComboBoxDynCtrlC::NO_ENTRY, oDialog.AddEntry(StringC(L"Again"), StringC(), 0, 0, 1));
    long lBitmap = 0;
    long lFurther = 0;
    EXPECT_TRUE(oDialog.GetEntryPicture(1, lBitmap, lFurther));
    EXPECT_EQ(11, lBitmap);
    EXPECT_EQ(21, lFurther);
    EXPECT_FALSE(oDialog.GetEntryPicture(2, lBitmap, lFurther));
    // Must clear both the pictures kept by the dialog and the items of its input control, as the
    // two checks below show.
    oDialog.RemoveAllEntries();
    EXPECT_FALSE(oDialog.GetEntryPicture(1, lBitmap, lFurther));
    EXPECT_EQ(0u, oDialog.GetSelectLine()->GetComboBoxInputCtrl()->GetItemCount());
}

TEST_F(PageControllerTest, ScreenShowsEntryDescriptionsAndTheListStyle)
{
    auto* poApplication = new TestApplicationC();
    auto* poController = new ChoiceControllerC();
    poApplication->AddController(2028, poController, true);
    Manager().StartApplication(poApplication, 10051);
    auto* poDialog = dynamic_cast<GUI::BitmapTextSelectDialogC*>(poController->GetDialog(52));
    // Set after the start, directly on the input control; the JSON reads the style when it is
    // built, so no restart is needed.
    poDialog->GetSelectLine()->GetComboBoxInputCtrl()->SetStyleOption(GUI::ComboBoxDynCtrlC::STYLE_List);
    const std::string strJson = GUI::ScreenC::ToJson();
    // Each entry of a picture list shows its two pictures.
    EXPECT_NE(std::string::npos,
              strJson.find("\"entries\":[{\"id\":1,\"text\":\"Stringline\",\"description\":\"Stake a line\",\"pictures\":[11,21]},"
                           "{\"id\":2,\"text\":\"Slope\",\"pictures\":[12,22]}],\"style\":3,\"selected\":1"))
        << strJson;
    // The text form marks the selected entry with a star, puts a description in brackets and
    // leaves out the pictures.
    EXPECT_NE(std::string::npos, GUI::ScreenC::ToText().find("entries: *1=Stringline (Stake a line) 2=Slope\n"));
}
} // namespace

namespace
{
TEST_F(PageControllerTest, TheShownScreensViewsAreUpdatedFromTheTopDownAndNotUnderABox)
{
    Start();
    // The cases build on each other: each goes on from the screen the one before it left. The
    // second opens the sub-controller, and the third first closes it and then moves to the plain
    // tab. The flag beside each key is the expected result of pressing it.
    const struct
    {
        const char* pszCase;
        std::vector<std::pair<bool, GUI::KeyC>> vKeys;
        Lines vUpdated;
    } aCases[] = {
        {"the page under its tabs", {}, {"tabs updated", "define updated"}},
        {"the page's sub-controller", {{true, GUI::KeyC::Function(4)}}, {"tabs updated", "define updated", "sub updated"}},
        {"a tab without controller",
         {{true, GUI::KeyC::Plain(GUI::KeyC::KEY_Esc)}, {true, GUI::KeyC::Plain(GUI::KeyC::KEY_Right)}},
         {"tabs updated"}},
    };
    for (const auto& oCase : aCases)
    {
        SCOPED_TRACE(oCase.pszCase);
        for (const auto& [bTaken, oKey] : oCase.vKeys)
        {
            EXPECT_EQ(bTaken, Manager().PressKey(oKey));
            // Completes a close before the next key, so that in the third case the key to the
            // right reaches the tabs and not the ending sub-controller.
            Manager().DispatchEvents();
        }
        // Removes what the keys have written, leaving only the updates to compare.
        Journal().clear();
        Manager().UpdateViews();
        EXPECT_EQ(oCase.vUpdated, Journal());
    }
    // A box is in the middle of a command: the screen below it waits for its end.
    Manager().SetModalAnswer([](const GUI::MessageDialogC&) {
        // Cleared here, while the box is open, and not before it: the last case left "tabs
        // updated" in the journal, so the final check for an empty one also shows that this answer
        // was really asked for.
        Journal().clear();
        Manager().UpdateViews();
        // The key returned is the answer to the box and lets Run come back.
        return std::optional<GUI::KeyC>(GUI::KeyC::Function(5));
    });
    GUI::MessageDialogC oBox(0);
    oBox.SetText(L"Store the point?");
    oBox.SetButtons(2);
    oBox.Run();
    EXPECT_EQ(Lines{}, Journal());
}
} // namespace
