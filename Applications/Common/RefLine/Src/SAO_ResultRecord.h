#pragma once
#include "ODM/DbGenericResultC.h"
#include "ODM/DbObjectC.h"

namespace REF
{
class RefLineModelC;
}

namespace SAO
{
// The reference-line application whose results a model of that application mode shows:
// the survey (mode 0) or the stake-out (mode 1); 0 for another mode.
long GetApplicationOfMode(long lApplMode);
// The feature of the model's line in the job the line comes from; null while no line is
// chosen.
ODM::DbObjectC GetCurrentLineFeature(REF::RefLineModelC& oModel);
// The reference-line result of a job point; null when it has none. A job error goes to
// the caller.
ODM::DbGenericResultC FindResultRecord(const ODM::DbObjectC& oPoint);
} // namespace SAO
