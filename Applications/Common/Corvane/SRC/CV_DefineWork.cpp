#include "CV_DefineWork.h"

#include "CV_ApiGeneralRoutines.h"
#include "CV_ConfigContainer.h"
#include "CV_ConfigI.h"
#include "CV_ControllerIds.h"
#include "CV_MenuConfig.h"
#include "CV_MethodsConfigController.h"
#include "CV_SetoutMethodContainer.h"
#include "GUI/ComboBoxDynCtrlC.h"
#include "GUI/ComboLineCtrlC.h"
#include "ODM/DbApplicationC.h"
#include "UTL/Report.h"

namespace CV
{
namespace
{
constexpr unsigned long K_CONT_TOK = 5459;
constexpr unsigned long K_METHODS_TOK = 463;
constexpr unsigned long K_CONFIG_TOK = 6083;
constexpr long SO_None = 0;

// The road application asks the common tests of the road methods, the add-ons their own
// configuration.
bool IsOffered(ConfigI& oConfig, long lMethodId)
{
    if (oConfig.GetApplType() == ODM::DbApplicationC::AT_Corvane)
    {
        return IsSetoutMethodAvailable(lMethodId) && IsSetoutMethodEnabled(lMethodId);
    }
    return oConfig.IsSetoutMethodAvailable(lMethodId);
}
} // namespace

DefineWorkDialogC::DefineWorkDialogC()
{
    SetDialogNumber(DLG_DefineWork);
    SetTitle(GetPanelTitle(DLG_DefineWork));
    AddMethodEntries();
}

void DefineWorkDialogC::AddMethodEntries()
{
    auto* poLine = new GUI::ComboLineCtrlC(GUI::ComboLineCtrlC::IC_ComboBox, CTRL_Method);
    AddCtrl(poLine);
    GUI::ComboBoxDynCtrlC* poBox = poLine->GetComboBoxInputCtrl();
    ConfigContainerC* poContainer = ConfigContainerC::Instance();
    ConfigI* poConfig = poContainer->GetActiveConfig();
    const MenuConfigC* poMenu = poConfig == nullptr ? nullptr
                                : poContainer->IsCheckSetoutActive() ? poConfig->GetCheckMenuConfig()
                                                                     : poConfig->GetStakeMenuConfig();
    if (poBox == nullptr || poMenu == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    for (unsigned short unIndex = 0; unIndex < poMenu->GetItemCount(); ++unIndex)
    {
        const MenuItemS* poMenuItem = poMenu->GetItem(unIndex);
        if (poMenuItem == nullptr)
        {
            UTL_ASSERT_TEXT("poMenuItem");
            break;
        }
        if (IsOffered(*poConfig, poMenuItem->m_lControllerId))
        {
            poBox->AddItem(StringC(poMenuItem->m_lApplType, poMenuItem->m_unTextTok),
                           static_cast<short>(poMenuItem->m_lControllerId));
        }
    }
    const long lActiveId = poContainer->GetActiveSetoutMethodId();
    if (lActiveId != SO_None)
    {
        poBox->SetSelectedId(static_cast<short>(lActiveId));
    }
}

void DefineWorkDialogC::RebuildMethodEntries()
{
    RemoveCtrl(CTRL_Method);
    AddMethodEntries();
}

long DefineWorkDialogC::GetSelectedMethodId() const
{
    const auto* poLine = dynamic_cast<GUI::ComboLineCtrlC*>(GetCtrl(CTRL_Method));
    const GUI::ComboBoxDynCtrlC* poBox = poLine == nullptr ? nullptr : poLine->GetComboBoxInputCtrl();
    return poBox == nullptr || !poBox->HasSelection() ? SO_None : poBox->GetSelectedId();
}

DefineWorkControllerC::DefineWorkControllerC()
{
    UTL_VERIFY(AddDialog(DLG_DefineWork, new DefineWorkDialogC(), true));
    GUI::FKeyDef vFKDef;
    UTL_VERIFY(vFKDef.strLable.LoadTxt(0, K_CONT_TOK));
    SetFunctionKey(0, vFKDef);
    GUI::FKeyDef vConfigKey;
    UTL_VERIFY(vConfigKey.strLable.LoadTxt(0, K_CONFIG_TOK));
    SetFunctionKey(1, vConfigKey);
    GUI::FKeyDef vMethodsKey;
    UTL_VERIFY(vMethodsKey.strLable.LoadTxt(ODM::DbApplicationC::AT_Corvane, K_METHODS_TOK));
    SetFunctionKey(2, vMethodsKey);
}

void DefineWorkControllerC::ActivateChosenMethod()
{
    const auto* poDialog = dynamic_cast<DefineWorkDialogC*>(GetDialog(DLG_DefineWork));
    ConfigI* poConfig = ConfigContainerC::Instance()->GetActiveConfig();
    SetoutMethodContainerC* poMethods = poConfig == nullptr ? nullptr : poConfig->GetSetoutMethodContainer();
    if (poDialog != nullptr && poMethods != nullptr && poDialog->GetSelectedMethodId() != SO_None)
    {
        poMethods->SetActiveSetoutMethod(poDialog->GetSelectedMethodId());
    }
}

void DefineWorkControllerC::OnF1Pressed()
{
    ActivateChosenMethod();
    UTL_VERIFY(Close(EC_KEY_CONT));
}
void DefineWorkControllerC::OnF2Pressed()
{
    // The screen shows the info page of the method chosen here.
    ActivateChosenMethod();
    OpenConfigurationScreen(*this);
}

void DefineWorkControllerC::OnF3Pressed()
{
    // The key shows through while the methods page runs; that page is open already.
    if (GetController(CTL_ID_METHODS_CONFIG) != nullptr)
    {
        return;
    }
    UTL_VERIFY(AddController(CTL_ID_METHODS_CONFIG, new MethodsConfigControllerC(), true));
    UTL_VERIFY(SetActiveController(CTL_ID_METHODS_CONFIG, true));
}

void DefineWorkControllerC::OnActiveControllerClosed(long lCtrlId, long lExitCode)
{
    GUI::ControllerC::OnActiveControllerClosed(lCtrlId, lExitCode);
    if (lCtrlId == CTL_ID_METHODS_CONFIG)
    {
        if (auto* poDialog = dynamic_cast<DefineWorkDialogC*>(GetDialog(DLG_DefineWork)))
        {
            poDialog->RebuildMethodEntries();
        }
    }
}
} // namespace CV
