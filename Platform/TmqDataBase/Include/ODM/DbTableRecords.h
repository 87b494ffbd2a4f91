#pragma once
#include <vector>
#include "Common/StringC.h"
#include "ODM/DbGenericResultC.h"
#include "ODM/DbObjectC.h"

namespace ODM
{
class DbDatabaseC;

// Reading a job's records by their table rather than by their owner, and the job's named
// properties. Every operation throws DbErrorC on failure.

// The records of one table in the job, whatever their owner, oldest first.
std::vector<DbGenericResultC> ListTableRecords(const DbDatabaseC& oJob, const char* pszTable);
// The records of one table owned by objects of a kind, with all their fields as transient
// copies, by owner in the order of the owners' ids; vecOwners receives the owner of each.
std::vector<DbGenericResultC> ReadTableRecords(const DbDatabaseC& oJob, DbObjectKindE eOwnerKind, const char* pszTable,
                                               std::vector<DbObjectC>& vecOwners);

// The job's named properties, kept in the job as records without owner; the empty text
// for one never set. PROP_SecurityLevel "LOW" lets this connection's commits go on without
// waiting for the disk until it is set back ("HIGH", the default, waits); set inside a
// transaction it is kept and takes effect with the next setting outside one.
constexpr const wchar_t* PROP_SecurityLevel = L"SecurityLevel";
StringC GetJobProperty(const DbDatabaseC& oJob, const StringC& strName);
void SetJobProperty(DbDatabaseC& oJob, const StringC& strName, const StringC& strValue);
} // namespace ODM
