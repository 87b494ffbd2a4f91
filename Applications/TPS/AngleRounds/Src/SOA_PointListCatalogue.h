#pragma once
#include "Common/StringC.h"
#include "ODM/DbObjectC.h"
#include "SOA_PointListModel.h"

#include <vector>

namespace ODM
{
class DbDatabaseC;
}

namespace SOA
{
// The application type of a stored point group.
constexpr long POINT_LIST_APPL_TYPE = 10200;

// The measurement job's database for a null one.
ODM::DbDatabaseC* PointListJob(ODM::DbDatabaseC* poDatabase);
// The job's point groups in the catalogue's order, oldest first. A database error
// reaches the caller.
std::vector<ODM::DbObjectC> ListPointLists(const ODM::DbDatabaseC& oDatabase);
// The name and flags a group's record gives it. A database error reaches the caller.
PointListInfoC ReadPointListInfo(ODM::DbDatabaseC& oDatabase, const ODM::DbObjectC& oList);
// True when the job (null: the measurement job) holds a point group (empty name) or one of
// that name. A database error is shown and answers false.
bool PointListExists(ODM::DbDatabaseC* poDatabase, const StringC& strName);
// The first group of that name in the catalogue's order; false for an empty name, no such
// group or a database error (shown), the reference then left as it was.
bool FindPointList(ODM::DbDatabaseC* poDatabase, const StringC& strName, ODM::DbObjectC& oList);
} // namespace SOA
