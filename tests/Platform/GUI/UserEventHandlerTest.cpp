// The line events of a controller's pages reaching one handler: through the dispatcher of a
// tabbed dialog, and as the typed-model controller's registered handler; the handler's way
// to its model and its lines by id.
#include "GuiTestSupport.h"

#include "GUI/CheckBoxCtrlC.h"
#include "GUI/ComboLineCtrlC.h"
#include "GUI/CtrlEventDispatcherC.h"
#include "GUI/GControllerC.h"
#include "GUI/GModelC.h"
#include "GUI/TabbedDialogC.h"
#include "GUI/UserEventHandlerC.h"

using namespace GuiSupport;

namespace
{
using Events = std::vector<std::pair<long, unsigned long>>;

// Keeps event and control id pairs in the order they arrive, so a test can compare both what was
// announced and the sequence.
class RecordingHandlerC : public GUI::UserEventHandlerC
{
public:
    void OnUserEvent(long lEvent, unsigned long ulCtrlId) override { m_vEvents.emplace_back(lEvent, ulCtrlId); }
    Events m_vEvents;
};

class FlagModelC : public GUI::GModelC
{
public:
    // The item carries the same id as the check box on the page built with 11 and 12. That shared
    // id is what lets a handler store a line's state in the model without a separate mapping.
    FlagModelC() { AddItem(11, VT_Boolean); }
};

// Builds a page with one check box and one distance line, so each page offers a line that toggles
// and a line of another class for the lookups by class.
GUI::StandardDialogC* PageOf(long lBoxId, long lLineId)
{
    auto* poPage = new GUI::StandardDialogC();
    poPage->AddCtrl(new GUI::CheckBoxCtrlC(lBoxId, 320, StringC(L"box")));
    poPage->AddCtrl(new GUI::ComboLineCtrlC(GUI::ComboLineCtrlC::IC_Distance, lLineId));
    return poPage;
}

// Sets up a tabbed dialog with two plain pages and a third that belongs to a controller of its
// own. The dispatcher and handler are declared last, so they are destroyed before the dialog and
// controllers they are connected to.
class DispatcherTest : public GuiTest
{
protected:
    void SetUp() override
    {
        GuiTest::SetUp();
        m_oController.SetModel(new FlagModelC());
        m_oTabbed.AddPage(PageOf(11, 12), StringC(L"one"));
        m_oTabbed.AddPage(PageOf(21, 22), StringC(L"two"));
        // The same page is handed to its controller and to the tabbed dialog; the pointer is kept
        // so that a test can operate its lines directly.
        m_poControllerPage = PageOf(31, 32);
        m_oPageController.AddDialog(1, m_poControllerPage, true);
        m_oTabbed.AddControllerPage(m_poControllerPage, &m_oPageController, StringC(L"three"));
        // Comes after the model is set and the three pages are added, because it is given both the
        // model and the dialog.
        ASSERT_TRUE(m_oDispatcher.Connect(&m_oTabbed, m_oController.GetModel()));
        m_oHandler.Connect(&m_oController, &m_oDispatcher);
    }
    // Searches the whole tabbed dialog; the cast yields null when the id belongs to a line of
    // another class.
    GUI::CheckBoxCtrlC* BoxOf(long lId) { return dynamic_cast<GUI::CheckBoxCtrlC*>(m_oTabbed.FindCtrl(lId)); }

    TestControllerC m_oController{"editor"};
    TestControllerC m_oPageController{"page"};
    GUI::StandardDialogC* m_poControllerPage = nullptr;
    GUI::TabbedDialogC m_oTabbed;
    GUI::CtrlEventDispatcherC m_oDispatcher;
    RecordingHandlerC m_oHandler;
};
} // namespace

TEST_F(DispatcherTest, EveryPageAnnouncesOnOneSubjectToTheHandler)
{
    EXPECT_EQ(m_oController.GetModel(), m_oDispatcher.GetModel());
    // Page two is operated before page one, so the expected list shows the order of the events,
    // not of the pages.
    ASSERT_TRUE(BoxOf(21)->OnEnter());
    ASSERT_TRUE(BoxOf(11)->OnEnter());
    // A page controller hears its page's lines itself.
    ASSERT_TRUE(m_poControllerPage->GetCtrl(31)->OnEnter());
    EXPECT_EQ((Events{{GUI::BaseCtrlC::EVT_Toggled, 21}, {GUI::BaseCtrlC::EVT_Toggled, 11}}), m_oHandler.m_vEvents);
    // Connected again the lines are followed once, not twice.
    ASSERT_TRUE(m_oDispatcher.Connect(&m_oTabbed, m_oController.GetModel()));
    ASSERT_TRUE(BoxOf(21)->OnEnter());
    // Two earlier events and one new one; a line followed twice would have made it four.
    EXPECT_EQ(3u, m_oHandler.m_vEvents.size());
    m_oDispatcher.Disconnect();
    // The box itself still accepts the key after the disconnect; only the announcement to the
    // handler ends.
    ASSERT_TRUE(BoxOf(21)->OnEnter());
    EXPECT_EQ(3u, m_oHandler.m_vEvents.size());
    EXPECT_EQ(nullptr, m_oDispatcher.GetDialog());
    EXPECT_FALSE(m_oDispatcher.Connect(nullptr, nullptr));
}

TEST_F(DispatcherTest, HandlerFindsItsModelAndLinesOfAnyPageByIdAndClass)
{
    EXPECT_EQ(m_oController.GetModel(), m_oHandler.GetModel());
    EXPECT_EQ(m_oTabbed.FindCtrl(22), m_oHandler.GetComboLineCtrl(22));
    EXPECT_EQ(BoxOf(11), m_oHandler.GetCtrl(11));
    // The high half of a control id is no part of the line's id.
    EXPECT_EQ(BoxOf(11), m_oHandler.GetCtrl(0x50000UL | 11UL));
    // A line of another class, or none, is no combo line.
    EXPECT_EQ(nullptr, m_oHandler.GetComboLineCtrl(11));
    EXPECT_EQ(nullptr, m_oHandler.GetCtrl(99));
    // A handler that was never connected answers null for its model and its lines.
    RecordingHandlerC oUnconnected;
    EXPECT_EQ(nullptr, oUnconnected.GetModel());
    EXPECT_EQ(nullptr, oUnconnected.GetCtrl(11));
}

namespace
{
// Notes in the journal the events that reach the controller's own hook, so their order against the
// handler's can be seen.
class FlagControllerC : public GUI::GControllerC
{
public:
    FlagControllerC()
    {
        SetModel(new FlagModelC());
        AddDialog(1, PageOf(11, 12), true);
    }
    void OnCtrlValueChanged(long lEventId, long lLineId) override
    {
        Journal().push_back("controller " + std::to_string(lEventId) + " on " + std::to_string(lLineId));
    }
};

// Finds the line behind an event, notes its state, and writes that state to the model item with
// the same id. For a line that is not a check box the cast gives null and false is stored.
class JournalHandlerC : public GUI::UserEventHandlerC
{
public:
    void OnUserEvent(long lEvent, unsigned long ulCtrlId) override
    {
        const auto* poBox = dynamic_cast<GUI::CheckBoxCtrlC*>(GetCtrl(ulCtrlId));
        Journal().push_back("handler " + std::to_string(lEvent) + " on " + std::to_string(ulCtrlId) +
                            (poBox != nullptr && poBox->IsChecked() ? " ticked" : ""));
        GetModel()->SetItemVal(ulCtrlId, poBox != nullptr && poBox->IsChecked());
    }
};
} // namespace

TEST_F(DispatcherTest, TypedControllerHandsItsLineEventsToTheRegisteredHandler)
{
    auto* poApplication = new TestApplicationC();
    auto* poController = new FlagControllerC();
    // A null handler is refused, and the real one can still be registered afterwards.
    EXPECT_FALSE(poController->SetUserEventHandler(nullptr));
    auto* poHandler = new JournalHandlerC();
    ASSERT_TRUE(poController->SetUserEventHandler(poHandler));
    EXPECT_EQ(poHandler, poController->GetUserEventHandler());
    ASSERT_TRUE(poApplication->AddController(7, poController, true));
    Manager().StartApplication(poApplication, 4711);
    // The line is looked up through the handler once the application has started, so this also
    // checks that registering alone gave it access to the controller's page.
    auto* poBox = dynamic_cast<GUI::CheckBoxCtrlC*>(poHandler->GetCtrl(11));
    ASSERT_NE(nullptr, poBox);
    ASSERT_TRUE(poBox->OnEnter());
    // The controller's hook runs before the handler, and the handler already sees the box ticked.
    // The 12 is the event id, not the distance line of the same number on this page.
    EXPECT_EQ((std::vector<std::string>{"controller 12 on 11", "handler 12 on 11 ticked"}), Journal());
    bool bFlag = false;
    // Starts from false and reads item 11 back, so true can only come from the handler's write to
    // the model.
    EXPECT_TRUE(poController->GetGModel()->GetItemVal(11, bFlag));
    EXPECT_TRUE(bFlag);
}
