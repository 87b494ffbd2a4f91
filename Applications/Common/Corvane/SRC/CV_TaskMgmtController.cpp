/*
 * Runs the task management page on top of the active object wizard model. Setup attaches the
 * model, loads the tasks, adds the dialog and then sets the function keys. The key handlers find
 * the task through the table's iterator, whose index and sort mode together address a task in the
 * model. F1 loads that task and closes the page, F3 loads it and opens a second controller to edit
 * it, and F4 deletes it and refreshes the table. When the edit controller closes with CONT, the
 * table is brought up to date.
 */
#include "CV_TaskMgmtController.h"

#include "ABL/MessageC.h"
#include "CV_ConfigContainer.h"
#include "CV_ControllerIds.h"
#include "CV_GeneralRoutines.h"
#include "CV_LastUsedItemIterator.h"
#include "CV_ObjectWizardModel.h"
#include "CV_SaveTaskController.h"
#include "CV_TaskMgmtDialog.h"
#include "CV_TaskMgmtListCtrl.h"
#include "GUI/AppC.h"
#include "ODM/DbApplicationC.h"
#include "UTL/Report.h"

namespace CV
{
namespace
{
constexpr unsigned long K_CONT_TOK = 5459;
constexpr unsigned long K_DEL_TOK = 5648;
constexpr unsigned long TOK_TASK_NOT_LOADED = 319;
constexpr unsigned long TOK_TASK_LOADED = 646;
constexpr long BUTTONS_OK = 2;

ObjectWizardModelC* ObjectWizard()
{
    return ConfigContainerC::Instance()->GetActiveObjectWizardModel();
}
} // namespace

void TaskMgmtControllerC::Setup()
{
    ObjectWizardModelC* poModel = ObjectWizard();
    if (poModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    // A failure in this or the next steps is reported, but setup carries on so that the page still
    // opens.
    if (!SetModel(poModel))
    {
        UTL_ASSERT_TEXT("SetModel(poModel)");
    }
    // A job that cannot be read shows an empty table.
    if (!poModel->LoadAllTasks(true))
    {
        UTL_ASSERT_TEXT("poModel->LoadAllTasks(true)");
    }
    if (!AddDialog(DLG_TaskMgmt, new TaskMgmtDialogC(), true))
    {
        UTL_ASSERT_TEXT("AddDialog(DLG_TaskMgmt, new TaskMgmtDialogC(), true)");
    }
    // This has to follow LoadAllTasks, since the task count decides whether F4 is offered.
    SetFunctionKeys();
    GUI::ControllerC::Setup();
}

void TaskMgmtControllerC::SetFunctionKeys()
{
    ObjectWizardModelC* poModel = ObjectWizard();
    if (poModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    GUI::FKeyDef vContKey;
    UTL_VERIFY(vContKey.strLable.LoadTxt(0, K_CONT_TOK));
    SetFunctionKey(GUI::FKEY_F1, vContKey);
    if (poModel->GetTaskCount() != 0)
    {
        GUI::FKeyDef vDelKey;
        UTL_VERIFY(vDelKey.strLable.LoadTxt(0, K_DEL_TOK));
        SetFunctionKey(GUI::FKEY_F4, vDelKey);
    }
    else
    {
        // The key is cleared explicitly because this method runs again after a deletion, when F4
        // may still be set from before.
        ClearFunctionKey(GUI::FKEY_F4);
    }
    GUI::AppC::UpdateFunctionKeys();
}

// Each link from dialog to table to iterator may be missing, and a gap anywhere gives null, just
// as an empty table does.
TaskItemC* TaskMgmtControllerC::GetSelectedTask() const
{
    const auto* poDialog = dynamic_cast<TaskMgmtDialogC*>(GetDialog(DLG_TaskMgmt));
    const TaskMgmtListCtrlC* poList = poDialog == nullptr ? nullptr : poDialog->GetTaskList();
    const TaskMgmtIteratorC* poIterator = poList == nullptr ? nullptr : poList->GetTaskIterator();
    ObjectWizardModelC* poModel = ObjectWizard();
    if (poIterator == nullptr || poIterator->IsEmpty() || poModel == nullptr)
    {
        return nullptr;
    }
    // The index counts rows in the iterator's own order, so its sort mode must go with it: index 0
    // by name and index 0 by last use can be different tasks.
    return poModel->GetTaskItem(poIterator->GetSelectedIndex(), poIterator->GetSortMode());
}

void TaskMgmtControllerC::OnF1Pressed()
{
    ObjectWizardModelC* poModel = ObjectWizard();
    if (GetDialog(DLG_TaskMgmt) == nullptr || poModel == nullptr)
    {
        return;
    }
    const TaskItemC* poTask = GetSelectedTask();
    // With no task to load, F1 simply closes the page and leaves the model's current task alone.
    if (poTask == nullptr)
    {
        UTL_VERIFY(Close(EC_KEY_CONT));
        return;
    }
    // When loading fails, the surveyor gets a message and the page stays open, so another task can
    // be chosen.
    if (!poModel->LoadTask(poTask->GetRecordId()))
    {
        ShowMessage(MSG_TASK_NOT_LOADED, TOK_TASK_NOT_LOADED, BUTTONS_OK, 0);
        return;
    }
    GUI::AppC::ShowStatusText(StringC(ODM::DbApplicationC::AT_Corvane, TOK_TASK_LOADED));
    UTL_VERIFY(Close(EC_KEY_CONT));
}

void TaskMgmtControllerC::OnF3Pressed()
{
    ObjectWizardModelC* poModel = ObjectWizard();
    if (poModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    if (GetDialog(DLG_TaskMgmt) == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    const TaskItemC* poTask = GetSelectedTask();
    // The task is loaded into the model before the edit controller is created; without a loaded
    // task no controller is opened.
    if (poTask == nullptr || !poModel->LoadTask(poTask->GetRecordId()))
    {
        return;
    }
    // The same id is checked in OnActiveControllerClosed to recognise the end of the edit.
    UTL_VERIFY(AddController(CTL_ID_UPDATE_TASK, new SaveTaskControllerC(true)));
    UTL_VERIFY(SetActiveController(CTL_ID_UPDATE_TASK, true));
}

void TaskMgmtControllerC::OnF4Pressed()
{
    const auto* poDialog = dynamic_cast<TaskMgmtDialogC*>(GetDialog(DLG_TaskMgmt));
    TaskMgmtListCtrlC* poList = poDialog == nullptr ? nullptr : poDialog->GetTaskList();
    TaskMgmtIteratorC* poIterator = poList == nullptr ? nullptr : poList->GetTaskIterator();
    if (poIterator == nullptr || poIterator->IsEmpty())
    {
        return;
    }
    const TaskItemC* poTask = GetSelectedTask();
    if (poTask == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    // Any answer other than an explicit confirmation leaves the task in place.
    if (ABL::MessageC(ABL::MessageC::MSG_DeleteAsk, 0, poTask->GetName()).Show(true) != ABL::MessageC::ANSWER_Confirm)
    {
        return;
    }
    if (poIterator->DeleteSelected())
    {
        poList->Refresh(true);
        // Deleting the last task brings the count to 0, and F4 must then disappear.
        SetFunctionKeys();
    }
}

void TaskMgmtControllerC::OnActiveControllerClosed(long lCtrlId, long lExitCode)
{
    // Other exit codes skip the update. The base class is told of the closing in every case.
    if (lCtrlId == CTL_ID_UPDATE_TASK && lExitCode == EC_KEY_CONT)
    {
        if (GUI::BaseDialogC* poDialog = GetDialog(DLG_TaskMgmt))
        {
            poDialog->UpdateCtrls();
        }
    }
    GUI::ControllerC::OnActiveControllerClosed(lCtrlId, lExitCode);
}
} // namespace CV
