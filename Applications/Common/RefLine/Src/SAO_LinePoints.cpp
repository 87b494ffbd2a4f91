/*
 * Finds the points a reference-line application stored against one line and hands them one by one
 * to a callback. The walk goes from the application objects of the job, through a test of each
 * object's settings against the control job and line, to the point references in its records.
 * Nothing is cached, so a new walk reads the job again.
 */
#include "SAO_LinePoints.h"

#include "REF_DbApplSettingsAccessor.h"
#include "SAO_DeltaHeight.h"

#include "ABL/PointStoreC.h"
#include "ODM/DbDatabaseC.h"
#include "ODM/DbGenericResultC.h"
#include "ODM/DbVariantC.h"

#include <algorithm>
#include <vector>

namespace SAO
{
namespace
{
// A stake-out request also collects the grid stake-out's objects; another id is looked up alone.
std::vector<ODM::DbObjectC> FindApplicationObjects(const ODM::DbDatabaseC& oJob, long lApplicationId)
{
    std::vector<ODM::DbObjectC> vecObjects;
    const std::vector<long> vecIds = lApplicationId == APPL_STAKEOUT
                                         ? std::vector<long>{APPL_STAKEOUT, APPL_GRID_STAKEOUT}
                                         : std::vector<long>{lApplicationId};
    // The objects come in grouped by id, so two ids can interleave: objects 3 and 7 of one and 5
    // of the other leave here as 3, 5, 7.
    for (const long lId : vecIds)
    {
        const std::vector<ODM::DbObjectC> vecOfId = oJob.FindApplications(lId);
        vecObjects.insert(vecObjects.end(), vecOfId.begin(), vecOfId.end());
    }
    // The objects of both in the order the job made them.
    std::stable_sort(vecObjects.begin(), vecObjects.end(),
                     [](const ODM::DbObjectC& a, const ODM::DbObjectC& b) { return a.GetId() < b.GetId(); });
    return vecObjects;
}

bool IsRecordOfLine(const ODM::DbObjectC& oApplication, const StringC& strCtrlJob, const StringC& strLine)
{
    REF::ACS::DbApplSettingsAccessorC oSettings(oApplication.GetDatabase());
    oSettings.Attach(oApplication);
    return oSettings.GetCtrlJobName() == strCtrlJob && oSettings.GetRefLineID() == strLine;
}

// The points the object's records refer to, read in one statement.
std::vector<ODM::DbObjectC> PointsOf(ODM::DbDatabaseC& oJob, const ODM::DbObjectC& oApplication)
{
    std::vector<ODM::DbObjectC> vecPoints;
    for (const ODM::DbGenericResultC& oRecord : oJob.ReadRecords(oApplication, ABL::PointStoreC::JOB_POINT_TABLE))
    {
        // A record without the field, with a value of another kind or with reference 0 names no
        // point and is passed over.
        ODM::DbVariantC oValue;
        if (oRecord.GetField(ODM::DbGenericResultC::POINT_REF_KEY, oValue) && oValue.GetKind() == ODM::VT_PointRef &&
            oValue.GetULong() != 0)
        {
            vecPoints.emplace_back(&oJob, ODM::OK_Point, oValue.GetULong());
        }
    }
    return vecPoints;
}
} // namespace

void WalkLinePoints(ODM::DbDatabaseC& oMeasJob, const StringC& strCtrlJob, const StringC& strLine,
                    long lApplicationId, const LinePointFnT& fnPoint)
{
    for (const ODM::DbObjectC& oApplication : FindApplicationObjects(oMeasJob, lApplicationId))
    {
        if (!IsRecordOfLine(oApplication, strCtrlJob, strLine))
        {
            continue;
        }
        for (const ODM::DbObjectC& oPoint : PointsOf(oMeasJob, oApplication))
        {
            if (!fnPoint(oPoint))
            {
                // Leaves the inner loop alone: the walk goes on with the next application object.
                break;
            }
        }
    }
}
} // namespace SAO
