#pragma once
#include "Common/StringC.h"
#include "ODM/DbObjectC.h"

#include <functional>
#include <initializer_list>

namespace ODM
{
class DbDatabaseC;
}

namespace SAO
{
// The job points that the reference-line applications stored against one line. Each
// application object of the measurement job (of the given application ids, in the order
// the job made them) keeps a settings record naming the job the line came from and the
// line; the points of every object whose record names this job and this line are handed
// to fnPoint in the order they were stored. fnPoint answers false to pass over the rest of
// that object's points. A point no longer in the job is left out. Job errors go to the
// caller.
using LinePointFnT = std::function<bool(const ODM::DbObjectC& oPoint)>;
void WalkLinePoints(ODM::DbDatabaseC& oMeasJob, const StringC& strCtrlJob, const StringC& strLine,
                    std::initializer_list<long> lstApplicationIds, const LinePointFnT& fnPoint);
} // namespace SAO
