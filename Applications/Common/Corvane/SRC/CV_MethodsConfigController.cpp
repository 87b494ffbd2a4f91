/*
 * Runs the page of method boxes. F1 asks the dialog whether a box is ticked and, if so, closes
 * with EC_KEY_CONT; the deactivation then passes the dialog and the exit code to
 * StoreDialogOnContinue. With no box ticked, or no such dialog, a message appears and the page
 * stays open.
 */
#include "CV_MethodsConfigController.h"

#include "CV_ApiGeneralRoutines.h"
#include "CV_ControllerIds.h"
#include "CV_MethodsConfigDialog.h"
#include "GUI/MessageDialogC.h"
#include "ODM/DbApplicationC.h"
#include "UTL/Report.h"

namespace CV
{
namespace
{
constexpr unsigned long K_CONT_TOK = 5459;
constexpr long MSG_NoMethodChosen = 6631;
constexpr unsigned long TOK_NO_METHOD_CHOSEN = 457;
constexpr long BUTTONS_OK = 2;
} // namespace

void MethodsConfigControllerC::Setup()
{
    UTL_VERIFY(AddDialog(DLG_MC_Methods, new MethodsConfigDialogC, true));
    GUI::FKeyDef vFKDef;
    UTL_VERIFY(vFKDef.strLable.LoadTxt(0, K_CONT_TOK));
    SetFunctionKey(GUI::FKEY_F1, vFKDef);
    ControllerC::Setup();
}

void MethodsConfigControllerC::OnControllerDeactivated(long lExitCode)
{
    // The dialog is handled before the base class, which is told of the deactivation last.
    StoreDialogOnContinue(GetDialog(DLG_MC_Methods), lExitCode);
    ControllerC::OnControllerDeactivated(lExitCode);
}

void MethodsConfigControllerC::OnF1Pressed()
{
    const auto* poDialog = dynamic_cast<const MethodsConfigDialogC*>(GetDialog(DLG_MC_Methods));
    if (poDialog != nullptr && poDialog->IsAnyMethodChecked())
    {
        UTL_VERIFY(Close(EC_KEY_CONT));
        return;
    }
    GUI::MessageDialogC oBox(0);
    oBox.SetMessageId(0, MSG_NoMethodChosen);
    oBox.SetText(StringC(ODM::DbApplicationC::AT_Corvane, TOK_NO_METHOD_CHOSEN));
    oBox.SetButtons(BUTTONS_OK);
    oBox.Run();
}
} // namespace CV
