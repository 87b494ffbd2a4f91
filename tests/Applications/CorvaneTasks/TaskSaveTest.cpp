// Saving a task under a free or a taken name, changing a stored task's texts, a store
// that fails; task management continuing with, editing and deleting the current row's task.
#include "TaskJobFixture.h"

#include "CV_ControllerIds.h"
#include "CV_LastUsedItemIterator.h"
#include "CV_SaveTaskController.h"
#include "CV_SaveTaskDialog.h"
#include "CV_TaskMgmtController.h"
#include "CV_TaskMgmtDialog.h"
#include "CV_TaskMgmtListCtrl.h"
#include "CorvaneTestSupport.h"
#include "GUI/ComboLineCtrlC.h"
#include "GUI/InfoMessage.h"
#include "GUI/KeyC.h"
#include "ODM/DbFaultC.h"

using namespace TasksTest;

namespace
{
// Drives the save and management dialogs by key presses and answers their message boxes from a
// list. Function keys are counted from 0: Function(0) is F1, Function(2) is F3 and Function(5) is
// F6.
class TaskSaveTest : public TaskJobTest
{
protected:
    void SetUp() override
    {
        TaskJobTest::SetUp();
        // Each box is recorded with its number and answered with the next key of the list
        // (F6 once the list is used up).
        GUI::AppManagerC::Instance().SetModalAnswer([this](const GUI::MessageDialogC& oBox) {
            // Number and text are recorded before the answer is chosen, so a test can check a box
            // whichever key it was answered with.
            m_vlNumbers.push_back(oBox.GetMessageNumber());
            m_vstrBoxes.push_back(oBox.GetText().ToUtf8());
            // Without a prepared answer the box gets F6, the key that agrees to a question. A test
            // that wants a refusal must therefore fill m_vunAnswers before the press that brings
            // up the box.
            const unsigned short unKey = m_vunAnswers.empty() ? 5 : m_vunAnswers.front();
            if (!m_vunAnswers.empty())
            {
                m_vunAnswers.erase(m_vunAnswers.begin());
            }
            return std::optional<GUI::KeyC>(GUI::KeyC::Function(unKey));
        });
    }
    void TearDown() override
    {
        // A test may end with a fault still set, as the one for the failed store does. It is
        // cleared before the base class closes the job.
        ODM::DbFaultC::Clear();
        TaskJobTest::TearDown();
    }

    // A controller in an application of its own, under the id its opener gives it.
    GUI::ControllerC* Open(long lId, GUI::ControllerC* poController)
    {
        auto* poApplication = new GUI::ApplicationC();
        EXPECT_TRUE(poApplication->AddController(1, new GUI::ControllerC(), true));
        GUI::AppManagerC::Instance().StartApplication(poApplication, 10040);
        EXPECT_TRUE(poApplication->AddController(lId, poController, true));
        GUI::AppManagerC::Instance().DispatchEvents();
        return poController;
    }
    // False opens the dialog for a new task with a proposed name, true for changing the task
    // loaded in the model, whose name it shows. The model must be prepared before this call.
    CV::SaveTaskDialogC* OpenSave(bool bUpdate)
    {
        GUI::ControllerC* poController = Open(CV::CTL_ID_SAVE_TASK, new CV::SaveTaskControllerC(bUpdate));
        return dynamic_cast<CV::SaveTaskDialogC*>(poController->GetDialog(CV::DLG_SaveTask));
    }
    // The text arrives as one key and replaces what the line holds: typing Kerb left over
    // Stringline2 gives Kerb left.
    static void Type(const char* pszText) { Press(GUI::KeyC::Text(StringC::FromUtf8(pszText))); }
    // Also false when no application is left, which can be the case once the last controller has
    // closed.
    static bool IsOpen(long lId) { return App() != nullptr && App()->GetController(lId) != nullptr; }
    // Gives 0 when no control has the focus.
    static long Focus(const CV::SaveTaskDialogC& oDialog)
    {
        return oDialog.GetFocusCtrl() == nullptr ? 0 : oDialog.GetFocusCtrl()->GetId();
    }
    static std::string Shown(const CV::SaveTaskDialogC& oDialog, long lLine)
    {
        return oDialog.GetCtrl(lLine)->GetShownText().ToUtf8();
    }

    // Function key numbers, used up from the front, one for each box.
    std::vector<unsigned short> m_vunAnswers;
    // Grows over the whole test unless cleared, so comparing the full vector also shows that no
    // further box came up.
    std::vector<long> m_vlNumbers;
};

TEST_F(TaskSaveTest, NewTaskUnderTheProposedNameIsStoredAsANewRecord)
{
    // With Stringline1 taken, the dialog is expected to propose the next number, Stringline2.
    Store("Stringline1");
    ASSERT_TRUE(Model().LoadAllTasks(true));
    Model().SetTaskCreator(StringC(L"JS"));
    CV::SaveTaskDialogC* poDialog = OpenSave(false);
    ASSERT_NE(nullptr, poDialog);
    EXPECT_EQ("Stringline2", Shown(*poDialog, CV::SaveTaskDialogC::LINE_Name));
    EXPECT_EQ("JS", Shown(*poDialog, CV::SaveTaskDialogC::LINE_Creator));
    // Sixteen characters at most, and the name cannot be emptied.
    Type("Seventeen chars!!");
    Type("");
    EXPECT_EQ("Stringline2", Shown(*poDialog, CV::SaveTaskDialogC::LINE_Name));
    Type("Kerb left");
    ASSERT_TRUE(Press(GUI::KeyC::Function(0)));
    EXPECT_FALSE(IsOpen(CV::CTL_ID_SAVE_TASK));
    // The list is read without loading it again: the save itself must have brought the model's
    // list up to date.
    EXPECT_EQ((std::vector<std::string>{"Kerb left", "Stringline1"}), Names(CV::ObjectWizardModelC::LIST_ByName));
    EXPECT_TRUE(m_vlNumbers.empty());
}

TEST_F(TaskSaveTest, TakenNameIsStoredOverOnlyWhenTheUserAgrees)
{
    struct CaseS
    {
        unsigned short unAnswer;
        bool bStored;
    };
    // F6 agrees and F1 declines. Each round ends by closing the application and deleting the
    // record, so the next one starts from an empty job.
    for (const CaseS& oCase : {CaseS{5, true}, CaseS{0, false}})
    {
        const unsigned long ulOld = Store("Kerb");
        ASSERT_TRUE(Model().LoadAllTasks(true));
        Model().SetTaskDescription1(StringC(L"new text"));
        m_vunAnswers = {oCase.unAnswer};
        m_vlNumbers.clear();
        CV::SaveTaskDialogC* poDialog = OpenSave(false);
        // Differs from the stored Kerb in case only and must still count as taken.
        Type("KERB");
        Press(GUI::KeyC::Function(0));
        EXPECT_EQ((std::vector<long>{65}), m_vlNumbers);
        EXPECT_EQ(!oCase.bStored, IsOpen(CV::CTL_ID_SAVE_TASK));
        // Loaded again so that the checks see what was written to the job, not the edited texts
        // still held in the model.
        ASSERT_TRUE(Model().LoadAllTasks(true));
        ASSERT_EQ(1u, Model().GetTaskCount());
        const CV::TaskItemC* poTask = Model().GetTaskItem(0, CV::ObjectWizardModelC::LIST_ByName);
        // Agreeing writes the same record again, under the name as typed.
        EXPECT_EQ(ulOld, poTask->GetRecordId());
        EXPECT_EQ(oCase.bStored ? "KERB" : "Kerb", poTask->GetName().ToUtf8());
        // The description joins both texts with a space. The second one is empty here, which
        // leaves the space at the end.
        EXPECT_EQ(oCase.bStored ? "new text " : "first ", poTask->GetDescription().ToUtf8());
        if (!oCase.bStored)
        {
            EXPECT_EQ(CV::SaveTaskDialogC::LINE_Name, Focus(*poDialog));
        }
        // After a refusal the save dialog is still open and has to go before the next round.
        GUI::AppManagerC::Instance().DeleteApplications();
        ASSERT_TRUE(Model().DeleteTask(ulOld));
    }
}

TEST_F(TaskSaveTest, UpdateKeepsItsOwnNameAndRefusesAnotherTasksName)
{
    Store("Kerb");
    const unsigned long ulEdge = Store("Edge");
    ASSERT_TRUE(Model().LoadAllTasks(true));
    // Makes Edge the task being changed; its record is the one whose name may be kept.
    ASSERT_TRUE(Model().LoadTask(ulEdge));
    CV::SaveTaskDialogC* poDialog = OpenSave(true);
    EXPECT_EQ("Edge", Shown(*poDialog, CV::SaveTaskDialogC::LINE_Name));
    Type("kerb");
    // Moves the focus off the name line, so that finding it there afterwards shows that the dialog
    // put it back.
    Press(GUI::KeyC::Plain(GUI::KeyC::KEY_Down));
    Press(GUI::KeyC::Function(0));
    // The box was answered with F6, which would agree to storing over the name of a new task. An
    // update only informs, so the same key leaves the dialog open and Kerb untouched.
    EXPECT_EQ((std::vector<long>{65}), m_vlNumbers);
    EXPECT_EQ("kerb already exists.", m_vstrBoxes.back());
    EXPECT_TRUE(IsOpen(CV::CTL_ID_SAVE_TASK));
    ASSERT_EQ(CV::SaveTaskDialogC::LINE_Name, Focus(*poDialog));
    // Its own name, in another case, needs no question.
    Type("EDGE");
    Press(GUI::KeyC::Function(0));
    EXPECT_FALSE(IsOpen(CV::CTL_ID_SAVE_TASK));
    // Still the one box from the first attempt.
    EXPECT_EQ(1u, m_vlNumbers.size());
    EXPECT_EQ((std::vector<std::string>{"EDGE", "Kerb"}), Names(CV::ObjectWizardModelC::LIST_ByName));
}

TEST_F(TaskSaveTest, FailedStoreKeepsTheScreenAndIsToldOnce)
{
    Store("Kerb");
    ASSERT_TRUE(Model().LoadAllTasks(true));
    // A database error: the store reports it itself; nothing is told twice.
    OpenSave(false);
    // Set after the dialog has opened, so the fault meets the store and not the opening.
    ODM::DbFaultC::FailAt("SetField");
    Press(GUI::KeyC::Function(0));
    EXPECT_TRUE(IsOpen(CV::CTL_ID_SAVE_TASK));
    EXPECT_TRUE(m_vlNumbers.empty());
    EXPECT_EQ(0u, UTL::GetAssertionCount()) << "a failure the store has told is no assertion";
    ASSERT_TRUE(Model().LoadAllTasks(true));
    // Only Kerb is left: the failed store must not leave a half-written record behind.
    EXPECT_EQ(1u, Model().GetTaskCount());
    GUI::AppManagerC::Instance().DeleteApplications();

    // No task job at all: the road module's message names the task.
    OpenSave(false);
    // Closed while the dialog is open, so the store finds no job. No name was typed, which is why
    // the message names the proposed Stringline1.
    JobConfig()->Close();
    Press(GUI::KeyC::Function(0));
    EXPECT_TRUE(IsOpen(CV::CTL_ID_SAVE_TASK));
    EXPECT_EQ((std::vector<long>{CV::SaveTaskControllerC::MSG_TASK_NOT_SAVED}), m_vlNumbers);
    EXPECT_EQ("The task Stringline1 was not saved.", m_vstrBoxes.back());
}

// Agreeing to store over a taken name holds for that name only: when that store fails and
// the surveyor goes on under a free name, a new task is stored and the other one is kept.
TEST_F(TaskSaveTest, AStoreOverATakenNameThatFailedLeavesTheNextNameItsOwnRecord)
{
    const unsigned long ulKerb = Store("Kerb");
    ASSERT_TRUE(Model().LoadAllTasks(true));
    // Agrees to storing over Kerb. If that consent outlived the failed store, Edge would be
    // written into Kerb's record and Kerb would be gone from the list.
    m_vunAnswers = {5};
    OpenSave(false);
    Type("Kerb");
    ODM::DbFaultC::FailAt("SetField");
    Press(GUI::KeyC::Function(0));
    EXPECT_EQ((std::vector<long>{65}), m_vlNumbers);
    ASSERT_TRUE(IsOpen(CV::CTL_ID_SAVE_TASK));
    // Has to come before the second attempt, which is meant to succeed.
    ODM::DbFaultC::Clear();
    Type("Edge");
    Press(GUI::KeyC::Function(0));
    EXPECT_FALSE(IsOpen(CV::CTL_ID_SAVE_TASK));
    EXPECT_EQ((std::vector<std::string>{"Edge", "Kerb"}), Names(CV::ObjectWizardModelC::LIST_ByName));
    ASSERT_TRUE(Model().LoadAllTasks(true));
    // By name the list is Edge, Kerb, so index 1 is Kerb, which must still have its old record id.
    const CV::TaskItemC* poKerb = Model().GetTaskItem(1, CV::ObjectWizardModelC::LIST_ByName);
    ASSERT_NE(nullptr, poKerb);
    EXPECT_EQ(ulKerb, poKerb->GetRecordId());
}

// Takes over the recorded and prepared box answers, because deleting asks a question too.
class TaskMgmtKeysTest : public TaskSaveTest
{
protected:
    GUI::ControllerC* OpenMgmt() { return Open(CV::CTL_ID_TASK_MGMT, new CV::TaskMgmtControllerC()); }
    // The index counts from 0 like the key presses, so 3 is F4, the delete key.
    static bool HasKey(const GUI::ControllerC* poController, unsigned short unIndex)
    {
        return poController->HasFunctionKey(unIndex);
    }
};

TEST_F(TaskMgmtKeysTest, ContinueWithAnEmptyTableLoadsNothing)
{
    const GUI::ControllerC* poController = OpenMgmt();
    // With no row there is nothing to delete, so the key is not offered. Continue still closes the
    // table and leaves the current id at 0.
    EXPECT_FALSE(HasKey(poController, 3));
    Press(GUI::KeyC::Function(0));
    EXPECT_FALSE(IsOpen(CV::CTL_ID_TASK_MGMT));
    EXPECT_EQ(0u, Model().GetCurrentTaskId());
}

TEST_F(TaskMgmtKeysTest, ContinueLoadsTheCurrentRowsTask)
{
    Store("A");
    const unsigned long ulB = Store("B", "second");
    // Storing B already made its id the current one, so the id alone would prove little.
    // Overwriting the name makes the load visible, as it has to bring B back.
    Model().SetTaskName(StringC(L"unsaved"));
    OpenMgmt();
    // By last use: B is the first row.
    Press(GUI::KeyC::Function(0));
    EXPECT_FALSE(IsOpen(CV::CTL_ID_TASK_MGMT));
    EXPECT_EQ(ulB, Model().GetCurrentTaskId());
    EXPECT_EQ("B", Model().GetTaskName().ToUtf8());
    EXPECT_EQ("second", Model().GetTaskDescription2().ToUtf8());
    EXPECT_FALSE(GUI::GetInfoMessage().IsEmpty());
}

TEST_F(TaskMgmtKeysTest, DeleteAsksAndTheLastDeletionRemovesTheKey)
{
    Store("A");
    Store("B");
    const GUI::ControllerC* poController = OpenMgmt();
    ASSERT_TRUE(HasKey(poController, 3));
    // F1 declines. B was stored last and is the first row, so it is the task asked about, and both
    // tasks must remain.
    m_vunAnswers = {0};
    Press(GUI::KeyC::Function(3));
    EXPECT_EQ("Delete B?", m_vstrBoxes.back());
    EXPECT_EQ(2u, Model().GetTaskCount());
    // One answer for each of the two deletions. After B is gone, A becomes the row that the second
    // press deletes.
    m_vunAnswers = {5, 5};
    Press(GUI::KeyC::Function(3));
    EXPECT_EQ((std::vector<std::string>{"A"}), Names(CV::ObjectWizardModelC::LIST_ByName));
    EXPECT_TRUE(HasKey(poController, 3));
    Press(GUI::KeyC::Function(3));
    EXPECT_EQ(0u, Model().GetTaskCount());
    EXPECT_FALSE(HasKey(poController, 3));
    // Loaded again to show that the tasks are gone from the job and not just from the model's
    // list.
    ASSERT_TRUE(Model().LoadAllTasks(true));
    EXPECT_EQ(0u, Model().GetTaskCount());
}

TEST_F(TaskMgmtKeysTest, EditedTextsShowInTheTableAtOnce)
{
    Store("A");
    auto* poController = dynamic_cast<CV::TaskMgmtControllerC*>(OpenMgmt());
    // F3 has no caption, so the framework's keys do not reach it: it is called.
    EXPECT_FALSE(Press(GUI::KeyC::Function(2)));
    poController->OnF3Pressed();
    // The edit runs as a child of the management controller and is looked up there, not in the
    // application. While it is open, typing and F1 go to its dialog.
    ASSERT_NE(nullptr, poController->GetController(CV::CTL_ID_UPDATE_TASK));
    Type("Renamed");
    Press(GUI::KeyC::Function(0));
    EXPECT_EQ(nullptr, poController->GetController(CV::CTL_ID_UPDATE_TASK));
    const auto* poDialog = dynamic_cast<CV::TaskMgmtDialogC*>(poController->GetDialog(CV::DLG_TaskMgmt));
    const CV::TaskMgmtListCtrlC* poList = poDialog->GetTaskList();
    // The management dialog stayed open underneath, so its first row must show the new name
    // without being reopened.
    EXPECT_EQ("Renamed", poList->GetCellText(CV::TaskMgmtListCtrlC::COL_Name, poList->GetRowIds().front()).ToUtf8());
    // Leaving the edit with back changes nothing.
    poController->OnF3Pressed();
    Type("Dropped");
    Press(GUI::KeyC::Plain(GUI::KeyC::KEY_Esc));
    // Loading from the job shows that the dropped name was never written.
    ASSERT_TRUE(Model().LoadAllTasks(true));
    EXPECT_EQ((std::vector<std::string>{"Renamed"}), Names(CV::ObjectWizardModelC::LIST_ByName));
}
} // namespace
