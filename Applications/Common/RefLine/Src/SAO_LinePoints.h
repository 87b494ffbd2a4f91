#pragma once
#include "Common/StringC.h"
#include "ODM/DbObjectC.h"

#include <functional>

namespace ODM
{
class DbDatabaseC;
}

namespace SAO
{
// The job points that a reference-line application (10011 survey, 10012 stake-out) stored
// against one line. Each application object of the measurement job keeps a settings record
// naming the job the line came from and the line; the stake-out's objects are those of its
// points (10012) and of its grid (10013), whose results are staked points too. The points of
// every object whose record names this job and this line are handed to fnPoint in the order
// they were stored, the objects in the order the job made them. fnPoint answers false to
// pass over the rest of that object's points. A point no longer in the job is left out. Job
// errors go to the caller.
using LinePointFnT = std::function<bool(const ODM::DbObjectC& oPoint)>;
void WalkLinePoints(ODM::DbDatabaseC& oMeasJob, const StringC& strCtrlJob, const StringC& strLine,
                    long lApplicationId, const LinePointFnT& fnPoint);
} // namespace SAO
