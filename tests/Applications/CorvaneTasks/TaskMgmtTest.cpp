// Task management in a test application: the table of the job's road tasks with its
// sort key, the task the dialog stores, and who frees the table and its iterators.
#include "TaskJobFixture.h"

#include "CV_ControllerIds.h"
#include "CV_LastUsedItemIterator.h"
#include "CV_TaskMgmtController.h"
#include "CV_TaskMgmtDialog.h"
#include "CV_TaskMgmtListCtrl.h"
#include "CorvaneTestSupport.h"
#include "Common/ConfigSetArchiveC.h"
#include "GUI/KeyC.h"
#include "GUI/ScreenC.h"

using namespace TasksTest;

namespace
{
// The number under which Open adds the task management controller and looks it up again, so both
// calls must use the same one.
constexpr long CTL_TASK_MGMT = 2032;
using ListC = CV::TaskMgmtListCtrlC;

// Adds to the job fixture a way to open the table on screen and to read back what it shows. Tests
// store their tasks before calling Open, because the table is filled from the job's tasks.
class TaskMgmtTest : public TaskJobTest
{
protected:
    // The controller in an application of its own, as the define controller opens it.
    CV::TaskMgmtDialogC* Open()
    {
        // The application is started with a plain controller under number 1, and the controller
        // under test is added to the running application. The dialog is fetched after
        // DispatchEvents, when the events queued by the opening have been handled.
        auto* poApplication = new GUI::ApplicationC();
        EXPECT_TRUE(poApplication->AddController(1, new GUI::ControllerC(), true));
        GUI::AppManagerC::Instance().StartApplication(poApplication, 10040);
        EXPECT_TRUE(poApplication->AddController(CTL_TASK_MGMT, new CV::TaskMgmtControllerC(), true));
        GUI::AppManagerC::Instance().DispatchEvents();
        auto* poController = dynamic_cast<GUI::ControllerC*>(poApplication->GetController(CTL_TASK_MGMT));
        // Null when the controller is not there or its active dialog is of another type, so
        // callers assert the pointer before using it.
        return poController == nullptr ? nullptr : dynamic_cast<CV::TaskMgmtDialogC*>(poController->GetActiveDialog());
    }

    // Reads the cells in the order of the table's row ids, so comparing the vector checks the sort
    // order as well as the texts.
    static std::vector<std::string> Column(const ListC& oList, short nColumn)
    {
        std::vector<std::string> vstrCells;
        for (const short nRow : oList.GetRowIds())
        {
            vstrCells.push_back(oList.GetCellText(nColumn, nRow).ToUtf8());
        }
        return vstrCells;
    }

    // The label names the order that the key would switch to, not the present one: sorted by last
    // use it reads BY NAME. The word none stands for a dialog that defines no such key.
    static std::string SortKey(const CV::TaskMgmtDialogC& oDialog)
    {
        GUI::FKeyDef oKey;
        return oDialog.GetFunctionKey(GUI::FKEY_SHIFT_F5, oKey) ? oKey.strLable.ToUtf8() : std::string("none");
    }

    // Tests compare this with a count taken beforehand, as the model has other holders and the
    // absolute number says little.
    static long ModelReferences() { return Model().GetRefCount(); }
};

TEST_F(TaskMgmtTest, TableListsTheTasksAndTheSortKeyTurnsTheOrderOnTheSameTask)
{
    // Stored as B, A, C, one second apart from 22:13:21 on. Last use then gives C, A, B and name
    // gives A, B, C, so neither order can be mistaken for the other or for the order of storing.
    const unsigned long ulB = Store("B");
    const unsigned long ulA = Store("A", "second");
    const unsigned long ulC = Store("C");
    CV::TaskMgmtDialogC* poDialog = Open();
    ASSERT_NE(nullptr, poDialog);
    ASSERT_NE(nullptr, poDialog->GetTaskList());
    const ListC& oList = *poDialog->GetTaskList();
    EXPECT_EQ(CV::DLG_TaskMgmt, poDialog->GetId());
    EXPECT_EQ(CV::TaskMgmtDialogC::HELP_TaskMgmt, poDialog->GetHelpId());
    const std::string strScreen = GUI::ScreenC::ToJson();
    EXPECT_NE(std::string::npos, strScreen.find("\"dialog\":{\"id\":28,\"title\":\"Road Job Data\",\"help\":{\"id\":494,\"context\":0}}"))
        << strScreen;
    EXPECT_NE(std::string::npos, strScreen.find("\"config\":\"Date\"")) << strScreen;

    // By last use at first, newest first, each row with its task's texts.
    EXPECT_EQ(ListC::SORT_ByLastUse, oList.GetSortOrder());
    EXPECT_EQ("BY NAME", SortKey(*poDialog));
    EXPECT_EQ((std::vector<std::string>{"C", "A", "B"}), Column(oList, ListC::COL_Name));
    EXPECT_EQ((std::vector<std::string>{"2023-11-14", "2023-11-14", "2023-11-14"}), Column(oList, ListC::COL_Date));
    EXPECT_EQ((std::vector<std::string>{"22:13:23", "22:13:22", "22:13:21"}), Column(oList, ListC::COL_Time));
    EXPECT_EQ((std::vector<std::string>{"----", "----", "----"}), Column(oList, ListC::COL_Creator));
    EXPECT_EQ((std::vector<std::string>{"first", "first second", "first"}), Column(oList, ListC::COL_Description));

    // The sort key makes the row's task the selected one and keeps it current.
    Model().SetCurrentTaskId(ulC);
    ASSERT_TRUE(poDialog->GetTaskList()->OnSelect(1));
    ASSERT_TRUE(Press(GUI::KeyC::Function(GUI::FKEY_SHIFT_F5)));
    EXPECT_EQ(ulA, Model().GetCurrentTaskId());
    EXPECT_EQ(ListC::SORT_ByName, oList.GetSortOrder());
    EXPECT_EQ("BY USE", SortKey(*poDialog));
    EXPECT_EQ((std::vector<std::string>{"A", "B", "C"}), Column(oList, ListC::COL_Name));
    // The selection follows the task, not the row number: A moves from row 1 to row 0 when sorted
    // by name.
    EXPECT_EQ(0, oList.GetSelectedId());

    // Row 1 is now B, and StoreCtrls hands its id to the model without a key press. Back in the
    // order C, A, B the same task is found at row 2.
    ASSERT_TRUE(poDialog->GetTaskList()->OnSelect(1));
    poDialog->StoreCtrls();
    EXPECT_EQ(ulB, Model().GetCurrentTaskId());
    ASSERT_TRUE(Press(GUI::KeyC::Function(GUI::FKEY_SHIFT_F5)));
    EXPECT_EQ("BY NAME", SortKey(*poDialog));
    EXPECT_EQ((std::vector<std::string>{"C", "A", "B"}), Column(oList, ListC::COL_Name));
    EXPECT_EQ(2, oList.GetSelectedId());
    EXPECT_EQ(0u, UTL::GetAssertionCount());
}

// The table opens on the task being worked on, in the order the surveyor chose last time.
TEST_F(TaskMgmtTest, TableOpensOnTheCurrentTaskInTheOrderKeptFromTheLastOpening)
{
    Store("B");
    const unsigned long ulA = Store("A");
    Store("C");
    // A is at row 1 in the order C, A, B, so the selection checked below cannot come from simply
    // starting at the first row.
    Model().SetCurrentTaskId(ulA);
    CV::TaskMgmtDialogC* poDialog = Open();
    ASSERT_NE(nullptr, poDialog);
    ASSERT_NE(nullptr, poDialog->GetTaskList());
    EXPECT_EQ(ListC::SORT_ByLastUse, poDialog->GetTaskList()->GetSortOrder());
    EXPECT_EQ(1, poDialog->GetTaskList()->GetSelectedId());
    poDialog->StoreCtrls();
    EXPECT_EQ(ulA, Model().GetCurrentTaskId());

    ASSERT_TRUE(Press(GUI::KeyC::Function(GUI::FKEY_SHIFT_F5)));
    // A list built on its own, without a dialog, already has the order that the key press saved:
    // the constructor reads the kept setting.
    ListC oReopened;
    EXPECT_EQ(ListC::SORT_ByName, oReopened.GetSortOrder());
    ASSERT_TRUE(Press(GUI::KeyC::Function(GUI::FKEY_SHIFT_F5)));
    EXPECT_EQ(ListC::SORT_ByLastUse, ListC().GetSortOrder());

    // A setting of another version is not read.
    {
        ConfigSetArchiveC oArchive(ODM::DbApplicationC::AT_Corvane, ListC::CFG_SET_TaskList, ConfigSetArchiveC::MODE_Write);
        oArchive.SetVersionNumber(ListC::TASK_LIST_VERSION + 1);
        // By name differs from the order expected below, so a list that took this value in spite
        // of its version number would be noticed.
        ASSERT_TRUE(oArchive.WriteLong(ListC::SORT_ByName));
        ASSERT_TRUE(oArchive.Save());
    }
    EXPECT_EQ(ListC::SORT_ByLastUse, ListC().GetSortOrder());
    EXPECT_EQ(0u, UTL::GetAssertionCount());
}

TEST_F(TaskMgmtTest, EmptyJobShowsAnEmptyTable)
{
    CV::TaskMgmtDialogC* poDialog = Open();
    ASSERT_NE(nullptr, poDialog);
    ASSERT_NE(nullptr, poDialog->GetTaskList());
    EXPECT_EQ(0u, poDialog->GetTaskList()->GetRowCount());
    // With no row to take a task from, storing the controls must leave the current id at 0.
    poDialog->StoreCtrls();
    EXPECT_EQ(0u, Model().GetCurrentTaskId());
    EXPECT_EQ(0u, UTL::GetAssertionCount());
}

// Every table and iterator holds the object wizard model: its count shows who is left.
TEST_F(TaskMgmtTest, DialogFreesOnlyATableThatNoWindowOwns)
{
    Store("A");
    const long lBefore = ModelReferences();
    {
        // Destroyed before it was created: it has no table and updates the framework only.
        CV::TaskMgmtDialogC oUnshown;
        oUnshown.UpdateCtrls();
        EXPECT_EQ(nullptr, oUnshown.GetTaskList());
        EXPECT_EQ(nullptr, oUnshown.GetTable());
    }
    EXPECT_EQ(lBefore, ModelReferences());

    // In the first round the window still owns the table when the dialog is deleted. In the
    // second, ReleaseTable takes it from the window and the dialog has to free it. The count must
    // return to lBefore both times: higher means a leak, lower a double release.
    for (const bool bOwned : {true, false})
    {
        auto* poDialog = new CV::TaskMgmtDialogC();
        // No application runs here, so the test makes the creation and update calls itself, in
        // that order.
        poDialog->OnDialogCreated();
        poDialog->UpdateCtrls();
        ASSERT_NE(nullptr, poDialog->GetTaskList()->GetTaskIterator());
        EXPECT_TRUE(poDialog->IsCtrlOwned(poDialog->GetTaskList()));
        // The dialog, its table and the table's iterator.
        EXPECT_EQ(lBefore + 3, ModelReferences());
        if (!bOwned)
        {
            ASSERT_EQ(poDialog->GetTaskList(), poDialog->ReleaseTable());
        }
        delete poDialog;
        EXPECT_EQ(lBefore, ModelReferences()) << bOwned;
    }
}

TEST_F(TaskMgmtTest, TableFreesEveryIteratorItMade)
{
    Store("A");
    Store("B");
    const long lBefore = ModelReferences();
    auto* poList = new ListC();
    // A new list has no iterator until the first Refresh.
    EXPECT_EQ(nullptr, poList->GetTaskIterator());
    poList->Refresh(true);
    CV::TaskMgmtIteratorC* poFirst = poList->GetTaskIterator();
    ASSERT_NE(nullptr, poFirst);
    EXPECT_EQ(poFirst, poList->GetListIterator());
    poList->OnShiftF5Pressed();
    EXPECT_NE(poFirst, poList->GetTaskIterator());
    EXPECT_EQ(ListC::SORT_ByName, poList->GetTaskIterator()->GetSortMode());
    // The list and its one current iterator.
    EXPECT_EQ(lBefore + 2, ModelReferences());
    delete poList;
    EXPECT_EQ(lBefore, ModelReferences());
}
} // namespace
