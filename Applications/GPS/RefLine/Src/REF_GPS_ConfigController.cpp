/*
 * Holds the settings model of the GNSS reference-line applications, builds its pages and moves it
 * to and from the configuration archive. The shared sensor controller handles the common items,
 * while the callbacks given to it here add the two orientation point names. Reading and storing
 * must keep these names in the same order.
 */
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
        // Pages are added only once the model is taken. The second page is passed as a function
        // that makes it, with the pointer captured by value so that it does not depend on this
        // constructor's local variable.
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
    // There is no null test here because the sole caller, ReadConfigData, has already made one.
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
    const auto fnRead = [poModel](ConfigSetArchiveC& oArchive) {
        // Both names are read into locals first: if the second read fails, the model keeps both
        // old names instead of one new and one old.
        StringC strOrientPointStake;
        StringC strOrientPointStore;
        if (!oArchive.ReadString(strOrientPointStake) || !oArchive.ReadString(strOrientPointStore))
        {
            return false;
        }
        poModel->SetOrientPointStake(strOrientPointStake);
        poModel->SetOrientPointStore(strOrientPointStore);
        return true;
    };
    return ReadSensorItems(lPart, ConfigModelC::CONFIG_PART, poArchive, fnRead, [this] { SetGpsDefaults(); });
}

bool GpsConfigControllerC::StoreConfigData(long lPart, ConfigSetArchiveC* poArchive)
{
    const ConfigModelC* poModel = GetGpsConfigModel();
    return poModel != nullptr &&
           StoreSensorItems(lPart, ConfigModelC::CONFIG_PART, poArchive, [poModel](ConfigSetArchiveC& oArchive) {
               // Stake name before store name, as ReadConfigData expects; a failed first write
               // skips the second.
               return oArchive.WriteString(poModel->GetOrientPointStake()) &&
                      oArchive.WriteString(poModel->GetOrientPointStore());
           });
}
} // namespace REF::GPS
