#include "REF_GPS_ConfigController.h"

#include "REF_GPS_ConfigModel.h"
#include "REF_GPS_GeneralPageDialog.h"
#include "REF_GPS_GraphicsPageDialog.h"

#include "Common/ConfigSetArchiveC.h"
#include "UTL/Report.h"

namespace REF::GPS
{
namespace
{
constexpr long TEXT_MODULE = ConfigModelC::APPL_TYPE;
constexpr long ORIENT_NONE = 0;
} // namespace

// The parent is the one the controller is added to.
GpsConfigControllerC::GpsConfigControllerC(GUI::ControllerC*, ConfigModelC* poModel, long lFlag)
    : REF::SensorConfigControllerC(lFlag)
{
    ConfigModelC* poConfigModel = poModel == nullptr ? new ConfigModelC() : poModel;
    if (TakeModel(poConfigModel))
    {
        AddPages(new RefGpsGeneralPageDialogC(TEXT_MODULE, poConfigModel),
                 [poConfigModel] { return new RefGpsGraphicsPageDialogC(TEXT_MODULE, poConfigModel); });
    }
}

ConfigModelC* GpsConfigControllerC::GetGpsConfigModel() const
{
    return dynamic_cast<ConfigModelC*>(GetModel());
}

void GpsConfigControllerC::SetGpsDefaults()
{
    ConfigModelC* poModel = GetGpsConfigModel();
    poModel->SetOrientPointStake(StringC());
    poModel->SetOrientPointStore(StringC());
    poModel->SetOrientation(ORIENT_NONE);
}

bool GpsConfigControllerC::ReadConfigData(long lPart, ConfigSetArchiveC* poArchive)
{
    ConfigModelC* poModel = GetGpsConfigModel();
    if (poModel == nullptr)
    {
        UTL_ASSERT_TEXT("0 != ModelHandlerC::GetModel()");
        return false;
    }
    bool bRead = REF::ConfigControllerC::ReadConfigData(lPart, poArchive);
    if (lPart != ConfigModelC::CONFIG_PART)
    {
        return bRead;
    }
    if (bRead && poArchive != nullptr)
    {
        StringC strOrientPointStake;
        StringC strOrientPointStore;
        bRead = poArchive->ReadString(strOrientPointStake) && poArchive->ReadString(strOrientPointStore);
        if (bRead)
        {
            poModel->SetOrientPointStake(strOrientPointStake);
            poModel->SetOrientPointStore(strOrientPointStore);
            return true;
        }
        // What the reference-line part took goes back to the defaults too.
        RestoreDefaults();
    }
    SetGpsDefaults();
    return bRead;
}

bool GpsConfigControllerC::StoreConfigData(long lPart, ConfigSetArchiveC* poArchive)
{
    const ConfigModelC* poModel = GetGpsConfigModel();
    if (poModel == nullptr || !REF::ConfigControllerC::StoreConfigData(lPart, poArchive))
    {
        return false;
    }
    if (lPart != ConfigModelC::CONFIG_PART)
    {
        return true;
    }
    return poArchive->WriteString(poModel->GetOrientPointStake()) &&
           poArchive->WriteString(poModel->GetOrientPointStore());
}
} // namespace REF::GPS
