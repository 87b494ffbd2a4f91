#pragma once
#include <map>
#include <string>
#include <vector>
#include "ODM/DbObjectC.h"
#include "ODM/DbVariantC.h"

namespace ODM
{
class DbDatabaseC;

// A generic result record: named fields with typed values, in a named table, attached
// to an owner (a point, a feature, an application object, an attachment or another
// record), with a code and a time stamp. A record is null, stored (its fields live in
// the job and every access goes to the job) or transient (in memory only, e.g. the
// record of a feature not yet inserted).
class DbGenericResultC
{
public:
    enum { MAX_KEY_SIZE = 16 };
    static constexpr const char* POINT_REF_KEY = "_PointRef";
    // The record's state word (kind 4), written by the record flag call.
    static constexpr const char* STATE_KEY = "_RecordState";

    DbGenericResultC() = default;
    // A transient record when poDatabase is null, else a new stored record without owner.
    static DbGenericResultC Create(DbDatabaseC* poDatabase, const char* pszTable = "");

    bool IsNull() const { return !m_bTransient && m_poDatabase == nullptr; }
    bool IsTransient() const { return m_bTransient; }
    bool IsStored() const { return m_poDatabase != nullptr; }
    unsigned long GetId() const { return m_ulId; }
    DbDatabaseC* GetDatabase() const { return m_poDatabase; }
    // The record as an object reference (owner of records attached to it).
    DbObjectC GetHandle() const;

    // Copies the field into the value holder; false when the record has no such field.
    bool GetField(const char* pszKey, DbVariantC& oValue) const;
    // Writes the field; a field written again is replaced. Keys are 1 to 16 characters.
    void SetField(const char* pszKey, const DbVariantC& oValue);
    bool RemoveField(const char* pszKey);
    std::vector<std::string> GetFieldKeys() const;
    // Replaces every field of this record by those of another one (stored or transient).
    void CopyFieldsFrom(const DbGenericResultC& oOther);

    std::string GetTableName() const;
    // A child record's type name can change (a stored record's kind that its owner's
    // application changes); its fields and id stay.
    void SetTableName(const char* pszTable);
    // The job point a child record stands for, kept in its field POINT_REF_KEY (kind 12).
    // The empty reference clears it. Reading answers the empty reference when none is set
    // or the point is no longer in the job.
    void SetPointRef(const DbObjectC& oPoint);
    DbObjectC GetPointRef() const;
    // The measurement object the record stands for, kept in its field MEASUREMENT_REF_KEY
    // (kind 6); the null record clears it. Reading answers the null record when none is
    // set or the measurement is no longer in the job.
    static constexpr const char* MEASUREMENT_REF_KEY = "_MeasurementRef";
    void SetMeasurementRef(const DbGenericResultC& oMeasurement);
    DbGenericResultC GetMeasurementRef() const;
    // The framework's record flag call: sets (nMode 0) or clears (any other mode) the
    // bits of unFlags in the record's state word, e.g. (2, 0) on a record that stands
    // for an observation the results left out.
    void SetRecordFlag(unsigned short unFlags, short nMode);
    // 0 while no flag was set.
    unsigned short GetRecordState() const;
    std::string GetCode() const;
    void SetCode(const char* pszCode);
    double GetTimeStamp() const;
    void SetTimeStamp(double dTime);
    DbObjectC GetOwner() const;
    // The application object the record belongs to, which lists it; the null object for
    // none.
    void SetApplicationRef(const DbObjectC& oApplication);
    DbObjectC GetApplicationRef() const;
    // What the record holds, by name ("Def Point 1", "measured", ...).
    void SetResultType(const char* pszType);
    std::string GetResultType() const;
    // The record's kind and a second value of it; (0, 0) while none was set.
    void SetStatus(short nKind, short nValue);
    void GetStatus(short& nKind, short& nValue) const;
    // Removes a stored record, its fields and the records attached to it.
    void Delete();

    friend bool operator==(const DbGenericResultC& a, const DbGenericResultC& b);

private:
    friend class DbDatabaseC;
    DbGenericResultC(DbDatabaseC* poDatabase, unsigned long ulId);
    void RequireRecord() const;

    DbDatabaseC* m_poDatabase = nullptr;
    unsigned long m_ulId = 0;
    bool m_bTransient = false;
    // Transient records only.
    std::string m_strTable;
    std::string m_strCode;
    double m_dTimeStamp = 0.0;
    // Looked up by the caller's key text without a copy of it.
    std::map<std::string, DbVariantC, std::less<>> m_mapFields;
    std::string m_strResultType;
    short m_nStatusKind = 0;
    short m_nStatusValue = 0;
};
} // namespace ODM
