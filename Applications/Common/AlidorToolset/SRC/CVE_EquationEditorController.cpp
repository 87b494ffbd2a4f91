/*
 * Wraps the equation input dialog in a screen of its own, where F1 is the key that accepts the
 * input.
 */
#include "CVE_EquationEditorController.h"

#include "CVE_EditorModel.h"
#include "CVE_EquationEditorDialog.h"

namespace CVE
{
namespace
{
constexpr unsigned long K_CONT_TOK = 5459;
} // namespace

EquationEditorControllerC::EquationEditorControllerC(CVEditorModelC* poModel)
{
    SetModel(poModel);
    m_pEditorDialog = new EquationEditorDialogC(poModel);
    AddDialog(DLG_Editor, m_pEditorDialog, true);
}

void EquationEditorControllerC::OnControllerActivated()
{
    SetFunctionKey(GUI::FKEY_F1, GUI::TextKey(0, K_CONT_TOK));
    GUI::ControllerC::OnControllerActivated();
}

// Checking comes before storing, since StoreCtrls writes to the equation list without testing
// anything. A refused equation keeps the screen open with its input, and the exit code EC_KEY_CONT
// tells the parent controller to save the design.
void EquationEditorControllerC::OnF1Pressed()
{
    if (m_pEditorDialog->ValidateEquation())
    {
        m_pEditorDialog->StoreCtrls();
        Close(GUI::EC_KEY_CONT);
    }
}
} // namespace CVE
