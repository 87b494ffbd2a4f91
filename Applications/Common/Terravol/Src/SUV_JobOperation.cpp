/*
 * Wraps work on the measuring job in a transaction, and creates, checks and stamps the application
 * records kept there. RunOnSurfaceRecord and WriteToRecord both go through RunInMeasJob and test
 * the record inside the same transaction as the work. CreateTerravolRecord and StampSurfaceRecord
 * open no transaction; they use the database the caller hands them.
 */
#include "SUV_JobOperation.h"
#include "ABL/AppSystemInfoC.h"
#include "ABL/JobHelperC.h"
#include "ABL/ReportDbError.h"
#include "ODM/DbDatabaseC.h"
#include "ODM/DbErrorC.h"
#include "ODM/DbStorageC.h"
#include "ODM/DbTransactionC.h"
#include "SUV_JobLayout.h"
#include "SUV_SurfaceAppSettingsAccessor.h"
#include "UTL/Report.h"

namespace SUV
{
bool RunInMeasJob(bool bWrite, const std::function<bool(ODM::DbDatabaseC&)>& fnWork)
{
    // Inside another operation's transaction an error belongs to that operation, which
    // then leaves nothing of its work either.
    const bool bNested = ODM::DbTransactionC::CurrentActive() != nullptr;
    // The nesting test above has to come before Begin, while the active transaction can still only
    // be an outer one.
    ODM::DbTransactionC oTransaction;
    try
    {
        oTransaction.Begin(bWrite ? 1 : 0);
        ABL::JobHelperC oJob;
        if (!oJob.Open(ABL::JobHelperC::JUT_MeasJob))
        {
            UTL_ASSERT_TEXT("false");
            oTransaction.Abort();
            return false;
        }
        // A false answer is not an error: the work is rolled back and no message is shown from
        // here.
        if (!fnWork(*oJob.GetDatabase()))
        {
            oTransaction.Abort();
            return false;
        }
        oTransaction.Commit();
        return true;
    }
    catch (const ODM::DbErrorC& oError)
    {
        if (bNested)
        {
            // The outer operation gets the same exception and reports it, so the user is not told
            // at each level.
            oTransaction.Abort();
            throw;
        }
        // A job or a medium that refuses a write breaks nothing in this code: the surveyor
        // reads it in the job's error box, and the log keeps it without an assertion.
        ABL::ReportDbError(oTransaction, oError, true);
        oTransaction.Abort();
        return false;
    }
}

bool RunOnSurfaceRecord(bool bWrite, const ODM::DbObjectC& oRecord,
                        const std::function<bool(ODM::DbDatabaseC&)>& fnWork)
{
    return RunInMeasJob(bWrite, [&](ODM::DbDatabaseC& oDatabase) {
        // The && keeps fnWork from running on a record that failed the test.
        return IsValidSurfaceRecord(oDatabase, oRecord) && fnWork(oDatabase);
    });
}

bool WriteToRecord(const ODM::DbObjectC& oRecord, const std::function<void(ODM::DbDatabaseC&)>& fnWrite)
{
    return RunInMeasJob(true, [&](ODM::DbDatabaseC& oDatabase) {
        if (!IsValidSurfaceRecord(oDatabase, oRecord))
        {
            UTL_ASSERT_TEXT("false");
            return false;
        }
        fnWrite(oDatabase);
        return true;
    });
}

bool IsValidSurfaceRecord(ODM::DbDatabaseC& oDatabase, const ODM::DbObjectC& oRecord)
{
    ODM::DbApplicationC oApplication;
    // The null test comes first, then the record must belong to this very database object, and
    // loading it shows that it still exists. The loaded copy is not used further.
    return !oRecord.IsNull() && oRecord.GetDatabase() == &oDatabase && oDatabase.LoadApplication(oRecord, oApplication);
}

ODM::DbObjectC CreateTerravolRecord(ODM::DbDatabaseC& oDatabase, long lType, long lRecordAttribute)
{
    ODM::DbApplicationC oApplication(JobLayout::APPLICATION_NAME, JobLayout::CREATION_FLAG, lType);
    oApplication.SetFlags(static_cast<unsigned long>(lRecordAttribute));
    oApplication.SetSystemInfo(ABL::AppSystemInfoC::GetSystemInformation());
    const ODM::DbObjectC oRecord = oDatabase.CreateApplication(oApplication);
    if (oRecord.IsNull())
    {
        // The settings need a record to attach to, so a refused creation goes back as null and the
        // caller has to test for it.
        return oRecord;
    }
    ACS::SurfaceAppSettingsAccessorC oSettings;
    oSettings.Attach(oRecord);
    oSettings.SetDTMJobName(oDatabase.GetJobInfo().GetName());
    oSettings.SetDTMJobDevice(static_cast<long>(oDatabase.GetJobInfo().GetDevice()));
    return oRecord;
}

void StampSurfaceRecord(ODM::DbDatabaseC& oDatabase, const ODM::DbObjectC& oRecord)
{
    oDatabase.SetApplicationModified(oRecord, ODM::DbStorageC::Now());
}
} // namespace SUV
