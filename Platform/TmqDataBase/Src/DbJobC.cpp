/*
 * Gives access to a job's properties through its database, without keeping a value here. The
 * header's values are read and written by SQL on row 1 of job_header. The further property, its
 * text and the coordinate system are fields of records that belong to no object: the setters make
 * such a record when it is missing, and the getters do without it.
 */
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

// Parameter ?2, the modification time, is not passed from here, so WriteHeader has to supply it. A
// text goes in by pointer with 0 as the number; SetSubKind passes a null pointer and the number
// instead.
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
    // The read that also serves the times as doubles is narrowed here; SetSubKind stores nothing
    // wider than a short.
    return static_cast<short>(m_poDatabase->ReadHeaderNumber("SELECT sub_kind FROM job_header WHERE id = 1"));
}

void DbJobC::SetSubKind(short nSubKind)
{
    m_poDatabase->WriteHeader("UPDATE job_header SET sub_kind = ?1, modified = ?2 WHERE id = 1", nullptr, nSubKind);
}

namespace
{
// These names are stored in the jobs: with a changed one, the records and fields of existing jobs
// would no longer be found.
constexpr const char* TBL_JOB_PROPERTY = "JobProperty";
constexpr const char* FLD_VALUE = "_Value";
constexpr const char* FLD_TEXT = "_Text";
constexpr const char* TBL_COORD_SYSTEM = "JobCoordSystem";
constexpr const char* FLD_TYPE = "_Type";
constexpr const char* FLD_NAME = "_Name";
constexpr const char* FLD_DEFINITION = "_Definition";

// The job's record of that table that belongs to no object, made when bCreate is set.
DbGenericResultC JobRecord(DbDatabaseC* poDatabase, const char* pszTable, bool bCreate)
{
    // Looked up before one is made, so that setting a property again changes the same record and
    // adds no second one. Without bCreate the result can be null, which the caller has to expect.
    DbGenericResultC oRecord = poDatabase->FindRecord(DbObjectC(), pszTable);
    if (oRecord.IsNull() && bCreate)
    {
        oRecord = poDatabase->CreateRecord(DbObjectC(), pszTable);
    }
    return oRecord;
}

// Empty for a null record, a missing field and a value that is not text, so the getters need no
// checks of their own.
StringC TextField(const DbGenericResultC& oRecord, const char* pszField)
{
    DbVariantC oValue;
    if (oRecord.IsNull() || !oRecord.GetField(pszField, oValue) || !oValue.IsText())
    {
        return StringC();
    }
    // The setters here write wide text; a narrow one is taken as UTF-8.
    return oValue.GetKind() == VT_WText ? StringC(oValue.GetWText()) : StringC::FromUtf8(oValue.GetText());
}
} // namespace

// A job without the record or the field gives 0, the same as a stored 0.
long DbJobC::GetNumericProperty() const
{
    const DbGenericResultC oRecord = m_poDatabase->FindRecord(DbObjectC(), TBL_JOB_PROPERTY);
    DbVariantC oValue;
    return !oRecord.IsNull() && oRecord.GetField(FLD_VALUE, oValue) ? oValue.GetLong() : 0;
}

void DbJobC::SetNumericProperty(long lProperty)
{
    JobRecord(m_poDatabase, TBL_JOB_PROPERTY, true).SetField(FLD_VALUE, DbVariantC(VT_Long, lProperty, 0));
}

StringC DbJobC::GetFurtherText() const { return TextField(JobRecord(m_poDatabase, TBL_JOB_PROPERTY, false), FLD_TEXT); }

void DbJobC::SetFurtherText(const StringC& strText)
{
    // The same record as the numeric property's, in a field of its own, so setting one leaves the
    // other alone.
    JobRecord(m_poDatabase, TBL_JOB_PROPERTY, true).SetField(FLD_TEXT, DbVariantC(VT_WText, strText.Std().c_str(), -1));
}

int DbJobC::GetCoordSystemType() const { return m_poDatabase->GetCoordSystem().nType; }

StringC DbJobC::GetCoordSystemName() const { return m_poDatabase->GetCoordSystem().strName; }

std::string DbJobC::GetCoordSystemDefinition() const { return m_poDatabase->GetCoordSystem().strDefinition; }

DbJobC::CoordSystemS DbJobC::ReadCoordSystem(const DbDatabaseC& oDatabase)
{
    const DbGenericResultC oRecord = oDatabase.FindRecord(DbObjectC(), TBL_COORD_SYSTEM);
    DbVariantC oType;
    const bool bTyped = !oRecord.IsNull() && oRecord.GetField(FLD_TYPE, oType);
    // Each part falls back by itself: no record or no type gives CS_None, and a missing name or
    // definition an empty text.
    return CoordSystemS{bTyped ? static_cast<int>(oType.GetLong()) : CS_None, TextField(oRecord, FLD_NAME),
                        TextField(oRecord, FLD_DEFINITION).ToUtf8()};
}

// All three fields are written each time, so nothing of the former system remains in the record.
void DbJobC::SetCoordSystem(int nType, const StringC& strName, const std::string& strDefinition)
{
    DbGenericResultC oRecord = JobRecord(m_poDatabase, TBL_COORD_SYSTEM, true);
    oRecord.SetField(FLD_TYPE, DbVariantC(VT_Long, static_cast<long>(nType), 0));
    oRecord.SetField(FLD_NAME, DbVariantC(VT_WText, strName.Std().c_str(), -1));
    // The StringC made from the UTF-8 text lives only to the end of this statement, so its c_str()
    // must not be kept in a variable for later.
    oRecord.SetField(FLD_DEFINITION, DbVariantC(VT_WText, StringC::FromUtf8(strDefinition).Std().c_str(), -1));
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
