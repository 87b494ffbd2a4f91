#pragma once
#include "ODM/DbGenericResultC.h"

#include <cstddef>
#include <vector>

namespace ODM
{
class DbDatabaseC;

// What an application does with the measurement objects (technical points) it made.
// A database error reaches the caller.

// The measurement object's position written anew; its other values stay.
void UpdateMeasurementPosition(DbDatabaseC& oJob, const DbGenericResultC& oRecord, double dEast, double dNorth,
                               double dHeight);
// The framework's flag call on a measurement object: sets (nMode 0) or clears (any other
// mode) the bits of ulFlags, e.g. (1, 0) marks it removed.
void SetMeasurementFlag(DbDatabaseC& oJob, const DbGenericResultC& oRecord, unsigned long ulFlags, short nMode);
// The records of a table with that result type that stand for the measurement object
// (SetMeasurementRef), in the order they were made: nCount of them (0: all) from the
// nFirst on.
std::vector<DbGenericResultC> FindMeasurementResults(const DbDatabaseC& oJob, const char* pszTable,
                                                     const char* pszResultType, const DbGenericResultC& oMeasurement,
                                                     size_t nFirst, size_t nCount);
} // namespace ODM
