/*
 * Lets the user choose the set-out method and makes the choice the active method of the current
 * configuration. The menu of the running mode, filtered by IsMethodOffered, supplies both the
 * model's default and the dialog's list. The controller's constructor brings the remembered
 * method, the list and the active method into agreement, in that order. Later choices go from the
 * combo box into the model and from there to the set-out method container. The model's value is
 * what gets stored, in an archive chosen by application type and mode.
 */
#include "CV_DefineWork.h"

#include "ABL/SystemStateC.h"
#include "Common/ConfigSetArchiveC.h"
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
constexpr unsigned long K_CONFIG_TOK = 6083;
constexpr unsigned long K_METHODS_TOK = 463;
constexpr unsigned long L_METHOD_TOK = 584;
constexpr long HELP_ROAD = 496;
constexpr long HELP_TUNNEL = 552;
constexpr long APPL_Tunnel = 10130;
// Stands for no method: the model holds it when nothing is offered or selected, and
// ActiveSetoutMethod never passes it to the container.
constexpr long SO_None = 0;

GUI::ComboBoxDynCtrlC* MethodBox(const DefineWorkDialogC* poDialog)
{
    GUI::ComboLineCtrlC* poLine = poDialog == nullptr ? nullptr : poDialog->GetSelectLine();
    return poLine == nullptr ? nullptr : poLine->GetComboBoxInputCtrl();
}

// The road's method switches are offered only to a configuration whose methods they switch.
bool OffersMethodSwitches()
{
    ConfigI* poConfig = ConfigContainerC::Instance()->GetActiveConfig();
    return poConfig != nullptr && poConfig->HasMethodSwitches();
}

// Stake and check each have their own archive, so a method remembered in one mode does not replace
// the one remembered in the other.
unsigned long ModeArchive()
{
    return ConfigContainerC::Instance()->IsCheckSetoutActive() ? DefineWorkControllerC::CFG_SET_CHECK
                                                               : DefineWorkControllerC::CFG_SET_STAKE;
}
} // namespace

// The callers here treat a null menu as an empty one: their loops end at once and no method is
// offered.
const MenuConfigC* GetModeMenuConfig()
{
    ConfigContainerC* poContainer = ConfigContainerC::Instance();
    ConfigI* poConfig = poContainer->GetActiveConfig();
    if (poConfig == nullptr)
    {
        return nullptr;
    }
    return poContainer->IsCheckSetoutActive() ? poConfig->GetCheckMenuConfig() : poConfig->GetStakeMenuConfig();
}

// For the road application both conditions must hold: a method the jobs allow is still hidden once
// the user has switched it off.
bool IsMethodOffered(long lMethodId)
{
    ConfigI* poConfig = ConfigContainerC::Instance()->GetActiveConfig();
    if (poConfig == nullptr)
    {
        return false;
    }
    if (poConfig->GetApplType() == ODM::DbApplicationC::AT_Corvane)
    {
        return IsSetoutMethodAvailable(lMethodId) && IsSetoutMethodEnabled(lMethodId);
    }
    return poConfig->IsSetoutMethodAvailable(lMethodId);
}

DefineWorkModelC::DefineWorkModelC()
{
    // The item has to exist before SetDefaultValues can give it a value. That call runs this
    // class's version even for a derived model, since virtual calls in a constructor do not reach
    // further down.
    UTL_VERIFY(AddItem(MI_lSetoutMethodId, VT_Long));
    SetDefaultValues();
}

DefineWorkModelC::~DefineWorkModelC() = default;

// The order of the menu decides. If it lists methods 11, 12 and 13 and 11 is switched off, the
// default is 12.
void DefineWorkModelC::SetDefaultValues()
{
    const MenuConfigC* poMenu = GetModeMenuConfig();
    for (unsigned short unIndex = 0; poMenu != nullptr && unIndex < poMenu->GetItemCount(); ++unIndex)
    {
        const MenuItemS* poMenuItem = poMenu->GetItem(unIndex);
        if (poMenuItem == nullptr)
        {
            UTL_ASSERT_TEXT("poMenuItem");
            return;
        }
        if (IsMethodOffered(poMenuItem->m_lControllerId))
        {
            UTL_VERIFY(SetItemVal(MI_lSetoutMethodId, static_cast<long>(poMenuItem->m_lControllerId)));
            return;
        }
    }
    UTL_VERIFY(SetItemVal(MI_lSetoutMethodId, SO_None));
}

DefineWorkDialogC::DefineWorkDialogC()
    : GUI::BitmapTextSelectDialogC(CTRL_Method, ODM::DbApplicationC::AT_Corvane, L_METHOD_TOK)
{
    SetDialogNumber(DLG_DefineWork);
    SetTitle(GetPanelTitle(DLG_DefineWork));
    ConfigI* poConfig = ConfigContainerC::Instance()->GetActiveConfig();
    if (poConfig == nullptr)
    {
        UTL_ASSERT_TEXT("poConfig");
    }
    else if (poConfig->GetApplType() == ODM::DbApplicationC::AT_Corvane)
    {
        SetHelpId(HELP_ROAD);
    }
    else if (poConfig->GetApplType() == APPL_Tunnel)
    {
        SetHelpId(HELP_TUNNEL);
    }
    // Gives the list a selection already during construction; the controller then overrides it
    // with the remembered method where that is offered.
    FillMethodList();
}

DefineWorkDialogC::~DefineWorkDialogC() = default;

void DefineWorkDialogC::UpdateCtrls()
{
    GUI::BitmapTextSelectDialogC::UpdateCtrls();
    FillMethodList();
}

// Rebuilds the list and then selects the first of these that is still in it: the entry chosen
// before, the active set-out method, the first entry. With 11, 12 and 13 listed and 12 both chosen
// and active, switching 12 off leaves 11 and 13; both attempts to select 12 fail and 11 is
// selected.
void DefineWorkDialogC::FillMethodList()
{
    GUI::ComboBoxDynCtrlC* poBox = MethodBox(this);
    if (poBox == nullptr)
    {
        return;
    }
    // Read before the entries are removed, as the old choice could not be found afterwards. The id
    // counts only if there was a selection.
    const bool bHadSelection = poBox->HasSelection();
    const short nRemembered = poBox->GetSelectedId();
    RemoveAllEntries();
    const MenuConfigC* poMenu = GetModeMenuConfig();
    const MenuItemS* poFirst = nullptr;
    for (unsigned short unIndex = 0; poMenu != nullptr && unIndex < poMenu->GetItemCount(); ++unIndex)
    {
        const MenuItemS* poMenuItem = poMenu->GetItem(unIndex);
        if (poMenuItem == nullptr)
        {
            UTL_ASSERT_TEXT("false");
            return;
        }
        if (!IsMethodOffered(poMenuItem->m_lControllerId))
        {
            continue;
        }
        // The texts are the road application's whatever module the entry names.
        AddEntry(StringC(ODM::DbApplicationC::AT_Corvane, poMenuItem->m_unTextTok),
                 StringC(ODM::DbApplicationC::AT_Corvane, poMenuItem->m_unText2Tok),
                 static_cast<long>(poMenuItem->m_ulBitmapId), static_cast<long>(poMenuItem->m_ulBitmap2Id),
                 static_cast<short>(poMenuItem->m_lControllerId));
        poFirst = poFirst == nullptr ? poMenuItem : poFirst;
    }
    if (bHadSelection && poBox->SetSelectedId(nRemembered))
    {
        return;
    }
    // A missing configuration or container is reported, but the first entry can still be selected
    // below.
    ConfigI* poConfig = ConfigContainerC::Instance()->GetActiveConfig();
    if (poConfig == nullptr || poConfig->GetSetoutMethodContainer() == nullptr)
    {
        UTL_ASSERT_TEXT("false");
    }
    else if (poBox->SetSelectedId(static_cast<short>(ConfigContainerC::Instance()->GetActiveSetoutMethodId())))
    {
        return;
    }
    if (poFirst != nullptr)
    {
        UTL_VERIFY(poBox->SetSelectedId(static_cast<short>(poFirst->m_lControllerId)));
    }
}

// The steps depend on each other. The model must exist before a method is loaded into it, the
// dialog must have its list before the loaded method can be checked against it, and the method is
// activated only when the model holds its final value.
DefineWorkControllerC::DefineWorkControllerC()
{
    SetModel(new DefineWorkModelC());
    DefineWorkModelC* poModel = GetDefineWorkModel();
    if (ABL::SystemStateC::Instance()->GetPreselectedTaskCode() != 0)
    {
        // A preselected task has chosen its method already.
        ConfigI* poConfig = ConfigContainerC::Instance()->GetActiveConfig();
        UTL_VERIFY(poConfig != nullptr && poConfig->GetSetoutMethodContainer() != nullptr);
        UTL_VERIFY(poModel != nullptr);
        if (poModel != nullptr)
        {
            // The archive is not read in this case, but the store further down still writes, so
            // the preselected method becomes the remembered one if it is offered.
            const long lSetoutType = ConfigContainerC::Instance()->GetActiveSetoutMethodId();
            UTL_VERIFY(poModel->SetItemVal(DefineWorkModelC::MI_lSetoutMethodId, lSetoutType));
        }
    }
    else
    {
        // Without a remembered method (the first start) the model's default stands.
        LoadCfgSetData();
    }
    auto* poDialog = new DefineWorkDialogC();
    UTL_VERIFY(AddDialog(DLG_DefineWork, poDialog, true));
    if (poModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    if (GUI::ComboBoxDynCtrlC* poBox = MethodBox(poDialog))
    {
        // The line shows the model's method when it is offered; otherwise the dialog's
        // own choice (the active method, else the first one) stands.
        long lRemembered = SO_None;
        if (poModel->GetItemVal(DefineWorkModelC::MI_lSetoutMethodId, lRemembered))
        {
            poBox->SetSelectedId(static_cast<short>(lRemembered));
        }
        // Reading the box back keeps a method that is no longer offered out of the model. If 12
        // was remembered but is switched off while 11 is active, the box stays on 11, and 11 is
        // what gets stored and activated.
        const long lSetoutType = poBox->HasSelection() ? poBox->GetSelectedId() : SO_None;
        UTL_VERIFY(poModel->SetItemVal(DefineWorkModelC::MI_lSetoutMethodId, lSetoutType));
    }
    // A store the medium refuses has shown its cause in the error box; the dialog goes on.
    StoreCfgSetData();
    UTL_VERIFY(ActiveSetoutMethod());
    SetFunctionKeys();
}

DefineWorkControllerC::~DefineWorkControllerC() = default;

DefineWorkModelC* DefineWorkControllerC::GetDefineWorkModel() const
{
    return dynamic_cast<DefineWorkModelC*>(GetModel());
}

void DefineWorkControllerC::SetFunctionKeys()
{
    GUI::FKeyDef vContKey;
    UTL_VERIFY(vContKey.strLable.LoadTxt(0, K_CONT_TOK));
    SetFunctionKey(GUI::FKEY_F1, vContKey);
    GUI::FKeyDef vConfigKey;
    UTL_VERIFY(vConfigKey.strLable.LoadTxt(0, K_CONFIG_TOK));
    SetFunctionKey(GUI::FKEY_F2, vConfigKey);
    // Without method switches F3 gets no label here, and OnF3Pressed ignores the key on the same
    // condition.
    if (!OffersMethodSwitches())
    {
        return;
    }
    GUI::FKeyDef vMethodsKey;
    UTL_VERIFY(vMethodsKey.strLable.LoadTxt(ODM::DbApplicationC::AT_Corvane, K_METHODS_TOK));
    SetFunctionKey(GUI::FKEY_F3, vMethodsKey);
}

// Returns false and leaves the model untouched when the archive cannot be opened, has another
// version or cannot be read. The loaded method is not checked here; the constructor does that
// against the dialog's list.
bool DefineWorkControllerC::LoadCfgSetData()
{
    ConfigI* poConfig = ConfigContainerC::Instance()->GetActiveConfig();
    DefineWorkModelC* pModel = GetDefineWorkModel();
    if (poConfig == nullptr || pModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    ConfigSetArchiveC oArchive(poConfig->GetApplType(), ModeArchive());
    unsigned long ulVersion = 0;
    long lValue = SO_None;
    if (!oArchive.IsOpen() || !oArchive.GetVersionNumber(&ulVersion) || ulVersion != CFG_SET_VERSION ||
        !oArchive.ReadLong(lValue))
    {
        return false;
    }
    UTL_VERIFY(pModel->SetItemVal(DefineWorkModelC::MI_lSetoutMethodId, lValue));
    return true;
}

bool DefineWorkControllerC::StoreCfgSetData()
{
    ConfigI* poConfig = ConfigContainerC::Instance()->GetActiveConfig();
    DefineWorkModelC* pModel = GetDefineWorkModel();
    if (poConfig == nullptr || pModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    // Version and value must match what LoadCfgSetData reads. If the layout changes,
    // CFG_SET_VERSION has to change with it, so that older archives are rejected and the default
    // is used.
    ConfigSetArchiveC oArchive(poConfig->GetApplType(), ModeArchive(), ConfigSetArchiveC::MODE_Write);
    oArchive.SetVersionNumber(CFG_SET_VERSION);
    long lValue = SO_None;
    UTL_VERIFY(pModel->GetItemVal(DefineWorkModelC::MI_lSetoutMethodId, lValue));
    return oArchive.WriteLong(lValue) && oArchive.Store();
}

// Makes the model's method the active one, so the model has to be up to date before the call.
// False when there is no method or the container refuses it.
bool DefineWorkControllerC::ActiveSetoutMethod()
{
    ConfigI* poConfig = ConfigContainerC::Instance()->GetActiveConfig();
    SetoutMethodContainerC* poContainer = poConfig == nullptr ? nullptr : poConfig->GetSetoutMethodContainer();
    DefineWorkModelC* poModel = GetDefineWorkModel();
    if (poContainer == nullptr || poModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    long lSetoutType = SO_None;
    UTL_VERIFY(poModel->GetItemVal(DefineWorkModelC::MI_lSetoutMethodId, lSetoutType));
    return lSetoutType != SO_None && poContainer->SetActiveSetoutMethod(lSetoutType);
}

// Takes a new choice from the box to the model and on to the container at once. Nothing is stored
// here, so a choice is remembered only when F1 closes the screen.
void DefineWorkControllerC::OnCtrlValueChanged(long lEventId, long lLineId)
{
    DefineWorkModelC* poModel = GetDefineWorkModel();
    if (poModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    if (lLineId != DefineWorkDialogC::CTRL_Method)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    // Other events of the method line are normal and are dropped without a report, unlike events
    // from an unknown line.
    if (lEventId != GUI::BaseCtrlC::EVT_ChoiceChanged)
    {
        return;
    }
    GUI::ComboBoxDynCtrlC* poBox = MethodBox(dynamic_cast<DefineWorkDialogC*>(GetDialog(DLG_DefineWork)));
    const long lSetoutType = poBox == nullptr || !poBox->HasSelection() ? SO_None : poBox->GetSelectedId();
    UTL_VERIFY(poModel->SetItemVal(DefineWorkModelC::MI_lSetoutMethodId, lSetoutType));
    UTL_VERIFY(ActiveSetoutMethod());
}

void DefineWorkControllerC::OnF1Pressed()
{
    // If the close is refused, the archive keeps its former method.
    if (Close(GUI::EC_KEY_CONT))
    {
        // A store the medium refuses has shown its cause in the error box.
        StoreCfgSetData();
    }
}

void DefineWorkControllerC::OnF2Pressed()
{
    OpenConfigurationScreen(*this);
}

void DefineWorkControllerC::OnF3Pressed()
{
    // The key shows through while the methods page runs; that page is open already.
    if (!OffersMethodSwitches() || GetController(CTL_ID_METHODS_CONFIG) != nullptr)
    {
        return;
    }
    // The page has to be registered under its id first, since it is activated by that id.
    UTL_VERIFY(AddController(CTL_ID_METHODS_CONFIG, new MethodsConfigControllerC(), true));
    UTL_VERIFY(SetActiveController(CTL_ID_METHODS_CONFIG, true));
}

void DefineWorkControllerC::OnActiveControllerClosed(long lCtrlId, long lExitCode)
{
    GUI::GControllerC::OnActiveControllerClosed(lCtrlId, lExitCode);
    // Only leaving the page with the continue key refreshes the list. UpdateCtrls then asks
    // IsMethodOffered again for each menu entry, so methods just switched on appear and those
    // switched off disappear.
    if (lCtrlId == CTL_ID_METHODS_CONFIG && lExitCode == GUI::EC_KEY_CONT)
    {
        GUI::BaseDialogC* poDialog = GetDialog(DLG_DefineWork);
        if (poDialog == nullptr)
        {
            UTL_ASSERT_TEXT("false");
            return;
        }
        poDialog->UpdateCtrls();
    }
}
} // namespace CV
