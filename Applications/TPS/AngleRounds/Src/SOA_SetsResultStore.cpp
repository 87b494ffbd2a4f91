// The computed results of the sets written into the measurement job: per quantity the
// overall result, the targets' means and the residuals of every observation, each record
// on the job point of its observation and owned by the measuring's "ApplSets" record.
#include "SOA_SetsModel.h"

#include "ABL/AppSystemInfoC.h"
#include "ABL/ReportDbError.h"
#include "MAT/Angle.h"
#include "ODM/DbDatabaseC.h"
#include "ODM/DbErrorC.h"
#include "ODM/DbTransactionC.h"
#include "SOA_SetsAverageAccessorC.h"
#include "SOA_SetsResidualAccessorC.h"
#include "SOA_SetsResultAccessorC.h"
#include "UTL/Report.h"

#include <cmath>
#include <numbers>

namespace SOA
{
namespace
{
constexpr double PI = 3.1415926535897932384626433832795;
constexpr double TWO_PI = 2.0 * std::numbers::pi;
// The record state of a residual whose target or set the results left out.
constexpr unsigned short RECORD_FLAG_Unused = 2;

// The result, mean and residual kinds of the horizontal angle, then the same three of the vertical
// angle. They have to match the numbers handed to StoreQuantity below: a kind stored but not
// listed here would survive ReplaceAngleResult and pile up beside its successor.
constexpr long RESULT_KINDS_Angle[] = {10092, 10091, 10093, 10095, 10094, 10096};
constexpr long RESULT_KINDS_Dist[] = {10098, 10097, 10099};

template <size_t N> bool DeleteKinds(SetsModelC& oModel, const long (&alKinds)[N])
{
    bool bAll = true;
    for (const long lKind : alKinds)
    {
        // The deletion stands left of && so that it runs for every kind even after one has failed;
        // the other way round the first failure would skip the rest.
        bAll = oModel.DeleteResults(lKind) && bAll;
    }
    return bAll;
}
} // namespace

// What one quantity writes: its records' names and accessors and its counts.
struct SetsModelC::QuantityS
{
    int eKind;
    // The three kinds are plain longs filled by position in the order result, mean, residual, so a
    // swapped pair compiles and files records under the wrong name.
    long lResultKind;
    long lMeanKind;
    long lResidualKind;
    // References to accessors that live on the stack of the Store function; they stay valid
    // because StoreQuantity finishes before that function returns.
    ACS::SetsResultAccessorC& oResult;
    ACS::SetsAverageAccessorC& oMean;
    ACS::SetsResidualAccessorC& oResidual;
};

bool SetsModelC::DeleteAngleResult() { return DeleteKinds(*this, RESULT_KINDS_Angle); }

bool SetsModelC::DeleteDistResult() { return DeleteKinds(*this, RESULT_KINDS_Dist); }

bool SetsModelC::DeleteComputePointsResult() { return DeleteResults(10100); }

bool SetsModelC::StoreAngleResult()
{
    // Both quantities are tried before the outcomes are combined, so a failed horizontal store
    // does not keep the vertical one from being written. Under ReplaceAngleResult the combined
    // false still aborts the outer transaction.
    const bool bHz = StoreHzResult();
    const bool bV = StoreVResult();
    return bHz && bV;
}

bool SetsModelC::StoreHzResult()
{
    ACS::SetsHzResultAccessorC oResult;
    ACS::SetsHzAverageAccessorC oMean;
    ACS::SetsHzResidualAccessorC oResidual;
    return StoreQuantity({OBS_HorizAngle, 10092, 10091, 10093, oResult, oMean, oResidual});
}

bool SetsModelC::StoreVResult()
{
    ACS::SetsVResultAccessorC oResult;
    ACS::SetsVAverageAccessorC oMean;
    ACS::SetsVResidualAccessorC oResidual;
    return StoreQuantity({OBS_VertAngle, 10095, 10094, 10096, oResult, oMean, oResidual});
}

bool SetsModelC::StoreDistResult()
{
    ACS::SetsDistResultAccessorC oResult;
    ACS::SetsDistAverageAccessorC oMean;
    ACS::SetsDistResidualAccessorC oResidual;
    return StoreQuantity({OBS_SlopeDist, 10098, 10097, 10099, oResult, oMean, oResidual});
}

// The previous results of a quantity are replaced in one transaction: a failure of the
// deletion or of the store leaves the last complete results in the job.
bool SetsModelC::ReplaceAngleResult()
{
    return ReplaceResults([this]() { return DeleteAngleResult(); }, [this]() { return StoreAngleResult(); });
}

bool SetsModelC::ReplaceDistResult()
{
    return ReplaceResults([this]() { return DeleteDistResult(); }, [this]() { return StoreDistResult(); });
}

bool SetsModelC::ReplaceResults(const std::function<bool()>& fnDelete, const std::function<bool()>& fnStore)
{
    // A failed deletion short-circuits the store. StoreQuantity opens its own transaction inside
    // this one, so on this path transactions are nested.
    return RunInTransaction([&fnDelete, &fnStore]() { return fnDelete() && fnStore(); });
}

// Commits only when the work returns true. False aborts without a report, a DbErrorC is reported
// and turned into false, and an exception of another type passes to the caller.
bool SetsModelC::RunInTransaction(const std::function<bool()>& fnWork)
{
    try
    {
        ODM::DbTransactionC oTransaction;
        oTransaction.Begin(1, 0);
        if (!fnWork())
        {
            oTransaction.Abort();
            return false;
        }
        oTransaction.Commit();
        return true;
    }
    catch (const ODM::DbErrorC& oError)
    {
        // Unwinding has already destroyed oTransaction here, so ending the transaction on this
        // path is left to its destructor.
        ABL::ReportDbError(oError, true);
        return false;
    }
}

bool SetsModelC::StoreQuantity(const QuantityS& oQuantity)
{
    ODM::DbDatabaseC* poJob = ABL::AppSystemInfoC::Instance()->GetJobDatabase(ABL::AppSystemInfoC::JM_MeasJob);
    if (poJob == nullptr || m_oApplSettings.IsNull())
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    // Only the residuals decide success: result and mean records that cannot be made are skipped
    // silently, while a false from StoreResidualRecords rolls back all three groups.
    return RunInTransaction([this, poJob, &oQuantity]() {
        StoreResultRecords(*poJob, oQuantity);
        StoreMeanRecords(*poJob, oQuantity);
        return StoreResidualRecords(*poJob, oQuantity);
    });
}

// A new record of the result kind on the observation's job point, bound to the
// accessor; false (nothing made) when the observation has no point in the job.
bool SetsModelC::CreateResultRecord(ODM::DbDatabaseC& oJob, long lKind, unsigned short unTarget, unsigned short unSet,
                                    ODM::DbGenericResultAccessorC& oAccessor, ODM::DbGenericResultC& oRecord) const
{
    const unsigned long ulUniqueId = GetUniqueId(unTarget, unSet);
    // Id 0 marks an observation without a point; it gives a null object without searching the job.
    const ODM::DbObjectC oPoint = ulUniqueId == 0 ? ODM::DbObjectC() : oJob.FindPointByUniqueId(ulUniqueId);
    if (oPoint.IsNull())
    {
        return false;
    }
    oRecord = oJob.CreateRecord(m_oApplSettings, oAccessor.GetTableName());
    oRecord.SetResultType(GetResultName(lKind));
    oRecord.SetPointRef(oPoint);
    // From here the accessor's setters write into this record. One accessor serves many records in
    // turn, so a record's values must be set before the next one is created.
    oAccessor.Attach(oRecord);
    return true;
}

void SetsModelC::StoreResultRecords(ODM::DbDatabaseC& oJob, const QuantityS& oQuantity)
{
    ODM::DbGenericResultC oRecord;
    if (GetMeasMethod() == MM_A1B1C1D1)
    {
        // Face 1 only: each target has its own deviation and there is no mean of a set.
        for (unsigned short unTarget = 1; unTarget <= GetTargetCount(TK_All); ++unTarget)
        {
            if (!CreateResultRecord(oJob, oQuantity.lResultKind, unTarget, 1, oQuantity.oResult, oRecord))
            {
                continue;
            }
            double dStdDev = -1.0;
            // Without a deviation the setter is not called, so the placeholder -1.0 never reaches
            // the record.
            if (GetTargetStdDev(dStdDev, oQuantity.eKind, unTarget))
            {
                oQuantity.oResult.SetSingleError(dStdDev);
            }
            StoreActiveCounts(oQuantity);
        }
        return;
    }
    // The single overall record hangs on the point of target 1 in set 1; if that observation has
    // no point, no overall record is written and the store goes on.
    if (!CreateResultRecord(oJob, oQuantity.lResultKind, 1, 1, oQuantity.oResult, oRecord))
    {
        return;
    }
    double dStdDev = -1.0;
    if (GetStdDev(dStdDev, oQuantity.eKind, false))
    {
        oQuantity.oResult.SetSingleError(dStdDev);
    }
    if (GetStdDev(dStdDev, oQuantity.eKind, true))
    {
        oQuantity.oResult.SetMeanError(dStdDev);
    }
    StoreActiveCounts(oQuantity);
}

// The targets and sets the quantity's results were computed from.
void SetsModelC::StoreActiveCounts(const QuantityS& oQuantity) const
{
    const bool bDist = oQuantity.eKind == OBS_SlopeDist;
    oQuantity.oResult.SetActivePoints(GetTargetCount(bDist ? TK_DistUsed : TK_AngleUsed));
    oQuantity.oResult.SetActiveSets(GetSetCount(bDist ? SK_DistUsed : SK_AngleUsed));
}

void SetsModelC::StoreMeanRecords(ODM::DbDatabaseC& oJob, const QuantityS& oQuantity)
{
    const bool bDist = oQuantity.eKind == OBS_SlopeDist;
    ODM::DbGenericResultC oRecord;
    for (unsigned short unTarget = 1; unTarget <= GetTargetCount(TK_All); ++unTarget)
    {
        const TargetS& oTarget = m_vecTargets[unTarget - 1];
        const bool bUsed = bDist ? IsDistUsed(LIST_Target, unTarget) : oTarget.m_bUseAngle;
        double dAvg = -1.0;
        switch (oQuantity.eKind)
        {
        case OBS_HorizAngle:
            dAvg = oTarget.m_dAvgHorizAngle;
            break;
        case OBS_VertAngle:
            dAvg = oTarget.m_dAvgVertAngle;
            break;
        default:
            dAvg = oTarget.m_dAvgSlopeDist;
            break;
        }
        // A negative mean counts as not computed, while 0.0 is stored. CreateResultRecord stands
        // last in the condition because it already adds a record to the job, which a target left
        // out must not get.
        if (bUsed && dAvg >= 0.0 && CreateResultRecord(oJob, oQuantity.lMeanKind, unTarget, 1, oQuantity.oMean, oRecord))
        {
            oQuantity.oMean.SetAverage(dAvg);
        }
    }
}

bool SetsModelC::StoreResidualRecords(ODM::DbDatabaseC& oJob, const QuantityS& oQuantity)
{
    if (GetMeasMethod() == MM_A1B1C1D1)
    {
        return true;
    }
    const bool bDist = oQuantity.eKind == OBS_SlopeDist;
    ODM::DbGenericResultC oRecord;
    for (unsigned short unTarget = 1; unTarget <= GetTargetCount(TK_All); ++unTarget)
    {
        const TargetS& oTarget = m_vecTargets[unTarget - 1];
        for (unsigned short unSet = 1; unSet <= GetSetCount(SK_All); ++unSet)
        {
            const MeasInfoS* poMeas = FindMeasurement(unTarget, unSet);
            // An observation never measured has no point: there is no residual of it.
            if (poMeas == nullptr || poMeas->m_ulUniqueId == 0)
            {
                continue;
            }
            if (!CreateResultRecord(oJob, oQuantity.lResidualKind, unTarget, unSet, oQuantity.oResidual, oRecord))
            {
                // For distances a measured observation without its job point fails the store and
                // so rolls the quantity back; for angles only this residual is dropped.
                if (bDist)
                {
                    UTL_ASSERT_TEXT("false");
                    return false;
                }
                continue;
            }
            const SetS& oSet = m_vecSets[unSet - 1];
            // Target and set must both be in use. A left-out observation still gets its residual
            // record, only flagged.
            const bool bUsed = bDist ? IsDistUsed(LIST_Target, unTarget) && oSet.m_bUseDist
                                     : oTarget.m_bUseAngle && oSet.m_bUseAngle;
            if (!bUsed)
            {
                oRecord.SetRecordFlag(RECORD_FLAG_Unused, 0);
            }
            WriteResidual(oQuantity, oTarget, oSet, *poMeas, unSet);
        }
    }
    return true;
}

void SetsModelC::WriteResidual(const QuantityS& oQuantity, const TargetS& oTarget, const SetS& oSet,
                               const MeasInfoS& oMeas, unsigned short unSet) const
{
    double dObs = 0.0;
    double dResidual = 0.0;
    switch (oQuantity.eKind)
    {
    case OBS_HorizAngle:
        // The direction is reduced to the set's reference direction and brought into one turn: 0.1
        // - 6.2 = -6.1 becomes about 0.1832.
        dObs = oMeas.m_dHorizAngle - oSet.m_dRefDirection;
        if (!MAT::AdjustAngle(dObs, 0.0, TWO_PI))
        {
            UTL_ASSERT_TEXT("MAT::AdjustAngle(dReducedDirection)");
        }
        // Mean minus observation can jump by a full turn near zero: 0.0010 - 6.2822 = -6.2812,
        // which the range of -PI to PI turns into about 0.0020.
        dResidual = oTarget.m_dAvgHorizAngle - dObs;
        if (!MAT::AdjustAngle(dResidual, -PI, PI))
        {
            UTL_ASSERT_TEXT("MAT::AdjustAngle(dResidual)");
        }
        break;
    case OBS_VertAngle:
        dObs = oMeas.m_dVertAngle;
        dResidual = oTarget.m_dAvgVertAngle - dObs;
        if (!MAT::AdjustAngle(dResidual, -PI, PI))
        {
            UTL_ASSERT_TEXT("MAT::AdjustAngle(dResidual)");
        }
        break;
    default:
        dObs = oMeas.m_dSlopeDist;
        dResidual = oTarget.m_dAvgSlopeDist - dObs;
        break;
    }
    oQuantity.oResidual.SetCurrentSet(unSet);
    // This is the single observation, for horizontal angles the reduced one, so observation plus
    // residual gives the target's mean again, up to a full turn.
    oQuantity.oResidual.SetMeanObs(dObs);
    oQuantity.oResidual.SetResidual(dResidual);
}
} // namespace SOA
