/*
 * Shows and edits a task's name, two description lines and creator, and decides whether the
 * entered name may be stored. UpdateCtrls takes the texts from the active object wizard model into
 * the controls, and StoreCtrls puts them back. CheckInput has to run before StoreCtrls, because in
 * update mode it compares the entered name with the one the model still holds. Its result on
 * overwriting stays in m_bOverwrite, from which IsUpdateTask tells the controller whether to
 * rewrite a record or make a new one.
 */
#include "CV_SaveTaskDialog.h"

#include "ABL/MessageC.h"
#include "CV_ApiGeneralRoutines.h"
#include "CV_ConfigContainer.h"
#include "CV_ControllerIds.h"
#include "CV_GeneralRoutines.h"
#include "CV_ObjectWizardModel.h"
#include "GUI/ComboLineCtrlC.h"
#include "GUI/ComboLineStringInputC.h"
#include "ODM/DbApplicationC.h"
#include "UTL/Report.h"

namespace CV
{
namespace
{
constexpr unsigned long P_CV_PROJECT_NAME_TOK = 254;
constexpr unsigned long P_CV_PROJECT_DESCRIPTION_TOK = 255;
constexpr unsigned long P_CV_PROJECT_CREATOR_TOK = 256;
constexpr unsigned long NO_PROMPT = 0;
constexpr unsigned long TOK_OVERWRITE_ASK = 647;
constexpr long MSG_OVERWRITE_ASK = 65;
constexpr long BUTTONS_CONFIRM = 12;
constexpr long ANSWER_CONFIRM = 4;
constexpr long HELP_SaveTask = 537;

ObjectWizardModelC* ObjectWizard()
{
    return ConfigContainerC::Instance()->GetActiveObjectWizardModel();
}

// A missing line, or one without a string input, reads as an empty string, so StoreCtrls can pass
// its members without null checks.
StringC TextOf(const GUI::ComboLineCtrlC* poLine)
{
    const GUI::ComboLineStringInputC* poInput = poLine == nullptr ? nullptr : poLine->GetStringInputCtrl();
    return poInput == nullptr ? StringC() : poInput->GetString();
}

void SetTextOf(GUI::ComboLineCtrlC* poLine, const StringC& strText)
{
    if (GUI::ComboLineStringInputC* poInput = poLine == nullptr ? nullptr : poLine->GetStringInputCtrl())
    {
        poInput->SetString(strText);
    }
}
} // namespace

SaveTaskDialogC::SaveTaskDialogC(bool bUpdate) : m_bUpdate(bUpdate)
{
    // Only the panel number and the title taken from it depend on the mode. The controller adds
    // and looks up the dialog under DLG_SaveTask in both modes.
    const long lPanel = bUpdate ? DLG_UpdateTask : DLG_SaveTask;
    SetDialogNumber(lPanel);
    SetTitle(GetPanelTitle(static_cast<unsigned long>(lPanel)));
    SetHelpId(HELP_SaveTask);
}

SaveTaskDialogC::~SaveTaskDialogC() = default;

// Builds a string line limited to MAX_CHARS characters. The result is null when AddCtrl refuses
// the line, so the members that keep it need a null check before use. pszLimitAssertion is just
// the text reported when the limit cannot be set; the line is still added then.
GUI::ComboLineCtrlC* SaveTaskDialogC::AddTextLine(long lLineId, unsigned long ulPromptTok, const char* pszLimitAssertion)
{
    auto* poLine = new GUI::ComboLineCtrlC(GUI::ComboLineCtrlC::IC_String, lLineId);
    if (ulPromptTok != NO_PROMPT)
    {
        poLine->SetLabel(ODM::DbApplicationC::AT_Corvane, ulPromptTok);
    }
    if (!poLine->GetStringInputCtrl()->SetCharsCountMax(MAX_CHARS))
    {
        UTL_ASSERT_TEXT(pszLimitAssertion);
    }
    return AddCtrl(poLine) ? poLine : nullptr;
}

void SaveTaskDialogC::OnDialogCreated()
{
    m_pCtrlName = AddTextLine(LINE_Name, P_CV_PROJECT_NAME_TOK, "m_pCtrlName->GetStringInputCtrl()->SetCharsCountMax(16)");
    if (m_pCtrlName != nullptr)
    {
        m_pCtrlName->GetStringInputCtrl()->SetEmptyAllowed(false);
    }
    AddSpacer();
    m_pCtrlDescription1 = AddTextLine(LINE_Description1, P_CV_PROJECT_DESCRIPTION_TOK,
                                      "m_pCtrlDescription1->GetStringInputCtrl()->SetCharsCountMax(16)");
    // The second description line gets no label, so it reads as a continuation of the first.
    m_pCtrlDescription2 =
        AddTextLine(LINE_Description2, NO_PROMPT, "m_pCtrlDescription2->GetStringInputCtrl()->SetCharsCountMax(16)");
    AddSpacer();
    m_pCtrlCreator =
        AddTextLine(LINE_Creator, P_CV_PROJECT_CREATOR_TOK, "m_pCtrlCreator->GetStringInputCtrl()->SetCharsCountMax(16)");
    GUI::StandardDialogC::OnDialogCreated();
}

void SaveTaskDialogC::UpdateCtrls()
{
    ObjectWizardModelC* poModel = ObjectWizard();
    if (poModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    StringC strTaskName;
    // An update starts from the name the model holds, while a new task is offered a generated name
    // that no task has yet.
    if (m_bUpdate)
    {
        strTaskName = poModel->GetTaskName();
    }
    else
    {
        poModel->GetNewTaskName(strTaskName);
    }
    if (m_pCtrlName == nullptr || !m_pCtrlName->GetStringInputCtrl()->SetString(strTaskName))
    {
        UTL_ASSERT_TEXT("m_pCtrlName->GetStringInputCtrl()->SetString(strTaskName)");
    }
    SetTextOf(m_pCtrlDescription1, poModel->GetTaskDescription1());
    SetTextOf(m_pCtrlDescription2, poModel->GetTaskDescription2());
    SetTextOf(m_pCtrlCreator, poModel->GetTaskCreator());
    GUI::StandardDialogC::UpdateCtrls();
}

void SaveTaskDialogC::StoreCtrls()
{
    ObjectWizardModelC* poModel = ObjectWizard();
    if (poModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    // This changes the model's task data only; the record is written by the StoreTask call that
    // the controller makes next.
    poModel->SetTaskName(TextOf(m_pCtrlName));
    poModel->SetTaskDescription1(TextOf(m_pCtrlDescription1));
    poModel->SetTaskDescription2(TextOf(m_pCtrlDescription2));
    poModel->SetTaskCreator(TextOf(m_pCtrlCreator));
    GUI::StandardDialogC::StoreCtrls();
}

StringC SaveTaskDialogC::GetEnteredName() const
{
    return TextOf(m_pCtrlName);
}

void SaveTaskDialogC::FocusName()
{
    if (m_pCtrlName == nullptr || !m_pCtrlName->SetFocus())
    {
        UTL_ASSERT_TEXT("m_pCtrlName->SetFocus()");
    }
}

bool SaveTaskDialogC::CheckInput()
{
    ObjectWizardModelC* poModel = ObjectWizard();
    if (poModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    if (m_pCtrlName == nullptr)
    {
        return true;
    }
    const StringC strName = GetEnteredName();
    if (strName.IsEmpty())
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    if (m_bUpdate)
    {
        // The task's own name is ruled out first, as it would otherwise count as taken. Changing
        // "Road1" to "ROAD1" therefore passes, while the name of another task is refused.
        if (strName.CompareNoCase(poModel->GetTaskName()) != 0 && poModel->TaskNameExists(strName))
        {
            ABL::MessageC(ABL::MessageC::MSG_Exists, 0, strName).Show(true);
            FocusName();
            return false;
        }
        return true;
    }
    // The agreement to store over a taken name holds for that try only: a store that failed
    // keeps the screen, and a name typed then is asked about anew.
    m_bOverwrite = false;
    if (!poModel->TaskNameExists(strName))
    {
        return true;
    }
    if (ShowMessageWithArgs(MSG_OVERWRITE_ASK, TOK_OVERWRITE_ASK, strName, StringC(), BUTTONS_CONFIRM, 0) == ANSWER_CONFIRM)
    {
        m_bOverwrite = true;
        // An update store rewrites the record of the current task, so the task that has this name
        // must become the current one first. If selecting it fails, the check fails too and the
        // controller stores nothing.
        return poModel->SelectTaskByName(strName);
    }
    FocusName();
    return false;
}
} // namespace CV
