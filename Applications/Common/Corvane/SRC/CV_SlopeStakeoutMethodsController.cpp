/*
 * Runs the slope stake-out settings page as an edit that can be taken back. The constructor saves
 * the task data before the dialog exists, the dialog then edits the task directly, and the exit
 * code decides in OnControllerDeactivated what becomes of those edits. F3 opens a second
 * controller on top, and its closing comes back through OnActiveControllerClosed to refresh the
 * dialog.
 */
#include "CV_SlopeStakeoutMethodsController.h"

#include "CV_ConfigContainer.h"
#include "CV_ControllerIds.h"
#include "CV_ObjectWizardModel.h"
#include "CV_SlopeStakeoutMethodsDialog.h"
#include "CV_SlopeStakeoutTypesConfigController.h"
#include "ODM/DbApplicationC.h"
#include "UTL/Report.h"

namespace CV
{
namespace
{
constexpr unsigned long TOK_CONT = 5459;
constexpr unsigned long TOK_TYPES = 977;

void SetKey(GUI::FunctionKeyI& oKeys, GUI::FunctionKeyEventI* poReceiver, unsigned short unIndex, long lModule,
            unsigned long ulToken)
{
    GUI::FKeyDef oKey;
    oKey.strLable = StringC(lModule, ulToken);
    oKey.poReceiver = poReceiver;
    oKeys.SetFunctionKey(unIndex, oKey);
}
} // namespace

SlopeStakeoutMethodsControllerC::SlopeStakeoutMethodsControllerC()
{
    // Back puts this copy of the task data back.
    if (ObjectWizardModelC* poModel = ConfigContainerC::Instance()->GetActiveObjectWizardModel())
    {
        poModel->SaveTaskData();
    }
    else
    {
        UTL_ASSERT_TEXT("poModel");
    }
    AddDialog(DLG_SlopeStakeoutMethods, new SlopeStakeoutMethodsDialogC(), true);
    // Key indexes count from zero: index 0 is F1, handled by OnF1Pressed, and index 2 is F3,
    // handled by OnF3Pressed.
    SetKey(*this, this, 0, 0, TOK_CONT);
    SetKey(*this, this, 2, ODM::DbApplicationC::AT_Corvane, TOK_TYPES);
}

void SlopeStakeoutMethodsControllerC::OnActiveControllerClosed(long lCtrlId, long lExitCode)
{
    ControllerC::OnActiveControllerClosed(lCtrlId, lExitCode);
    // Closing the type selection with another code than CONT leaves the dialog as it stands.
    if (lCtrlId != CTL_ID_SLOPE_STAKEOUT_TYPESEL || lExitCode != EC_KEY_CONT)
    {
        return;
    }
    // The offered methods changed: the list, and perhaps the method, follow.
    if (GUI::BaseDialogC* poDialog = GetDialog(DLG_SlopeStakeoutMethods))
    {
        poDialog->UpdateCtrls();
    }
    else
    {
        UTL_ASSERT_TEXT("false");
    }
}

void SlopeStakeoutMethodsControllerC::OnControllerDeactivated(long lExitCode)
{
    ControllerC::OnControllerDeactivated(lExitCode);
    ObjectWizardModelC* poModel = ConfigContainerC::Instance()->GetActiveObjectWizardModel();
    if (poModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    // Any exit code other than these two neither stores defaults nor restores the task, so the
    // edits stay in it.
    if (lExitCode == EC_KEY_CONT)
    {
        poModel->SaveSlopeDefaults();
    }
    else if (lExitCode == EC_KEY_ESC)
    {
        poModel->RestoreTaskData();
    }
}

void SlopeStakeoutMethodsControllerC::OnF1Pressed()
{
    Close(EC_KEY_CONT);
}

void SlopeStakeoutMethodsControllerC::OnF3Pressed()
{
    // The controller has to be added under its id first, because the activation below refers to it
    // by that id alone.
    if (!AddController(CTL_ID_SLOPE_STAKEOUT_TYPESEL, new SlopeStakeoutTypesConfigControllerC(), true))
    {
        UTL_ASSERT_TEXT("AddController(CTL_ID_SLOPE_STAKEOUT_TYPESEL, new SlopeStakeoutTypesConfigControllerC(), true)");
    }
    if (!SetActiveController(CTL_ID_SLOPE_STAKEOUT_TYPESEL, true))
    {
        UTL_ASSERT_TEXT("SetActiveController(CTL_ID_SLOPE_STAKEOUT_TYPESEL, true)");
    }
}
} // namespace CV
