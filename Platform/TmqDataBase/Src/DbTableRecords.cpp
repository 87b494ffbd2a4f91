/*
 * Reads the records of one table across its owners and keeps the job's properties as records of
 * such a table. A property is a record without an owner: its code is the property name in UTF-8
 * and its one field here holds the text. GetJobProperty and SetJobProperty both find it through
 * FindProperty, so they agree on which record is meant.
 */
#include "ODM/DbTableRecords.h"

#include <algorithm>
#include "DbStatementC.h"
#include "ODM/DbDatabaseC.h"
#include "ODM/DbStorageC.h"
#include "ODM/DbTransactionC.h"
#include "ODM/DbVariantC.h"

namespace ODM
{
namespace
{
constexpr const char* PROPERTY_TABLE = "_JobProperty";
constexpr const char* PROPERTY_VALUE_KEY = "Value";
// ListTableRecords looks only for owners of these kinds: a kind missing here has its records left
// out of the result without an error.
constexpr DbObjectKindE OWNER_KINDS[] = {OK_None, OK_Point, OK_Feature, OK_Application, OK_Record, OK_Attachment};

// Looks at the first record listed and no further; it counts only if its code equals strCode
// exactly. Otherwise a null record is returned, which callers test with IsNull.
DbGenericResultC FindProperty(const DbDatabaseC& oJob, const std::string& strCode)
{
    for (const DbGenericResultC& oRecord : oJob.ListRecords(DbObjectC(), PROPERTY_TABLE, strCode.c_str()))
    {
        return oRecord.GetCode() == strCode ? oRecord : DbGenericResultC();
    }
    return DbGenericResultC();
}
} // namespace

std::vector<DbGenericResultC> ListTableRecords(const DbDatabaseC& oJob, const char* pszTable)
{
    std::vector<DbGenericResultC> vecFound;
    for (const DbObjectKindE eKind : OWNER_KINDS)
    {
        for (const unsigned long ulOwner : oJob.FindRecordOwners(eKind, pszTable))
        {
            // Records without an owner are asked for with a null object, not with one of kind
            // OK_None. The const_cast is there because DbObjectC takes a pointer to a job that is
            // not const.
            const DbObjectC oOwner =
                eKind == OK_None ? DbObjectC() : DbObjectC(const_cast<DbDatabaseC*>(&oJob), eKind, ulOwner);
            for (const DbGenericResultC& oRecord : oJob.ListRecords(oOwner, pszTable, nullptr))
            {
                vecFound.push_back(oRecord);
            }
        }
    }
    // The records were gathered by owner kind and then by owner; sorting by id gives one order
    // that does not depend on who owns them.
    std::sort(vecFound.begin(), vecFound.end(),
              [](const DbGenericResultC& oA, const DbGenericResultC& oB) { return oA.GetId() < oB.GetId(); });
    return vecFound;
}

std::vector<DbGenericResultC> ReadTableRecords(const DbDatabaseC& oJob, DbObjectKindE eOwnerKind, const char* pszTable,
                                               std::vector<DbObjectC>& vecOwners)
{
    std::vector<unsigned long> vecOwnerIds;
    std::vector<DbGenericResultC> vecFound = oJob.ReadRecordsOfOwnerKind(eOwnerKind, pszTable, vecOwnerIds);
    // Cleared only after the read, so an exception from it leaves the caller's list as it was.
    // Afterwards vecOwners has one object for each owner id, in the order the ids were delivered.
    vecOwners.clear();
    vecOwners.reserve(vecOwnerIds.size());
    for (const unsigned long ulOwner : vecOwnerIds)
    {
        vecOwners.emplace_back(const_cast<DbDatabaseC*>(&oJob), eOwnerKind, ulOwner);
    }
    return vecFound;
}

StringC GetJobProperty(const DbDatabaseC& oJob, const StringC& strName)
{
    const DbGenericResultC oRecord = FindProperty(oJob, strName.ToUtf8());
    DbVariantC oValue;
    // A missing record, a missing field and a value that is no text all give the empty string, so
    // a caller cannot tell them from a property stored empty.
    if (oRecord.IsNull() || !oRecord.GetField(PROPERTY_VALUE_KEY, oValue) || !oValue.IsText())
    {
        return StringC();
    }
    return oValue.GetKind() == VT_WText ? StringC(oValue.GetWText()) : StringC::FromUtf8(oValue.GetText());
}

void SetJobProperty(DbDatabaseC& oJob, const StringC& strName, const StringC& strValue)
{
    const std::string strCode = strName.ToUtf8();
    DbGenericResultC oRecord = FindProperty(oJob, strCode);
    if (oRecord.IsNull())
    {
        oRecord = oJob.CreateRecord(DbObjectC(), PROPERTY_TABLE, strCode.c_str(), DbStorageC::Now());
    }
    oRecord.SetField(PROPERTY_VALUE_KEY, DbVariantC(VT_WText, strValue.GetWStr(), -1));
    // The engine changes how long a commit waits for the disk only between transactions.
    if (strName == StringC(PROP_SecurityLevel) && DbTransactionC::CurrentActive() == nullptr)
    {
        DbStatementC(oJob, strValue == StringC(L"LOW") ? "PRAGMA synchronous = NORMAL" : "PRAGMA synchronous = FULL").Run();
    }
}
} // namespace ODM
