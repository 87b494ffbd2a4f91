/*
 * Holds the import's choices as numbered, typed items and moves them to and from a config set
 * archive. The constructor registers the items and fills in defaults, so a model is usable before
 * LoadCfgSetData is called. Loading and storing walk the same fixed sequence of values, which
 * carries no item ids: the order alone ties a value to its item. GetShort and GetBool read the
 * items back, for storing too.
 */
#include "IMP_LxmlConfigModel.h"

#include "ABL/AppSystemInfoC.h"
#include "Common/ConfigSetArchiveC.h"

namespace IMP
{
namespace
{
constexpr unsigned long TOK_NAME = 1;
// The archive's order: the file device, the four targets, the design job type, the DTM device.
constexpr LxmlConfigModelC::ItemE ARCHIVE_BOOLS[] = {
    LxmlConfigModelC::MI_bImportDataJob, LxmlConfigModelC::MI_bImportNamedJobs, LxmlConfigModelC::MI_bImportDesign,
    LxmlConfigModelC::MI_bImportDtm};
} // namespace

LxmlConfigModelC::LxmlConfigModelC()
{
    SetApplType(APPL_TYPE);
    SetConfigNumber(ARCHIVE_NUMBER);
    SetVersionNumber(ARCHIVE_VERSION);
    SetName(StringC(APPL_TYPE, TOK_NAME));
    // Registered before SetDefaults, which sets these items; the type given here has to fit the
    // short or bool that the setters and getters pass.
    AddItem(MI_nFileDevice, VT_Short);
    AddItem(MI_bImportDataJob, VT_Boolean);
    AddItem(MI_bImportNamedJobs, VT_Boolean);
    AddItem(MI_bImportDesign, VT_Boolean);
    AddItem(MI_bImportDtm, VT_Boolean);
    AddItem(MI_nDesignJobType, VT_Short);
    AddItem(MI_nDtmDevice, VT_Short);
    SetDefaults();
}

void LxmlConfigModelC::SetDefaults()
{
    SetItemVal(MI_nFileDevice, static_cast<short>(ABL::AppSystemInfoC::Instance()->GetDefaultDevice()));
    for (const ItemE eItem : ARCHIVE_BOOLS)
    {
        SetItemVal(eItem, false);
    }
    SetItemVal(MI_nDesignJobType, static_cast<short>(1));
    SetItemVal(MI_nDtmDevice, static_cast<short>(ABL::AppSystemInfoC::eLocalMemory));
}

bool LxmlConfigModelC::LoadCfgSetData()
{
    ConfigSetArchiveC oArchive(APPL_TYPE, ARCHIVE_NUMBER, ConfigSetArchiveC::MODE_Read);
    if (!oArchive.IsOpen())
    {
        // No stored set, as before the first store, counts as success: the defaults stay.
        return true;
    }
    unsigned long ulVersion = 0;
    if (!oArchive.GetVersionNumber(&ulVersion))
    {
        return false;
    }
    if (ulVersion < 1)
    {
        return true;
    }
    short nValue = 0;
    if (oArchive.ReadShort(nValue))
    {
        SetItemVal(MI_nFileDevice, nValue);
    }
    // A value that cannot be read leaves its item at the value it had.
    for (const ItemE eItem : ARCHIVE_BOOLS)
    {
        bool bValue = false;
        if (oArchive.ReadBool(bValue))
        {
            SetItemVal(eItem, bValue);
        }
    }
    for (const ItemE eItem : {MI_nDesignJobType, MI_nDtmDevice})
    {
        if (oArchive.ReadShort(nValue))
        {
            SetItemVal(eItem, nValue);
        }
    }
    return true;
}

bool LxmlConfigModelC::StoreCfgSetData() const
{
    ConfigSetArchiveC oArchive(APPL_TYPE, ARCHIVE_NUMBER, ConfigSetArchiveC::MODE_Write);
    // LoadCfgSetData fails without a version and ignores a set whose version is below 1, so it is
    // written with each store.
    oArchive.SetVersionNumber(ARCHIVE_VERSION);
    oArchive.WriteShort(GetShort(MI_nFileDevice));
    for (const ItemE eItem : ARCHIVE_BOOLS)
    {
        oArchive.WriteBool(GetBool(eItem));
    }
    oArchive.WriteShort(GetShort(MI_nDesignJobType));
    oArchive.WriteShort(GetShort(MI_nDtmDevice));
    return oArchive.Store();
}

short LxmlConfigModelC::GetShort(ItemE eItem) const
{
    short nValue = 0;
    GetItemVal(eItem, nValue);
    return nValue;
}

bool LxmlConfigModelC::GetBool(ItemE eItem) const
{
    bool bValue = false;
    GetItemVal(eItem, bValue);
    return bValue;
}
} // namespace IMP
