#include "SUV_JobOperation.h"
#include "ABL/JobHelperC.h"
#include "ABL/ReportDbError.h"
#include "ODM/DbDatabaseC.h"
#include "ODM/DbErrorC.h"
#include "ODM/DbStorageC.h"
#include "ODM/DbTransactionC.h"
#include "UTL/Report.h"

namespace SUV
{
bool RunInMeasJob(bool bWrite, const std::function<bool(ODM::DbDatabaseC&)>& fnWork)
{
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
        UTL_ASSERT_TEXT("false");
        ABL::ReportDbError(oTransaction, oError, true);
        oTransaction.Abort();
        return false;
    }
}

bool RunOnSurfaceRecord(bool bWrite, const ODM::DbObjectC& oRecord,
                        const std::function<bool(ODM::DbDatabaseC&)>& fnWork)
{
    return RunInMeasJob(bWrite, [&](ODM::DbDatabaseC& oDatabase) {
        return IsValidSurfaceRecord(oDatabase, oRecord) && fnWork(oDatabase);
    });
}

bool IsValidSurfaceRecord(ODM::DbDatabaseC& oDatabase, const ODM::DbObjectC& oRecord)
{
    ODM::DbApplicationC oApplication;
    return !oRecord.IsNull() && oRecord.GetDatabase() == &oDatabase && oDatabase.LoadApplication(oRecord, oApplication);
}

void StampSurfaceRecord(ODM::DbDatabaseC& oDatabase, const ODM::DbObjectC& oRecord)
{
    oDatabase.SetApplicationModified(oRecord, ODM::DbStorageC::Now());
}
} // namespace SUV
