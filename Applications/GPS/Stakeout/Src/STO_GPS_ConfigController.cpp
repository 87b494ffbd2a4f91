#include "STO_GPS_ConfigController.h"

#include "STO_GPS_ConfigModel.h"
#include "STO_GPS_GeneralPageDialog.h"
#include "STO_GPS_VisualAudioPageDialog.h"
#include "UTL/Report.h"

namespace STO::GPS
{
namespace
{
constexpr long ORI_North = 0;
} // namespace

GpsConfigControllerC::GpsConfigControllerC(ConfigModelC* poModel) : ConfigControllerC(APPL_TYPE)
{
    TakeModel(poModel == nullptr ? new StoGpsConfigModelC() : poModel, CONFIG_SET);
}

StoGpsConfigModelC* GpsConfigControllerC::GetGpsConfigModel() const
{
    return dynamic_cast<StoGpsConfigModelC*>(GetConfigModel());
}

void GpsConfigControllerC::Setup()
{
    StoGpsConfigModelC* poModel = GetGpsConfigModel();
    if (poModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    AddSensorPages(new StoGpsGeneralPageDialogC(APPL_TYPE, poModel), new StoGpsVisualAudioPageDialogC(APPL_TYPE, poModel));
}

bool GpsConfigControllerC::ReadConfigData(long lSection, ConfigSetArchiveC* poArchive)
{
    StoGpsConfigModelC* poModel = GetGpsConfigModel();
    if (poModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    const bool bRead = ConfigControllerC::ReadConfigData(lSection, poArchive);
    if (bRead && lSection == CFG_KIND_Settings && poArchive == nullptr)
    {
        poModel->SetOrientation(ORI_North);
    }
    return bRead;
}

bool GpsConfigControllerC::AcceptsConfigVersion(long lSection, ConfigSetArchiveC* poArchive, unsigned long ulStoredVersion,
                                                unsigned long ulCurrentVersion)
{
    return ConfigControllerC::AcceptsConfigVersion(lSection, poArchive, ulStoredVersion, ulCurrentVersion) &&
           GetGpsConfigModel() != nullptr;
}

bool GpsConfigControllerC::StoreConfigData(long lSection, ConfigSetArchiveC* poArchive)
{
    if (GetGpsConfigModel() == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    return ConfigControllerC::StoreConfigData(lSection, poArchive);
}
} // namespace STO::GPS
