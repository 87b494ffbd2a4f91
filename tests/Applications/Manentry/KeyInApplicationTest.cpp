// The key-in application: its menu of pictures, the entry chosen there run by id with the
// entry mode it needs, data management on F5, the start without a menu, and the command
// that starts it.
#include "DDN_Application.h"
#include "DDN_Menu.h"
#include "DDN_Model.h"
#include "DDN_ModelData.h"
#include "DDN_PointNewGUI.h"
#include "DDN_SegmentMethodController.h"

#include "ABL/CommandFactoryContainerC.h"
#include "ABL/DataManagementControllerC.h"
#include "ABL/PointIdModelC.h"
#include "GUI/ComboLineCtrlC.h"
#include "GUI/ComboLineNumberInputC.h"
#include "GUI/ComboLineStringInputC.h"
#include "GUI/InfoMessage.h"
#include "GUI/TabbedDialogC.h"
#include "ODM/DbPointS.h"
#include "GUI/AppC.h"
#include "GUI/ApplicationC.h"
#include "GUI/ControllerC.h"

#include "KeyInFixture.h"

#include <vector>

namespace
{
using App = DDN::DMDataNewApplC;

// Drives the application through key presses and looks at what is then active: the menu, a
// controller or no application at all.
class KeyInApplicationTest : public KeyInFixture
{
protected:
    // Makes m_poDb the data job before the start, so a test that wants no data job has to take it
    // away afterwards. Gives null when the active application is of another type, which the tests
    // assert against.
    App* StartMenu()
    {
        UseAsJob(ABL::AppSystemInfoC::JM_DataJob, m_poDb.get());
        EXPECT_EQ(1, Start12301(0, 0));
        return dynamic_cast<App*>(GUI::AppManagerC::Instance().GetActiveApplication());
    }
    // Goes from the active controller to its active dialog, so the result is null not only without
    // a controller but also while an entry covers the menu. That makes it a check of what is
    // shown, not of what exists.
    static DDN::DMDataNewMenuC* ShownMenu()
    {
        GUI::ControllerC* poShown = GUI::AppC::GetActiveController();
        return poShown == nullptr ? nullptr : dynamic_cast<DDN::DMDataNewMenuC*>(poShown->GetActiveDialog());
    }
};

TEST_F(KeyInApplicationTest, TheMenuOffersTheEntriesAsPicturesWithTheirTexts)
{
    ASSERT_NE(nullptr, StartMenu());
    DDN::DMDataNewMenuC* poMenu = ShownMenu();
    ASSERT_NE(nullptr, poMenu);
    EXPECT_EQ("Key in", poMenu->GetTitle().ToUtf8());
    struct EntryS
    {
        long lId;
        const char* pszText;
        unsigned int unBitmap;
        unsigned int unSelected;
    };
    // The order is that of the menu, not of the ids: offset line (7) stands before extend line
    // (5), and there is no 6. The loop compares by position, so a swapped pair fails although both
    // entries are there.
    const std::vector<EntryS> vecExpected = {{1, "New point", 859, 858},   {2, "New line", 857, 856},
                                             {3, "New arc", 855, 854},     {4, "Polyline", 861, 860},
                                             {7, "Offset line", 863, 862}, {5, "Extend line", 865, 864}};
    // Has to be fatal, since the loop below asks for a control at each of these positions.
    ASSERT_EQ(vecExpected.size(), poMenu->GetCtrlCount());
    for (size_t n = 0; n < vecExpected.size(); ++n)
    {
        SCOPED_TRACE(vecExpected[n].pszText);
        EXPECT_EQ(vecExpected[n].lId, poMenu->GetCtrlAt(n)->GetId());
        EXPECT_EQ(vecExpected[n].pszText, poMenu->GetCtrlAt(n)->GetLabel().ToUtf8());
        GUI::GraphMenuDialogC::BitmapsT oBitmaps;
        ASSERT_TRUE(poMenu->GetItemBitmaps(vecExpected[n].lId, oBitmaps));
        EXPECT_EQ(vecExpected[n].unBitmap, oBitmaps.first);
        EXPECT_EQ(vecExpected[n].unSelected, oBitmaps.second);
    }
    EXPECT_EQ(1, poMenu->GetSelectedItemId()) << "the first entry selected";
    GUI::FKeyDef oKey;
    ASSERT_TRUE(poMenu->GetFunctionKey(GUI::FKEY_F1, oKey));
    EXPECT_EQ("OK", oKey.strLable.ToUtf8());
    ASSERT_TRUE(poMenu->GetFunctionKey(GUI::FKEY_F5, oKey));
    EXPECT_EQ("DATA", oKey.strLable.ToUtf8());
    EXPECT_EQ(0u, UTL::GetAssertionCount());
}

// Each entry writes the entry mode its controller needs and runs it; an entry whose
// controller cannot be made yet leaves the menu shown and says so on the information line.
TEST_F(KeyInApplicationTest, AChosenEntryGetsItsEntryModeAndRunsItsControllerById)
{
    App* poApp = StartMenu();
    ASSERT_NE(nullptr, poApp);
    // A reference into the live model: the loop sets the mode through it before the key press and
    // reads through it what the entry wrote.
    long& lMode = poApp->GetDataNewModel()->GetModelData()->m_lEntryMode;
    // lModeBefore is put into the model before the entry runs and lModeAfter is expected once it
    // does. Offset line goes from 5 to 5, that is, it leaves the mode alone. bKept tells whether
    // the controller still exists after Esc: new line, new arc and polyline stay for the next
    // time, extend line and offset line are removed.
    const struct
    {
        long lId;
        long lModeBefore;
        long lModeAfter;
        const char* pszMessage;
        bool bKept;
    } aoCases[] = {{2, 5, App::EM_LineOrArc, "", true},
                   {3, 5, App::EM_LineOrArc, "", true},
                   {4, 5, App::EM_Polyline, "", true},
                   {5, 5, App::EM_ExtendLine, "", false},
                   {7, 5, 5, "", false}};
    for (const auto& oCase : aoCases)
    {
        SCOPED_TRACE(oCase.lId);
        GUI::ClearInfoMessage();
        // Set again for each row, as the entry before has changed it; otherwise new arc would find
        // the mode that new line left and pass without writing anything.
        lMode = oCase.lModeBefore;
        ASSERT_TRUE(ShownMenu()->SelectValue(oCase.lId));
        // Function keys count from zero: Function(0) is F1, Function(3) is F4 and Function(4) is
        // F5.
        Press(GUI::KeyC::Function(0));
        EXPECT_EQ(oCase.lModeAfter, lMode);
        EXPECT_EQ(oCase.pszMessage, GUI::GetInfoMessage().ToUtf8());
        if (*oCase.pszMessage == '\0')
        {
            ASSERT_NE(nullptr, poApp->GetController(oCase.lId));
            // A tabbed entry is active through its page.
            GUI::ControllerC* poActive = GUI::AppC::GetActiveController();
            EXPECT_TRUE(poActive == poApp->GetController(oCase.lId) ||
                        poActive->GetParent() == poApp->GetController(oCase.lId));
            // Brings the menu back, from which the next row selects its entry.
            Press(GUI::KeyC::Plain(GUI::KeyC::KEY_Esc));
            EXPECT_EQ(oCase.bKept, poApp->GetController(oCase.lId) != nullptr) << "kept for the next time";
            EXPECT_NE(nullptr, ShownMenu());
            continue;
        }
        EXPECT_EQ(nullptr, poApp->GetController(oCase.lId)) << "not made yet";
        EXPECT_NE(nullptr, ShownMenu());
    }
    EXPECT_FALSE(poApp->CreateController(0));
    EXPECT_FALSE(poApp->CreateController(8));
    // Two refused ids and two reports in the whole test, so the five entries run above must have
    // left none.
    EXPECT_EQ(2u, UTL::GetAssertionCount()) << "ids outside the entries";
}

// New point: F1 stores and goes back to the menu, F4 stores and opens an empty entry with
// the next id of the key-in's id sequence; each store confirmed, leaving confirms nothing.
TEST_F(KeyInApplicationTest, NewPointStoresAndF4OpensTheEntryForTheNextPoint)
{
    App* poApp = StartMenu();
    ASSERT_NE(nullptr, poApp);
    // Asks for the active controller anew at each call. A pointer kept from before would not do,
    // as F1 removes the controller once the point is stored.
    const auto Entry = [] { return dynamic_cast<DDN::DMPointNewControllerC*>(GUI::AppC::GetActiveController()); };
    // Hands the text straight to the line, without key presses. A failed ASSERT in here ends just
    // the lambda; the test itself goes on.
    const auto Type = [&](long lLine, const wchar_t* pszText) {
        ASSERT_TRUE(Entry()->Line(lLine)->OnTextEntered(StringC(pszText)));
    };
    // No selection is needed: the menu starts with its first entry, New point, selected.
    Press(GUI::KeyC::Function(0));
    ASSERT_NE(nullptr, Entry());
    EXPECT_EQ(1, Entry()->GetTabbedDialog()->GetPageCount()) << "no code page";
    EXPECT_EQ(DDN::DMPointNewControllerC::HELP_ID, Entry()->GetTabbedDialog()->GetHelpId());
    Type(DDN::DMPointNewControllerC::LINE_Id, L"P7");
    Type(DDN::DMPointNewControllerC::LINE_East, L"10");
    Type(DDN::DMPointNewControllerC::LINE_North, L"20");
    Press(GUI::KeyC::Function(3));
    ASSERT_NE(nullptr, Entry());
    EXPECT_EQ("Point P7 stored.", GUI::GetInfoMessage().ToUtf8());
    // The id runs on by its trailing number, P7 to P8. The line of the entry and the point id
    // model are both checked, since the id shown must be the one the model hands out.
    EXPECT_EQ(L"P8", Entry()->Line(DDN::DMPointNewControllerC::LINE_Id)->GetStringInputCtrl()->GetString().Std());
    // Just the id carries over; the 10 typed for P7 must not slip into P8.
    EXPECT_TRUE(Entry()->Line(DDN::DMPointNewControllerC::LINE_East)->GetDistanceInputCtrl()->IsEmpty());
    EXPECT_FALSE(poApp->GetDataNewModel()->GetModelData()->m_bPointRestart);
    EXPECT_EQ(L"P8", poApp->GetDataNewModel()->GetPointIdModel()->GetPointId().Std()) << "one id sequence";

    // The id is left as offered, so the store below shows that an untouched P8 is accepted.
    Type(DDN::DMPointNewControllerC::LINE_East, L"11");
    Type(DDN::DMPointNewControllerC::LINE_North, L"21");
    Press(GUI::KeyC::Function(0));
    EXPECT_EQ("Point P8 stored.", GUI::GetInfoMessage().ToUtf8());
    EXPECT_NE(nullptr, ShownMenu());
    EXPECT_EQ(nullptr, poApp->GetController(App::CTL_POINT_NEW)) << "removed";
    ODM::DbPointS oPoint;
    // Read back from the job, as the message alone would not prove that the point arrived there.
    ASSERT_TRUE(m_poDb->LoadPoint(m_poDb->FindPoint(StringC(L"P8")), oPoint));
    EXPECT_DOUBLE_EQ(11.0, oPoint.m_dEast);

    Press(GUI::KeyC::Function(0));
    Press(GUI::KeyC::Plain(GUI::KeyC::KEY_Esc));
    // The last message was "Point P8 stored."; an empty line here means that it was cleared on the
    // way and not taken for a confirmation of the entry just left.
    EXPECT_TRUE(GUI::GetInfoMessage().IsEmpty()) << "nothing stored";
    EXPECT_EQ(nullptr, poApp->GetController(App::CTL_POINT_NEW));
    EXPECT_NE(nullptr, ShownMenu());
    EXPECT_EQ(0u, UTL::GetAssertionCount());
}

TEST_F(KeyInApplicationTest, F5OpensTheDataManagementOfTheDataJobAndItsEndGoesBackToTheMenu)
{
    App* poApp = StartMenu();
    ASSERT_NE(nullptr, poApp);
    Press(GUI::KeyC::Function(4));
    auto* poData = dynamic_cast<ABL::DataManagementControllerC*>(GUI::AppC::GetActiveController());
    ASSERT_NE(nullptr, poData);
    // The active controller has to be the very object registered under this id, as the check after
    // Esc relies on the id to show that it is gone.
    EXPECT_EQ(poData, poApp->GetController(App::CTL_DATA_MANAGEMENT));
    Press(GUI::KeyC::Plain(GUI::KeyC::KEY_Esc));
    EXPECT_EQ(nullptr, poApp->GetController(App::CTL_DATA_MANAGEMENT)) << "removed";
    EXPECT_NE(nullptr, ShownMenu());
    // Leaving the menu ends the key-in.
    Press(GUI::KeyC::Plain(GUI::KeyC::KEY_Esc));
    EXPECT_EQ(nullptr, GUI::AppManagerC::Instance().GetActiveApplication());
}

// Without a data job neither new point nor data management has a job to work on: the
// menu stays and says why.
TEST_F(KeyInApplicationTest, WithoutADataJobNewPointAndF5KeepTheMenuAndSayWhy)
{
    App* poApp = StartMenu();
    ASSERT_NE(nullptr, poApp);
    // Taken away with the menu already up, because StartMenu sets the data job itself. The entries
    // therefore have to look for the job when they are chosen, not when the application starts.
    UseAsJob(ABL::AppSystemInfoC::JM_DataJob, nullptr);
    // lController serves twice: as the entry to select in the menu and as the id under which no
    // controller may exist afterwards.
    const struct
    {
        long lController;
        GUI::KeyC oKey;
        const char* pszMessage;
    } aoCases[] = {{App::CTL_DATA_MANAGEMENT, GUI::KeyC::Function(4), "Data management needs a data job; none is open."},
                   {App::CTL_POINT_NEW, GUI::KeyC::Function(0), "New point needs a data job; none is open."},
                   {App::CTL_LINE_METHOD, GUI::KeyC::Function(0), "New line needs a data job; none is open."},
                   {App::CTL_ARC_METHOD, GUI::KeyC::Function(0), "New arc needs a data job; none is open."}};
    for (const auto& oCase : aoCases)
    {
        SCOPED_TRACE(oCase.pszMessage);
        GUI::ClearInfoMessage();
        // F5 works from the menu whatever is selected, and data management is not one of its
        // entries, so there is nothing to select for it.
        if (oCase.lController != App::CTL_DATA_MANAGEMENT)
        {
            ASSERT_TRUE(ShownMenu()->SelectValue(oCase.lController));
        }
        Press(oCase.oKey);
        EXPECT_EQ(nullptr, poApp->GetController(oCase.lController));
        EXPECT_NE(nullptr, ShownMenu());
        EXPECT_EQ(oCase.pszMessage, GUI::GetInfoMessage().ToUtf8());
    }
    // A missing job is an ordinary case answered by a message; it must not raise an assertion.
    EXPECT_EQ(0u, UTL::GetAssertionCount());
}

// Started for polyline entry the key-in shows no menu; without that entry it ends at once.
// Started for a polyline: the choice of the first segment at once; back from it ends the
// application, no segment stored.
TEST_F(KeyInApplicationTest, ThePolylineStartShowsNoMenu)
{
    // StartMenu would start the application with its menu, so this test sets the job and starts
    // the polyline form itself.
    UseAsJob(ABL::AppSystemInfoC::JM_DataJob, m_poDb.get());
    Start12302(0, 0);
    // Pending events are worked off before the test looks at what is active.
    GUI::AppManagerC::Instance().DispatchEvents();
    EXPECT_EQ(nullptr, ShownMenu());
    ASSERT_NE(nullptr, GUI::AppC::GetActiveController());
    EXPECT_NE(nullptr, dynamic_cast<DDN::SegmentMethodControllerC*>(GUI::AppC::GetActiveController()));
    Press(GUI::KeyC::Plain(GUI::KeyC::KEY_Esc));
    EXPECT_EQ(nullptr, GUI::AppManagerC::Instance().GetActiveApplication());
    EXPECT_EQ(0u, UTL::GetAssertionCount());
}

TEST_F(KeyInApplicationTest, TheCommandOfTheLibraryStartsTheMenu)
{
    UseAsJob(ABL::AppSystemInfoC::JM_DataJob, m_poDb.get());
    ASSERT_NE(nullptr, ABL::CommandFactoryContainerC::Instance()->GetFactory(App::APP_MENU));
    // The polyline start has no command of its own here; just the one for the menu is registered.
    EXPECT_EQ(nullptr, ABL::CommandFactoryContainerC::Instance()->GetFactory(App::APP_POLYLINE));
    ASSERT_TRUE(ABL::CommandFactoryContainerC::Instance()->ExecuteCommand(App::APP_MENU));
    GUI::AppManagerC::Instance().DispatchEvents();
    EXPECT_NE(nullptr, ShownMenu());
}
} // namespace
