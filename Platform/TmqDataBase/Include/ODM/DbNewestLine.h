#pragma once
#include "Common/StringC.h"
#include "ODM/DbObjectC.h"

#include <vector>

namespace ODM
{
class DbDatabaseC;

// The first of FindLines(ulTypeMask, SORT_NewestFirst), found by the job database alone,
// without loading a feature: a list checks whether it is outdated at the cost of one
// query. Null when the job has no such feature.
DbObjectC FindNewestLine(const DbDatabaseC& oJob, unsigned long ulTypeMask);
// The first of FindLines(ulTypeMask) named so, found by one query without loading a
// feature: a name rule that tries many names asks the job once for each. Null when none.
DbObjectC FindLineByName(const DbDatabaseC& oJob, const StringC& strName, unsigned long ulTypeMask);

// A line of FindLines with what a name rule asks of it, read without loading the feature.
struct DbLineNameS
{
    DbObjectC oLine;
    StringC strName;
    long lFeatureType = 0;
};
// FindLines(ulTypeMask) with their names and feature types, in one query.
std::vector<DbLineNameS> ListLineNames(const DbDatabaseC& oJob, unsigned long ulTypeMask);
} // namespace ODM
