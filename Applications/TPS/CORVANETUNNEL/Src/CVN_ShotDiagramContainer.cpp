/*
 * Reads a drilling pattern from the data job, orders it by angle and keeps a current position in
 * it. The position is an index into the sorted points, shared by the lookup, move and search
 * calls, so it must be set again whenever the points are replaced. Use flags live in the point
 * objects and are written back to the job's records one at a time. Database errors are caught here
 * and reported, and callers see only a false result.
 */
#include "CVN_ShotDiagramContainer.h"
#include "ABL/ReportDbError.h"
#include "CV_ApiGeneralRoutines.h"
#include "CV_JobSelectionInfo.h"
#include "GMP/UndefinedValue.h"
#include "MAT/Angle.h"
#include "ODM/DbDatabaseC.h"
#include "ODM/DbErrorC.h"
#include "ODM/DbGenericResultC.h"
#include "ODM/DbPointS.h"
#include "ODM/DbTransactionC.h"
#include "UTL/Report.h"

#include <algorithm>
#include <numbers>

namespace CVN
{
namespace
{
// The pattern's offsets are small: grid coordinates lie far beyond them.
constexpr double PATTERN_LIMIT = 1000.0;
// A pattern point is stored with this datum and coordinate kind.
constexpr short PATTERN_DATUM_KIND = 1;
constexpr short PATTERN_COORD_KIND = 3;

bool IsPatternPoint(const ODM::DbPointS& oPoint)
{
    // Both kinds must match and the limit itself is excluded: with kinds 1 and 3, offsets of 3.2
    // and 1.5 pass, while an east value of 1000.0 does not.
    return oPoint.m_dEast < PATTERN_LIMIT && oPoint.m_dNorth < PATTERN_LIMIT &&
           oPoint.m_nDatumKind == PATTERN_DATUM_KIND && oPoint.m_nCoordSystemKind == PATTERN_COORD_KIND;
}

double SortAngle(double dEast, double dNorth)
{
    double dDirection = GMP::UNDEFINED_DOUBLE;
    CV::GetDistance2D(dEast, dNorth, 0.0, 0.0, &dDirection);
    // Without a defined direction 0 is used, so such a point still gets a usable key, made from 0
    // plus a quarter turn, and the sort never compares an undefined number.
    if (GMP::IsUndefined(dDirection))
    {
        dDirection = 0.0;
    }
    return MAT::AdjustAngle(dDirection + std::numbers::pi / 2.0);
}

// Runs the work in the transaction open already, or in one of its own.
template <class WorkT> void InTransaction(WorkT fnWork)
{
    // Inside an open transaction the work simply joins it, and the commit is left to whoever began
    // it.
    if (ODM::DbTransactionC::CurrentActive() != nullptr)
    {
        fnWork();
        return;
    }
    ODM::DbTransactionC oTransaction;
    oTransaction.Begin(1, 0);
    fnWork();
    // Not reached when the work throws; the error goes on to the caller's catch block.
    oTransaction.Commit();
}
} // namespace

bool ShotDiagramContainerC::ReadPointsFromJbx()
{
    // Cleared before any check, so a read that fails leaves no points of the former pattern
    // behind.
    m_vecPoints.clear();
    // The place in the pattern it replaces means nothing in the new one.
    m_unCurrent = 0;
    CV::JobSelectionInfoC* poJobs = CV::JobSelectionInfoC::Instance();
    // A data job that is chosen but not switched on for use counts as no job.
    ODM::DbDatabaseC* poJob = poJobs->GetUseDataJob() ? poJobs->GetDataJobDatabase() : nullptr;
    if (poJob == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    bool bAnyPoint = false;
    try
    {
        InTransaction([&] {
            const std::vector<ODM::DbObjectC> vecPoints = poJob->FindPoints(ODM::DbPointFilterS());
            // Taken before the filter: the final result tells whether the job holds points at all,
            // so true can also come with an empty pattern.
            bAnyPoint = !vecPoints.empty();
            for (const ODM::DbObjectC& oRef : vecPoints)
            {
                ODM::DbPointS oPoint;
                // The order matters: the reference is checked before it is loaded, and the filter
                // reads fields that only a successful load has filled. Points that fail are
                // skipped without ending the read.
                if (oRef.IsNull() || !poJob->LoadPoint(oRef, oPoint) || !IsPatternPoint(oPoint))
                {
                    continue;
                }
                GMP::RefCountPtrC<ShotDiagramPointC> spPoint(new ShotDiagramPointC());
                spPoint->m_ulUniqueId = oPoint.m_ulUniqueId;
                spPoint->m_oDbPoint = oRef;
                spPoint->m_strPointId = oPoint.m_strId;
                spPoint->m_oHorOffset = KRT::ValueC(oPoint.m_dEast);
                spPoint->m_oVertOffset = KRT::ValueC(oPoint.m_dNorth);
                const ODM::DbGenericResultC oRecord = poJob->FindRecord(oRef, "");
                ODM::DbVariantC oFlag;
                // A point is used unless its record says otherwise: a missing record or a missing
                // field both give true, and the flag is read only once GetField has filled it.
                spPoint->m_bSelected = oRecord.IsNull() || !oRecord.GetField(SELECTED_FIELD, oFlag) || oFlag.GetBool();
                // Computed once here, because SortPoints compares only the stored angle.
                spPoint->m_oSortAngle = KRT::ValueC(SortAngle(oPoint.m_dEast, oPoint.m_dNorth));
                m_vecPoints.push_back(spPoint);
            }
        });
    }
    catch (const ODM::DbErrorC& oError)
    {
        // Part of a pattern, out of its order, would be staked as if it were the whole.
        m_vecPoints.clear();
        ABL::ReportDbError(oError, true);
        return false;
    }
    if (!bAnyPoint)
    {
        return false;
    }
    SortPoints();
    return true;
}

void ShotDiagramContainerC::SortPoints()
{
    // Points with equal angles keep the order in which they were added. The current index is not
    // adjusted, so after a sort it may name another point.
    std::stable_sort(m_vecPoints.begin(), m_vecPoints.end(), [](const auto& spA, const auto& spB) {
        return spA->m_oSortAngle.GetDbl() > spB->m_oSortAngle.GetDbl();
    });
}

GMP::RefCountPtrC<ShotDiagramPointC> ShotDiagramContainerC::GetSelectedPoint() const
{
    return GetPointAt(m_unCurrent);
}

GMP::RefCountPtrC<ShotDiagramPointC> ShotDiagramContainerC::GetPointAt(uint32_t unIndex) const
{
    // An index equal to the size is already out of range and gives a null pointer, which callers
    // have to check.
    return unIndex < m_vecPoints.size() ? m_vecPoints[unIndex] : GMP::RefCountPtrC<ShotDiagramPointC>();
}

bool ShotDiagramContainerC::SetSelectedIndex(uint32_t unIndex)
{
    // A refused index leaves the current point as it was.
    if (unIndex >= m_vecPoints.size())
    {
        return false;
    }
    m_unCurrent = unIndex;
    return true;
}

bool ShotDiagramContainerC::HasSelectedPoints() const
{
    return std::any_of(m_vecPoints.begin(), m_vecPoints.end(), [](const auto& spPoint) { return spPoint->m_bSelected; });
}

bool ShotDiagramContainerC::HasSelectedPointAfterCurrent() const
{
    // Keeps the start of the search below within the vector. With five points and the last one
    // current, the search starts at the end, covers nothing and gives false.
    if (m_unCurrent >= m_vecPoints.size())
    {
        return false;
    }
    return std::any_of(m_vecPoints.begin() + m_unCurrent + 1, m_vecPoints.end(),
                       [](const auto& spPoint) { return spPoint->m_bSelected; });
}

bool ShotDiagramContainerC::SwitchSelectionCurrentPoint(const GMP::RefCountPtrC<ShotDiagramPointC>& spPoint, bool bNotify)
{
    if (spPoint.IsNull())
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    // The flag changes in memory first, since the store call writes what the point holds and
    // observers told afterwards should find the new value.
    spPoint->m_bSelected = !spPoint->m_bSelected;
    // A job that refuses the flag has shown the surveyor its box; the choice holds for this
    // run all the same.
    StorePointResultsInfo(spPoint);
    if (bNotify)
    {
        m_oSubject.Notify(NOTIFY_SelectionChanged, static_cast<long>(spPoint->m_ulUniqueId));
    }
    return true;
}

bool ShotDiagramContainerC::StorePointResultsInfo(const GMP::RefCountPtrC<ShotDiagramPointC>& spPoint)
{
    if (spPoint.IsNull())
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    ODM::DbDatabaseC* poJob = spPoint->m_oDbPoint.GetDatabase();
    // A point that was not read from a job has nowhere to be written, which is no failure.
    if (poJob == nullptr)
    {
        return true;
    }
    try
    {
        InTransaction([&] {
            ODM::DbGenericResultC oRecord = poJob->FindRecord(spPoint->m_oDbPoint, "");
            if (!oRecord.IsNull())
            {
                ODM::DbVariantC oFlag;
                oFlag.SetBool(spPoint->m_bSelected);
                oRecord.SetField(SELECTED_FIELD, oFlag);
            }
        });
    }
    catch (const ODM::DbErrorC& oError)
    {
        // The surveyor must know the choice is not kept for the next opening.
        ABL::ReportDbError(oError, true);
        return false;
    }
    return true;
}

bool ShotDiagramContainerC::MoveNext()
{
    // IsLast is virtual, so a derived class that redefines the end also changes where this stops.
    if (IsLast())
    {
        return false;
    }
    ++m_unCurrent;
    return true;
}

bool ShotDiagramContainerC::MovePrevious()
{
    // The index is unsigned, so stepping back from 0 would wrap to a huge value.
    if (IsFirst())
    {
        return false;
    }
    --m_unCurrent;
    return true;
}

void ShotDiagramContainerC::MoveToEnd(bool bLast)
{
    // Without this check the size minus one would wrap around for an empty pattern.
    if (!m_vecPoints.empty())
    {
        m_unCurrent = bLast ? static_cast<uint32_t>(m_vecPoints.size() - 1) : 0;
    }
}
} // namespace CVN
