#include "STW_ConfigController.h"

#include "Common/ConfigSetArchiveC.h"
#include "STW_ConfigModel.h"
#include "STW_ExtendedConfigController.h"
#include "STW_SteerwisePageController.h"
#include "UTL/Report.h"

namespace STW
{
namespace
{
constexpr unsigned long ulTOK_ConfigName = 32;
} // namespace

ConfigControllerC::ConfigControllerC(ConfigModelC* poModel) : ABL::AppConfigControllerC(ConfigModelC::APP_ID)
{
    if (poModel == nullptr)
    {
        poModel = new ConfigModelC();
    }
    poModel->SetName(StringC(ConfigModelC::APP_ID, ulTOK_ConfigName));
    poModel->SetApplType(ConfigModelC::APP_ID);
    poModel->SetConfigNumber(ulARCHIVE);
    poModel->SetVersionNumber(ulVERSION);
    poModel->SetConfigPart(lPART_Main);
    if (!SetModel(poModel))
    {
        UTL_ASSERT_TEXT("SetModel(poModel)");
    }
    m_poSteerwisePageController = new SteerwisePageControllerC(poModel);
    if (!AddController(CTL_SteerwisePage, m_poSteerwisePageController, false))
    {
        UTL_ASSERT_TEXT("AddController(CTL_SteerwisePage, m_poSteerwisePageController, false)");
        m_poSteerwisePageController = nullptr;
    }
    if (!poModel->IsLoaded())
    {
        LoadConfigData();
    }
}

ConfigModelC* ConfigControllerC::GetSteerwiseConfigModel() const
{
    return dynamic_cast<ConfigModelC*>(GetModel());
}

bool ConfigControllerC::LoadConfigData()
{
    const bool bLoaded = ReloadConfigData();
    if (!bLoaded)
    {
        return false;
    }
    if (m_poSteerwisePageController == nullptr)
    {
        UTL_ASSERT_TEXT("0 != m_poSteerwisePageController");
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
    if (lPart != lPART_Main || poArchive == nullptr)
    {
        return true;
    }
    return poArchive->WriteUShort(poModel->GetStartScreen()) && poArchive->WriteDouble(poModel->GetStationTolerance()) &&
           poArchive->WriteUShort(poModel->GetAutoConfig()) && poArchive->WriteUShort(poModel->GetAutoTracking()) &&
           poArchive->WriteUShort(poModel->GetFncKeyContr()) && poArchive->WriteUShort(poModel->GetFncKeyMConf()) &&
           poArchive->WriteUShort(poModel->GetFncKeyPrismSel()) && poArchive->WriteDouble(poModel->GetMaxDistance()) &&
           poArchive->WriteDouble(poModel->GetCompUpdateInterval()) &&
           poArchive->WriteDouble(poModel->GetTiepointOriTolerance()) &&
           poArchive->WriteDouble(poModel->GetTiepointPosTolerance()) &&
           poArchive->WriteDouble(poModel->GetTiepointHgtTolerance());
}

bool ConfigControllerC::StoreConfigData(long lPart, ConfigSetArchiveC* poArchive)
{
    return WriteConfigData(lPart, poArchive);
}
} // namespace STW
