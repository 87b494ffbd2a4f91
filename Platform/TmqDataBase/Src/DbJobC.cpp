#include "ODM/DbJobC.h"
#include "ODM/DbDatabaseC.h"

namespace ODM
{
StringC DbJobC::GetName() const
{
    return StringC::FromUtf8(m_poDatabase->ReadHeaderText("SELECT name FROM job_header WHERE id = 1"));
}

void DbJobC::SetName(const StringC& strName) { m_poDatabase->RenameJob(strName); }

StringC DbJobC::GetCreator() const
{
    return StringC::FromUtf8(m_poDatabase->ReadHeaderText("SELECT creator FROM job_header WHERE id = 1"));
}

void DbJobC::SetCreator(const StringC& strCreator)
{
    const std::string strText = strCreator.ToUtf8();
    m_poDatabase->WriteHeader("UPDATE job_header SET creator = ?1, modified = ?2 WHERE id = 1", &strText, 0);
}

StringC DbJobC::GetDescription() const
{
    return StringC::FromUtf8(m_poDatabase->ReadHeaderText("SELECT description FROM job_header WHERE id = 1"));
}

void DbJobC::SetDescription(const StringC& strDescription)
{
    const std::string strText = strDescription.ToUtf8();
    m_poDatabase->WriteHeader("UPDATE job_header SET description = ?1, modified = ?2 WHERE id = 1", &strText, 0);
}

short DbJobC::GetSubKind() const
{
    return static_cast<short>(m_poDatabase->ReadHeaderNumber("SELECT sub_kind FROM job_header WHERE id = 1"));
}

void DbJobC::SetSubKind(short nSubKind)
{
    m_poDatabase->WriteHeader("UPDATE job_header SET sub_kind = ?1, modified = ?2 WHERE id = 1", nullptr, nSubKind);
}

namespace
{
constexpr const char* TBL_JOB_PROPERTY = "JobProperty";
constexpr const char* FLD_VALUE = "_Value";
} // namespace

long DbJobC::GetNumericProperty() const
{
    const DbGenericResultC oRecord = m_poDatabase->FindRecord(DbObjectC(), TBL_JOB_PROPERTY);
    DbVariantC oValue;
    return !oRecord.IsNull() && oRecord.GetField(FLD_VALUE, oValue) ? oValue.GetLong() : 0;
}

void DbJobC::SetNumericProperty(long lProperty)
{
    DbGenericResultC oRecord = m_poDatabase->FindRecord(DbObjectC(), TBL_JOB_PROPERTY);
    if (oRecord.IsNull())
    {
        oRecord = m_poDatabase->CreateRecord(DbObjectC(), TBL_JOB_PROPERTY);
    }
    oRecord.SetField(FLD_VALUE, DbVariantC(VT_Long, lProperty, 0));
}

double DbJobC::GetCreationTime() const
{
    return m_poDatabase->ReadHeaderNumber("SELECT created FROM job_header WHERE id = 1");
}

double DbJobC::GetModificationTime() const
{
    return m_poDatabase->ReadHeaderNumber("SELECT modified FROM job_header WHERE id = 1");
}
} // namespace ODM
