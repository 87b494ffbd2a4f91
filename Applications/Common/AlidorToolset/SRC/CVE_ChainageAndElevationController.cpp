/*
 * Hosts the chainage and elevation dialog on the editor's model and closes with the continue code
 * on F1; the calculation is left to the dialog, and no result is copied out on closing.
 */
#include "CVE_ChainageAndElevationController.h"

#include "CVE_ChainageAndElevationDialog.h"
#include "CVE_EditorModel.h"

namespace CVE
{
namespace
{
constexpr unsigned long K_CONT_TOK = 5459;
} // namespace

ChainageAndElevationControllerC::ChainageAndElevationControllerC(CVEditorModelC* poModel)
{
    GUI::ControllerC::SetModel(poModel);
    m_pDialog = new ChainageAndElevationDialogC(poModel);
    AddDialog(DLG_ChainageAndElevation, m_pDialog, true);
}

void ChainageAndElevationControllerC::OnControllerActivated()
{
    SetFunctionKey(GUI::FKEY_F1, GUI::TextKey(0, K_CONT_TOK));
    GUI::ControllerC::OnControllerActivated();
}

void ChainageAndElevationControllerC::OnF1Pressed()
{
    Close(GUI::EC_KEY_CONT);
}
} // namespace CVE
