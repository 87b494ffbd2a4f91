/*
 * Hosts the configuration page and opens two further screens from it, the machine configuration
 * with F2 and the extended configuration with SHIFT F2. The constructor hands the model to the
 * page dialog and to the extended configuration, sets up both keys and registers the screens under
 * the ids by which the key handlers later activate them. A failed step is reported with an
 * assertion text and the code carries on. Both handlers deal with the parent's auto-close before
 * they open anything.
 */
#include "STW_SteerwisePageController.h"

#include "ABL/MessageC.h"
#include "STW_ConfigController.h"
#include "STW_ConfigModel.h"
#include "STW_ExtendedConfigController.h"
#include "STW_MachineConfigController.h"
#include "STW_SteerwiseAppl.h"
#include "STW_SteerwisePageDialog.h"
#include "STW_Util.h"
#include "UTL/Report.h"

namespace STW
{
namespace
{
constexpr unsigned long ulTOK_MachineConfig = 55;
constexpr unsigned long ulTOK_MachineConfigAsk = 81;
constexpr long lMSG_MachineConfigAsk = 6504;
constexpr long lKIND_Question = 2;
constexpr long lBUTTONS_YesNo = 12;
constexpr long lKEY_Yes = 4;
} // namespace

SteerwisePageControllerC::SteerwisePageControllerC(ConfigModelC* poModel)
{
    if (poModel == nullptr)
    {
        UTL_ASSERT_TEXT("0 != poModel");
    }
    else if (!SetModel(poModel))
    {
        UTL_ASSERT_TEXT("SetModel(poModel)");
    }
    GUI::FKeyDef oBlank;
    oBlank.strLable = StringC(L" ");
    oBlank.poReceiver = this;
    SetFunctionKey(GUI::FKEY_SHIFT_F2, oBlank);
    GUI::FKeyDef oMachineConfig = GUI::TextKey(ConfigModelC::APP_ID, ulTOK_MachineConfig);
    oMachineConfig.poReceiver = this;
    SetFunctionKey(GUI::FKEY_F2, oMachineConfig);
    // The key is defined first and hidden afterwards, so the page dialog can show it later, when
    // its option changes, without defining it again. A missing model hides it too.
    if (poModel == nullptr || poModel->GetFncKeyMConf() != 1)
    {
        HideFunctionKey(GUI::FKEY_F2);
    }
    if (!AddController(CTL_MachineConfig, new MachineConfigControllerC(), false))
    {
        UTL_ASSERT_TEXT("AddController(CTL_MachineConfig, poMachineConfigController, false)");
    }
    if (!AddDialog(PID_Steerwise, new SteerwisePageDialogC(this, poModel), true))
    {
        UTL_ASSERT_TEXT("AddDialog(PID_Steerwise, poSteerwisePageDlg, true)");
    }
    if (!AddController(CTL_ExtendedConfig, new ExtendedConfigControllerC(poModel), false))
    {
        UTL_ASSERT_TEXT("AddController(CTL_ExtendedConfig, poController, false)");
    }
}

bool SteerwisePageControllerC::TestControllerFlags(unsigned long ulFlag) const
{
    return (ulFlag & CF_Page) != 0;
}

void SteerwisePageControllerC::OnF2Pressed()
{
    auto* poParent = dynamic_cast<GUI::ControllerC*>(GetParent());
    // The question may stay open for a long time, so the auto-close is stopped before it appears,
    // not after the answer.
    if (!DisableAutoClose(poParent))
    {
        UTL_ASSERT_TEXT("DisableAutoClose(GetParent())");
    }
    SteerwiseApplC* poAppl = GetAppl();
    const ABL::MessageC oAsk(lKIND_Question, lMSG_MachineConfigAsk, ConfigModelC::APP_ID, ulTOK_MachineConfigAsk,
                             lBUTTONS_YesNo, -1);
    if (poAppl != nullptr && poAppl->ShowMessage(oAsk) == lKEY_Yes)
    {
        // The framework lets a sub-controller go when it closes.
        if (GetController(CTL_MachineConfig) == nullptr)
        {
            AddController(CTL_MachineConfig, new MachineConfigControllerC(), false);
        }
        if (!SetActiveController(CTL_MachineConfig, true))
        {
            UTL_ASSERT_TEXT("SetActiveController(CTL_MachineConfig, true)");
        }
        // The auto-close stays stopped on this path. Any answer other than Yes, or a missing
        // application, leads to the EnableAutoClose below instead.
        return;
    }
    if (!EnableAutoClose(poParent))
    {
        UTL_ASSERT_TEXT("EnableAutoClose(GetParent())");
    }
}

void SteerwisePageControllerC::OnShiftF2Pressed()
{
    // The wait is started afresh here rather than stopped, so it counts from this key press.
    if (!RestartAutoClose(dynamic_cast<GUI::ControllerC*>(GetParent())))
    {
        UTL_ASSERT_TEXT("RestartAutoClose(GetParent())");
    }
    if (!SetActiveController(CTL_ExtendedConfig, true))
    {
        UTL_ASSERT_TEXT("SetActiveController(CTL_ExtendedConfig, true)");
    }
}
} // namespace STW
