#pragma once

namespace ODM
{
class DbDatabaseC;

// Kinds of stored objects.
enum DbObjectKindE : short
{
    OK_None = 0,
    OK_Point = 1,
    OK_Feature = 2,
    OK_Application = 3,
    OK_Record = 4,      // a generic result record
    OK_Attachment = 5
};

// A reference to one stored object of a job: its database, kind and id. Copying copies
// the reference; the object lives in the job.
class DbObjectC
{
public:
    DbObjectC() = default;
    DbObjectC(DbDatabaseC* poDatabase, short nKind, unsigned long ulId);

    // True when the reference designates nothing (no database, no kind or id 0).
    bool IsNull() const;
    // The reference to hand to a record accessor (Attach / AttachRecord).
    DbObjectC GetHandle() const { return *this; }
    DbObjectC GetRecordHandle() const { return *this; }

    DbDatabaseC* GetDatabase() const { return m_poDatabase; }
    short GetKind() const { return m_nKind; }
    // The object's unique id within its kind (a point's unique id, a record's id).
    unsigned long GetId() const { return m_ulId; }

    friend bool operator==(const DbObjectC& a, const DbObjectC& b);

private:
    DbDatabaseC* m_poDatabase = nullptr;
    short m_nKind = OK_None;
    unsigned long m_ulId = 0;
};
} // namespace ODM
