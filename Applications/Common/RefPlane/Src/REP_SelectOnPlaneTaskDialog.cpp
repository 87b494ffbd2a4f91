/*
 * Builds a dialog with three radio buttons and reads or sets the choice through one of them.
 * Derived dialogs supply the texts that differ.
 */
#include "REP_SelectOnPlaneTaskDialog.h"

#include "GUI/RadioButtonCtrlC.h"
#include "ODM/DbApplicationC.h"
#include "REP_PageLines.h"

namespace REP
{
namespace
{
constexpr unsigned long TOK_SelectTask = 127;
constexpr unsigned long TOK_EditPlane = 123;
constexpr unsigned short SEPARATOR_SPACE = 16;
} // namespace

SelectOnPlaneTaskDialogC::SelectOnPlaneTaskDialogC(unsigned long ulTitle, unsigned long ulTask, unsigned long ulEnd)
    : m_poRadioEdit(PageLines::RadioButton(LINE_Edit, CHOICE_Edit, TOK_EditPlane))
{
    SetTitle(StringC(ODM::DbApplicationC::AT_ReferencePlane, ulTitle));
    AddCtrl(PageLines::TextLine(0, TOK_SelectTask));
    InsertEmptyLine(SEPARATOR_SPACE);
    AddCtrl(PageLines::RadioButton(LINE_Task, CHOICE_Task, ulTask));
    // Created in the initializer list but added here, so that Edit stands between the task and the
    // end.
    AddCtrl(m_poRadioEdit);
    AddCtrl(PageLines::RadioButton(LINE_End, CHOICE_End, ulEnd));
    SetSelectedTask(CHOICE_Task);
}

long SelectOnPlaneTaskDialogC::GetSelectedTask() const
{
    // The Edit button answers for the whole group: with End chosen this gives 3, not a state of
    // Edit.
    return m_poRadioEdit->GetGroupValue();
}

void SelectOnPlaneTaskDialogC::SetSelectedTask(long lChoice)
{
    m_poRadioEdit->SetGroupValue(lChoice);
}

void SelectOnPlaneTaskDialogC::OnDialogActivated()
{
    GUI::StandardDialogC::OnDialogActivated();
    // Comes after the base class's activation, so that the preset is the last word.
    SetSelectedTask(CHOICE_Task);
}
} // namespace REP
