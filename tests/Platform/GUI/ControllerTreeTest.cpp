// The application and controller tree, the event queue and the key routing.
#include "GuiTestSupport.h"

#include "GUI/BaseCtrlC.h"
#include "GUI/ScreenC.h"

using namespace GuiSupport;

namespace
{
using Lines = std::vector<std::string>;

// An application can be filled before it runs. Asking for a controller to be active only notes the
// wish until StartApplication, and from then on the same call activates at once. The journal lines
// are written by the test controllers, so their order shows when each hook ran.
TEST_F(GuiTest, ControllersActivateWhenTheApplicationStartsAndSetupRunsOnce)
{
    auto* poApplication = new TestApplicationC();
    EXPECT_TRUE(poApplication->AddController(100, new TestControllerC("c100"), true));
    // Nothing may be set up yet, since the application has not been started.
    EXPECT_TRUE(Journal().empty());
    Manager().StartApplication(poApplication, 1);
    EXPECT_TRUE(poApplication->GetController(100)->IsActive());

    EXPECT_TRUE(poApplication->AddController(200, new TestControllerC("c200"), true));
    // One controller is active at a time on this level, so bringing in 200 switches 100 off
    // without removing it.
    EXPECT_FALSE(poApplication->GetController(100)->IsActive());
    EXPECT_TRUE(poApplication->SetActiveController(100, true));
    // c100 is activated twice but set up once: coming back to a controller must not run its setup
    // again. Switching one off leaves no line here.
    EXPECT_EQ((Lines{"c100 setup", "c100 activated", "c200 setup", "c200 activated", "c100 activated"}), Journal());
    EXPECT_FALSE(poApplication->SetActiveController(300, true));
}

// AddController takes the pointer over even when it says no, so a caller must neither delete nor
// use a controller after a refusal. The flag handed to the twin is how its deletion is seen.
TEST_F(GuiTest, RefusedControllerIsDeleted)
{
    auto* poApplication = StartWithController();
    bool bDeleted = false;
    EXPECT_FALSE(poApplication->AddController(100, new TestControllerC("twin", &bDeleted)));
    EXPECT_TRUE(bDeleted);
    // A null controller is refused even though id 101 is free.
    EXPECT_FALSE(poApplication->AddController(101, nullptr));
    EXPECT_EQ(100, poApplication->GetActiveControllerId());
}

// Close works in two steps: the controller goes inactive at once, but the owner hears of it only
// when the queue is dispatched. Code that runs between the two still finds the controller in
// place.
TEST_F(GuiTest, CloseIsDeliveredLaterThroughTheQueue)
{
    auto* poApplication = StartWithController();
    GUI::ControllerC* poController = poApplication->GetController(100);
    EXPECT_TRUE(poController->Close(GUI::EC_KEY_CONT));
    EXPECT_FALSE(poController->IsActive());
    // A close is already under way, so the second one is refused and its code is not used: the
    // journal later reads "with 1", the code of the first.
    EXPECT_FALSE(poController->Close(GUI::EC_KEY_ESC));
    EXPECT_EQ((Lines{"c100 setup", "c100 activated"}), Journal());

    Manager().DispatchEvents();
    // The framework's default: the closed controller goes and the application ends with its code.
    EXPECT_EQ("closed 100 with 1", Journal().back());
    EXPECT_FALSE(Manager().HasRunningApplication());
    // The fallback of -1 keeps a missing exit code apart from a real one.
    EXPECT_EQ(1, Manager().GetExitCode(4711).value_or(-1));
}

// Removing a controller must also drop the events still queued for it, or the dispatch would later
// work for a deleted object.
TEST_F(GuiTest, RemovedControllerIsNotToldLater)
{
    auto* poApplication = StartWithController();
    // The application's own start hook is queued by the framework; it is not the controller's.
    Manager().DispatchEvents();
    bool bDeleted = false;
    poApplication->AddController(200, new TestControllerC("c200", &bDeleted), true);
    poApplication->GetController(200)->Close(GUI::EC_KEY_ESC);
    EXPECT_TRUE(poApplication->RemoveController(200));
    EXPECT_TRUE(bDeleted);
    // The queue was emptied before 200 came in, so a count of zero means that its close event went
    // with it.
    EXPECT_EQ(0u, Manager().GetPendingEventCount());
    EXPECT_FALSE(poApplication->RemoveController(200));
    // Controller 100 is still there, but removing 200 does not make it active by itself; the
    // caller has to choose the next one.
    EXPECT_EQ(GUI::AppBaseC::NO_CONTROLLER, poApplication->GetActiveControllerId());
}

// A close before the start is remembered: StartApplication then neither activates the application
// nor sets up its controller, yet the exit code is still filed under the id given at the start.
TEST_F(GuiTest, ApplicationClosedWhileBuiltNeverShows)
{
    auto* poApplication = new TestApplicationC();
    poApplication->AddController(100, new TestControllerC("c100"), true);
    EXPECT_TRUE(poApplication->Close(GUI::EC_KEY_QUIT));
    EXPECT_FALSE(poApplication->Close(GUI::EC_KEY_ESC));
    Manager().StartApplication(poApplication, 12);
    EXPECT_FALSE(poApplication->IsActive());
    Manager().DispatchEvents();
    EXPECT_TRUE(Journal().empty());
    EXPECT_EQ(3, Manager().GetExitCode(12).value_or(-1));
}

// Controllers nest, and keys go to the deepest active one. Esc therefore ends the sub-controller
// and not the application, and the parent and its dialog become active again once the queue has
// been dispatched.
TEST_F(GuiTest, ClosedSubControllerReturnsToItsParent)
{
    auto* poApplication = StartWithController();
    auto* poParent = poApplication->GetController(100);
    ASSERT_TRUE(poParent->AddController(2001, new TestControllerC("sub"), true));
    EXPECT_EQ(poParent->GetController(2001), GUI::AppManagerC::GetDeepestController(poApplication));
    EXPECT_TRUE(Manager().PressKey(GUI::KeyC::Plain(GUI::KeyC::KEY_Esc)));
    Manager().DispatchEvents();
    EXPECT_EQ(nullptr, poParent->GetController(2001));
    EXPECT_EQ(poParent, GUI::AppManagerC::GetDeepestController(poApplication));
    EXPECT_TRUE(poParent->GetActiveDialog()->IsActive());
    EXPECT_TRUE(Manager().HasRunningApplication());
}

// A controller that keeps a number of close requests for itself, as a screen that first
// leaves a mode of its own.
class KeepingControllerC : public TestControllerC
{
public:
    explicit KeepingControllerC(int nKeep) : TestControllerC("keeper"), m_nKeep(nKeep) {}
    // Returning false keeps the screen open. The count is only touched for close requests, because
    // the left side of the condition settles other events first. With a count of 2 the tests are 2
    // <= 0, 1 <= 0 and 0 <= 0, so the third request is let through.
    bool OnControllerEvent(bool bCloseRequest) override
    {
        Journal().push_back(bCloseRequest ? "close request" : "event");
        return !bCloseRequest || m_nKeep-- <= 0;
    }

private:
    // Close requests still to be refused; it drops below zero once one has been granted.
    int m_nKeep;
};

TEST_F(GuiTest, BackAsksTheScreenWhetherItMayEndAndAKeptScreenStays)
{
    auto* poApplication = StartWithController();
    auto* poParent = poApplication->GetController(100);
    ASSERT_TRUE(poParent->AddController(2001, new KeepingControllerC(2), true));
    // Clears the lines from setting up, so that the comparison below starts with the first close
    // request.
    Journal().clear();
    for (int n = 0; n < 2; ++n)
    {
        // The key counts as taken even when the screen decides to stay.
        EXPECT_TRUE(Manager().PressKey(GUI::KeyC::Plain(GUI::KeyC::KEY_Esc)));
        Manager().DispatchEvents();
        EXPECT_NE(nullptr, poParent->GetController(2001)) << n;
    }
    EXPECT_TRUE(Manager().PressKey(GUI::KeyC::Plain(GUI::KeyC::KEY_Esc)));
    Manager().DispatchEvents();
    EXPECT_EQ(nullptr, poParent->GetController(2001));
    EXPECT_EQ((std::vector<std::string>{"close request", "close request", "close request", "c100 activated"}), Journal());
    // A close by the program itself asks nothing.
    ASSERT_TRUE(poParent->AddController(2002, new KeepingControllerC(5), true));
    // The keeper would refuse five requests, so its going after one dispatch shows that it was not
    // asked.
    EXPECT_TRUE(poParent->GetController(2002)->Close(GUI::EC_KEY_ESC));
    Manager().DispatchEvents();
    EXPECT_EQ(nullptr, poParent->GetController(2002));
}

// Slots are looked up from dialog to controller to application, and the first one that defines the
// slot decides, even if its key is switched off. Slots count from 0 while captions count from 1,
// so Function(1) is journalled as F2.
TEST_F(GuiTest, DialogKeyWinsOverControllerKeyAndControllerOverApplication)
{
    auto* poApplication = StartWithController();
    auto* poController = static_cast<TestControllerC*>(poApplication->GetController(100));
    poApplication->SetFunctionKey(2, Key(L"APP"));
    poController->SetFunctionKey(1, Key(L"CTRL"));
    poController->SetFunctionKey(2, Key(L"CTRL"));
    poController->GetActiveDialog()->SetFunctionKey(2, Key(L"DLG", false));
    poController->SetFunctionKey(4, Key(L"OFF", false));

    GUI::FKeyDef oDef;
    GUI::FunctionKeyEventI* poReceiver = nullptr;
    // Resolving succeeds for a key that is switched off; it is PressKey that then refuses it.
    ASSERT_TRUE(GUI::AppManagerC::ResolveFunctionKey(poApplication, 2, oDef, poReceiver));
    EXPECT_EQ(StringC(L"DLG"), oDef.strLable);
    EXPECT_FALSE(Manager().PressKey(GUI::KeyC::Function(2)));
    EXPECT_TRUE(Manager().PressKey(GUI::KeyC::Function(1)));
    EXPECT_FALSE(Manager().PressKey(GUI::KeyC::Function(4)));
    EXPECT_FALSE(Manager().PressKey(GUI::KeyC::Function(5)));
    // Both definitions have to go before the application's key shows through; clearing only the
    // dialog's would uncover the controller's.
    poController->GetActiveDialog()->ClearFunctionKey(2);
    poController->ClearFunctionKey(2);
    EXPECT_TRUE(Manager().PressKey(GUI::KeyC::Function(2)));
    EXPECT_EQ((Lines{"c100 setup", "c100 activated", "c100 F2", "application F3"}), Journal());
}

// A dialog's key without a caption that is not offered keeps the controller's key off its
// slot, and the screen shows the slot empty, as it shows one nobody defined; a key with a
// caption that is not offered is shown switched off.
TEST_F(GuiTest, AKeyWithoutCaptionNotOfferedShowsAnEmptySlot)
{
    auto* poApplication = StartWithController();
    auto* poController = static_cast<TestControllerC*>(poApplication->GetController(100));
    poController->SetFunctionKey(1, Key(L"SETUP"));
    poController->SetFunctionKey(3, Key(L"CHECK"));
    for (const wchar_t* pszBlank : {L"", L" "})
    {
        poController->GetActiveDialog()->SetFunctionKey(1, Key(pszBlank, false));
        poController->GetActiveDialog()->SetFunctionKey(3, Key(L"OK", false));
        EXPECT_FALSE(Manager().PressKey(GUI::KeyC::Function(1)));
        const std::string strText = GUI::ScreenC::ToText();
        // Slot 1 is the blank key and reads as F2, slot 2 is defined by nobody, and slot 3 has a
        // caption and is marked off.
        EXPECT_NE(std::string::npos, strText.find(" F2:- F3:- F4:OK(off) ")) << strText;
        const std::string strJson = GUI::ScreenC::ToJson();
        EXPECT_NE(std::string::npos, strJson.find("{\"key\":\"F2\",\"caption\":\"\",\"enabled\":false}")) << strJson;
    }
    // The controller's own key in slot 1 was hidden in both rounds, so its handler never ran.
    EXPECT_EQ(std::find(Journal().begin(), Journal().end(), "c100 F2"), Journal().end());
}

TEST_F(GuiTest, TypedTextReachesTheFocusedLineOnly)
{
    auto* poApplication = StartWithController();
    auto* poDialog = static_cast<GUI::StandardDialogC*>(poApplication->GetController(100)->GetActiveDialog());
    auto* poReadOnly = new GUI::BaseCtrlC(1, L"Station");
    poReadOnly->SetCtrlState(GUI::BaseCtrlC::CS_FocusUnable);
    ASSERT_TRUE(poDialog->AddCtrl(poReadOnly));
    ASSERT_TRUE(poDialog->AddCtrl(new GUI::BaseCtrlC(2, L"Offset")));
    ASSERT_TRUE(poDialog->AddCtrl(new GUI::BaseCtrlC(3, L"Height")));
    // Ids are unique within a dialog: the twin is refused and the count stays at 3.
    EXPECT_FALSE(poDialog->AddCtrl(new GUI::BaseCtrlC(3, L"Twin")));
    EXPECT_EQ(3u, poDialog->GetCtrlCount());

    EXPECT_EQ(2, poDialog->GetFocusCtrl()->GetId());
    EXPECT_TRUE(Manager().PressKey(GUI::KeyC::Text(L"1.25")));
    EXPECT_TRUE(Manager().PressKey(GUI::KeyC::Plain(GUI::KeyC::KEY_Down)));
    EXPECT_EQ(3, poDialog->GetFocusCtrl()->GetId());
    // Round the top: the read-only line is skipped.
    EXPECT_TRUE(Manager().PressKey(GUI::KeyC::Plain(GUI::KeyC::KEY_Down)));
    EXPECT_EQ(2, poDialog->GetFocusCtrl()->GetId());
    EXPECT_TRUE(Manager().PressKey(GUI::KeyC::Plain(GUI::KeyC::KEY_Up)));
    EXPECT_EQ(3, poDialog->GetFocusCtrl()->GetId());
    EXPECT_EQ(StringC(L"1.25"), poDialog->GetCtrl(2)->GetShownText());
    EXPECT_EQ(StringC(), poDialog->GetCtrl(1)->GetShownText());
    // The dialog has three lines, so there is nothing for 4 to select and the key is not taken.
    EXPECT_FALSE(Manager().PressKey(GUI::KeyC::Select(4)));
    // The focused line is the one removed, so the focus has to move to a line that remains.
    EXPECT_TRUE(poDialog->RemoveCtrl(3));
    EXPECT_EQ(2, poDialog->GetFocusCtrl()->GetId());
}

// Two parties hear of an ending: the application underneath, told that data may have changed, and
// the manager's command subject, which gets the id the ended application was started with. Both
// are told during the dispatch, not by Close.
TEST_F(GuiTest, AnApplicationHearsWhenOneStartedOnTopOfItHasEnded)
{
    struct NotifiedS : OBS::ObserverC
    {
        void OnNotify(OBS::SubjectC*, long lEventId, long lArgument) override { vecEvents.emplace_back(lEventId, lArgument); }
        std::vector<std::pair<long, long>> vecEvents;
    } oBelow, oOnTop, oCommands;
    TestApplicationC* poBelow = StartWithController(1);
    poBelow->GetNotifier().Attach(&oBelow);
    TestApplicationC* poOnTop = StartWithController(5083);
    poOnTop->GetNotifier().Attach(&oOnTop);
    Manager().GetCommandSubject().Attach(&oCommands);
    ASSERT_TRUE(poOnTop->Close(GUI::EC_KEY_CONT));
    EXPECT_TRUE(oBelow.vecEvents.empty());
    Manager().DispatchEvents();
    EXPECT_EQ((std::vector<std::pair<long, long>>{{GUI::ApplicationC::CMD_DataChanged, 0}}), oBelow.vecEvents);
    EXPECT_TRUE(oOnTop.vecEvents.empty());
    // The command that ran as an application of its own is announced as finished.
    EXPECT_EQ((std::vector<std::pair<long, long>>{{5083, 0}}), oCommands.vecEvents);
    // The last application to end has no one to tell.
    ASSERT_TRUE(poBelow->Close(GUI::EC_KEY_CONT));
    Manager().DispatchEvents();
    EXPECT_FALSE(Manager().HasRunningApplication());
    EXPECT_EQ(1u, oBelow.vecEvents.size());
    EXPECT_EQ(1u, oCommands.vecEvents.size());
    // The subject belongs to the manager and the observer is a local of this test, so it is taken
    // off before it goes out of scope.
    Manager().GetCommandSubject().Detach(&oCommands);
}

// With no application running there is nobody to resolve a key, and PressKey has to say so instead
// of reaching for a controller.
TEST_F(GuiTest, KeysWithoutApplicationAreNotTaken)
{
    EXPECT_FALSE(Manager().PressKey(GUI::KeyC::Function(0)));
    EXPECT_FALSE(Manager().PressKey(GUI::KeyC::Plain(GUI::KeyC::KEY_Esc)));
}
} // namespace

namespace
{
// Notes into the journal when it is told or deleted.
class JournalListenerC : public GUI::ActivateListenerI
{
public:
    ~JournalListenerC() override { Journal().push_back("listener deleted"); }
    void OnApplicationActivated() override { Journal().push_back("listener on"); }
    void OnApplicationDeactivated() override { Journal().push_back("listener off"); }
};

// The controller owns its listener and deletes it when it is itself removed. Setup comes first,
// then the listener, then the controller's own activation. Switching back to 100 before the
// removal puts "listener off" ahead of "c100 activated", and leaves the deletion as the last line.
TEST_F(GuiTest, AControllersActivateListenerIsToldBeforeItAndGoesWithIt)
{
    auto* poApplication = StartWithController();
    auto* poController = new TestControllerC("c200");
    poController->SetActivateListener(new JournalListenerC());
    poApplication->AddController(200, poController, true);
    poApplication->SetActiveController(100, true);
    EXPECT_TRUE(poApplication->RemoveController(200));
    EXPECT_EQ((Lines{"c100 setup", "c100 activated", "c200 setup", "listener on", "c200 activated", "listener off",
                     "c100 activated", "listener deleted"}),
              Journal());
}
} // namespace
