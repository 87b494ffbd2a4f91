/*
 * Keeps a surface's boundary as a doubly linked chain, held in a vector in memory and in the job's
 * records. Neighbours are linked by the ids of their result records, with 0 for no neighbour,
 * while the two ends are stored as references to job points. Lookups read through RunInMeasJob and
 * changes go through RunOnSurfaceRecord. SortVector rebuilds the vector's order from the links,
 * and TestSortedVector checks that order, links and stored ends agree.
 */
#include "SUV_Boundary.h"
#include <algorithm>
#include "ODM/DbDatabaseC.h"
#include "SUV_JobLayout.h"
#include "SUV_JobOperation.h"
#include "SUV_SurfaceAppResultsAccessor.h"
#include "UTL/Report.h"

namespace SUV
{
// Starts with an empty vector and a count of 0. The count is a value of its own and not the
// vector's size; it changes through TakeStoredCount or SetNoBoundaryPoints.
BoundaryC::BoundaryC(const ODM::DbObjectC& oResultRef)
    : m_oResultRef(oResultRef), m_pPointsVector(std::make_unique<std::vector<BoundaryPointC*>>())
{
}

BoundaryC::~BoundaryC() = default;

BoundaryPointC* BoundaryC::GetFirstPoint() const
{
    return m_pPointsVector->empty() ? nullptr : m_pPointsVector->front();
}

BoundaryPointC* BoundaryC::GetLastPoint() const
{
    if (!m_pPointsVector->empty())
    {
        return m_pPointsVector->back();
    }
    BoundaryPointC* poLast = nullptr;
    RunInMeasJob(false, [&](ODM::DbDatabaseC& oDatabase) {
        ODM::DbObjectC oEnd;
        ODM::DbGenericResultC oRecord;
        // The stored end is a job point, so its boundary record has to be found before a point can
        // be built from it. If any step fails, the answer stays null.
        if (ReadEnd(oDatabase, false, oEnd) && FindBoundaryPointResult(oEnd, oRecord) && !oRecord.IsNull())
        {
            poLast = new BoundaryPointC(oRecord);
        }
        return true;
    });
    return poLast;
}

// With 4 points, position 2 answers the point at index 3, and position 3 answers null.
BoundaryPointC* BoundaryC::GetNextPoint(long lPosition) const
{
    const long lSize = static_cast<long>(m_pPointsVector->size());
    return lPosition >= 0 && lPosition + 1 < lSize ? (*m_pPointsVector)[lPosition + 1] : nullptr;
}

// The position itself has to lie in the chain: with 4 points, position 4 answers null although
// index 3 exists.
BoundaryPointC* BoundaryC::GetPreviousPoint(long lPosition) const
{
    const long lSize = static_cast<long>(m_pPointsVector->size());
    return lPosition > 0 && lPosition < lSize ? (*m_pPointsVector)[lPosition - 1] : nullptr;
}

// Compares addresses, so another object for the same job point is not found. lPosition is written
// only when the answer is true.
bool BoundaryC::FindPoint(const SuvPointC* poPoint, long& lPosition) const
{
    if (poPoint == nullptr || !m_pPointsVector)
    {
        return false;
    }
    const auto itr = std::find(m_pPointsVector->begin(), m_pPointsVector->end(), poPoint);
    if (itr == m_pPointsVector->end())
    {
        return false;
    }
    lPosition = static_cast<long>(itr - m_pPointsVector->begin());
    return true;
}

bool BoundaryC::SetFirstBoundaryPoint(const BoundaryPointC& oPoint) { return SetEnd(oPoint, true); }

bool BoundaryC::SetLastBoundaryPoint(const BoundaryPointC& oPoint) { return SetEnd(oPoint, false); }

// Shared by the setters of both ends. The point knows its result record, but the surface record
// stores a job point, so the reference is first fetched from that record; without one the stored
// end is left as it is.
bool BoundaryC::SetEnd(const BoundaryPointC& oPoint, bool bFirst)
{
    return RunOnSurfaceRecord(true, m_oResultRef, [&](ODM::DbDatabaseC& oDatabase) {
        const ODM::DbGenericResultC oRecord =
            oDatabase.GetRecord(static_cast<unsigned long>(oPoint.GetResultUniqueId()));
        const ODM::DbObjectC oJobPoint = oRecord.IsNull() ? ODM::DbObjectC() : oRecord.GetPointRef();
        if (oJobPoint.IsNull())
        {
            return false;
        }
        ACS::SurfaceAppResultsAccessorC oResults;
        oResults.Attach(m_oResultRef);
        if (bFirst)
        {
            oResults.SetFirstBoundaryPoint(oJobPoint);
        }
        else
        {
            oResults.SetLastBoundaryPoint(oJobPoint);
        }
        StampSurfaceRecord(oDatabase, m_oResultRef);
        return true;
    });
}

// Null references at both ends mark a chain without points; RemovePoint needs this when the last
// remaining point goes.
void BoundaryC::ClearBoundaryEnds()
{
    RunOnSurfaceRecord(true, m_oResultRef, [&](ODM::DbDatabaseC& oDatabase) {
        ACS::SurfaceAppResultsAccessorC oResults;
        oResults.Attach(m_oResultRef);
        oResults.SetFirstBoundaryPoint(ODM::DbObjectC());
        oResults.SetLastBoundaryPoint(ODM::DbObjectC());
        StampSurfaceRecord(oDatabase, m_oResultRef);
        return true;
    });
}

void BoundaryC::SetNoBoundaryPoints(long lCount)
{
    RunOnSurfaceRecord(true, m_oResultRef, [&](ODM::DbDatabaseC& oDatabase) {
        // Set inside the callback, so the count in memory changes only if the surface record's
        // callback is run.
        m_nNoPoints = lCount;
        ACS::SurfaceAppResultsAccessorC oResults;
        oResults.Attach(m_oResultRef);
        oResults.SetNoBoundaryPoints(static_cast<unsigned long>(lCount));
        return true;
    });
}

void BoundaryC::TouchRecord()
{
    RunOnSurfaceRecord(true, m_oResultRef, [&](ODM::DbDatabaseC& oDatabase) {
        StampSurfaceRecord(oDatabase, m_oResultRef);
        return true;
    });
}

// Walks the surface's boundary records until one refers to the given job point. oRecord is
// overwritten with every record visited, so it means something only when the answer is true.
bool BoundaryC::FindBoundaryPointResult(const ODM::DbObjectC& oJobPoint, ODM::DbGenericResultC& oRecord) const
{
    return RunInMeasJob(false, [&](ODM::DbDatabaseC& oDatabase) {
        if (oJobPoint.IsNull() || !IsValidSurfaceRecord(oDatabase, m_oResultRef) ||
            oDatabase.FindPointByUniqueId(oJobPoint.GetId()).IsNull())
        {
            return false;
        }
        for (const ODM::DbGenericResultC& oChild :
             oDatabase.ListRecords(m_oResultRef, JobLayout::BOUNDARY_POINT_RECORD, nullptr))
        {
            oRecord = oChild;
            const ODM::DbObjectC oPoint = oChild.GetPointRef();
            ODM::DbPointS oStored;
            // Records whose point is missing, cannot be loaded or is flagged as removed are passed
            // over, so a removed point is never answered as part of the boundary.
            if (oPoint.IsNull() || !oDatabase.LoadPoint(oPoint, oStored) || (oStored.m_ulFlags & ODM::PF_Removed) != 0)
            {
                continue;
            }
            if (oPoint.GetId() == oJobPoint.GetId())
            {
                return true;
            }
        }
        return false;
    });
}

// True says that the surface record is valid, not that an end is stored: oEnd can still be null,
// which callers have to test.
bool BoundaryC::ReadEnd(ODM::DbDatabaseC& oDatabase, bool bFirst, ODM::DbObjectC& oEnd) const
{
    if (!IsValidSurfaceRecord(oDatabase, m_oResultRef))
    {
        return false;
    }
    ACS::SurfaceAppResultsAccessorC oResults;
    oResults.Attach(m_oResultRef);
    if (bFirst)
    {
        oResults.GetFirstBoundaryPoint(oEnd);
    }
    else
    {
        oResults.GetLastBoundaryPoint(oEnd);
    }
    return true;
}

// Compares the first and last point in memory with the ends in the job. The ids compared are those
// of the job points, not of the result records used for the links.
bool BoundaryC::EndsMatchJob() const
{
    if (m_pPointsVector->empty())
    {
        return false;
    }
    bool bMatch = false;
    RunInMeasJob(false, [&](ODM::DbDatabaseC& oDatabase) {
        ODM::DbObjectC oFirst;
        ODM::DbObjectC oLast;
        bMatch = ReadEnd(oDatabase, true, oFirst) && ReadEnd(oDatabase, false, oLast) && !oFirst.IsNull() &&
                 !oLast.IsNull() && static_cast<unsigned long>(GetFirstPoint()->GetPointUniqueId()) == oFirst.GetId() &&
                 static_cast<unsigned long>(m_pPointsVector->back()->GetPointUniqueId()) == oLast.GetId();
        return true;
    });
    return bMatch;
}

bool BoundaryC::TestSortedVector() const
{
    const std::vector<BoundaryPointC*>& vecChain = *m_pPointsVector;
    // Chains of 0 or 1 point pass without a look at the job.
    if (vecChain.size() < 2)
    {
        return true;
    }
    if (!EndsMatchJob())
    {
        return false;
    }
    for (size_t n = 1; n < vecChain.size(); ++n)
    {
        const BoundaryPointC& oPrevious = *vecChain[n - 1];
        const BoundaryPointC& oPoint = *vecChain[n];
        // Each pair has to agree in both directions. For records 11, 12 and 13 in this order, 11
        // names 12 as next and 12 names 11 as previous, then the same for 12 and 13; the last one
        // has to name 0 as next.
        if (oPrevious.GetNextPointUniqueId() != oPoint.GetResultUniqueId() ||
            oPrevious.GetResultUniqueId() != oPoint.GetPrevPointUniqueId())
        {
            UTL_ASSERT_TEXT("false");
            return false;
        }
    }
    if (vecChain.back()->GetNextPointUniqueId() != 0)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    return true;
}

// Takes a point out of the chain by joining its neighbours, then adjusts ends, count and vector.
// The point object is not deleted here. A point that is not in this chain, or is no boundary
// point, is refused before anything changes.
bool BoundaryC::RemovePoint(SuvPointC* poPoint)
{
    long lPosition = 0;
    if (dynamic_cast<BoundaryPointC*>(poPoint) == nullptr || !FindPoint(poPoint, lPosition))
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    // Both neighbours are looked up before the erase, while lPosition still fits the vector.
    BoundaryPointC* poPrevious = GetPreviousPoint(lPosition);
    BoundaryPointC* poNext = GetNextPoint(lPosition);
    if (poPrevious == nullptr && poNext != nullptr)
    {
        poNext->SetPrevPointUniqueId(0, true);
        SetFirstBoundaryPoint(*poNext);
    }
    else if (poPrevious != nullptr && poNext == nullptr)
    {
        poPrevious->SetNextPointUniqueId(0, true);
        SetLastBoundaryPoint(*poPrevious);
    }
    else if (poPrevious == nullptr)
    {
        ClearBoundaryEnds();
    }
    else
    {
        // Taking 12 out of 11, 12, 13 makes 13 the next of 11 and 11 the previous of 13; the ends
        // stay as they are.
        poPrevious->SetNextPointUniqueId(poNext->GetResultUniqueId(), true);
        poNext->SetPrevPointUniqueId(poPrevious->GetResultUniqueId(), true);
    }
    SetNoBoundaryPoints(m_nNoPoints - 1);
    m_pPointsVector->erase(m_pPointsVector->begin() + lPosition);
    // Has to follow the erase, as the check walks the vector and compares its ends with the job. A
    // mismatch is asserted, but the removal still counts as done.
    if (!TestSortedVector())
    {
        UTL_ASSERT_TEXT("TestSortedVector()");
    }
    return true;
}

// Starts at the point without a predecessor and follows the next ids. A vector of 13, 11, 12 whose
// links run 11 to 12 to 13 to 0 becomes 11, 12, 13. False means that the links give no complete
// chain.
bool BoundaryC::SortVector()
{
    std::vector<BoundaryPointC*>& vecOld = *m_pPointsVector;
    if (vecOld.size() < 2)
    {
        return true;
    }
    auto itr = std::find_if(vecOld.begin(), vecOld.end(),
                            [](const BoundaryPointC* poPoint) { return poPoint->GetPrevPointUniqueId() == 0; });
    if (itr == vecOld.end())
    {
        return false;
    }
    auto pNewVector = std::make_unique<std::vector<BoundaryPointC*>>(1, *itr);
    // The next id is read before the erase, which makes the iterator invalid.
    long lNext = (*itr)->GetNextPointUniqueId();
    vecOld.erase(itr);
    // Every point found leaves the old vector, so the loop ends even if the links run in a circle:
    // a link back to a point already taken finds nothing and ends in false.
    while (lNext != 0 && !vecOld.empty())
    {
        itr = std::find_if(vecOld.begin(), vecOld.end(),
                           [lNext](const BoundaryPointC* poPoint) { return poPoint->GetResultUniqueId() == lNext; });
        if (itr == vecOld.end())
        {
            return false;
        }
        pNewVector->push_back(*itr);
        lNext = (*itr)->GetNextPointUniqueId();
        vecOld.erase(itr);
    }
    // The loop also stops when the old vector runs empty; a link still open then points to a
    // record outside the chain.
    if (pNewVector->back()->GetNextPointUniqueId() != 0)
    {
        return false;
    }
    if (!vecOld.empty())
    {
        UTL_ASSERT_TEXT("m_pPointsVector->size() == 0");
    }
    // This frees the vector that vecOld refers to, so vecOld must not be used after it.
    m_pPointsVector = std::move(pNewVector);
    if (!TestSortedVector())
    {
        UTL_ASSERT_TEXT("TestSortedVector()");
    }
    return true;
}

// Takes the sign of the cross product of the vectors from p0 to p1 and to p2. For (0,0), (1,0),
// (0,1) it compares 1 with 0 and answers 1; swapping the last two points gives -1. The comparison
// is exact, without a tolerance.
int BoundaryC::Ccw(const SuvPointC& oP0, const SuvPointC& oP1, const SuvPointC& oP2)
{
    const double dDx1 = oP1.GetCoords().GetX() - oP0.GetCoords().GetX();
    const double dDy1 = oP1.GetCoords().GetY() - oP0.GetCoords().GetY();
    const double dDx2 = oP2.GetCoords().GetX() - oP0.GetCoords().GetX();
    const double dDy2 = oP2.GetCoords().GetY() - oP0.GetCoords().GetY();
    if (dDx1 * dDy2 > dDy1 * dDx2)
    {
        return 1;
    }
    if (dDx1 * dDy2 < dDy1 * dDx2)
    {
        return -1;
    }
    // From here on the points are collinear. With p0 at (0,0) and p1 at (1,0), p2 at (-1,0) gives
    // a negative product and -1.
    if (dDx1 * dDx2 < 0 || dDy1 * dDy2 < 0)
    {
        return -1;
    }
    // Squared lengths are enough to compare distances. With p1 at (1,0), p2 at (2,0) compares 1
    // with 4 and gives 1, while p2 at (0.5,0) lies between the two and gives 0.
    return dDx1 * dDx1 + dDy1 * dDy1 < dDx2 * dDx2 + dDy2 * dDy2 ? 1 : 0;
}
} // namespace SUV
