/*
 * Keeps the import's settings and carries them to and from two configuration sets. The importer
 * type is a model item, whereas the devices and the unit are plain members. LoadArchives and
 * SaveArchives must handle the values in the same order, as they are read and written one after
 * another without a key.
 */
#include "DTM_ImporterConfigModel.h"

#include "CNV_JobProperties.h"
#include "Common/ConfigSetArchiveC.h"
#include "UTL/Report.h"

namespace DTM
{
namespace
{
constexpr unsigned long TOK_TITLE = 0;
constexpr unsigned long DEFAULT_DEVICE = 1;

// An archive of the application opened for reading: false when it is there and its
// version cannot be read; bRead tells whether its values are to be read.
bool OpenForReading(ConfigSetArchiveC& oArchive, unsigned long ulSet, bool& bRead)
{
    bRead = false;
    // A set that cannot be opened counts as not stored yet: the load goes on and the current
    // values stay. A version of 0 has the same effect, while an unreadable version stops the load.
    if (!oArchive.Open(ImporterConfigModelC::APPL_TYPE, ulSet, ConfigSetArchiveC::MODE_Read))
    {
        return true;
    }
    unsigned long ulVersion = 0;
    if (!oArchive.GetVersionNumber(&ulVersion))
    {
        UTL_LOG(UTL::LOG_Error, "Config archive load fail!\n");
        return false;
    }
    bRead = ulVersion != 0;
    return true;
}
} // namespace

ImporterConfigModelC::ImporterConfigModelC()
{
    SetApplType(APPL_TYPE);
    SetConfigNumber(SET_DEVICES);
    SetVersionNumber(ARCHIVE_VERSION);
    SetName(StringC(APPL_TYPE, TOK_TITLE));
    // The item has to exist before SetDefaults gives it a value.
    AddItem(IV_ImporterType, VT_Short);
    SetDefaults();
}

void ImporterConfigModelC::SetDefaults()
{
    SetImporterType(IT_Dxf);
    m_ulSourceDevice = DEFAULT_DEVICE;
    m_ulTargetDevice = DEFAULT_DEVICE;
    m_lDxfUnit = CNV::UD_Meter;
}

short ImporterConfigModelC::GetImporterType() const
{
    short nType = IT_Dxf;
    GetItemVal(IV_ImporterType, nType);
    return nType;
}

bool ImporterConfigModelC::LoadArchives()
{
    ConfigSetArchiveC oDevices;
    bool bRead = false;
    if (!OpenForReading(oDevices, SET_DEVICES, bRead))
    {
        return false;
    }
    short nValue = 0;
    if (bRead)
    {
        if (oDevices.ReadShort(nValue) && !SetItemVal(IV_ImporterType, nValue))
        {
            UTL_ASSERT_TEXT("SetItemVal(IV_ImporterType, (short)type )");
        }
        if (oDevices.ReadShort(nValue))
        {
            // Going through unsigned short undoes the sign of the stored short: device 40000 is
            // written as -25536 and read back as 40000.
            m_ulSourceDevice = static_cast<unsigned short>(nValue);
        }
        if (oDevices.ReadShort(nValue))
        {
            m_ulTargetDevice = static_cast<unsigned short>(nValue);
        }
    }
    ConfigSetArchiveC oUnit;
    if (!OpenForReading(oUnit, SET_UNIT, bRead))
    {
        return false;
    }
    if (bRead && oUnit.ReadShort(nValue))
    {
        m_lDxfUnit = nValue;
    }
    return true;
}

bool ImporterConfigModelC::SaveArchives() const
{
    ConfigSetArchiveC oDevices(APPL_TYPE, SET_DEVICES, ConfigSetArchiveC::MODE_Write);
    oDevices.SetVersionNumber(ARCHIVE_VERSION);
    oDevices.WriteShort(GetImporterType());
    oDevices.WriteShort(static_cast<short>(m_ulSourceDevice));
    oDevices.WriteShort(static_cast<short>(m_ulTargetDevice));
    ConfigSetArchiveC oUnit(APPL_TYPE, SET_UNIT, ConfigSetArchiveC::MODE_Write);
    oUnit.SetVersionNumber(ARCHIVE_VERSION);
    oUnit.WriteShort(static_cast<short>(m_lDxfUnit));
    // Both sets are stored before the results are joined, so a failure of the first does not keep
    // the second from being written.
    const bool bDevices = oDevices.Store();
    const bool bUnit = oUnit.Store();
    return bDevices && bUnit;
}
} // namespace DTM
