#pragma once
// A medium that has filled up, for the tests of runs that store point after point: every
// check point of one job-database operation fails from now on with the engine's "full"
// error, as each write does on a full card, until ODM::DbFaultC::Clear.
#include "ODM/DbErrorC.h"
#include "ODM/DbFaultC.h"

namespace FullMedium
{
// SQLITE_FULL, as the job database hands the engine's errors on.
constexpr long DBE_Full = ODM::DBE_Sqlite + 13;

inline void Fill(const char* pszOperation)
{
    ODM::DbFaultC::RunAt(pszOperation, [pszOperation] {
        Fill(pszOperation);
        throw ODM::DbErrorC(DBE_Full, "database or disk is full");
    });
}
} // namespace FullMedium
