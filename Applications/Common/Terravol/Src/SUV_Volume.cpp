#include "SUV_Volume.h"
#include "ODM/DbDatabaseC.h"
#include "SUV_JobLayout.h"
#include "SUV_JobOperation.h"
#include "SUV_VolumeAppResultsAccessor.h"
#include "UTL/Report.h"

namespace SUV
{
namespace
{
using AccessorT = ACS::VolumeAppResultsAccessorC;

// The accessor's text setter of each text field, by write index.
constexpr void (AccessorT::*s_apfnTextSetters[])(const StringC&) = {
    &AccessorT::SetDTMEngineVersion, &AccessorT::SetMethod, &AccessorT::SetSurfaceName1,
    &AccessorT::SetSurfaceName2,     &AccessorT::SetRefPointID,
};
} // namespace

VolumeC::VolumeC(long lRecordAttribute) { CreateRecord(lRecordAttribute); }

void VolumeC::CreateRecord(long lRecordAttribute)
{
    RunInMeasJob(true, [&](ODM::DbDatabaseC& oDatabase) {
        const ODM::DbObjectC oRecord =
            CreateTerravolRecord(oDatabase, JobLayout::VOLUME_APPLICATION_TYPE, lRecordAttribute);
        if (oRecord.IsNull())
        {
            UTL_ASSERT_TEXT("false");
            return false;
        }
        m_oRecordRef = oRecord;
        return true;
    });
}

void VolumeC::SetDTMEngineVersion(const StringC& strVersion)
{
    m_strEngineVersion = strVersion;
    WriteText(F_EngineVersion, strVersion);
}

void VolumeC::SetMethodText(const StringC& strText)
{
    m_strMethodText = strText;
    WriteText(F_Method, strText);
}

void VolumeC::SetSurfaceName1(const StringC& strName)
{
    m_strSurfaceName1 = strName;
    WriteText(F_Surface1, strName);
}

void VolumeC::SetRefPointID(const StringC& strId)
{
    m_strRefPointId = strId;
    WriteText(F_RefPointId, strId);
}

void VolumeC::SetReferenceHeight(double dHeight)
{
    m_dReferenceHeight = dHeight;
    WriteToRecord(m_oRecordRef, [&](ODM::DbDatabaseC&) {
        AccessorT oResults;
        oResults.Attach(m_oRecordRef);
        oResults.SetReferenceHeight(dHeight);
    });
}

void VolumeC::WriteText(FieldE eField, const StringC& strValue)
{
    WriteToRecord(m_oRecordRef, [&](ODM::DbDatabaseC&) {
        AccessorT oResults;
        oResults.Attach(m_oRecordRef);
        (oResults.*s_apfnTextSetters[eField])(strValue);
    });
}

VolumeResultsC* VolumeC::CreateResults()
{
    m_pResults = std::make_unique<VolumeResultsC>(m_oRecordRef);
    return m_pResults.get();
}

VolumeResultsC* VolumeC::GetResults() { return m_pResults ? m_pResults.get() : CreateResults(); }
} // namespace SUV
