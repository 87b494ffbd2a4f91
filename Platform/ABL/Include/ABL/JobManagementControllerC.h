#pragma once
#include "ODM/JobInfoC.h"

namespace ODM
{
class DbConnectionC;
class DbDatabaseC;
} // namespace ODM

namespace ABL
{
// The framework's job mode of a job sub-kind of the road-type applications (1 road,
// 2 rail, 3 tunnel: modes 3, 4, 5, which are also the kinds of AppSystemInfoC's current
// jobs); -1 for any other sub-kind.
long GetJobMode(long lJobSubKind);
// The job-state id of a job mode: mode + 2.
long GetJobStateId(long lJobMode);
// Sets or clears a job state; setting the state of a mode announces that the current job
// of the mode changed (AppSystemInfoC::NotifyJobChanged).
void SetJobState(long lStateId, bool bSet);
bool GetJobState(long lStateId);

// The framework's job management, as far as the applications register their jobs with it.
class JobManagementControllerC
{
public:
    // Makes the job the framework's current job of the mode, with the database it is open
    // in (which stays the caller's); a null job clears the mode's current job.
    static void SetDatabase(const ODM::JobInfoC* poDatabaseInfo, unsigned long ulDevice, long lJobMode,
                            ODM::DbDatabaseC* poDatabase);
    // A new connection to the jobs of a device, open, which the caller deletes; null for
    // a device that is not there. The other arguments are the framework's.
    static ODM::DbConnectionC* GetConnection(unsigned long ulDevice, long lReserved, long lFlags);
};
} // namespace ABL
