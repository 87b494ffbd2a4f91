#include "STO_TPS_ConfigController.h"

#include "Common/ConfigSetArchiveC.h"
#include "STO_TPS_ConfigModel.h"
#include "STO_TPS_GeneralPageDialog.h"
#include "STO_TPS_VisualAudioPageDialog.h"
#include "UTL/Report.h"

#include <array>

namespace STO::TPS
{
namespace
{
// The orientation a first use starts with: the station.
constexpr long ORI_Station = 7;

using SetterT = void (TpsConfigModelC::*)(long);
using GetterT = long (TpsConfigModelC::*)() const;
// The total station's items in their archive order.
constexpr std::array<std::pair<GetterT, SetterT>, 6> ITEMS{{
    {&TpsConfigModelC::GetAutoPosUse, &TpsConfigModelC::SetAutoPosUse},
    {&TpsConfigModelC::GetAutoPosType, &TpsConfigModelC::SetAutoPosType},
    {&TpsConfigModelC::GetDistOnlyUpdate, &TpsConfigModelC::SetDistOnlyUpdate},
    {&TpsConfigModelC::GetMsgLineUse, &TpsConfigModelC::SetMsgLineUse},
    {&TpsConfigModelC::GetMsgLineInfo, &TpsConfigModelC::SetMsgLineInfo},
    {&TpsConfigModelC::GetMeasSequenceUse, &TpsConfigModelC::SetMeasSequenceUse},
}};
// Their values on first use, in the same order.
constexpr std::array<long, 6> DEFAULTS{NO, 0, 0, NO, 0, NO};
} // namespace

TpsConfigControllerC::TpsConfigControllerC(ConfigModelC* poModel) : ConfigControllerC(APPL_TYPE)
{
    TakeModel(poModel == nullptr ? new TpsConfigModelC() : poModel, CONFIG_SET);
}

TpsConfigModelC* TpsConfigControllerC::GetTpsConfigModel() const
{
    return dynamic_cast<TpsConfigModelC*>(GetConfigModel());
}

void TpsConfigControllerC::Setup()
{
    TpsConfigModelC* poModel = GetTpsConfigModel();
    if (poModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    AddSensorPages(new TpsGeneralPageDialogC(APPL_TYPE, poModel), new TpsVisualAudioPageDialogC(APPL_TYPE, poModel));
}

bool TpsConfigControllerC::ReadConfigData(long lSection, ConfigSetArchiveC* poArchive)
{
    TpsConfigModelC* poModel = GetTpsConfigModel();
    if (poModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    if (!ConfigControllerC::ReadConfigData(lSection, poArchive))
    {
        return false;
    }
    if (lSection != SECTION_Sensor)
    {
        return true;
    }
    if (poArchive == nullptr)
    {
        for (size_t n = 0; n < ITEMS.size(); ++n)
        {
            (poModel->*ITEMS[n].second)(DEFAULTS[n]);
        }
        poModel->SetOrientation(ORI_Station);
        return true;
    }
    for (const auto& [fnGet, fnSet] : ITEMS)
    {
        unsigned short unValue = 0;
        if (!poArchive->ReadUShort(unValue))
        {
            UTL_LOG(UTL::LOG_Error, "total-station stake-out settings: an item cannot be read; it and those after it keep their values\n");
            return false;
        }
        (poModel->*fnSet)(static_cast<long>(unValue));
    }
    return true;
}

bool TpsConfigControllerC::AcceptsConfigVersion(long lSection, ConfigSetArchiveC* poArchive, unsigned long ulStoredVersion,
                                                unsigned long ulCurrentVersion)
{
    return ConfigControllerC::AcceptsConfigVersion(lSection, poArchive, ulStoredVersion, ulCurrentVersion) &&
           GetTpsConfigModel() != nullptr;
}

bool TpsConfigControllerC::StoreConfigData(long lSection, ConfigSetArchiveC* poArchive)
{
    const TpsConfigModelC* poModel = GetTpsConfigModel();
    if (poModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    if (!ConfigControllerC::StoreConfigData(lSection, poArchive))
    {
        return false;
    }
    if (lSection == SECTION_Sensor && poArchive != nullptr)
    {
        for (const auto& oItem : ITEMS)
        {
            poArchive->WriteUShort(static_cast<unsigned short>((poModel->*oItem.first)()));
        }
    }
    return true;
}
} // namespace STO::TPS
