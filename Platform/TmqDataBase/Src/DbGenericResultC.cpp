/*
 * Represents one generic record in one of three states: null, transient with its data in this
 * object, or stored, where only the database and an id are held. Nearly every method first rejects
 * the null state, then chooses by the database pointer: stored records pass the call on to the
 * database, transient ones use the members. Copies of a stored record therefore refer to the same
 * data, while copies of a transient one are independent. Application, result type and status of a
 * stored record share one link structure, which is read, changed and written back as a whole.
 */
#include "ODM/DbGenericResultC.h"
#include <cstring>
#include "ODM/DbDatabaseC.h"
#include "ODM/DbErrorC.h"
#include "ODM/DbFaultC.h"

namespace ODM
{
namespace
{
// Null counts as length 0 and is rejected like an empty key. Both kinds of record run this check,
// so a key accepted by a transient record also fits a stored one.
void CheckKey(const char* pszKey)
{
    const size_t nLength = pszKey ? std::strlen(pszKey) : 0;
    if (nLength == 0 || nLength > DbGenericResultC::MAX_KEY_SIZE)
    {
        throw DbErrorC(DBE_InvalidKey, std::string("invalid field key \"") + (pszKey ? pszKey : "")
                                           + "\" (1 to 16 characters)");
    }
}
} // namespace

DbGenericResultC::DbGenericResultC(DbDatabaseC* poDatabase, unsigned long ulId) : m_poDatabase(poDatabase), m_ulId(ulId)
{
}

DbGenericResultC DbGenericResultC::Create(DbDatabaseC* poDatabase, const char* pszTable)
{
    if (poDatabase)
    {
        // The null object means that the new record has no owner.
        return poDatabase->CreateRecord(DbObjectC(), pszTable);
    }
    DbGenericResultC oRecord;
    // The flag is what tells an empty transient record from a null one, as neither has a database.
    oRecord.m_bTransient = true;
    oRecord.m_strTable = pszTable ? pszTable : "";
    return oRecord;
}

// Guards the methods against the null state, which a default-constructed or deleted record is in.
void DbGenericResultC::RequireRecord() const
{
    if (IsNull())
    {
        throw DbErrorC(DBE_Unbound, "no generic record");
    }
}

DbObjectC DbGenericResultC::GetHandle() const { return DbObjectC(m_poDatabase, OK_Record, m_ulId); }

bool DbGenericResultC::GetField(const char* pszKey, DbVariantC& oValue) const
{
    RequireRecord();
    CheckKey(pszKey);
    if (m_poDatabase)
    {
        return m_poDatabase->ReadField(m_ulId, pszKey, oValue);
    }
    // The check point in this method is passed for transient records only, as the stored case has
    // returned above; SetField does the same.
    DbFaultC::Check("GetField");
    const auto it = m_mapFields.find(pszKey);
    if (it == m_mapFields.end())
    {
        // The caller's value is left untouched when the key is missing.
        return false;
    }
    oValue = it->second;
    return true;
}

void DbGenericResultC::SetField(const char* pszKey, const DbVariantC& oValue)
{
    RequireRecord();
    CheckKey(pszKey);
    if (m_poDatabase)
    {
        m_poDatabase->WriteField(m_ulId, pszKey, oValue);
        return;
    }
    DbFaultC::Check("SetField");
    m_mapFields[pszKey] = oValue;
}

bool DbGenericResultC::RemoveField(const char* pszKey)
{
    RequireRecord();
    CheckKey(pszKey);
    if (m_poDatabase)
    {
        return m_poDatabase->DeleteField(m_ulId, pszKey);
    }
    // Erasing by key gives the number removed, so a missing key returns false instead of failing.
    return m_mapFields.erase(pszKey) > 0;
}

std::vector<std::string> DbGenericResultC::GetFieldKeys() const
{
    RequireRecord();
    if (m_poDatabase)
    {
        return m_poDatabase->ReadFieldKeys(m_ulId);
    }
    std::vector<std::string> vecKeys;
    for (const auto& oField : m_mapFields)
    {
        vecKeys.push_back(oField.first);
    }
    return vecKeys;
}

// Replaces the fields rather than merging them. For a transient target the table, code, time
// stamp, result type and status stay as they are.
void DbGenericResultC::CopyFieldsFrom(const DbGenericResultC& oOther)
{
    RequireRecord();
    // Both records are checked before the clear below, so a null source throws while the target
    // still has its fields.
    oOther.RequireRecord();
    if (m_poDatabase)
    {
        m_poDatabase->ReplaceFields(m_ulId, oOther);
        return;
    }
    m_mapFields.clear();
    DbVariantC oValue;
    for (const std::string& strKey : oOther.GetFieldKeys())
    {
        // Reads through the source's own methods, so a stored record can be copied into a
        // transient one. The result is not tested because the key was just listed.
        oOther.GetField(strKey.c_str(), oValue);
        m_mapFields[strKey] = oValue;
    }
}

std::string DbGenericResultC::GetTableName() const
{
    RequireRecord();
    // The second argument picks the text to read: 0 for the table name here, 1 for the code in
    // GetCode.
    return m_poDatabase ? m_poDatabase->ReadRecordText(m_ulId, 0) : m_strTable;
}

std::string DbGenericResultC::GetCode() const
{
    RequireRecord();
    return m_poDatabase ? m_poDatabase->ReadRecordText(m_ulId, 1) : m_strCode;
}

void DbGenericResultC::SetCode(const char* pszCode)
{
    RequireRecord();
    if (m_poDatabase)
    {
        m_poDatabase->WriteRecordCode(m_ulId, pszCode ? pszCode : "");
        return;
    }
    m_strCode = pszCode ? pszCode : "";
}

double DbGenericResultC::GetTimeStamp() const
{
    RequireRecord();
    return m_poDatabase ? m_poDatabase->ReadRecordTime(m_ulId) : m_dTimeStamp;
}

void DbGenericResultC::SetTimeStamp(double dTime)
{
    RequireRecord();
    if (m_poDatabase)
    {
        m_poDatabase->WriteRecordTime(m_ulId, dTime);
        return;
    }
    m_dTimeStamp = dTime;
}

// A transient record is no job's record yet: it belongs to no application.
void DbGenericResultC::SetApplicationRef(const DbObjectC& oApplication)
{
    RequireRecord();
    if (m_poDatabase == nullptr)
    {
        return;
    }
    // Read first and written back whole, so that the result type and status in the same link
    // survive.
    DbDatabaseC::RecordLinkS oLink = m_poDatabase->ReadRecordLink(m_ulId);
    // An object of another kind clears the reference: 0 means no application, and
    // GetApplicationRef turns it back into a null object.
    oLink.ulApplication = oApplication.GetKind() == OK_Application ? oApplication.GetId() : 0;
    m_poDatabase->WriteRecordLink(m_ulId, oLink);
}

DbObjectC DbGenericResultC::GetApplicationRef() const
{
    RequireRecord();
    const unsigned long ulApplication = m_poDatabase ? m_poDatabase->ReadRecordLink(m_ulId).ulApplication : 0;
    return ulApplication == 0 ? DbObjectC() : DbObjectC(m_poDatabase, OK_Application, ulApplication);
}

void DbGenericResultC::SetResultType(const char* pszType)
{
    RequireRecord();
    if (m_poDatabase == nullptr)
    {
        m_strResultType = pszType ? pszType : "";
        return;
    }
    // Same read, change and write as for the application, which would be lost if a fresh link were
    // written.
    DbDatabaseC::RecordLinkS oLink = m_poDatabase->ReadRecordLink(m_ulId);
    oLink.strResultType = pszType ? pszType : "";
    m_poDatabase->WriteRecordLink(m_ulId, oLink);
}

std::string DbGenericResultC::GetResultType() const
{
    RequireRecord();
    return m_poDatabase ? m_poDatabase->ReadRecordLink(m_ulId).strResultType : m_strResultType;
}

void DbGenericResultC::SetStatus(short nKind, short nValue)
{
    RequireRecord();
    if (m_poDatabase == nullptr)
    {
        m_nStatusKind = nKind;
        m_nStatusValue = nValue;
        return;
    }
    // Kind and value go into the link together, so a single write stores the pair.
    DbDatabaseC::RecordLinkS oLink = m_poDatabase->ReadRecordLink(m_ulId);
    oLink.nStatusKind = nKind;
    oLink.nStatusValue = nValue;
    m_poDatabase->WriteRecordLink(m_ulId, oLink);
}

void DbGenericResultC::GetStatus(short& nKind, short& nValue) const
{
    RequireRecord();
    if (m_poDatabase == nullptr)
    {
        nKind = m_nStatusKind;
        nValue = m_nStatusValue;
        return;
    }
    const DbDatabaseC::RecordLinkS oLink = m_poDatabase->ReadRecordLink(m_ulId);
    nKind = oLink.nStatusKind;
    nValue = oLink.nStatusValue;
}

DbObjectC DbGenericResultC::GetOwner() const
{
    RequireRecord();
    // A transient record has no owner, so it gives a null object.
    return m_poDatabase ? m_poDatabase->ReadRecordOwner(m_ulId) : DbObjectC();
}

// Leaves this object null, so using it again throws DBE_Unbound. Only this object is reset: other
// copies of a stored record keep the id. If the removal throws, the reset is not reached and the
// object still refers to the record.
void DbGenericResultC::Delete()
{
    RequireRecord();
    if (m_poDatabase)
    {
        m_poDatabase->RemoveRecord(m_ulId);
    }
    *this = DbGenericResultC();
}

bool operator==(const DbGenericResultC& a, const DbGenericResultC& b)
{
    // One stored side is enough to compare by identity: same database and same id, without reading
    // fields. A stored record thus never equals a transient one, even with the same fields.
    if (a.IsStored() || b.IsStored())
    {
        return a.m_poDatabase == b.m_poDatabase && a.m_ulId == b.m_ulId;
    }
    // Without a database the contents decide: two transient records with the same fields are
    // equal, and so are two null ones, but a null record differs from an empty transient one
    // through the flag.
    return a.m_bTransient == b.m_bTransient && a.m_mapFields == b.m_mapFields;
}
} // namespace ODM
