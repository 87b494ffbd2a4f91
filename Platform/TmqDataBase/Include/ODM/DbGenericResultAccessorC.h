#pragma once
#include "API/BaseC.h"
#include "ODM/DbGenericResultC.h"
#include "ODM/DbObjectC.h"
#include "ODM/DbVariantC.h"

namespace ODM
{
class DbDatabaseC;

// Base of the table accessors: names its table and binds to one record of it at a time.
// Virtual operations in this order: destructor, GetClassId (the root's, kept by every
// table), GetTableName, InitDefaults; derived tables append theirs behind.
class DbGenericResultAccessorC : public API::BaseC
{
public:
    explicit DbGenericResultAccessorC(DbDatabaseC* poDatabase = nullptr);
    DbGenericResultAccessorC(const DbGenericResultAccessorC&) = default;
    DbGenericResultAccessorC& operator=(const DbGenericResultAccessorC&) = default;
    ~DbGenericResultAccessorC() override = default;

    // The table of the records this accessor works on; the base has none ("").
    virtual const char* GetTableName() const;
    // Writes the defaults of a new record; the base writes none.
    virtual void InitDefaults();

    // Binds to the record of this accessor's table owned by the object; when the object
    // has none, the first write makes it. A record reference binds to that record itself.
    void Attach(const DbObjectC& oObject);
    // Binds to the record of this accessor's table attached to the given record; the
    // first write makes it when there is none.
    void AttachRecord(const DbObjectC& oRecord);
    // Binds to exactly that record (stored or transient).
    void Attach(const DbGenericResultC& oRecord);
    // The same for a transient record the caller gives up (read in bulk), without a copy.
    void Attach(DbGenericResultC&& oRecord);
    void Detach();
    bool IsAttached() const { return !m_oResult.IsNull() || !m_oOwner.IsNull(); }

    // False when unbound or when the record has no such field.
    bool GetField(const char* pszKey, DbVariantC& oValue) const;
    // Throws DBE_Unbound when not bound.
    void SetField(const char* pszKey, const DbVariantC& oValue);
    // The bound record, made now when the owner had none; null when unbound.
    DbGenericResultC* GetResult();
    const DbGenericResultC* GetResult() const;
    DbDatabaseC* GetDatabase() const { return m_poDatabase; }

    // A diagnostic line (debug level) naming the writing operation.
    void Trace(const char* pszText) const;

private:
    void BindOwned(const DbObjectC& oOwner);
    // Looks the owner's record up, once it is found; null while the owner has none.
    const DbGenericResultC* FindOwned() const;

    DbDatabaseC* m_poDatabase;
    mutable DbGenericResultC m_oResult;
    // Set while bound to an owner whose record of this table is not found or made yet.
    mutable DbObjectC m_oOwner;
};
} // namespace ODM
