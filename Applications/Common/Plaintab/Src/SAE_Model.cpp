/*
 * Checks, builds and stores the state of an ASCII export. Device codes are translated both ways
 * through one table, and a device is taken over, whether set or loaded, only if its bit is in the
 * system's mask of available devices. The example line is built on request from the attached
 * configuration model, which also decides the delimiter. SaveSettings and LoadSettings pass the
 * filter through WriteFilter and ReadFilter, so these two must handle the same values in the same
 * order.
 */
#include "SAE_Model.h"

#include "ABL/AppSystemInfoC.h"
#include "Common/ConfigSetArchiveC.h"
#include "SAE_ColumnLine.h"
#include "SAE_ConfigModel.h"
#include "UTL/Report.h"

namespace SAE
{
namespace
{
constexpr long APPL_TYPE = ConfigModelC::APPL_TYPE;
// The column titles follow the contents from token 16 (point id) on.
constexpr unsigned long TOK_HeaderBase = 15;
constexpr unsigned long TOK_HeaderCode = 20;
constexpr unsigned long TOK_HeaderPointInfo = 27;

// Pairs an export device, the value kept in the settings, with the framework's memory-device bit.
// Both lookups search this one table, so a new device needs one row here to work in both
// directions.
struct DeviceS
{
    long lDevice;
    unsigned long ulMemoryDevice;
};
constexpr DeviceS s_aDevices[] = {{E2D_PcCard, ABL::AppSystemInfoC::ePCCard},
                                  {E2D_LocalMemory, ABL::AppSystemInfoC::eLocalMemory},
                                  {E2D_SdCard, ABL::AppSystemInfoC::eSDCard},
                                  {E2D_USB, ABL::AppSystemInfoC::eUSB}};

// The filter's values in the order the settings keep them: kind, i1, t1 to t3, r1, r2, i2,
// i3 (a byte), i4, i5, the reference point, r3, i6, t4, t5.
void WriteFilter(ConfigSetArchiveC& oArchive, const ABL::DMPointFilterSettingC& oFilter)
{
    // The values go out without names, so a change of order or type here needs the same change in
    // ReadFilter. It also needs a new ARCHIVE_VERSION, by which LoadSettings turns away sets
    // written the old way.
    oArchive.WriteLong(oFilter.GetKind());
    oArchive.WriteLong(oFilter.GetInt(1));
    for (int n = 1; n <= 3; ++n)
    {
        oArchive.WriteString(oFilter.GetText(n));
    }
    oArchive.WriteDouble(oFilter.GetReal(1));
    oArchive.WriteDouble(oFilter.GetReal(2));
    oArchive.WriteLong(oFilter.GetInt(2));
    // The cast keeps one byte: the value must lie in 0 to 255 to come back unchanged.
    oArchive.WriteUChar(static_cast<unsigned char>(oFilter.GetInt(3)));
    oArchive.WriteLong(oFilter.GetInt(4));
    oArchive.WriteLong(oFilter.GetInt(5));
    oArchive.WriteULong(oFilter.GetRefUniqueId());
    oArchive.WriteString(oFilter.GetRefPointId());
    oArchive.WriteDouble(oFilter.GetReal(3));
    oArchive.WriteLong(oFilter.GetInt(6));
    oArchive.WriteString(oFilter.GetText(4));
    oArchive.WriteString(oFilter.GetText(5));
}

// The reference point is read but not restored: the model holds no job when it loads.
void ReadFilter(ConfigSetArchiveC& oArchive, ABL::DMPointFilterSettingC& oFilter)
{
    long lValue = 0;
    unsigned char ucValue = 0;
    unsigned long ulValue = 0;
    double dValue = 0.0;
    StringC strValue;
    if (oArchive.ReadLong(lValue)) oFilter.SetKind(lValue);
    if (oArchive.ReadLong(lValue)) oFilter.SetInt(1, lValue);
    for (int n = 1; n <= 3; ++n)
    {
        if (oArchive.ReadString(strValue)) oFilter.SetText(n, strValue);
    }
    if (oArchive.ReadDouble(dValue)) oFilter.SetReal(1, dValue);
    if (oArchive.ReadDouble(dValue)) oFilter.SetReal(2, dValue);
    if (oArchive.ReadLong(lValue)) oFilter.SetInt(2, lValue);
    if (oArchive.ReadUChar(ucValue)) oFilter.SetInt(3, ucValue);
    if (oArchive.ReadLong(lValue)) oFilter.SetInt(4, lValue);
    if (oArchive.ReadLong(lValue)) oFilter.SetInt(5, lValue);
    // Both values are dropped, but they must still be read: the reads after them would otherwise
    // get the reference point's data instead of r3 and i6.
    oArchive.ReadULong(ulValue);
    oArchive.ReadString(strValue);
    if (oArchive.ReadDouble(dValue)) oFilter.SetReal(3, dValue);
    if (oArchive.ReadLong(lValue)) oFilter.SetInt(6, lValue);
    if (oArchive.ReadString(strValue)) oFilter.SetText(4, strValue);
    if (oArchive.ReadString(strValue)) oFilter.SetText(5, strValue);
}
} // namespace

ExportModelC::ExportModelC(ConfigModelC* poConfigModel)
{
    // Without a configuration the model stays unattached, and extension and delimiter stay empty.
    if (poConfigModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    SetModel(poConfigModel);
    m_strFileExtension = StringC(L"txt");
    m_strDelimiter = StringC(L",");
}

ConfigModelC* ExportModelC::GetConfigModel() const
{
    // The cast gives null for a missing model as well as for one of another type, so callers check
    // the result before using it.
    auto* poConfig = dynamic_cast<ConfigModelC*>(GetModel());
    if (poConfig == nullptr)
    {
        UTL_ASSERT_TEXT("false");
    }
    return poConfig;
}

bool ExportModelC::SetExport2Device(long lDevice)
{
    if (!IsDeviceAvailable(lDevice))
    {
        // The fallback replaces the device chosen before as well; a refused call does not leave
        // the old choice in place.
        UTL_ASSERT_TEXT("false");
        m_lExport2Device = E2D_LocalMemory;
        return false;
    }
    m_lExport2Device = lDevice;
    return true;
}

bool ExportModelC::IsDeviceAvailable(long lDevice)
{
    const unsigned long ulMemoryDevice = GetMemoryDevice(lDevice);
    // 0 is GetMemoryDevice's answer for an unknown device. It ends the test before the system is
    // asked.
    return ulMemoryDevice != 0 && (ABL::AppSystemInfoC::Instance()->GetAvailableDeviceMask() & ulMemoryDevice) != 0;
}

unsigned long ExportModelC::GetMemoryDevice(long lDevice)
{
    for (const DeviceS& oDevice : s_aDevices)
    {
        if (oDevice.lDevice == lDevice)
        {
            return oDevice.ulMemoryDevice;
        }
    }
    UTL_ASSERT_TEXT("false");
    return 0;
}

long ExportModelC::DeviceOfMemoryDevice(unsigned long ulMemoryDevice)
{
    for (const DeviceS& oDevice : s_aDevices)
    {
        if (oDevice.ulMemoryDevice == ulMemoryDevice)
        {
            return oDevice.lDevice;
        }
    }
    UTL_ASSERT_TEXT("false");
    return E2D_LocalMemory;
}

const StringC& ExportModelC::BuildExampleLine()
{
    // Cleared first, so that without a configuration the caller gets an empty line and not the
    // previous one. The delimiter then stays as it was.
    m_strExampleLine = StringC();
    const ConfigModelC* poConfig = GetConfigModel();
    if (poConfig == nullptr)
    {
        return m_strExampleLine;
    }
    StringC strSeparator;
    // Two strings are set: m_strDelimiter, which GetDelimiter hands out, and the separator shown
    // in the example. They differ only for the tab, where the delimiter is a real tab and the
    // screen shows "/". Any value not listed gives a blank for both.
    switch (poConfig->m_nDelimiter)
    {
    case DLT_Comma: m_strDelimiter = strSeparator = StringC(L","); break;
    case DLT_Tab:
        // A tab cannot be seen on the screen.
        m_strDelimiter = StringC(L"\t");
        strSeparator = StringC(L"/");
        break;
    case DLT_SemiColon: m_strDelimiter = strSeparator = StringC(L";"); break;
    default: m_strDelimiter = strSeparator = StringC(L" "); break;
    }
    m_strExampleLine = BuildColumnLine(poConfig->m_anColumns, strSeparator, &ExportModelC::GetColumnHeaderText);
    return m_strExampleLine;
}

StringC ExportModelC::GetColumnHeaderText(short nContent)
{
    // Tested before the range check, because this content has no title token of its own: its title
    // is the code's and the point info's, joined without a separator.
    if (nContent == PTD_CodeAndPointInfo)
    {
        return StringC(APPL_TYPE, TOK_HeaderCode) + StringC(APPL_TYPE, TOK_HeaderPointInfo);
    }
    if (nContent < PTD_PointID || nContent > PTD_PointInfo)
    {
        UTL_ASSERT_TEXT("false");
        return StringC();
    }
    // The sum works only while the contents from PTD_PointID to PTD_PointInfo are numbered in the
    // order of their title tokens. The point id, content 1, gives 15 + 1 = 16.
    return StringC(APPL_TYPE, TOK_HeaderBase + static_cast<unsigned long>(nContent));
}

void ExportModelC::ResetSettings()
{
    // Resets what SaveSettings stores, and the example line; the file name, the job's values and
    // the delimiter are left alone.
    m_lExport2Device = E2D_LocalMemory;
    m_lDeviceDirectory = E2DD_Data;
    m_strExampleLine = StringC();
    m_oPointFilter.SetDefaults();
}

void ExportModelC::LoadSettings()
{
    ConfigSetArchiveC oArchive(APPL_TYPE, ARCHIVE_NUMBER);
    unsigned long ulVersion = 0;
    const bool bVersion = oArchive.IsOpen() && oArchive.GetVersionNumber(&ulVersion);
    // The version is compared before any value is read, since the values of another layout would
    // land in the wrong members.
    if (!oArchive.IsOpen() || (bVersion && ulVersion != ARCHIVE_VERSION))
    {
        ResetSettings();
        return;
    }
    // Defaults first: ReadFilter sets a value only when its read succeeds, so a set that ends
    // early leaves defaults in the rest.
    m_oPointFilter.SetDefaults();
    long lValue = E2D_LocalMemory;
    oArchive.ReadLong(lValue);
    // The stored device may be gone by now, such as a USB stick pulled out since the last start,
    // so it is checked again and local memory takes its place.
    m_lExport2Device = IsDeviceAvailable(lValue) ? lValue : E2D_LocalMemory;
    if (oArchive.ReadLong(lValue))
    {
        m_lDeviceDirectory = lValue;
    }
    ReadFilter(oArchive, m_oPointFilter);
}

void ExportModelC::SaveSettings() const
{
    ConfigSetArchiveC oArchive(APPL_TYPE, ARCHIVE_NUMBER, ConfigSetArchiveC::MODE_Write);
    oArchive.SetVersionNumber(ARCHIVE_VERSION);
    // Device, folder, filter: the order in which LoadSettings reads them back.
    oArchive.WriteLong(m_lExport2Device);
    oArchive.WriteLong(m_lDeviceDirectory);
    WriteFilter(oArchive, m_oPointFilter);
    // A store the medium refuses shows its cause in the settings' error box.
    oArchive.Store();
}
} // namespace SAE
