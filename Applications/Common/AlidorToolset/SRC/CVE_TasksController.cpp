/*
 * Runs the task page as a controller around a single dialog. Activation puts the continue text on
 * F1 and clears the loaded design before the base class takes over. F1 has the dialog write its
 * choice into the configuration and then closes with EC_KEY_CONT, while a close with EC_KEY_ESC
 * saves the application's settings on the way out.
 */
#include "CVE_TasksController.h"

#include "CVE_EditorApplication.h"
#include "CVE_EditorModel.h"
#include "CVE_TasksDialog.h"
#include "CVE_XMLManager.h"
#include "GUI/AppManagerC.h"
#include "UTL/Report.h"

namespace CVE
{
namespace
{
constexpr unsigned long K_CONT_TOK = 5459;
} // namespace

TasksControllerC::TasksControllerC(CVEditorModelC* poModel)
{
    SetModel(poModel);
    m_poDialog = new TasksDialogC(poModel);
    AddDialog(DLG_Tasks, m_poDialog, true);
}

void TasksControllerC::OnControllerActivated()
{
    auto* poModel = dynamic_cast<CVEditorModelC*>(GetModel());
    if (poModel == nullptr)
    {
        UTL_ASSERT_TEXT("0 != pCVEModel");
        UTL_ASSERT_TEXT("false");
        return;
    }
    SetFunctionKey(GUI::FKEY_F1, {StringC(0, K_CONT_TOK), 0xFFFF, true, this});
    // No document of an earlier design stays loaded once the surveyor is back here.
    XMLManagerC::Instance()->ClearDesign();
    GUI::ControllerC::OnControllerActivated();
}

void TasksControllerC::OnF1Pressed()
{
    // Stored before Close, so the configuration already holds the chosen task when the exit code
    // is reported.
    m_poDialog->StoreCtrls();
    Close(GUI::EC_KEY_CONT);
}

void TasksControllerC::OnControllerDeactivated(long lExitCode)
{
    if (lExitCode == GUI::EC_KEY_ESC)
    {
        auto* poApplication = dynamic_cast<CVEditorApplicationC*>(GetApplication());
        if (poApplication != nullptr)
        {
            poApplication->SaveSettings();
        }
        else
        {
            UTL_ASSERT_TEXT("false");
        }
    }
    GUI::ControllerC::OnControllerDeactivated(lExitCode);
}
} // namespace CVE
