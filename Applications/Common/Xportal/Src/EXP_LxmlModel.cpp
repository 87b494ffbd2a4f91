#include "EXP_LxmlModel.h"

#include "ABL/AppSystemInfoC.h"
#include "Common/ConfigSetArchiveC.h"
#include "UTL/Report.h"

namespace EXP
{
void LxmlModelC::SetJobDataBaseInfo(const ODM::JobInfoC* poInfo)
{
    if (poInfo == nullptr)
    {
        m_oJob.reset();
    }
    else
    {
        m_oJob = *poInfo;
    }
}
void LxmlModelC::LoadSettings()
{
    ConfigSetArchiveC oArchive(APPL_TYPE, ARCHIVE_NUMBER);
    unsigned long ulVersion = 0;
    if (!oArchive.IsOpen() || !oArchive.GetVersionNumber(&ulVersion) || ulVersion != ARCHIVE_VERSION)
    {
        return;
    }
    long lFlags = static_cast<long>(DEFAULT_DATA_FLAGS);
    long lDir = ED_DeviceData;
    long lDevice = ABL::AppSystemInfoC::eLocalMemory;
    long lVersion = m_oShared.GetLandXmlVersion();
    if (oArchive.ReadLong(lFlags) && oArchive.ReadLong(lDir) && oArchive.ReadLong(lDevice) && oArchive.ReadLong(lVersion))
    {
        m_ulDataFlags = static_cast<unsigned long>(lFlags) | LOCKED_DATA_FLAG;
        m_lExportDir = lDir == ED_SameAsJob ? ED_SameAsJob : ED_DeviceData;
        // A card taken out since: the local memory.
        const bool bThere = (ABL::AppSystemInfoC::Instance()->GetAvailableDeviceMask() & static_cast<unsigned long>(lDevice)) != 0;
        m_ulOutputDevice = bThere ? static_cast<unsigned long>(lDevice) : ABL::AppSystemInfoC::eLocalMemory;
        m_oShared.SetLandXmlVersion(lVersion >= 0 && lVersion <= 2 ? lVersion : 2);
    }
}

void LxmlModelC::SaveSettings() const
{
    ConfigSetArchiveC oArchive(APPL_TYPE, ARCHIVE_NUMBER, ConfigSetArchiveC::MODE_Write);
    oArchive.SetVersionNumber(ARCHIVE_VERSION);
    oArchive.WriteLong(static_cast<long>(m_ulDataFlags));
    oArchive.WriteLong(m_lExportDir);
    oArchive.WriteLong(static_cast<long>(m_ulOutputDevice));
    oArchive.WriteLong(m_oShared.GetLandXmlVersion());
    if (!oArchive.Store())
    {
        UTL_ASSERT_TEXT("oArchive.Store()");
    }
}
} // namespace EXP
