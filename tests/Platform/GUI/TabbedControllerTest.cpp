// Tabbed controllers: pages with titles, the shown page's lines and keys, LEFT/RIGHT and
// the page change told to the controller, and the tabs on the screen.
#include "GuiTestSupport.h"

#include "GUI/BaseCtrlC.h"
#include "GUI/CheckBoxCtrlC.h"
#include "GUI/ScreenC.h"
#include "GUI/SeparatorCtrlC.h"
#include "GUI/TabbedControllerC.h"
#include "GUI/TabbedDialogC.h"

using namespace GuiSupport;

namespace
{
using Lines = std::vector<std::string>;

// Its overrides do nothing but write one journal line each, so a test can compare the order in
// which the dialog calls its pages. They do not hand on to the base class.
class PageC : public GUI::StandardDialogC
{
public:
    PageC(std::string strName, long lNumber) : m_strName(std::move(strName))
    {
        SetDialogNumber(lNumber);
        AddCtrl(new GUI::CheckBoxCtrlC(lNumber * 10, 320, StringC::FromUtf8(m_strName + " box")));
    }
    void OnDialogActivated() override { Journal().push_back(m_strName + " shown"); }
    void OnDialogDeactivated() override { Journal().push_back(m_strName + " left"); }
    void UpdateCtrls() override { Journal().push_back(m_strName + " filled"); }
    void StoreCtrls() override { Journal().push_back(m_strName + " stored"); }
    void OnF4Pressed() override { Journal().push_back(m_strName + " F4"); }
    std::string m_strName;
};

class TabsControllerC : public GUI::TabbedControllerC
{
public:
    // The pages are added in the constructor, so they are in place before the application starts
    // and the first one can be shown at once. Tab indices 0, 1 and 2 carry the dialog numbers 2, 3
    // and -1; index and number must not be mixed up.
    TabsControllerC()
    {
        GetTabbedDialog()->AddPage(new PageC("graphics", 2), StringC(L"Graphics"));
        GetTabbedDialog()->AddPage(new PageC("design", 3), StringC(L"Design"));
        GetTabbedDialog()->AddPage(new PageC("log", -1), StringC(L"Log"));
    }
    // This override does not call the base class. That keeps OnPageSelected silent in controllers
    // derived from this one, which a later test depends on.
    void OnActivePageChanged(short nNew, short nPrevious) override
    {
        Journal().push_back("page " + std::to_string(nPrevious) + " -> " + std::to_string(nNew));
    }
    void OnF4Pressed() override { Journal().push_back("controller F4"); }
};

class TabbedTest : public GuiTest
{
protected:
    // Starting the application already shows page 0, so the journal is not empty on return. Tests
    // that look only at later calls clear it first. The returned pointer is for access only; the
    // application has been given the controller.
    TabsControllerC* Start()
    {
        auto* poApplication = new TestApplicationC();
        auto* poController = new TabsControllerC();
        EXPECT_TRUE(poApplication->AddController(100, poController, true));
        Manager().StartApplication(poApplication, 4711);
        return poController;
    }
    static bool Press(GUI::KeyC::KindE eKind) { return Manager().PressKey(GUI::KeyC::Plain(eKind)); }
};

// The result of Press tells whether the key was taken: LEFT on the first page and RIGHT on the
// last are refused, and neither adds a line to the journal.
TEST_F(TabbedTest, FirstPageIsShownAndLeftRightWalkThePagesWithoutWrapping)
{
    TabsControllerC* poController = Start();
    GUI::TabbedDialogC* poTabs = poController->GetTabbedDialog();
    // The page appears before the controller is told, and the previous index is -1 because no page
    // was shown until now.
    EXPECT_EQ((Lines{"graphics shown", "page -1 -> 0"}), Journal());
    EXPECT_FALSE(Press(GUI::KeyC::KEY_Left));
    EXPECT_TRUE(Press(GUI::KeyC::KEY_Right));
    EXPECT_TRUE(Press(GUI::KeyC::KEY_Right));
    EXPECT_FALSE(Press(GUI::KeyC::KEY_Right));
    EXPECT_EQ(2, poTabs->GetActivePageIndex());
    EXPECT_TRUE(Press(GUI::KeyC::KEY_Left));
    // A change has a fixed order: the old page is left, the new one is shown, and then the
    // controller hears both indices. The four accepted keys give the walk 0, 1, 2 and back to 1.
    EXPECT_EQ((Lines{"graphics shown", "page -1 -> 0", "graphics left", "design shown", "page 0 -> 1", "design left",
                     "log shown", "page 1 -> 2", "log left", "design shown", "page 2 -> 1"}),
              Journal());
    // SetActivePage takes a tab index, so 3 is out of range with three pages, while FindPage takes
    // the dialog number, and 3 is the page at index 1.
    EXPECT_FALSE(poTabs->SetActivePage(3));
    EXPECT_EQ(poTabs->GetPage(1), poTabs->FindPage(3));
    EXPECT_EQ(nullptr, poTabs->FindPage(7));
    EXPECT_EQ(30, poTabs->FindCtrl(30)->GetId());
    EXPECT_EQ(nullptr, poTabs->FindCtrl(31));
    // A page knows its controller even while another page is shown.
    EXPECT_EQ(poController, poTabs->GetPage(2)->GetController());
}

TEST_F(TabbedTest, ShownPageTakesTheLineKeysAndItsFunctionKeysComeFirst)
{
    TabsControllerC* poController = Start();
    GUI::FKeyDef oKey = Key(L"CLEAR");
    // Slots count from 0, so slot 3 is the key that ends in OnF4Pressed. The controller and the
    // design page both define it, but the graphics page does not; the same key therefore reaches
    // the controller on the first page and the page itself on the second.
    poController->SetFunctionKey(3, Key(L"CTRL"));
    poController->GetTabbedDialog()->GetPage(1)->SetFunctionKey(3, oKey);
    Journal().clear();
    EXPECT_TRUE(Manager().PressKey(GUI::KeyC::Function(3)));
    EXPECT_TRUE(Press(GUI::KeyC::KEY_Right));
    // ENTER goes to the line of the shown page and ticks box 30, which is checked below.
    EXPECT_TRUE(Press(GUI::KeyC::KEY_Enter));
    EXPECT_TRUE(Manager().PressKey(GUI::KeyC::Function(3)));
    EXPECT_EQ("design F4", Journal().back());
    EXPECT_EQ("controller F4", Journal()[0]);
    auto* poBox = dynamic_cast<GUI::CheckBoxCtrlC*>(poController->GetTabbedDialog()->FindCtrl(30));
    EXPECT_TRUE(poBox->IsChecked());
    poController->GetTabbedDialog()->StoreCtrls();
    // Graphics and design were both shown and are only stored. Log was never shown, so it is
    // filled before its store. Earlier entries come from the keys, hence only the last four are
    // compared.
    EXPECT_EQ((Lines{"graphics stored", "design stored", "log filled", "log stored"}),
              Lines(Journal().end() - 4, Journal().end()));
}

// A page never shown would give the model its blank lines: it is filled from the model
// before its store, once, and a page shown is stored as the surveyor left it.
TEST_F(TabbedTest, APageNeverShownIsFilledBeforeItsStoreAndOnlyOnce)
{
    TabsControllerC* poController = Start();
    Journal().clear();
    // Only graphics has been shown since the start, so the other two pages are filled first. The
    // second store fills none of them, which shows that the first one marked them as filled.
    poController->GetTabbedDialog()->StoreCtrls();
    EXPECT_EQ((Lines{"graphics stored", "design filled", "design stored", "log filled", "log stored"}), Journal());
    Journal().clear();
    poController->GetTabbedDialog()->StoreCtrls();
    EXPECT_EQ((Lines{"graphics stored", "design stored", "log stored"}), Journal());
}

TEST_F(TabbedTest, ScreenShowsTheTabsAndTheShownPageWithIndentation)
{
    TabsControllerC* poController = Start();
    poController->GetTabbedDialog()->SetTitle(StringC(L"Road Configuration"));
    // The line is found and changed while its page is still hidden; the indentation must be there
    // once the page is shown.
    poController->GetTabbedDialog()->FindCtrl(30)->SetIndentation(28);
    auto* poDesign = dynamic_cast<GUI::StandardDialogC*>(poController->GetTabbedDialog()->GetPage(1));
    ASSERT_TRUE(poDesign->AddCtrl(new GUI::SeparatorCtrlC(31)));
    Press(GUI::KeyC::KEY_Right);
    const std::string strJson = GUI::ScreenC::ToJson();
    // The dialog's own id is 1, whereas the tabs carry the dialog numbers of their pages,
    // including the -1 of the log page.
    EXPECT_NE(std::string::npos, strJson.find("\"dialog\":{\"id\":1,\"title\":\"Road Configuration\"}")) << strJson;
    EXPECT_NE(std::string::npos, strJson.find("\"tabs\":[{\"id\":2,\"title\":\"Graphics\",\"active\":false},"
                                              "{\"id\":3,\"title\":\"Design\",\"active\":true},"
                                              "{\"id\":-1,\"title\":\"Log\",\"active\":false}]"))
        << strJson;
    EXPECT_NE(std::string::npos, strJson.find("\"id\":30,\"kind\":\"checkbox\",\"label\":\"design box\"")) << strJson;
    EXPECT_NE(std::string::npos, strJson.find("\"indent\":28")) << strJson;
    // Only the lines of the shown page are written; a hidden page appears by its tab title alone.
    EXPECT_EQ(std::string::npos, strJson.find("graphics box")) << strJson;
    const std::string strText = GUI::ScreenC::ToText();
    EXPECT_NE(std::string::npos, strText.find("| tabs: Graphics [Design] Log\n")) << strText;
    EXPECT_NE(std::string::npos, strText.find(">   [30] design box")) << strText;
    EXPECT_NE(std::string::npos, strText.find("design box: [ ]\n|   ----\n")) << strText;
    EXPECT_NE(std::string::npos, strJson.find("{\"id\":31,\"kind\":\"separator\"")) << strJson;
    Press(GUI::KeyC::KEY_Down);
    // The separator below the box takes no focus, so DOWN has nowhere to go and the box keeps it.
    EXPECT_EQ(30, poDesign->GetFocusCtrl()->GetId());
}

TEST_F(TabbedTest, ScreenOfAPlainDialogHasNoTabs)
{
    StartWithController();
    // The JSON keeps the tabs member as an empty list, so a reader finds it for either kind of
    // dialog, while the text leaves the line out.
    EXPECT_NE(std::string::npos, GUI::ScreenC::ToJson().find("\"tabs\":[]"));
    EXPECT_EQ(std::string::npos, GUI::ScreenC::ToText().find("tabs:"));
}
} // namespace

namespace
{
// A controller that hears the page change only through the page-index hook.
class SelectingControllerC : public TabsControllerC
{
public:
    // The inherited OnActivePageChanged ends the call there, so no "selected" line may turn up in
    // the journal this test expects.
    void OnPageSelected(short nPageIndex, long lValue) override
    {
        Journal().push_back("selected " + std::to_string(nPageIndex) + " " + std::to_string(lValue));
    }
};

TEST_F(TabbedTest, EitherPageHookHearsEveryPageChangeOnce)
{
    auto* poApplication = new TestApplicationC();
    auto* poController = new SelectingControllerC();
    ASSERT_TRUE(poApplication->AddController(100, poController, true));
    Manager().StartApplication(poApplication, 4711);
    Journal().clear();
    EXPECT_TRUE(Press(GUI::KeyC::KEY_Right));
    EXPECT_TRUE(poController->SelectPage(2));
    // Choosing the shown page succeeds but journals nothing, whereas index 5 is outside 0 to 2 and
    // fails.
    EXPECT_TRUE(poController->SelectPage(2)) << "the page shown already";
    EXPECT_FALSE(poController->SelectPage(5));
    EXPECT_EQ((Lines{"graphics left", "design shown", "page 0 -> 1", "design left", "log shown", "page 1 -> 2"}), Journal())
        << "an override of the change hook that does not hand on keeps the index hook out";

    // Without an override of the change hook the index hook hears every change.
    class IndexOnlyControllerC : public GUI::TabbedControllerC
    {
    public:
        IndexOnlyControllerC()
        {
            GetTabbedDialog()->AddPage(new PageC("one", 2), StringC(L"One"));
            GetTabbedDialog()->AddPage(new PageC("two", 3), StringC(L"Two"));
        }
        void OnPageSelected(short nPageIndex, long) override { Journal().push_back("selected " + std::to_string(nPageIndex)); }
    };
    auto* poSecond = new TestApplicationC();
    auto* poIndexOnly = new IndexOnlyControllerC();
    ASSERT_TRUE(poSecond->AddController(100, poIndexOnly, true));
    Manager().StartApplication(poSecond, 4712);
    // Starting the second application may itself write to the journal, so it is cleared before the
    // two changes under test.
    Journal().clear();
    EXPECT_TRUE(Press(GUI::KeyC::KEY_Right));
    EXPECT_TRUE(poIndexOnly->SelectPage(0));
    EXPECT_EQ((Lines{"one left", "two shown", "selected 1", "two left", "one shown", "selected 0"}), Journal());
}
} // namespace

namespace
{
// Inserting at 0 moves the shown page from index 1 to 2, and the active index has to follow it.
// With four pages, index 4 is the end and still allowed; with five, 6 lies beyond it.
TEST_F(TabbedTest, AnInsertedPageLeavesTheShownPageShown)
{
    TabsControllerC* poController = Start();
    GUI::TabbedDialogC* poTabs = poController->GetTabbedDialog();
    ASSERT_TRUE(poTabs->SetActivePage(1));
    Journal().clear();
    EXPECT_TRUE(poTabs->InsertPage(0, new PageC("first", 7), StringC(L"First")));
    EXPECT_EQ(2, poTabs->GetActivePageIndex());
    EXPECT_EQ(poTabs->FindPage(3), poTabs->GetActivePage());
    EXPECT_TRUE(poTabs->InsertPage(4, new PageC("last", 8), StringC(L"Last")));
    EXPECT_EQ(StringC(L"Last"), poTabs->GetPageTitle(4));
    EXPECT_EQ(2, poTabs->GetActivePageIndex());
    // A local page will do here because the insertion must be refused; a dialog that kept it would
    // hold a pointer to an object about to go out of scope.
    PageC oBeyond("beyond", 9);
    EXPECT_FALSE(poTabs->InsertPage(6, &oBeyond, StringC(L"Beyond")));
    EXPECT_FALSE(poTabs->InsertPage(0, nullptr, StringC()));
    EXPECT_TRUE(Journal().empty()) << "no page was shown or left";
}
} // namespace

namespace
{
TEST_F(TabbedTest, PagesAreFoundByTheirPageIdWithTheirTabIndex)
{
    TabsControllerC* poController = Start();
    GUI::TabbedDialogC* poTabs = poController->GetTabbedDialog();
    auto* poPage = new PageC("mask", 12);
    // The page id is separate from the dialog number: this page has number 12 and page id 2,
    // although the graphics page has the number 2.
    poPage->SetPageId(2);
    poTabs->GetPage(0)->SetPageId(1);
    EXPECT_TRUE(poTabs->InsertPage(1, poPage, StringC(L"Mask")));
    short nIndex = 0;
    EXPECT_EQ(poPage, poTabs->GetDialogForId(2, nIndex));
    EXPECT_EQ(1, nIndex);
    EXPECT_EQ(poTabs->GetPage(0), poTabs->GetDialogForId(1, nIndex));
    EXPECT_EQ(0, nIndex);
    // The design page has the number 3 but was given no page id 3, so nothing is found, and the
    // index is set to NO_PAGE instead of keeping the 0 from the call before.
    EXPECT_EQ(nullptr, poTabs->GetDialogForId(3, nIndex));
    EXPECT_EQ(GUI::TabbedDialogC::NO_PAGE, nIndex);
    EXPECT_TRUE(poTabs->ContainsPage(poPage));
    PageC oOutside("outside", 13);
    EXPECT_FALSE(poTabs->ContainsPage(&oOutside));
    EXPECT_FALSE(poTabs->ContainsPage(nullptr));
    // Redrawing stays suspended from here until EndPageUpdate, so the two calls must come in pairs
    // around the change.
    poTabs->BeginPageUpdate();
    EXPECT_TRUE(poTabs->IsRedrawSuspended());
    EXPECT_TRUE(poTabs->RemovePage(1));
    poTabs->EndPageUpdate();
    EXPECT_FALSE(poTabs->IsRedrawSuspended());
    EXPECT_EQ(nullptr, poTabs->GetDialogForId(2, nIndex));
}
} // namespace
