#pragma once
#include <functional>

namespace ODM
{
class DbDatabaseC;
class DbObjectC;
} // namespace ODM

namespace SUV
{
// The one way the surface code works in the measuring job: a transaction of its own
// (for writing or reading), the job opened through the framework, the work, and a commit
// only when the work answers true. A job-database error is shown to the user (no
// assertion: a refusing job or medium is no fault of the code) and leaves nothing of the
// work behind; a missing measuring job, which the start refuses, is asserted.
// Answers what the work answered, false after an error. Inside another transaction the
// error passes on to the operation that holds it.
bool RunInMeasJob(bool bWrite, const std::function<bool(ODM::DbDatabaseC&)>& fnWork);
// RunInMeasJob for work on a surface record: nothing is done (false) when the record is
// null or no longer in the measuring job.
bool RunOnSurfaceRecord(bool bWrite, const ODM::DbObjectC& oRecord,
                        const std::function<bool(ODM::DbDatabaseC&)>& fnWork);
// RunInMeasJob for one write into an application record of the surfaces (surface or
// volume): a null or vanished record is asserted and nothing is written (false).
bool WriteToRecord(const ODM::DbObjectC& oRecord, const std::function<void(ODM::DbDatabaseC&)>& fnWrite);
// The surface record is an application object of this job that still exists.
bool IsValidSurfaceRecord(ODM::DbDatabaseC& oDatabase, const ODM::DbObjectC& oRecord);
// A new application object of the surfaces ("Terravol", of a surface's or a volume's type)
// stamped as every one of them: created now, the record attribute in its flags, the
// system information, and the measuring job's name and device in its settings record.
ODM::DbObjectC CreateTerravolRecord(ODM::DbDatabaseC& oDatabase, long lType, long lRecordAttribute);
// Sets the surface record's time of last change to now.
void StampSurfaceRecord(ODM::DbDatabaseC& oDatabase, const ODM::DbObjectC& oRecord);
} // namespace SUV
