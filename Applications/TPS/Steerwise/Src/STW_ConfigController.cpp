/*
 * Builds the tabbed configuration screen, loads and stores its model and keeps the screen's
 * auto-close in step with the user. The constructor sets up dialog, model and pages in that order,
 * since loading reaches the extended settings through the Steerwise page. ReadConfigData and
 * WriteConfigData handle the main items as one record with a fixed order of fields. The event and
 * key handlers restart the auto-close before they pass the call to the base class.
 */
#include "STW_ConfigController.h"

#include "Common/ConfigSetArchiveC.h"
#include "STW_ConfigModel.h"
#include "STW_ExtendedConfigController.h"
#include "STW_InstrPageController.h"
#include "STW_SteerwiseAppl.h"
#include "STW_SteerwisePageController.h"
#include "STW_TabbedConfigDialog.h"
#include "STW_Util.h"
#include "UTL/Report.h"

namespace STW
{
namespace
{
constexpr unsigned long ulTOK_ConfigName = 32;
constexpr unsigned long ulTOK_Title = 6467;
constexpr unsigned long TT_SW_STEERWISE_TOK = 11;
constexpr unsigned long TT_SW_INSTRUMENT_TOK = 12;

// Null for a null controller, for one that is not tabbed and for one with another kind of dialog,
// so callers need just one test.
TabbedConfigDialogC* GetConfigDialog(GUI::ControllerC* poController)
{
    auto* poTabbed = dynamic_cast<GUI::TabbedControllerC*>(poController);
    return poTabbed == nullptr ? nullptr : dynamic_cast<TabbedConfigDialogC*>(poTabbed->GetTabbedDialog());
}
} // namespace

// The result tells whether the controller has such a dialog, not whether auto-close was off
// before; the two functions below follow the same rule.
bool EnableAutoClose(GUI::ControllerC* poController)
{
    TabbedConfigDialogC* poDialog = GetConfigDialog(poController);
    if (poDialog != nullptr)
    {
        poDialog->EnableAutoClose();
    }
    return poDialog != nullptr;
}

bool DisableAutoClose(GUI::ControllerC* poController)
{
    TabbedConfigDialogC* poDialog = GetConfigDialog(poController);
    if (poDialog != nullptr)
    {
        poDialog->DisableAutoClose();
    }
    return poDialog != nullptr;
}

bool RestartAutoClose(GUI::ControllerC* poController)
{
    TabbedConfigDialogC* poDialog = GetConfigDialog(poController);
    if (poDialog != nullptr)
    {
        poDialog->RestartAutoClose();
    }
    return poDialog != nullptr;
}

ConfigControllerC::ConfigControllerC(ConfigModelC* poModel) : ABL::AppConfigControllerC(ConfigModelC::APP_ID)
{
    auto* poDialog = new TabbedConfigDialogC();
    // The dialog has to be a TabbedConfigDialogC, because the handlers below find it by its type
    // and raise an assertion when they don't.
    if (!ReplaceTabbedDialog(poDialog))
    {
        UTL_ASSERT_TEXT("ReplaceTabbedDialog(new TabbedConfigDialogC(this))");
    }
    else
    {
        poDialog->SetTitle(StringC(ConfigModelC::APP_ID, ulTOK_Title));
    }
    if (poModel == nullptr)
    {
        poModel = new ConfigModelC();
    }
    // Set on a model passed in as well as on a new one, and before the loading further down.
    poModel->SetName(StringC(ConfigModelC::APP_ID, ulTOK_ConfigName));
    poModel->SetApplType(ConfigModelC::APP_ID);
    poModel->SetConfigNumber(ulARCHIVE);
    poModel->SetVersionNumber(ulVERSION);
    poModel->SetConfigPart(lPART_Main);
    if (!SetModel(poModel))
    {
        UTL_ASSERT_TEXT("SetModel(poModel)");
    }
    // Created before the loading: LoadConfigData goes through this member to the extended
    // configuration and would stop at its null test without it.
    m_poSteerwisePageController = new SteerwisePageControllerC(poModel);
    auto* poInstrPageController = new InstrPageControllerC(poModel);
    // A model that is already loaded keeps its present values; reading again would replace them
    // with the stored ones.
    if (!poModel->IsLoaded())
    {
        LoadConfigData();
    }
    // The tabbed controller owns its pages, also those it refuses.
    if (!AddPage(m_poSteerwisePageController, StringC(ConfigModelC::APP_ID, TT_SW_STEERWISE_TOK)))
    {
        UTL_ASSERT_TEXT("AddPage(m_poSteerwisePageController, StringC(ODM::DbApplicationC::AT_Steerwise, TT_SW_STEERWISE_TOK))");
        // Cleared so that a later LoadConfigData does not reach into a page that was refused.
        m_poSteerwisePageController = nullptr;
    }
    if (!AddPage(poInstrPageController, StringC(ConfigModelC::APP_ID, TT_SW_INSTRUMENT_TOK)))
    {
        UTL_ASSERT_TEXT("AddPage(poInstrPageController, StringC(ODM::DbApplicationC::AT_Steerwise, TT_SW_INSTRUMENT_TOK))");
    }
}

void ConfigControllerC::OnControllerActivated()
{
    ABL::AppConfigControllerC::OnControllerActivated();
    if (SteerwiseApplC* poAppl = GetAppl())
    {
        poAppl->SetState(SteerwiseApplC::ST_SubTask);
    }
}

void ConfigControllerC::OnControllerDeactivated(long lExitCode)
{
    ABL::AppConfigControllerC::OnControllerDeactivated(lExitCode);
    // The state goes back to ready whatever the exit code, provided there is an application.
    if (SteerwiseApplC* poAppl = GetAppl())
    {
        poAppl->SetState(SteerwiseApplC::ST_Ready);
    }
}

void ConfigControllerC::OnTabbedEvent(long lArgument, long lCode)
{
    // A refresh lets the closing time run on; any other event starts it anew. The code is compared
    // first, so a refresh does not even look for the dialog and cannot raise the assertion.
    if (lCode != TE_Refresh && !RestartAutoClose(this))
    {
        UTL_ASSERT_TEXT("RestartAutoClose(this)");
    }
    ABL::AppConfigControllerC::OnTabbedEvent(lArgument, lCode);
}

void ConfigControllerC::OnF1Pressed()
{
    // A missing dialog raises the assertion but does not swallow the key: the base class still
    // handles it. The same holds for F6 and Shift-F5.
    if (!RestartAutoClose(this))
    {
        UTL_ASSERT_TEXT("RestartAutoClose(this)");
    }
    ABL::AppConfigControllerC::OnF1Pressed();
}

void ConfigControllerC::OnF6Pressed()
{
    if (!RestartAutoClose(this))
    {
        UTL_ASSERT_TEXT("RestartAutoClose(this)");
    }
    ABL::AppConfigControllerC::OnF6Pressed();
}

void ConfigControllerC::OnShiftF5Pressed()
{
    if (!RestartAutoClose(this))
    {
        UTL_ASSERT_TEXT("RestartAutoClose(this)");
    }
    ABL::AppConfigControllerC::OnShiftF5Pressed();
}

// Null when the model is of another type, which the reading and writing below test for.
ConfigModelC* ConfigControllerC::GetSteerwiseConfigModel() const
{
    return dynamic_cast<ConfigModelC*>(GetModel());
}

bool ConfigControllerC::LoadConfigData()
{
    const bool bLoaded = ReloadConfigData();
    // If the configuration set fails, the extended archive is not tried.
    if (!bLoaded)
    {
        return false;
    }
    if (m_poSteerwisePageController == nullptr)
    {
        UTL_ASSERT_TEXT("0 != m_poSteerwisePageController");
        // Still true here: the result then speaks for the configuration set alone, as the extended
        // archive was not reached.
        return bLoaded;
    }
    auto* poExtConfigController = dynamic_cast<ExtendedConfigControllerC*>(
        m_poSteerwisePageController->GetController(SteerwisePageControllerC::CTL_ExtendedConfig));
    if (poExtConfigController == nullptr)
    {
        UTL_ASSERT_TEXT("0 != poExtConfigController");
        return bLoaded;
    }
    return poExtConfigController->LoadExtendedConfig();
}

bool ConfigControllerC::ReadConfigData(long lPart, ConfigSetArchiveC* poArchive)
{
    ConfigModelC* poModel = GetSteerwiseConfigModel();
    if (poModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    if (lPart == lPART_Main)
    {
        // Read into locals first, so the model takes over either the whole record or the defaults,
        // never a mixture. The chain of && stops at the first field that cannot be read.
        unsigned short aunChoices[6] = {};
        double adValues[6] = {};
        // The stored order: start screen, station tolerance, four choices, five values.
        const bool bRead = poArchive != nullptr && poArchive->ReadUShort(aunChoices[0]) &&
                           poArchive->ReadDouble(adValues[0]) && poArchive->ReadUShort(aunChoices[1]) &&
                           poArchive->ReadUShort(aunChoices[2]) && poArchive->ReadUShort(aunChoices[3]) &&
                           poArchive->ReadUShort(aunChoices[4]) && poArchive->ReadUShort(aunChoices[5]) &&
                           poArchive->ReadDouble(adValues[1]) && poArchive->ReadDouble(adValues[2]) &&
                           poArchive->ReadDouble(adValues[3]) && poArchive->ReadDouble(adValues[4]) &&
                           poArchive->ReadDouble(adValues[5]);
        if (bRead)
        {
            // The stored AutoConfig, aunChoices[1], is read only to keep the following fields in
            // place and is not taken over: a stored 0 still ends as 1 through the call at the end.
            poModel->SetStartScreen(aunChoices[0]);
            poModel->SetStationTolerance(adValues[0]);
            poModel->SetAutoTracking(aunChoices[2]);
            poModel->SetFncKeyContr(aunChoices[3]);
            poModel->SetFncKeyMConf(aunChoices[4]);
            poModel->SetFncKeyPrismSel(aunChoices[5]);
            poModel->SetMaxDistance(adValues[1]);
            poModel->SetCompUpdateInterval(adValues[2]);
            poModel->SetTiepointOriTolerance(adValues[3]);
            poModel->SetTiepointPosTolerance(adValues[4]);
            poModel->SetTiepointHgtTolerance(adValues[5]);
        }
        else
        {
            // No set stored yet, or a record cut short: the defaults.
            poModel->SetMainDefaults();
        }
    }
    // The machine PC may always switch the configuration set.
    poModel->SetAutoConfig(1);
    // Also true when the defaults were used or the part was not the main one, so the result does
    // not tell whether a record was found.
    return true;
}

bool ConfigControllerC::WriteConfigData(long lPart, ConfigSetArchiveC* poArchive)
{
    const ConfigModelC* poModel = GetSteerwiseConfigModel();
    if (poModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    // Having nothing to write counts as success, so another part does not make storing fail.
    if (lPart != lPART_Main || poArchive == nullptr)
    {
        return true;
    }
    // The twelve fields must keep the order and types that ReadConfigData expects, AutoConfig in
    // third place included; a change to one needs the same change to the other. Writing stops at
    // the first field that fails and returns false.
    return poArchive->WriteUShort(poModel->GetStartScreen()) && poArchive->WriteDouble(poModel->GetStationTolerance()) &&
           poArchive->WriteUShort(poModel->GetAutoConfig()) && poArchive->WriteUShort(poModel->GetAutoTracking()) &&
           poArchive->WriteUShort(poModel->GetFncKeyContr()) && poArchive->WriteUShort(poModel->GetFncKeyMConf()) &&
           poArchive->WriteUShort(poModel->GetFncKeyPrismSel()) && poArchive->WriteDouble(poModel->GetMaxDistance()) &&
           poArchive->WriteDouble(poModel->GetCompUpdateInterval()) &&
           poArchive->WriteDouble(poModel->GetTiepointOriTolerance()) &&
           poArchive->WriteDouble(poModel->GetTiepointPosTolerance()) &&
           poArchive->WriteDouble(poModel->GetTiepointHgtTolerance());
}

// True can therefore also mean that there was nothing to write.
bool ConfigControllerC::StoreConfigData(long lPart, ConfigSetArchiveC* poArchive)
{
    return WriteConfigData(lPart, poArchive);
}
} // namespace STW
