#pragma once
#include <functional>

namespace ODM
{
class DbDatabaseC;
} // namespace ODM

namespace SUV
{
// The one way the surface code works in the measuring job: a transaction of its own
// (for writing or reading), the job opened through the framework, the work, and a commit
// only when the work answers true. A job-database error is asserted and shown to the
// user and leaves nothing of the work behind; so does a missing measuring job.
// Answers what the work answered, false after an error.
bool RunInMeasJob(bool bWrite, const std::function<bool(ODM::DbDatabaseC&)>& fnWork);
} // namespace SUV
