#pragma once
#include "Common/StringC.h"

namespace GMP
{
class LineC;
}
namespace ODM
{
class DbDatabaseC;
class DbObjectC;
}

namespace REF
{
// The first two points of the job as the quickline's proposal (the one point twice in a
// job of one point); false without a database or on a database error.
bool ProposeQuicklinePoints(ODM::DbDatabaseC* poJob, ODM::DbObjectC& oPointA, ODM::DbObjectC& oPointB);
// The straight line from the first job point to the second; false, the line emptied, when a
// point cannot be read or the two do not make a line.
bool MakeLineFromPoints(const ODM::DbObjectC& oFirst, const ODM::DbObjectC& oSecond, GMP::LineC& oLine);
// The line stored in the job as a new reference line of one segment under the name; false,
// and nothing stored, when it cannot be (a job that refuses it is told by its box).
bool StoreLineFeature(const StringC& strName, const GMP::LineC& oLine, ODM::DbDatabaseC* poJob);
} // namespace REF
