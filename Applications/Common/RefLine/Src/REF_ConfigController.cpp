/*
 * Moves the reference-line and stake-out settings between the live model and a configuration
 * archive. The attached model is one object seen through two types, REF::ConfigModelC and
 * STO::ConfigModelC, and a dynamic_cast leads from one to the other. Reading goes in two steps,
 * into a StoredSetS and from there into the model, so a set that breaks off does not leave the
 * model half changed; the defaults are restored instead. Fields are told apart by their order
 * alone, so StoredSetS::Read and WriteSet must list the same fields in the same order.
 */
#include "REF_ConfigController.h"

#include "REF_ConfigModel.h"

#include "ABL/AppConfigModelC.h"
#include "Common/ConfigSetArchiveC.h"
#include "STO_ConfigModel.h"
#include "UTL/Report.h"

namespace REF
{
namespace
{
constexpr long REF_TEXT_MODULE = 10010;
constexpr long HEIGHT_MODE_DTM = 4;
// Selectors the framework uses for the two builds' parts of the set.
constexpr long MAX_SELECTOR = 1;

// The stored set as read, applied only once every field was there.
struct StoredSetS
{
    // The fields stand in the order of the archive. The 16-bit ones are unsigned, as the archive
    // reads them; Apply casts the model's own back to short, so a stored -1 travels as 65535 and
    // comes back as -1.
    unsigned short unUseMask = 0;
    StringC strMaskName;
    unsigned short unChainageMode = 0;
    unsigned short unGeneral2 = 0;
    unsigned short unGeneral4 = 0;
    unsigned short unOrientation = 0;
    unsigned short unStakeMode = 0;
    unsigned short unBeep = 0;
    unsigned short unBeepDistType = 0;
    double dBeepDist = 0.0;
    unsigned short unBullsEye = 0;
    long lAuxLong1 = 0;
    long lAuxLong2 = 0;
    unsigned short unAuxShort1 = 0;
    unsigned short unAuxShort2 = 0;
    unsigned short unAuxShort3 = 0;
    double dAuxDouble1 = 0.0;
    double dAuxDouble2 = 0.0;
    // A whole model serves as the buffer for the four layouts: its constructor builds the
    // description table that LoadInfoPages checks each index against.
    ConfigModelC oLayouts;
    unsigned short unCheckActive = 0;
    unsigned short unCheckType = 0;
    double adTolerance[4] = {};
    bool abDesign[6] = {};
    unsigned short unGeneral3 = 0;

    // The display-mask name is taken whole: cut to a fixed length it would no longer name
    // the mask the surveyor chose.
    bool Read(ConfigSetArchiveC& oArchive)
    {
        // The chain stops at the first field that fails, and the loops below then read nothing
        // more. A field added, dropped or moved here needs the same change in WriteSet and a new
        // CONFIG_VERSION, or older sets would be read into the wrong fields.
        bool bRead = oArchive.ReadUShort(unUseMask) && oArchive.ReadString(strMaskName) &&
                     oArchive.ReadUShort(unChainageMode) && oArchive.ReadUShort(unGeneral2) &&
                     oArchive.ReadUShort(unGeneral4) && oArchive.ReadUShort(unOrientation) &&
                     oArchive.ReadUShort(unStakeMode) && oArchive.ReadUShort(unBeep) &&
                     oArchive.ReadUShort(unBeepDistType) && oArchive.ReadDouble(dBeepDist) &&
                     oArchive.ReadUShort(unBullsEye) && oArchive.ReadLong(lAuxLong1) && oArchive.ReadLong(lAuxLong2) &&
                     oArchive.ReadUShort(unAuxShort1) && oArchive.ReadUShort(unAuxShort2) &&
                     oArchive.ReadUShort(unAuxShort3) && oArchive.ReadDouble(dAuxDouble1) &&
                     oArchive.ReadDouble(dAuxDouble2) && oLayouts.LoadInfoPages(oArchive) &&
                     oArchive.ReadUShort(unCheckActive) && oArchive.ReadUShort(unCheckType);
        for (double& dTolerance : adTolerance)
        {
            bRead = bRead && oArchive.ReadDouble(dTolerance);
        }
        for (bool& bFlag : abDesign)
        {
            bRead = bRead && oArchive.ReadBool(bFlag);
        }
        return bRead && oArchive.ReadUShort(unGeneral3);
    }

    void Apply(ConfigModelC& oModel, STO::ConfigModelC& oStake) const
    {
        // The setters notify as they go, so a listener can be called while later fields still hold
        // their former values.
        oModel.SetInfoPageFlag(static_cast<short>(unUseMask));
        oModel.SetDisplayMaskName(strMaskName);
        oModel.SetChainageMode(static_cast<short>(unChainageMode));
        oModel.SetGeneralFlag2(static_cast<short>(unGeneral2));
        oModel.SetGeneralFlag4(static_cast<short>(unGeneral4));
        oStake.SetOrientation(unOrientation);
        oStake.SetStakeMode(unStakeMode);
        oStake.SetBeep(unBeep);
        oStake.SetBeepDistType(unBeepDistType);
        oStake.SetBeepDist(dBeepDist);
        oStake.SetBullsEyeOption(unBullsEye);
        oModel.SetAuxLong1(lAuxLong1);
        oModel.SetAuxLong2(lAuxLong2);
        oModel.SetAuxShort1(static_cast<short>(unAuxShort1));
        oModel.SetAuxShort2(static_cast<short>(unAuxShort2));
        oModel.SetAuxShort3(static_cast<short>(unAuxShort3));
        oModel.SetAuxDouble1(dAuxDouble1);
        oModel.SetAuxDouble2(dAuxDouble2);
        // Copies the indexes alone. They mean the same in both models, since each constructor
        // builds its description table from the same rows.
        for (long lTask : {ConfigModelC::TSK_MEAS_TO_LINE, ConfigModelC::TSK_MEAS_LINE_SLOPE,
                           ConfigModelC::TSK_STAKE_TO_LINE, ConfigModelC::TSK_STAKE_LINE_SLOPE})
        {
            *oModel.GetInfoPageItems(lTask) = *oLayouts.GetInfoPageItems(lTask);
        }
        oModel.SetCheckActive(unCheckActive != 0);
        oModel.SetCheckType(static_cast<short>(unCheckType));
        oModel.m_dTolerance1 = adTolerance[0];
        oModel.m_dTolerance2 = adTolerance[1];
        oModel.m_dTolerance3 = adTolerance[2];
        oModel.m_dTolerance4 = adTolerance[3];
        oModel.SetDesignFlags(abDesign[0], abDesign[1], abDesign[2], abDesign[3], abDesign[4], abDesign[5]);
        // Comes after flag 2, because SetGeneralFlag3 announces the value of flag 2 to the
        // stake-out side.
        oModel.SetGeneralFlag3(static_cast<short>(unGeneral3));
    }
};

// Writes the fields in the order StoredSetS::Read expects and stops at the first failure. What was
// written before it is not taken back; false tells the caller that the set is incomplete.
bool WriteSet(ConfigSetArchiveC& oArchive, const ConfigModelC& oModel, const STO::ConfigModelC& oStake)
{
    bool bWritten =
        oArchive.WriteUShort(static_cast<unsigned short>(oModel.GetInfoPageFlag())) &&
        oArchive.WriteString(oModel.GetDisplayMaskName()) &&
        oArchive.WriteUShort(static_cast<unsigned short>(oModel.GetChainageMode())) &&
        oArchive.WriteUShort(static_cast<unsigned short>(oModel.GetGeneralFlag2())) &&
        oArchive.WriteUShort(static_cast<unsigned short>(oModel.GetGeneralFlag4())) &&
        oArchive.WriteUShort(static_cast<unsigned short>(oStake.GetOrientation())) &&
        oArchive.WriteUShort(static_cast<unsigned short>(oStake.GetStakeMode())) &&
        oArchive.WriteUShort(static_cast<unsigned short>(oStake.GetBeep())) &&
        oArchive.WriteUShort(static_cast<unsigned short>(oStake.GetBeepDistType())) &&
        oArchive.WriteDouble(oStake.GetBeepDist()) &&
        oArchive.WriteUShort(static_cast<unsigned short>(oStake.GetBullsEyeOption())) &&
        oArchive.WriteLong(oModel.GetAuxLong1()) && oArchive.WriteLong(oModel.GetAuxLong2()) &&
        oArchive.WriteUShort(static_cast<unsigned short>(oModel.GetAuxShort1())) &&
        oArchive.WriteUShort(static_cast<unsigned short>(oModel.GetAuxShort2())) &&
        oArchive.WriteUShort(static_cast<unsigned short>(oModel.GetAuxShort3())) &&
        oArchive.WriteDouble(oModel.GetAuxDouble1()) && oArchive.WriteDouble(oModel.GetAuxDouble2()) &&
        oModel.StoreInfoPages(oArchive) && oArchive.WriteUShort(oModel.m_bCheckActive ? 1 : 0) &&
        oArchive.WriteUShort(static_cast<unsigned short>(oModel.m_sCheckType)) &&
        oArchive.WriteDouble(oModel.m_dTolerance1) && oArchive.WriteDouble(oModel.m_dTolerance2) &&
        oArchive.WriteDouble(oModel.m_dTolerance3) && oArchive.WriteDouble(oModel.m_dTolerance4);
    bool abDesign[6] = {};
    oModel.GetDesignFlags(&abDesign[0], &abDesign[1], &abDesign[2], &abDesign[3], &abDesign[4], &abDesign[5]);
    for (bool bFlag : abDesign)
    {
        bWritten = bWritten && oArchive.WriteBool(bFlag);
    }
    // Flag 3 closes the shared part; the fields a build appends follow it.
    return bWritten && oArchive.WriteUShort(static_cast<unsigned short>(oModel.GetGeneralFlag3()));
}
} // namespace

ConfigControllerC::ConfigControllerC(long lFlag) : ABL::AppConfigControllerC(REF_TEXT_MODULE)
{
    if (lFlag == 0)
    {
        ClearFunctionKey(GUI::FKEY_F5);
    }
}

ConfigControllerC::~ConfigControllerC() = default;

// A missing model is reported, while a model of another type gives null without a report.
ConfigModelC* ConfigControllerC::GetConfigModel() const
{
    GUI::ModelC* poModel = GetModel();
    if (poModel == nullptr)
    {
        UTL_ASSERT_TEXT("ModelHandlerC::GetModel() != 0");
        return nullptr;
    }
    return dynamic_cast<ConfigModelC*>(poModel);
}

bool ConfigControllerC::IsDtmUsed()
{
    const ConfigModelC* poModel = GetConfigModel();
    return poModel != nullptr && poModel->GetHeightMode() == HEIGHT_MODE_DTM;
}

bool ConfigControllerC::AcceptsConfigVersion(long, ConfigSetArchiveC* poArchive, unsigned long ulStoredVersion,
                                             unsigned long ulCurrentVersion)
{
    if (GetConfigModel() == nullptr || poArchive == nullptr)
    {
        return false;
    }
    // The current version comes from the caller and must be the one this code writes; another
    // value is reported. A stored version 1 is refused, because Read knows only the field order of
    // version 2.
    if (ulCurrentVersion != CONFIG_VERSION)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    return ulStoredVersion == CONFIG_VERSION;
}

bool ConfigControllerC::ReadConfigData(long lKind, ConfigSetArchiveC* poArchive)
{
    ConfigModelC* poModel = GetConfigModel();
    STO::ConfigModelC* poStake = dynamic_cast<STO::ConfigModelC*>(poModel);
    // A null model also gives a null poStake, so this one test covers both a missing model and one
    // without the stake-out base.
    if (poStake == nullptr || lKind > MAX_SELECTOR)
    {
        return false;
    }
    // There are three outcomes: a full set is applied and gives true, a broken one brings the
    // defaults and false, and no archive brings the defaults and true.
    bool bRead = false;
    if (poArchive != nullptr)
    {
        StoredSetS oStored;
        bRead = oStored.Read(*poArchive);
        if (bRead)
        {
            oStored.Apply(*poModel, *poStake);
        }
    }
    if (!bRead)
    {
        RestoreDefaults();
    }
    // Runs after either path, since neither Apply nor RestoreDefaults sets the stake-out side's
    // own copy of the mask switch and name.
    CopyDisplayMaskToStakeout();
    // Without an archive the defaults are what the set holds; a set that broke off is not.
    return bRead || poArchive == nullptr;
}

// Needs a model of both types; ReadConfigData has checked this before its call. It resets more
// than the set stores: the position and height checks and the log settings are no fields of
// StoredSetS, so a successful read leaves them alone.
void ConfigControllerC::RestoreDefaults()
{
    ConfigModelC* poModel = GetConfigModel();
    STO::ConfigModelC* poStake = dynamic_cast<STO::ConfigModelC*>(poModel);
    poModel->SetDefaults();
    poStake->SetPosCheck(STO::NO);
    poStake->SetPosLimit(0.02);
    poStake->SetHtCheck(STO::NO);
    poStake->SetHtLimit(0.02);
    poStake->SetOrientation(7);
    poStake->SetStakeMode(1);
    poStake->SetBeep(STO::NO);
    poStake->SetBeepDistType(1);
    poStake->SetBeepDist(0.5);
    poStake->SetBullsEyeOption(STO::YES);
    poStake->SetLogEnabled(false);
    poStake->SetLogFileName(StringC());
    poStake->SetFormatFileName(StringC());
}

void ConfigControllerC::CopyDisplayMaskToStakeout()
{
    ConfigModelC* poModel = GetConfigModel();
    STO::ConfigModelC* poStake = dynamic_cast<STO::ConfigModelC*>(poModel);
    poStake->SetUseDisplayMask(poModel->GetInfoPageFlag());
    poStake->SetDisplayMask(poModel->GetDisplayMaskName());
}

bool ConfigControllerC::StoreConfigData(long lKind, ConfigSetArchiveC* poArchive)
{
    const ConfigModelC* poModel = GetConfigModel();
    const STO::ConfigModelC* poStake = dynamic_cast<const STO::ConfigModelC*>(poModel);
    // Unlike reading, storing can do nothing without an archive, so a null one gives false here.
    if (poStake == nullptr || lKind > MAX_SELECTOR || poArchive == nullptr)
    {
        return false;
    }
    return WriteSet(*poArchive, *poModel, *poStake);
}
} // namespace REF
