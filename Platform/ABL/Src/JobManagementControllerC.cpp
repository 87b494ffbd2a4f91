/*
 * Connects job sub kinds, job modes and state flags, and passes databases and connections between
 * callers and the framework. A state id is the job mode plus a fixed offset, and SetJobState
 * subtracts it again to tell the framework which mode changed. The flags live in one process-wide
 * map.
 */
#include "ABL/JobManagementControllerC.h"

#include "ABL/AppSystemInfoC.h"
#include "ODM/DbConnectionC.h"
#include "ODM/DbErrorC.h"
#include "UTL/Report.h"

#include <memory>

#include <map>

namespace ABL
{
namespace
{
constexpr long STATE_OFFSET = 2;

std::map<long, bool>& JobStates()
{
    static std::map<long, bool> s_mapStates;
    return s_mapStates;
}
} // namespace

long GetJobMode(long lJobSubKind)
{
    // Sub kinds 1 to 3 map to consecutive modes: 1 gives JM_RoadJob, 3 gives JM_RoadJob + 2.
    // Anything else gives -1.
    return lJobSubKind >= 1 && lJobSubKind <= 3 ? lJobSubKind + AppSystemInfoC::JM_RoadJob - 1 : -1;
}

long GetJobStateId(long lJobMode) { return lJobMode + STATE_OFFSET; }

void SetJobState(long lStateId, bool bSet)
{
    JobStates()[lStateId] = bSet;
    // Clearing a state is silent; setting it notifies, even if it was set before.
    if (bSet)
    {
        AppSystemInfoC::Instance()->NotifyJobChanged(lStateId - STATE_OFFSET);
    }
}

bool GetJobState(long lStateId)
{
    const auto it = JobStates().find(lStateId);
    return it != JobStates().end() && it->second;
}

void JobManagementControllerC::SetDatabase(const ODM::JobInfoC* poDatabaseInfo, unsigned long ulDevice,
                                           long lJobMode, ODM::DbDatabaseC* poDatabase)
{
    AppSystemInfoC* poFramework = AppSystemInfoC::Instance();
    // A null info means "no job": the mode is cleared and poDatabase is ignored.
    if (poDatabaseInfo == nullptr)
    {
        poFramework->ClearJob(lJobMode);
        return;
    }
    poFramework->SetJob(lJobMode, poDatabase, *poDatabaseInfo, ulDevice);
}

ODM::DbConnectionC* JobManagementControllerC::GetConnection(unsigned long ulDevice, long, long)
{
    if ((AppSystemInfoC::Instance()->GetAvailableDeviceMask() & ulDevice) == 0)
    {
        return nullptr;
    }
    auto poConnection = std::make_unique<ODM::DbConnectionC>();
    try
    {
        poConnection->Open(ulDevice);
    }
    catch (const ODM::DbErrorC& oError)
    {
        UTL_LOG(UTL::LOG_Warning, "no connection to device %lu (%ld): %s\n", ulDevice, oError.GetCode(), oError.GetText());
        return nullptr;
    }
    // The caller owns the connection from here on and has to delete it.
    return poConnection.release();
}
} // namespace ABL
