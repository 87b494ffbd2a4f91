/*
 * Adds the total station's pages, defaults and stored items to the reference-line configuration
 * controller. The base class drives reading and storing and calls back for the items kept here.
 * They pass through TpsItemsS on the way in, and are written straight from the model on the way
 * out, so both sides must keep the same order.
 */
#include "REF_TPS_ConfigController.h"

#include "REF_TPS_ConfigModel.h"
#include "REF_TPS_GeneralPageDialog.h"
#include "REF_TPS_GraphicsPageDialog.h"

#include "Common/ConfigSetArchiveC.h"
#include "UTL/Report.h"

namespace REF::TPS
{
namespace
{
constexpr long TEXT_MODULE = ConfigModelC::APPL_TYPE;
constexpr long ORIENT_STATION = 7;

// The total station's items in the order they are kept.
struct TpsItemsS
{
    // These initial values are also the defaults, as SetTpsDefaults applies a freshly made
    // TpsItemsS.
    unsigned short unOption127 = 0;
    unsigned short unAutoPosUse = STO::NO;
    unsigned short unAutoPos = 0;
    unsigned short unOption132 = STO::NO;
    StringC strOrientPointStake;
    StringC strOrientPointStore;

    bool Read(ConfigSetArchiveC& oArchive)
    {
        // Reading stops at the first item that fails. The order must match the writes in
        // StoreConfigData, since the items carry no names.
        return oArchive.ReadUShort(unOption127) && oArchive.ReadUShort(unAutoPosUse) &&
               oArchive.ReadUShort(unAutoPos) && oArchive.ReadUShort(unOption132) &&
               oArchive.ReadString(strOrientPointStake) && oArchive.ReadString(strOrientPointStore);
    }
    void Apply(ConfigModelC& oModel) const
    {
        oModel.SetDistOnlyUpdate(unOption127);
        oModel.SetAutoPosUse(unAutoPosUse);
        oModel.SetAutoPosType(unAutoPos);
        oModel.SetOption132(unOption132);
        oModel.SetOrientPointStake(strOrientPointStake);
        oModel.SetOrientPointStore(strOrientPointStore);
    }
};
} // namespace

// The parent is the one the controller is added to.
TpsConfigControllerC::TpsConfigControllerC(GUI::ControllerC*, ConfigModelC* poModel, long lFlag)
    : REF::SensorConfigControllerC(lFlag)
{
    ConfigModelC* poConfigModel = poModel == nullptr ? new ConfigModelC() : poModel;
    // The pages hold the model's pointer, so they are added only once the model has been taken.
    // The graphics page is handed over as a function and is built only when that is called.
    if (TakeModel(poConfigModel))
    {
        AddPages(new RefTpsGeneralPageDialogC(TEXT_MODULE, poConfigModel),
                 [poConfigModel] { return new RefTpsGraphicsPageDialogC(TEXT_MODULE, poConfigModel); });
    }
}

ConfigModelC* TpsConfigControllerC::GetTpsConfigModel() const
{
    // Gives null without a model and also for a model of another type.
    return dynamic_cast<ConfigModelC*>(GetModel());
}

void TpsConfigControllerC::SetTpsDefaults()
{
    // Needs a model; ReadConfigData checks for one before passing this function on.
    TpsItemsS().Apply(*GetTpsConfigModel());
    // The orientation is not among the items of TpsItemsS and has to be set separately.
    GetTpsConfigModel()->SetOrientation(ORIENT_STATION);
}

bool TpsConfigControllerC::ReadConfigData(long lPart, ConfigSetArchiveC* poArchive)
{
    ConfigModelC* poModel = GetTpsConfigModel();
    if (poModel == nullptr)
    {
        UTL_ASSERT_TEXT("0 != ModelHandlerC::GetModel()");
        return false;
    }
    const auto fnRead = [poModel](ConfigSetArchiveC& oArchive) {
        // The items are read into a local object first, so a set that breaks off halfway leaves
        // the model's values untouched.
        TpsItemsS oItems;
        if (!oItems.Read(oArchive))
        {
            return false;
        }
        oItems.Apply(*poModel);
        return true;
    };
    return ReadSensorItems(lPart, ConfigModelC::CONFIG_PART, poArchive, fnRead, [this] { SetTpsDefaults(); });
}

bool TpsConfigControllerC::StoreConfigData(long lPart, ConfigSetArchiveC* poArchive)
{
    const ConfigModelC* poModel = GetTpsConfigModel();
    return poModel != nullptr &&
           StoreSensorItems(lPart, ConfigModelC::CONFIG_PART, poArchive, [poModel](ConfigSetArchiveC& oArchive) {
               // The model's values are narrowed to unsigned short here and must lie between 0 and
               // 65535 to come back unchanged.
               return oArchive.WriteUShort(static_cast<unsigned short>(poModel->GetDistOnlyUpdate())) &&
                      oArchive.WriteUShort(static_cast<unsigned short>(poModel->GetAutoPosUse())) &&
                      oArchive.WriteUShort(static_cast<unsigned short>(poModel->GetAutoPosType())) &&
                      oArchive.WriteUShort(static_cast<unsigned short>(poModel->GetOption132())) &&
                      oArchive.WriteString(poModel->GetOrientPointStake()) &&
                      oArchive.WriteString(poModel->GetOrientPointStore());
           });
}
} // namespace REF::TPS
