/*
 * Gives access to the fields of one record that may not exist yet. An accessor is unbound, bound
 * to a record, or waiting with an owner whose record in the accessor's table is still to be found.
 * Reads look the record up and accept that there is none; the first write creates it. Once the
 * record is known the owner is dropped, and later accesses go straight to the record.
 */
#include "ODM/DbGenericResultAccessorC.h"

#include <utility>
#include "ODM/DbDatabaseC.h"
#include "ODM/DbErrorC.h"
#include "UTL/Report.h"

namespace ODM
{
DbGenericResultAccessorC::DbGenericResultAccessorC(DbDatabaseC* poDatabase) : m_poDatabase(poDatabase) {}

// The empty name means that an accessor which does not override this can be bound to records only,
// since BindOwned rejects it.
const char* DbGenericResultAccessorC::GetTableName() const { return ""; }

void DbGenericResultAccessorC::InitDefaults() {}

// A handle to a record binds to that record at once, which must exist; any other object becomes
// the owner of a record looked up later. Each check comes before the members change, so a failed
// attach keeps the former binding.
void DbGenericResultAccessorC::Attach(const DbObjectC& oObject)
{
    if (oObject.IsNull())
    {
        throw DbErrorC(DBE_InvalidArgument, "record accessor attached to a null reference");
    }
    if (oObject.GetKind() != OK_Record)
    {
        BindOwned(oObject);
        return;
    }
    const DbGenericResultC oRecord = oObject.GetDatabase()->GetRecord(oObject.GetId());
    if (oRecord.IsNull())
    {
        throw DbErrorC(DBE_NotFound, "record accessor attached to a record that is not in the job");
    }
    m_oOwner = DbObjectC();
    m_oResult = oRecord;
}

// Treats the record as an owner: the accessor works on a record that belongs to it, whereas Attach
// would bind to the record itself.
void DbGenericResultAccessorC::AttachRecord(const DbObjectC& oRecord)
{
    if (oRecord.IsNull() || oRecord.GetKind() != OK_Record)
    {
        throw DbErrorC(DBE_InvalidArgument, "record accessor attached to something that is no record");
    }
    BindOwned(oRecord);
}

void DbGenericResultAccessorC::Attach(const DbGenericResultC& oRecord)
{
    // A pending owner must go, or the next access would look up its record and overwrite the one
    // attached here.
    m_oOwner = DbObjectC();
    m_oResult = oRecord;
}

void DbGenericResultAccessorC::Attach(DbGenericResultC&& oRecord)
{
    m_oOwner = DbObjectC();
    m_oResult = std::move(oRecord);
}

void DbGenericResultAccessorC::Detach()
{
    m_oOwner = DbObjectC();
    m_oResult = DbGenericResultC();
}

void DbGenericResultAccessorC::BindOwned(const DbObjectC& oOwner)
{
    const char* pszTable = GetTableName();
    if (pszTable == nullptr || *pszTable == '\0')
    {
        throw DbErrorC(DBE_InvalidArgument, "record accessor without table attached to an object");
    }
    // The record is looked up by the first access, so that another accessor may make it
    // meanwhile; a reader must not leave empty records behind: the first write makes it.
    m_oResult = DbGenericResultC();
    m_oOwner = oOwner;
}

// Resolves a waiting owner, which is why a const method changes both members. While no record is
// found the owner stays, so the next access asks the database again and sees a record made
// meanwhile. The pointer refers to a member and follows later attaches and detaches.
const DbGenericResultC* DbGenericResultAccessorC::FindOwned() const
{
    if (!m_oOwner.IsNull())
    {
        m_oResult = m_oOwner.GetDatabase()->FindRecord(m_oOwner, GetTableName());
        if (!m_oResult.IsNull())
        {
            m_oOwner = DbObjectC();
        }
    }
    return m_oResult.IsNull() ? nullptr : &m_oResult;
}

bool DbGenericResultAccessorC::GetField(const char* pszKey, DbVariantC& oValue) const
{
    const DbGenericResultC* poResult = FindOwned();
    // False stands for a missing field as well as for no record or no binding; only writing while
    // unbound throws.
    return poResult != nullptr && poResult->GetField(pszKey, oValue);
}

void DbGenericResultAccessorC::SetField(const char* pszKey, const DbVariantC& oValue)
{
    DbGenericResultC* poResult = GetResult();
    if (poResult == nullptr)
    {
        throw DbErrorC(DBE_Unbound, std::string("field \"") + (pszKey ? pszKey : "") + "\" written while unbound");
    }
    poResult->SetField(pszKey, oValue);
}

DbGenericResultC* DbGenericResultAccessorC::GetResult()
{
    // Looks first and creates only if an owner is still waiting, so a record made by another
    // accessor is used rather than doubled. Null is left for the unbound case. Calling this
    // overload just to read also creates the record; the const one does not.
    if (FindOwned() == nullptr && !m_oOwner.IsNull())
    {
        m_oResult = m_oOwner.GetDatabase()->CreateRecord(m_oOwner, GetTableName());
        m_oOwner = DbObjectC();
    }
    return m_oResult.IsNull() ? nullptr : &m_oResult;
}

const DbGenericResultC* DbGenericResultAccessorC::GetResult() const
{
    return FindOwned();
}

void DbGenericResultAccessorC::Trace(const char* pszText) const
{
    // The text is passed as an argument, not as the format, so percent signs in it are printed as
    // they are.
    UTL_LOG(UTL::LOG_Debug, "%s", pszText ? pszText : "");
}
} // namespace ODM
