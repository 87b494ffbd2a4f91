/*
 * Shows three radio buttons under a text and maps them to the configuration's task number.
 * OnDialogCreated selects the button for the stored task, and StoreCtrls writes the selected value
 * back. The dialog keeps no copy of the task itself: both directions go through the model's
 * configuration.
 */
#include "CVE_TasksDialog.h"

#include "CVE_ConfigModel.h"
#include "CVE_EditorModel.h"
#include "GUI/RadioButtonCtrlC.h"
#include "GUI/TextCtrlC.h"
#include "UTL/Report.h"

namespace CVE
{
namespace
{
constexpr long APPL_TYPE = 10120;
constexpr unsigned short LINE_WIDTH = 320;
constexpr unsigned long TOK_Title = 324;
constexpr long HELP_ID = 382;
constexpr unsigned long TOK_Text = 328;
constexpr unsigned long TOK_Tasks[3] = {325, 326, 327};
} // namespace

TasksDialogC::TasksDialogC(CVEditorModelC* poModel)
{
    SetTitle(StringC(APPL_TYPE, TOK_Title));
    SetHelpId(HELP_ID);
    // The base version is called directly, since the parameter's type already settles what the
    // override checks with its cast.
    GUI::ModelHandlerC::SetModel(poModel);
    m_pTextCtrl = new GUI::TextCtrlC(0, 0, LINE_WIDTH, StringC(APPL_TYPE, TOK_Text));
    m_pTextCtrl->SetId(1);
    AddCtrl(m_pTextCtrl);
    AddSpacer();
    for (int n = 0; n < 3; ++n)
    {
        // The text has id 1, so the buttons take ids 2 to 4 while their values run from 1 to 3: n
        // = 0 gives id 2 and value 1.
        m_apTaskCtrls[n] = new GUI::RadioButtonCtrlC(0, 0, LINE_WIDTH, StringC(), n + 2);
        m_apTaskCtrls[n]->SetValue(n + 1);
        m_apTaskCtrls[n]->SetLabel(StringC(APPL_TYPE, TOK_Tasks[n]));
        AddCtrl(m_apTaskCtrls[n]);
    }
}

bool TasksDialogC::SetModel(GUI::ModelC* poModel)
{
    if (dynamic_cast<CVEditorModelC*>(poModel) == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    return GUI::ModelHandlerC::SetModel(poModel);
}

CVEditorModelC* TasksDialogC::GetCVEModel() const
{
    return CVEditorModelC::Of(GetModel());
}

void TasksDialogC::OnDialogCreated()
{
    if (const CVEditorModelC* poModel = GetCVEModel())
    {
        // The first button stands for the whole group here and in StoreCtrls. A stored task of 2
        // selects the button with value 2, which then gets the focus.
        m_apTaskCtrls[0]->SetGroupValue(poModel->GetConfigModel()->m_nTask);
        for (GUI::RadioButtonCtrlC* poEntry : m_apTaskCtrls)
        {
            if (poEntry->IsSelected())
            {
                poEntry->SetFocus();
            }
        }
    }
}

void TasksDialogC::StoreCtrls()
{
    if (const CVEditorModelC* poModel = GetCVEModel())
    {
        ConfigModelC* poConfig = poModel->GetConfigModel();
        const long lTask = m_apTaskCtrls[0]->GetGroupValue();
        // A group value of 0 or less counts as no choice and leaves the stored task alone.
        if (lTask > 0 && lTask != poConfig->m_nTask)
        {
            poConfig->m_nTask = static_cast<short>(lTask);
            poConfig->SetModified(true);
        }
    }
    GUI::StandardDialogC::StoreCtrls();
}
} // namespace CVE
