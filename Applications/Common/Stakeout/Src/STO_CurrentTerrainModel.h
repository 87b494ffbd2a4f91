#pragma once
#include "GMP/RefCountPtrC.h"
#include "GMP/TerrainModelC.h"

namespace STO
{
// The terrain model the surveyor chose in the current DTM job, or the job's first while none
// is chosen; empty without a DTM job or a terrain model in it. A job error is raised
// (ODM::DbErrorC) for the caller to report.
GMP::RefCountPtrC<GMP::TerrainModelC> ReadCurrentTerrainModel();
} // namespace STO
