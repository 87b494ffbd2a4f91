/*
 * Deletes a stored object from its job, but only while a process-wide switch, off at start,
 * permits it.
 */
#include "ABL/StoredObjectManagement.h"

#include "ODM/DbDatabaseC.h"
#include "ODM/DbObjectC.h"

namespace ABL
{
namespace
{
constexpr long RELEASED = 0;
constexpr long KEPT = 1;

bool& Released()
{
    static bool s_bReleased = false;
    return s_bReleased;
}
} // namespace

long ManageStoredObject(ODM::DbDatabaseC* poJob, const ODM::DbObjectC& oObject, long lOption)
{
    // A single failed condition leaves the job untouched, and the caller gets KEPT.
    if (poJob == nullptr || oObject.IsNull() || lOption != 0 || !Released())
    {
        return KEPT;
    }
    poJob->DeleteFeature(oObject);
    return RELEASED;
}

void SetStoredObjectsReleased(bool bReleased)
{
    Released() = bReleased;
}
} // namespace ABL
