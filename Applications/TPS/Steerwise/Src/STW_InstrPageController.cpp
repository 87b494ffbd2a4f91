/*
 * Runs the Instrument page: it starts two platform applications by F2 and F3 and a tie-point check
 * by F4. The check takes its tolerances from the page's dialog, reports back through
 * OnMeasurementEvent and OnCheckDone, and leaves its result in the model that both dialogs share.
 * While it runs, the automatic closing of the parent configuration is held off, and OnCheckDone
 * gives it back.
 */
#include "STW_InstrPageController.h"

#include "ABL/CommandFactoryContainerC.h"
#include "ABL/MessageC.h"
#include "STW_ConfigController.h"
#include "STW_ConfigModel.h"
#include "STW_InstrPageDialog.h"
#include "STW_SteerwiseAppl.h"
#include "STW_TiepointCheckResultDialog.h"
#include "STW_Util.h"
#include "UTL/Report.h"

namespace STW
{
namespace
{
constexpr unsigned long ulTOK_Setup = 50;
constexpr unsigned long ulTOK_Instrument = 4530;
constexpr unsigned long ulTOK_Check = 30;
constexpr unsigned long ulTOK_NoTiepoint = 39;
constexpr long lMSG_NoTiepoint = 6505;
constexpr long lMSG_NoResult = 465;
constexpr long lKIND_Warning = 3;
constexpr long lBUTTONS_Ok = 2;
constexpr long CTL_MeasStart = 0;
} // namespace

InstrPageControllerC::InstrPageControllerC(ConfigModelC* poModel)
{
    // A null or refused model is reported, but keys, dialogs and guard controller are still set
    // up, so later code has to test the model again.
    if (poModel == nullptr)
    {
        UTL_ASSERT_TEXT("0 != poModel");
    }
    else if (!SetModel(poModel))
    {
        UTL_ASSERT_TEXT("SetModel(poModel)");
    }
    GUI::FKeyDef oSetup = GUI::TextKey(ConfigModelC::APP_ID, ulTOK_Setup);
    oSetup.poReceiver = this;
    SetFunctionKey(GUI::FKEY_F2, oSetup);
    // This key's text is looked up under application 0, not under the configuration's own id as
    // for the other two keys.
    GUI::FKeyDef oInstrument = GUI::TextKey(0, ulTOK_Instrument);
    oInstrument.poReceiver = this;
    SetFunctionKey(GUI::FKEY_F3, oInstrument);
    GUI::FKeyDef oCheck = GUI::TextKey(ConfigModelC::APP_ID, ulTOK_Check);
    oCheck.poReceiver = this;
    SetFunctionKey(GUI::FKEY_F4, oCheck);
    if (!AddDialog(DLG_Main, new InstrPageDialogC(this, poModel), true))
    {
        UTL_ASSERT_TEXT("AddDialog(DLG_Main, poInstrPageDlg, true)");
    }
    if (!AddDialog(DLG_TiepointCheckResult, new TiepointCheckResultDialogC(poModel), false))
    {
        UTL_ASSERT_TEXT("AddDialog(DLG_TiepointCheckResult, poTiePtResDlg, false)");
    }
    if (!AddGuardController(CTL_MeasStart, CreateMeasStartController()))
    {
        UTL_ASSERT_TEXT("AddGuardController( 0, CreateMeasStartController() )");
    }
}

ConfigModelC* InstrPageControllerC::GetConfigModel() const
{
    auto* poModel = dynamic_cast<ConfigModelC*>(GUI::ModelHandlerC::GetModel());
    if (poModel == nullptr)
    {
        UTL_ASSERT_TEXT("poModel != 0");
    }
    return poModel;
}

void InstrPageControllerC::OnActiveDialogClosed(long lExitCode)
{
    // Closing the result dialog leads back to the page and stops there; the base class handles the
    // closing of any other dialog.
    if (GetActiveDialogId() == DLG_TiepointCheckResult)
    {
        // The result was read: the page again.
        SetActiveDialog(DLG_Main, true);
        return;
    }
    GUI::ControllerC::OnActiveDialogClosed(lExitCode);
}

void InstrPageControllerC::OnF4Pressed()
{
    auto* poParent = dynamic_cast<GUI::ControllerC*>(GetParent());
    // The wait is stopped before anything else, so that the page cannot close behind the warning
    // or during the check.
    if (!DisableAutoClose(poParent))
    {
        UTL_ASSERT_TEXT("DisableAutoClose(GetParent())");
    }
    const ConfigModelC* poModel = GetConfigModel();
    const auto* poDialog = dynamic_cast<const InstrPageDialogC*>(GetDialog(DLG_Main));
    SteerwiseApplC* poAppl = GetAppl();
    if (poModel == nullptr || poDialog == nullptr || poAppl == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    // A second F4 during a check starts nothing. The wait stays off, as the running check gives it
    // back in OnCheckDone.
    if (poAppl->GetState() == SteerwiseApplC::ST_TiepointCheck)
    {
        return;
    }
    // Status 0 means no tie point is set; choosing one on the page sets status 2, which passes
    // here.
    if (poModel->GetStationInfo().ulStatus == 0)
    {
        poAppl->ShowMessage(ABL::MessageC(lKIND_Warning, lMSG_NoTiepoint, ConfigModelC::APP_ID, ulTOK_NoTiepoint,
                                          lBUTTONS_Ok, -1));
        // Nothing runs that would give the 15 s back.
        EnableAutoClose(poParent);
        return;
    }
    // The tolerances come from the input lines, not from the model, so a value just typed counts
    // even though StoreCtrls has not yet run.
    SetTolerances(poDialog->GetPosTolerance(), poDialog->GetHgtTolerance(), poDialog->GetOriTolerance());
    // Cleared before the start, so that a success left from an earlier check cannot open the
    // result dialog for this one.
    m_bMeasSucceeded = false;
    Start(true);
}

void InstrPageControllerC::OnMeasurementEvent(long lEvent, long lParameter)
{
    TiepointCheckC::OnMeasurementEvent(lEvent, lParameter);
    // The latest event decides: a completed measurement sets the flag, and any other event after
    // it clears the flag again.
    m_bMeasSucceeded = lEvent == MEV_Completed;
}

void InstrPageControllerC::OnCheckDone(long lEvent, long lArgument)
{
    TiepointCheckC::OnCheckDone(lEvent, lArgument);
    const ConfigModelC* poModel = GetConfigModel();
    if (m_bMeasSucceeded && poModel != nullptr)
    {
        // A completed measurement may still have no result. Status 0 then brings a message, and
        // the page stays; any other status opens the result dialog.
        if (poModel->GetTiepointResult().lStatus == 0)
        {
            if (SteerwiseApplC* poAppl = GetAppl())
            {
                poAppl->ShowMessage(ABL::MessageC(lMSG_NoResult, 0));
            }
        }
        else if (!SetActiveDialog(DLG_TiepointCheckResult, true))
        {
            UTL_ASSERT_TEXT("SetActiveDialog(DLG_TiepointCheckResult, true)");
        }
    }
    // Reached after success, failure and a missing result alike, since F4 stopped the wait and it
    // must run again however the check ended.
    if (!EnableAutoClose(dynamic_cast<GUI::ControllerC*>(GetParent())))
    {
        UTL_ASSERT_TEXT("EnableAutoClose(GetParent())");
    }
}

bool InstrPageControllerC::TestControllerFlags(unsigned long ulFlag) const
{
    // True as soon as the page bit is among the flags asked for, whatever other bits are set;
    // without that bit the answer is false.
    return (ulFlag & CF_Page) != 0;
}

void InstrPageControllerC::OnF2Pressed()
{
    StartPlatformAppl(APPL_StationSetup);
}

void InstrPageControllerC::OnF3Pressed()
{
    StartPlatformAppl(APPL_InstrumentSettings);
}

void InstrPageControllerC::StartPlatformAppl(long lApplType)
{
    // The wait begins anew before the other application is started. A failure here is reported
    // only, and the application starts regardless.
    if (!RestartAutoClose(dynamic_cast<GUI::ControllerC*>(GetParent())))
    {
        UTL_ASSERT_TEXT("RestartAutoClose(GetParent())");
    }
    ABL::CommandFactoryContainerC::Instance()->ExecuteCommand(ABL::CommandFactoryContainerC::ApplTypeS{lApplType});
}
} // namespace STW
