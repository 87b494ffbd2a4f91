/*
 * Runs the page on which the user picks the slope methods to offer. Setup registers the dialog and
 * puts the continue key on F1, and OnF1Pressed closes the page only while a box is ticked. On
 * deactivation the dialog and the exit code go to StoreDialogOnContinue before the base class
 * finishes.
 */
#include "CV_SlopeStakeoutTypesConfigController.h"

#include "CV_ApiGeneralRoutines.h"
#include "CV_ControllerIds.h"
#include "CV_GeneralRoutines.h"
#include "CV_SlopeStakeoutTypesConfigDialog.h"
#include "UTL/Report.h"

namespace CV
{
namespace
{
constexpr unsigned long TOK_CONT = 5459;
constexpr long MSG_NO_TYPE_CHOSEN = 6631;
constexpr unsigned long TOK_NO_TYPE_CHOSEN = 457;
constexpr long BUTTONS_OK = 2;
} // namespace

void SlopeStakeoutTypesConfigControllerC::Setup()
{
    if (!AddDialog(DLG_SlopeStakeoutTypes, new SlopeStakeoutTypesConfigDialogC, true))
    {
        UTL_ASSERT_TEXT("AddDialog(DLG_SlopeStakeoutTypes, new SlopeStakeoutTypesConfigDialogC, true)");
    }
    GUI::FKeyDef oKey;
    oKey.strLable = StringC(0, TOK_CONT);
    oKey.poReceiver = this;
    SetFunctionKey(GUI::FKEY_F1, oKey);
    ControllerC::Setup();
}

void SlopeStakeoutTypesConfigControllerC::OnControllerDeactivated(long lExitCode)
{
    StoreDialogOnContinue(GetDialog(DLG_SlopeStakeoutTypes), lExitCode);
    ControllerC::OnControllerDeactivated(lExitCode);
}

void SlopeStakeoutTypesConfigControllerC::OnF1Pressed()
{
    const auto* poDialog = dynamic_cast<const SlopeStakeoutTypesConfigDialogC*>(GetDialog(DLG_SlopeStakeoutTypes));
    if (poDialog == nullptr)
    {
        return;
    }
    // The boxes are asked, not SlopeTypeSelectionC, because that table changes only in the
    // dialog's StoreCtrls. With no box ticked the page stays open and shows a message.
    if (poDialog->AnyTypeChecked())
    {
        if (!Close(EC_KEY_CONT))
        {
            UTL_ASSERT_TEXT("Close(EC_KEY_CONT)");
        }
        return;
    }
    ShowMessage(MSG_NO_TYPE_CHOSEN, TOK_NO_TYPE_CHOSEN, BUTTONS_OK, 0);
}
} // namespace CV
