#pragma once
#include "Common/StringC.h"
#include "ODM/JobInfoC.h"

#include <memory>

namespace ODM
{
class DbConnectionC;
class DbDatabaseC;
}

namespace GTK
{
class RoadJobModelC;
class RoadJobTabbedDialogC;

// What creating and editing a road job share: the page's values taken and checked, and
// the header written into the job.
namespace RoadJobStore
{
// The page stored and checked, then a connection to the job model's device; null when
// the page refuses (it is shown) or the device has no connection.
std::unique_ptr<ODM::DbConnectionC> TakePageAndConnect(RoadJobTabbedDialogC* poDialog, RoadJobModelC* poJobModel);
// Writes the job model's creator, further text and description into the header of the
// open job in one transaction, with nJobListKind >= 0 also the job-list kind. Throws the
// job database's errors.
void WriteHeader(ODM::DbDatabaseC& oDatabase, const RoadJobModelC& oJobModel, short nJobListKind);
// The same into the job of that name on the connection's device, opened for it and closed
// again.
void WriteHeader(ODM::DbConnectionC& oConnection, const RoadJobModelC& oJobModel, const StringC& strJobName);
// A new job of the info with the job model's header: it is listed under its name only once
// the header is in, so that a build cut off or failing leaves no job. Throws the job
// database's errors (the name taken among them).
ODM::JobInfoC CreateWholeJob(ODM::DbConnectionC& oConnection, const RoadJobModelC& oJobModel,
                             const ODM::JobInfoC& oInfo, short nJobListKind);
} // namespace RoadJobStore
} // namespace GTK
