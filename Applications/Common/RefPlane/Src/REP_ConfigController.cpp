/*
 * Moves the reference-plane settings between the configuration set and a ConfigModelC, and shows
 * them on two pages. The constructor creates the model and loads it, and each activation loads it
 * again. ReadConfigData puts in the defaults and then lets ReadSet replace them, while
 * StoreConfigData writes the same sequence back. The archive calls carry no field names, so a
 * change to the order or type of a value must be made in both places.
 */
#include "REP_ConfigController.h"
#include "ABL/AppConfigLogPageC.h"
#include "Common/ConfigSetArchiveC.h"
#include "GUI/TabbedDialogC.h"
#include "REP_ConfigModel.h"
#include "REP_ParamsDialog.h"
#include "UTL/Report.h"

namespace REP
{
namespace
{
constexpr unsigned long TOK_CONFIG_TITLE = 6;
constexpr unsigned long TOK_DIALOG_TITLE = 28;
constexpr unsigned long TT_RP_PARAMETERS_TOK = 2;
constexpr unsigned long TT_LOG_TOK = 6470;
constexpr unsigned long VERSION_WITHOUT_LOCAL = 1;
constexpr long CONTEXT_Parameters = 363;

// The values of a set of version 1 or 2, in their stored order; false, the model as it
// was, when the set ends early or holds another type.
bool ReadSet(ConfigSetArchiveC& oArchive, unsigned long ulVersion, ConfigModelC& oModel)
{
    // Everything is read into locals first, so the model is touched only after the last read has
    // succeeded.
    StringC strDisplayMask;
    bool bRedLaser = false;
    double dTolerance = 0.0, dFaceScan = 0.0, dMapDistance = 0.0;
    long lReserved = 0;
    bool bUseLocal = false;
    // The order of the reads is the layout of the set, and the first failure stops them. The
    // reserved number is read only to reach the map distance behind it. For version 1 the last
    // read is skipped and bUseLocal stays false; a version 2 set with only six values fails at
    // that read.
    if (!oArchive.ReadString(strDisplayMask) || !oArchive.ReadBool(bRedLaser) || !oArchive.ReadDouble(dTolerance) ||
        !oArchive.ReadDouble(dFaceScan) || !oArchive.ReadLong(lReserved) || !oArchive.ReadDouble(dMapDistance) ||
        (ulVersion != VERSION_WITHOUT_LOCAL && !oArchive.ReadBool(bUseLocal)))
    {
        return false;
    }
    // The string read first is the set's name, which StoreConfigData writes first.
    oModel.SetConfigSetName(strDisplayMask);
    oModel.EnableRedLaser(bRedLaser);
    oModel.SetPlaneDefTolerance(dTolerance);
    oModel.SetFaceScanDistance(dFaceScan);
    oModel.SetMapDistance(dMapDistance);
    oModel.SetUseLocalCoordSys(bUseLocal);
    return true;
}
} // namespace

ConfigControllerC::ConfigControllerC() : ABL::AppConfigControllerC(ConfigModelC::APPL_TYPE)
{
    // The set's number, version and type are filled in before the first load below.
    auto* poModel = new ConfigModelC();
    poModel->SetConfigNumber(ConfigModelC::CONFIG_SET);
    poModel->SetVersionNumber(ConfigModelC::CONFIG_VERSION);
    poModel->SetApplType(ConfigModelC::APPL_TYPE);
    poModel->SetName(StringC(ConfigModelC::APPL_TYPE, TOK_CONFIG_TITLE));
    if (!SetModel(poModel))
    {
        UTL_ASSERT_TEXT("SetModel(poModel)");
    }
    if (!ReloadConfigData())
    {
        UTL_ASSERT_TEXT("LoadConfigData()");
    }
}

void ConfigControllerC::Setup()
{
    GetTabbedDialog()->SetTitle(StringC(ConfigModelC::APPL_TYPE, TOK_DIALOG_TITLE));
    ConfigModelC* poModel = GetRepConfigModel();
    if (poModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    auto* poParamsPage = new ParamsDialogC(poModel);
    poParamsPage->SetHelpId(CONTEXT_Parameters, 0);
    GetTabbedDialog()->AddPage(poParamsPage, StringC(ConfigModelC::APPL_TYPE, TT_RP_PARAMETERS_TOK));
    GetTabbedDialog()->AddPage(new ABL::AppConfigLogPageC(poModel), StringC(0, TT_LOG_TOK));
}

void ConfigControllerC::OnControllerActivated()
{
    if (!ReloadConfigData())
    {
        UTL_ASSERT_TEXT("LoadConfigData()");
    }
    ABL::AppConfigControllerC::OnControllerActivated();
}

// Null when there is no model or it is of another type, so callers test the result.
ConfigModelC* ConfigControllerC::GetRepConfigModel() const { return dynamic_cast<ConfigModelC*>(GetConfigModel()); }

// Fails only without a model. A missing archive, an unreadable version number or a damaged set
// still returns true, with the defaults in place.
bool ConfigControllerC::ReadConfigData(long /*lKind*/, ConfigSetArchiveC* poArchive)
{
    ConfigModelC* poModel = GetRepConfigModel();
    if (poModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    // Set before the archive is looked at, so the early return below leaves complete settings and
    // nothing from an earlier load.
    poModel->SetDefaults();
    unsigned long ulVersion = 0;
    if (poArchive == nullptr || !poArchive->GetVersionNumber(&ulVersion))
    {
        return true;
    }
    // A damaged set gives the defaults rather than half of its values.
    if (!ReadSet(*poArchive, ulVersion, *poModel))
    {
        poModel->SetDefaults();
    }
    return true;
}

bool ConfigControllerC::AcceptsConfigVersion(long /*lKind*/, ConfigSetArchiveC* poArchive,
                                             unsigned long ulStoredVersion, unsigned long /*ulCurrentVersion*/)
{
    // True for stored version 1 only, whose missing last flag ReadSet allows for; a stored 2 or 3
    // gives false here.
    return poArchive != nullptr && ulStoredVersion == VERSION_WITHOUT_LOCAL;
}

bool ConfigControllerC::StoreConfigData(long /*lKind*/, ConfigSetArchiveC* poArchive)
{
    const ConfigModelC* poModel = GetRepConfigModel();
    if (poModel == nullptr || poArchive == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    // Writes the sequence that ReadSet expects, with 0 in the reserved place between face scan
    // distance and map distance. The local-coordinates flag is always part of it, so the result
    // has the version 2 layout. The first failed write ends the chain and returns false.
    return poArchive->WriteString(poModel->GetConfigSetName()) && poArchive->WriteBool(poModel->IsRedLaserEnabled()) &&
           poArchive->WriteDouble(poModel->GetPlaneDefTolerance()) &&
           poArchive->WriteDouble(poModel->GetFaceScanDistance()) && poArchive->WriteLong(0) &&
           poArchive->WriteDouble(poModel->GetMapDistance()) && poArchive->WriteBool(poModel->GetUseLocalCoordSys());
}
} // namespace REP
