/*
 * Holds the importer's settings and keeps them in four archive sets: the main one with format, job
 * type and devices, and one each for Genio, DXF and Carlson. LoadCfgSetData replaces the model's
 * values by the stored ones that pass their checks, and StoreCfgSetData writes them back. The
 * values are stored without names, so both must go through a set in the same order: a field added
 * to one belongs at the same place in the other.
 */
#include "CVI_ImporterConfigModel.h"

#include "ABL/AppSystemInfoC.h"
#include "CNV_JobProperties.h"
#include "Common/ConfigSetArchiveC.h"
#include "UTL/Report.h"

namespace CVI
{
namespace
{
constexpr unsigned long TOK_TITLE = 0;
constexpr long DEFAULT_DEVICE = ABL::AppSystemInfoC::eLocalMemory;
constexpr const wchar_t* DEFAULT_LINE_PREFIX = L"@Line_";
constexpr size_t LINE_PREFIX_BUFFER = 1024;

bool IsInRange(long lValue, long lFirst, long lLast) { return lValue >= lFirst && lValue <= lLast; }

// Accepts each number from UD_Millimeter to UD_Mile, so a unit added to the enumeration outside
// these two would be refused on loading.
bool IsUnit(long lUnit) { return IsInRange(lUnit, CNV::UD_Millimeter, CNV::UD_Mile); }

// Tested by name and not by range, so that a number lying between two devices is not taken for
// one.
bool IsDevice(long lDevice)
{
    switch (lDevice)
    {
    case ABL::AppSystemInfoC::eLocalMemory:
    case ABL::AppSystemInfoC::ePCCard:
    case ABL::AppSystemInfoC::eSDCard:
    case ABL::AppSystemInfoC::eUSB: return true;
    default: return false;
    }
}

// A stored short that passes its range test replaces the value; anything else (missing,
// damaged or out of range) leaves the value the model had, so that a set written by a
// newer or broken program cannot start the importer with a format or unit it does not know.
template <typename TestT> void ReadChecked(ConfigSetArchiveC& oArchive, long& lValue, TestT fnTest)
{
    short nValue = 0;
    if (oArchive.ReadShort(nValue) && fnTest(nValue))
    {
        lValue = nValue;
    }
}

// Open for reading: false when the set is there and its version cannot be read; bRead
// tells whether its values are recent enough to be read.
bool OpenForReading(ConfigSetArchiveC& oArchive, unsigned long ulSet, unsigned long ulMinVersion, bool& bRead)
{
    bRead = false;
    if (!oArchive.Open(ImporterConfigModelC::APPL_TYPE, ulSet, ConfigSetArchiveC::MODE_Read))
    {
        // A set that cannot be opened is no failure: the result is true with bRead false, and the
        // caller keeps the values it has.
        return true;
    }
    unsigned long ulVersion = 0;
    if (!oArchive.GetVersionNumber(&ulVersion))
    {
        UTL_ASSERT_TEXT("false");
        UTL_LOG(UTL::LOG_Error, "Config archive load fail!\n");
        return false;
    }
    // A set older than ulMinVersion is passed over in the same way, while one of that version or a
    // newer one is read.
    bRead = ulVersion >= ulMinVersion;
    return true;
}
} // namespace

ImporterConfigModelC::ImporterConfigModelC()
{
    SetApplType(APPL_TYPE);
    SetConfigNumber(SET_MAIN);
    SetVersionNumber(VERSION_MAIN);
    SetName(StringC(APPL_TYPE, TOK_TITLE));
    // The items must exist before SetDefaults, which sets their values through SetItemVal.
    AddItem(IV_ImporterType, VT_Short);
    AddItem(IV_JobType, VT_Short);
    SetDefaults();
}

void ImporterConfigModelC::SetDefaults()
{
    SetImporterType(IT_Genio);
    SetJobType(JT_Road);
    for (long& lDevice : m_aeDevices)
    {
        lDevice = DEFAULT_DEVICE;
    }
    m_nGenioUnit = CNV::UD_Meter;
    m_oDxfCfg.m_nUnit = CNV::UD_Meter;
    m_oDxfCfg.m_strLinePrefix = StringC(DEFAULT_LINE_PREFIX);
    m_nCarlsonUnit = CNV::UD_Meter;
}

short ImporterConfigModelC::GetImporterType() const
{
    // This is the type returned when the item cannot be read.
    short nType = IT_Genio;
    if (!GetItemVal(IV_ImporterType, nType))
    {
        UTL_ASSERT_TEXT("GetItemVal(IV_ImporterType, ucVal)");
    }
    return nType;
}

void ImporterConfigModelC::SetImporterType(const long& lType)
{
    if (!SetItemVal(IV_ImporterType, static_cast<short>(lType)))
    {
        UTL_ASSERT_TEXT("SetItemVal(IV_ImporterType, (short)type )");
    }
}

short ImporterConfigModelC::GetJobType() const
{
    short nType = JT_Road;
    if (!GetItemVal(IV_JobType, nType))
    {
        UTL_ASSERT_TEXT("GetItemVal(IV_JobType, ucVal)");
    }
    return nType;
}

void ImporterConfigModelC::SetJobType(const long& lType)
{
    if (!SetItemVal(IV_JobType, static_cast<short>(lType)))
    {
        UTL_ASSERT_TEXT("SetItemVal(IV_JobType, (short)type )");
    }
}

void ImporterConfigModelC::ReadMainSet(ConfigSetArchiveC& oArchive)
{
    // The present type goes in as the starting value, so a stored one that is refused leads to the
    // same type being set again.
    long lType = GetImporterType();
    ReadChecked(oArchive, lType, [](long lValue) { return IsInRange(lValue, IT_Genio, IT_Wayform); });
    SetImporterType(lType);
    long lJobType = GetJobType();
    ReadChecked(oArchive, lJobType, [](long lValue) { return IsInRange(lValue, JT_Road, JT_Rail); });
    SetJobType(lJobType);
    for (long& lDevice : m_aeDevices)
    {
        ReadChecked(oArchive, lDevice, IsDevice);
    }
}

// Reads the sets in turn and stops at the first whose version cannot be read. The model is then
// not marked as loaded, but values taken from earlier sets stay in it.
bool ImporterConfigModelC::LoadCfgSetData()
{
    bool bRead = false;
    ConfigSetArchiveC oMain;
    if (!OpenForReading(oMain, SET_MAIN, VERSION_MAIN, bRead))
    {
        return false;
    }
    if (bRead)
    {
        ReadMainSet(oMain);
    }
    ConfigSetArchiveC oGenio;
    if (!OpenForReading(oGenio, SET_GENIO, VERSION_UNITS, bRead))
    {
        return false;
    }
    if (bRead)
    {
        ReadChecked(oGenio, m_nGenioUnit, IsUnit);
    }
    ConfigSetArchiveC oDxf;
    if (!OpenForReading(oDxf, SET_DXF, VERSION_UNITS, bRead))
    {
        return false;
    }
    if (bRead)
    {
        ReadChecked(oDxf, m_oDxfCfg.m_nUnit, IsUnit);
        wchar_t szPrefix[LINE_PREFIX_BUFFER] = {};
        // A stored prefix longer than LINE_PREFIX_LENGTH is refused whole and not cut, so the
        // model keeps the prefix it had.
        if (oDxf.ReadString(szPrefix, LINE_PREFIX_BUFFER) &&
            StringC(szPrefix).Length() <= LINE_PREFIX_LENGTH)
        {
            m_oDxfCfg.m_strLinePrefix = StringC(szPrefix);
        }
    }
    ConfigSetArchiveC oCarlson;
    if (!OpenForReading(oCarlson, SET_CARLSON, VERSION_UNITS, bRead))
    {
        return false;
    }
    if (bRead)
    {
        ReadChecked(oCarlson, m_nCarlsonUnit, IsUnit);
    }
    // The settings pages read no archive of a loaded model, so that they show the
    // choices of this run.
    SetLoaded(true);
    return true;
}

bool ImporterConfigModelC::StoreCfgSetData() const
{
    ConfigSetArchiveC oMain(APPL_TYPE, SET_MAIN, ConfigSetArchiveC::MODE_Write);
    oMain.SetVersionNumber(VERSION_MAIN);
    oMain.WriteShort(GetImporterType());
    oMain.WriteShort(GetJobType());
    for (const long lDevice : m_aeDevices)
    {
        // Devices and units are long in the model but stored as short, which is why ReadChecked
        // reads a short into a long.
        oMain.WriteShort(static_cast<short>(lDevice));
    }
    ConfigSetArchiveC oGenio(APPL_TYPE, SET_GENIO, ConfigSetArchiveC::MODE_Write);
    oGenio.SetVersionNumber(VERSION_UNITS);
    oGenio.WriteShort(static_cast<short>(m_nGenioUnit));
    ConfigSetArchiveC oDxf(APPL_TYPE, SET_DXF, ConfigSetArchiveC::MODE_Write);
    oDxf.SetVersionNumber(VERSION_UNITS);
    oDxf.WriteShort(static_cast<short>(m_oDxfCfg.m_nUnit));
    oDxf.WriteString(m_oDxfCfg.m_strLinePrefix);
    ConfigSetArchiveC oCarlson(APPL_TYPE, SET_CARLSON, ConfigSetArchiveC::MODE_Write);
    oCarlson.SetVersionNumber(VERSION_UNITS);
    oCarlson.WriteShort(static_cast<short>(m_nCarlsonUnit));
    // Every set is saved, also after one that failed.
    const bool bMain = oMain.Save();
    const bool bGenio = oGenio.Save();
    const bool bDxf = oDxf.Save();
    const bool bCarlson = oCarlson.Save();
    // The results are joined after the four saves; calling Save inside this expression would skip
    // the sets after the first failure.
    return bMain && bGenio && bDxf && bCarlson;
}
} // namespace CVI
