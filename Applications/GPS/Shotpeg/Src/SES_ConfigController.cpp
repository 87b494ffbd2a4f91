/*
 * Loads, saves and presents the seismic settings by extending the stake-out controller. Each
 * section passes through the base first; for sections 0 and 1 the six zone settings then follow in
 * the same archive. Reading and writing must keep the same item order, because the archive calls
 * carry no names. All of it works on the one ConfigModelC set in the constructor, and the read and
 * store steps fail if the model is of another type.
 */
#include "SES_ConfigController.h"

#include "Common/ConfigSetArchiveC.h"
#include "GUI/TabbedDialogC.h"
#include "SES_ConfigModel.h"
#include "SES_ParamDialog.h"
#include "STO_GPS_ConfigController.h"
#include "STO_GPS_GeneralPageDialog.h"
#include "STO_GPS_VisualAudioPageDialog.h"
#include "UTL/Report.h"

namespace SES
{
namespace
{
constexpr unsigned long TOK_Parameters = 21;
constexpr short PAGE_Parameters = 1;

// The zone settings behind the framework's record, in their archive order; the first one
// the archive cannot give ends the reading and the rest keep their values.
bool ReadZoneSettings(ConfigSetArchiveC& oArchive, ConfigModelC& oModel)
{
    // Numbers the items for the log only: the six zone settings are 25 to 30. If the item limit
    // cannot be read, 27 is logged, and the && chain skips 28 to 30.
    int nItem = 25;
    const auto Read = [&nItem](bool bRead) {
        if (!bRead)
        {
            UTL_LOG(UTL::LOG_Error, "seismic settings: item %d cannot be read; the items from there keep their values\n",
                    nItem);
        }
        ++nItem;
        return bRead;
    };
    return Read(oArchive.ReadBool(oModel.m_bInnerPolygonZones)) && Read(oArchive.ReadDouble(oModel.m_dZoneRadius)) &&
           Read(oArchive.ReadLong(oModel.m_nMaxZones)) && Read(oArchive.ReadBool(oModel.m_bZonesActive)) &&
           Read(oArchive.ReadBool(oModel.m_bCheckInsideZone)) && Read(oArchive.ReadBool(oModel.m_bInsideZoneMessage));
}

void WriteZoneSettings(ConfigSetArchiveC& oArchive, const ConfigModelC& oModel)
{
    // Must match the order in ReadZoneSettings(); a setting moved or inserted on one side alone
    // would shift the values of those after it.
    oArchive.WriteBool(oModel.m_bInnerPolygonZones);
    oArchive.WriteDouble(oModel.m_dZoneRadius);
    oArchive.WriteLong(oModel.m_nMaxZones);
    oArchive.WriteBool(oModel.m_bZonesActive);
    oArchive.WriteBool(oModel.m_bCheckInsideZone);
    oArchive.WriteBool(oModel.m_bInsideZoneMessage);
}

bool IsSettingsSection(long lSection)
{
    return lSection == 0 || lSection == 1;
}
} // namespace

ConfigControllerC::ConfigControllerC(ConfigModelC* poModel) : STO::ConfigControllerC(ConfigModelC::APPL_TYPE)
{
    if (poModel == nullptr)
    {
        poModel = new ConfigModelC();
    }
    // Set and version numbers are given to the model before it is attached and loaded, so that the
    // reload finds them in place.
    poModel->SetConfigNumber(CONFIG_SET);
    poModel->SetVersionNumber(STO::ConfigModelC::CONFIG_VERSION);
    if (!SetModel(poModel))
    {
        UTL_ASSERT_TEXT("SetModel(poModel)");
        return;
    }
    // A model that is already loaded is left alone, so that values changed in it are not
    // overwritten by the stored ones.
    if (!poModel->IsLoaded())
    {
        ReloadConfigData();
    }
    // SHIFT F2 opens these settings: inside them it has nothing to open.
    SetFunctionKey(GUI::FKEY_SHIFT_F2, GUI::FKeyDef());
}

void ConfigControllerC::Setup()
{
    ConfigModelC* poModel = GetSeismicConfigModel();
    if (poModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    // The receiver's pages show the stake-out's own texts.
    constexpr long STAKEOUT_TEXTS = STO::GPS::GpsConfigControllerC::APPL_TYPE;
    AddSensorPages(new STO::GPS::StoGpsGeneralPageDialogC(STAKEOUT_TEXTS, poModel),
                   new STO::GPS::StoGpsVisualAudioPageDialogC(STAKEOUT_TEXTS, poModel));
    // Inserted after the receiver's pages, because position 1 is to fall between the general page
    // and the visual and audio page.
    GetTabbedDialog()->InsertPage(PAGE_Parameters, new ParamDialogC(poModel),
                                  StringC(ConfigModelC::APPL_TYPE, TOK_Parameters));
    // The pages are the stake-out's, the settings the seismic application's own.
    GetTabbedDialog()->SetTitle(StringC(ConfigModelC::APPL_TYPE, ConfigModelC::TOK_Name));
}

ConfigModelC* ConfigControllerC::GetSeismicConfigModel() const
{
    return dynamic_cast<ConfigModelC*>(GetConfigModel());
}

bool ConfigControllerC::ReadConfigData(long lSection, ConfigSetArchiveC* poArchive)
{
    ConfigModelC* poModel = GetSeismicConfigModel();
    if (poModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    // The base has to read first: its record lies ahead of the zone settings, and reading it moves
    // the archive to where they begin.
    if (!STO::ConfigControllerC::ReadConfigData(lSection, poArchive))
    {
        return false;
    }
    if (!IsSettingsSection(lSection))
    {
        return true;
    }
    // Without an archive there is nothing to read, so the zone settings take their first-use
    // values and the section counts as read.
    if (poArchive == nullptr)
    {
        poModel->SetZoneDefaults();
        return true;
    }
    return ReadZoneSettings(*poArchive, *poModel);
}

bool ConfigControllerC::AcceptsConfigVersion(long lSection, ConfigSetArchiveC* poArchive, unsigned long ulStoredVersion,
                                             unsigned long ulCurrentVersion)
{
    // The model type is tested first, so a foreign model refuses the version before the base is
    // asked.
    return GetSeismicConfigModel() != nullptr &&
           STO::ConfigControllerC::AcceptsConfigVersion(lSection, poArchive, ulStoredVersion, ulCurrentVersion);
}

bool ConfigControllerC::StoreConfigData(long lSection, ConfigSetArchiveC* poArchive)
{
    const ConfigModelC* poModel = GetSeismicConfigModel();
    if (poModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    if (!STO::ConfigControllerC::StoreConfigData(lSection, poArchive))
    {
        return false;
    }
    // Other sections, and a call without an archive, end with the base's success and write no zone
    // settings.
    if (IsSettingsSection(lSection) && poArchive != nullptr)
    {
        WriteZoneSettings(*poArchive, *poModel);
    }
    return true;
}
} // namespace SES
