#pragma once

namespace ODM
{
class DbDatabaseC;
class DbObjectC;
} // namespace ODM

namespace ABL
{
// The framework's data management of a stored object of a job: with option 0 it may let a
// line go (it is deleted from the job) when nothing holds on to it. The answer is 0 when
// the object was released, else 1. A run keeps every line unless it is switched to
// release them.
long ManageStoredObject(ODM::DbDatabaseC* poJob, const ODM::DbObjectC& oObject, long lOption);
void SetStoredObjectsReleased(bool bReleased);
} // namespace ABL
