/*
 * Finds and reads the point groups stored in a job. Both lookups by name go through FindFirst,
 * which lists the groups, reads each one's record and stops at the first name that passes the
 * test. A null database stands for the measurement job throughout these lookups. The listing and
 * reading functions let database errors through, and FindFirst is where they are caught and shown.
 */
#include "SOA_PointListCatalogue.h"

#include "ABL/AppSystemInfoC.h"
#include "ABL/ReportDbError.h"
#include "ODM/DbDatabaseC.h"
#include "ODM/DbErrorC.h"
#include "ODM/DbTransactionC.h"
#include "SOA_DbPointsListsAccessor.h"
#include "UTL/Report.h"

namespace SOA
{
namespace
{
// The first group whose name satisfies the test; null for none. Asked while a group is
// stored, the search reads in that store's transaction.
template <typename TestT> ODM::DbObjectC FindFirst(ODM::DbDatabaseC* poDatabase, TestT fnTest)
{
    ODM::DbDatabaseC* poJob = PointListJob(poDatabase);
    if (poJob == nullptr)
    {
        return ODM::DbObjectC();
    }
    try
    {
        ODM::DbTransactionC oTransaction;
        // A transaction is begun only when none is active; otherwise the local object stays
        // unstarted and the reads belong to the caller's transaction. Nothing is written, so there
        // is no commit.
        if (ODM::DbTransactionC::CurrentActive() == nullptr)
        {
            oTransaction.Begin(0, 0);
        }
        for (const ODM::DbObjectC& oList : ListPointLists(*poJob))
        {
            if (fnTest(ReadPointListInfo(*poJob, oList).strName))
            {
                return oList;
            }
        }
    }
    catch (const ODM::DbErrorC& oError)
    {
        UTL_LOG(UTL::LOG_Error, "\tDB error: %s\n", oError.GetText());
        ABL::ReportDbError(oError, true);
    }
    // No match, no job and a database error all end in the same null object, so callers can't tell
    // them apart.
    return ODM::DbObjectC();
}
} // namespace

ODM::DbDatabaseC* PointListJob(ODM::DbDatabaseC* poDatabase)
{
    return poDatabase != nullptr ? poDatabase
                                 : ABL::AppSystemInfoC::Instance()->GetJobDatabase(ABL::AppSystemInfoC::JM_MeasJob);
}

std::vector<ODM::DbObjectC> ListPointLists(const ODM::DbDatabaseC& oDatabase)
{
    return oDatabase.FindApplications(POINT_LIST_APPL_TYPE);
}

PointListInfoC ReadPointListInfo(ODM::DbDatabaseC& oDatabase, const ODM::DbObjectC& oList)
{
    DbPointsListsAccessor oRecord(&oDatabase);
    // The accessor must be attached to the group's object before its fields are read.
    oRecord.Attach(oList);
    PointListInfoC oInfo;
    oRecord.GetName(oInfo.strName);
    oInfo.bAutoSort = oRecord.GetAutoSort();
    oInfo.eAutoSurveyMode = oRecord.GetAutoSurvey() ? PointListInfoC::ASM_Automatic : PointListInfoC::ASM_Manual;
    oInfo.unPointCount = oRecord.GetPts();
    return oInfo;
}

bool PointListExists(ODM::DbDatabaseC* poDatabase, const StringC& strName)
{
    return !FindFirst(poDatabase, [&](const StringC& strListName) {
                // An empty name accepts the first group read, which turns the question into
                // whether the job has any group at all.
                return strName.IsEmpty() || strListName == strName;
            }).IsNull();
}

bool FindPointList(ODM::DbDatabaseC* poDatabase, const StringC& strName, ODM::DbObjectC& oList)
{
    // Here an empty name finds nothing, unlike in PointListExists, where it matches any group.
    if (strName.IsEmpty())
    {
        return false;
    }
    const ODM::DbObjectC oFound =
        FindFirst(poDatabase, [&](const StringC& strListName) { return strListName == strName; });
    if (oFound.IsNull())
    {
        return false;
    }
    // Written only after a hit, so a failed search leaves the caller's object untouched.
    oList = oFound;
    return true;
}
} // namespace SOA
