/*
 * Shows the task table and keeps it in step with the model and the sort key. OnDialogCreated makes
 * the table and hands it to the framework; later updates refresh it and move to the current task,
 * while storing passes the current row's task back. The table pointer can be null after a refusal,
 * so the methods that use it check it first.
 */
#include "CV_TaskMgmtDialog.h"

#include "CV_ApiGeneralRoutines.h"
#include "CV_ConfigContainer.h"
#include "CV_ControllerIds.h"
#include "CV_ObjectWizardModel.h"
#include "CV_TaskMgmtListCtrl.h"
#include "ODM/DbApplicationC.h"
#include "UTL/Report.h"

namespace CV
{
namespace
{
constexpr unsigned long TOK_SORT_BY_LAST_USE = 455;
constexpr unsigned long TOK_SORT_BY_NAME = 456;
} // namespace

TaskMgmtDialogC::TaskMgmtDialogC() = default;

TaskMgmtDialogC::~TaskMgmtDialogC()
{
    // A table that a window took is freed by that window.
    if (m_poTaskList != nullptr && !m_poTaskList->HasParent())
    {
        delete m_poTaskList;
    }
    m_poTaskList = nullptr;
}

void TaskMgmtDialogC::OnDialogCreated()
{
    SetTitle(GetPanelTitle(DLG_TaskMgmt));
    SetHelpId(HELP_TaskMgmt);
    m_poTaskList = new TaskMgmtListCtrlC();
    // A refused table is gone with the refusal.
    if (!SetTable(m_poTaskList))
    {
        UTL_ASSERT_TEXT("SetTable(m_poTaskList)");
        m_poTaskList = nullptr;
    }
    // The label depends on the sort order, which the table reads from its saved settings when
    // constructed, so the table must exist by now.
    ShowSortKey();
    if (!SetModel(ConfigContainerC::Instance()->GetActiveObjectWizardModel()))
    {
        UTL_ASSERT_TEXT("SetModel(ConfigContainerC::Instance()->GetActiveObjectWizardModel())");
    }
    GUI::TableDialogC::OnDialogCreated();
}

void TaskMgmtDialogC::UpdateCtrls()
{
    if (m_poTaskList != nullptr)
    {
        m_poTaskList->Refresh(true);
        // The table opens on the task being worked on, so CONT keeps it unless another is chosen.
        m_poTaskList->SelectCurrentTask();
    }
    GUI::TableDialogC::UpdateCtrls();
}

void TaskMgmtDialogC::StoreCtrls()
{
    if (m_poTaskList != nullptr)
    {
        m_poTaskList->SelectTask();
    }
    GUI::TableDialogC::StoreCtrls();
}

void TaskMgmtDialogC::OnShiftF5Pressed()
{
    if (m_poTaskList == nullptr)
    {
        return;
    }
    // The table turns its order first; ShowSortKey then reads the new order for the label.
    m_poTaskList->OnShiftF5Pressed();
    ShowSortKey();
}

void TaskMgmtDialogC::ShowSortKey()
{
    // The label names the order the key would switch to, not the present one: a table sorted by
    // name shows text 455, by last use. Without a table it shows text 456.
    const bool bByName = m_poTaskList != nullptr && m_poTaskList->GetSortOrder() == TaskMgmtListCtrlC::SORT_ByName;
    GUI::FKeyDef oKey;
    oKey.strLable = StringC(ODM::DbApplicationC::AT_Corvane, bByName ? TOK_SORT_BY_LAST_USE : TOK_SORT_BY_NAME);
    SetFunctionKey(GUI::FKEY_SHIFT_F5, oKey);
}
} // namespace CV
