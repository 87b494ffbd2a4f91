#pragma once
#include "Common/StringC.h"
#include "ODM/DbObjectC.h"

namespace ODM
{
class DbDatabaseC;
}

namespace ABL
{
// The framework's point classes as a filter: one bit per class a job knows (15, 20, 25,
// 30, 35, 40, 45 and 50), CF_AllClasses for every class.
constexpr unsigned long CF_AllClasses = 255;
// The filter of one class; 0 for a class code the job does not know.
unsigned long ClassFilterOf(short nClass);
bool IsInClassFilter(short nClass, unsigned long ulFilter);
// The newest point of that id (the case of its letters counts) whose class the filter lets
// through; null when there is none. A database error reaches the caller.
ODM::DbObjectC FindPointInClasses(const ODM::DbDatabaseC& oJob, const StringC& strId, unsigned long ulFilter);
// A copy of a point in another job, attached to the point of its id there, which a job of
// this framework is (one point record per measured or keyed position): the copy takes the
// source's id, position, class, code and times, and gets the destination's unique id. A
// database error reaches the caller.
ODM::DbObjectC CopyPointToJob(const ODM::DbObjectC& oSource, ODM::DbDatabaseC& oDestination);
} // namespace ABL
