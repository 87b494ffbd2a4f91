#pragma once
#include "Common/StringC.h"

#include <memory>

namespace ODM
{
class DbConnectionC;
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
// job of that name on the connection's device in one transaction, with nJobListKind >= 0
// also the job-list kind; the job is closed again. Throws the job database's errors.
void WriteHeader(ODM::DbConnectionC& oConnection, const RoadJobModelC& oJobModel, const StringC& strJobName,
                 short nJobListKind);
} // namespace RoadJobStore
} // namespace GTK
