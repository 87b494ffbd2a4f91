/*
 * Edits a boundary kept as a doubly linked chain: each point stores the unique ids of its
 * neighbours, and a vector of pointers holds the same order in memory. Links, vector, first and
 * last point and point count have to change together, so the append, insert and move methods check
 * the chain after a change. Moves and sorts go through ChangeWhole, which saves the chain, makes
 * the change in one job transaction and restores the saved chain if the job refuses. The sorts
 * build a new order first and give it to TakeOrder, which relinks the points before it replaces
 * the vector.
 */
#include <functional>
#include <memory>
#include "GUI/BusyIndicatorC.h"
#include "SUV_Boundary.h"
#include "SUV_JobOperation.h"
#include "UTL/Report.h"

namespace SUV
{
namespace
{
// Height is left out. The square root is not needed because the results are only compared with
// each other: offsets of 3 and 4 give 25, which ranks just as 5 would.
double PlanDistanceSquared(const SuvPointC& oA, const SuvPointC& oB)
{
    const double dDx = oA.GetCoords().GetX() - oB.GetCoords().GetX();
    const double dDy = oA.GetCoords().GetY() - oB.GetCoords().GetY();
    return dDx * dDx + dDy * dDy;
}

// A chain that fails the test is reported but left as it is; repair happens in FindAfterRepair.
void CheckChain(const BoundaryC& oBoundary)
{
    if (!oBoundary.TestSortedVector())
    {
        UTL_ASSERT_TEXT("TestSortedVector()");
    }
}
} // namespace

// The vector copy holds pointers, not points, so the links stored inside the points have to be
// recorded separately. Pair n in vecLinks belongs to point n in vecChain.
BoundaryC::ChainStateS BoundaryC::SaveState() const
{
    ChainStateS oState{*m_pPointsVector, m_nNoPoints, {}};
    for (const BoundaryPointC* poPoint : oState.vecChain)
    {
        oState.vecLinks.emplace_back(poPoint->GetPrevPointUniqueId(), poPoint->GetNextPointUniqueId());
    }
    return oState;
}

// The saved pointers are dereferenced, so no point may be deleted between SaveState and this call.
// The old order is written into the vector that m_pPointsVector owns at this moment.
void BoundaryC::RestoreState(const ChainStateS& oState)
{
    *m_pPointsVector = oState.vecChain;
    m_nNoPoints = oState.nNoPoints;
    for (size_t n = 0; n < oState.vecChain.size(); ++n)
    {
        oState.vecChain[n]->SetPrevPointUniqueId(oState.vecLinks[n].first, false);
        oState.vecChain[n]->SetNextPointUniqueId(oState.vecLinks[n].second, false);
    }
}

void BoundaryC::AppendPoint(BoundaryPointC* poPoint)
{
    if (poPoint == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    // The first point of an empty boundary becomes both first and last and the count becomes 1;
    // appending to four points gives 5. An id of 0 means that there is no neighbour on that side.
    long lNewCount = 1;
    if (m_nNoPoints == 0)
    {
        SetFirstBoundaryPoint(*poPoint);
        SetLastBoundaryPoint(*poPoint);
        poPoint->SetPrevPointUniqueId(0, true);
        poPoint->SetNextPointUniqueId(0, true);
    }
    else
    {
        // With the chain not loaded the last point is read from the job, for its links only.
        BoundaryPointC* poLast = GetLastPoint();
        // Owns the last point only when the vector is empty. A last point taken from a loaded
        // chain must not be deleted here, because the vector still points to it.
        std::unique_ptr<BoundaryPointC> poReadLast(m_pPointsVector->empty() ? poLast : nullptr);
        if (poLast == nullptr)
        {
            UTL_ASSERT_TEXT("false");
            return;
        }
        SetLastBoundaryPoint(*poPoint);
        poLast->SetNextPointUniqueId(poPoint->GetResultUniqueId(), true);
        poPoint->SetPrevPointUniqueId(poLast->GetResultUniqueId(), true);
        poPoint->SetNextPointUniqueId(0, true);
        lNewCount = m_nNoPoints + 1;
    }
    SetNoBoundaryPoints(lNewCount);
    m_pPointsVector->push_back(poPoint);
    CheckChain(*this);
}

// Inserting P after A in the chain A, B finds A at position 0 and B as its next point, links A to
// P and P to B in both directions, and puts P at index 1. If A is the last point, P gets the next
// id 0 and becomes the last point. With bCountIt false the vector still grows, but the stored
// count stays unchanged.
void BoundaryC::InsertPointAfter(BoundaryPointC* poPoint, BoundaryPointC* poAfter, bool bCountIt)
{
    long lPosition = 0;
    if (poPoint == nullptr || poAfter == nullptr || !FindPoint(poAfter, lPosition))
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    // Read before the vector changes, since after the insertion the place behind poAfter is taken
    // by poPoint.
    BoundaryPointC* poNext = GetNextPoint(lPosition);
    if (poNext == nullptr)
    {
        poPoint->SetNextPointUniqueId(0, true);
        SetLastBoundaryPoint(*poPoint);
    }
    else
    {
        poPoint->SetNextPointUniqueId(poNext->GetResultUniqueId(), true);
    }
    poAfter->SetNextPointUniqueId(poPoint->GetResultUniqueId(), true);
    poPoint->SetPrevPointUniqueId(poAfter->GetResultUniqueId(), true);
    if (poNext != nullptr)
    {
        poNext->SetPrevPointUniqueId(poPoint->GetResultUniqueId(), true);
    }
    m_pPointsVector->insert(m_pPointsVector->begin() + lPosition + 1, poPoint);
    if (bCountIt)
    {
        SetNoBoundaryPoints(m_nNoPoints + 1);
    }
    CheckChain(*this);
}

// Called when the ids of two neighbours in the vector do not name each other. The vector is sorted
// again, which can move the point, so lPosition is looked up anew and earlier neighbour pointers
// must be fetched again.
bool BoundaryC::FindAfterRepair(const BoundaryPointC* poPoint, long& lPosition)
{
    UTL_ASSERT_TEXT("false");
    return SortVector() && FindPoint(poPoint, lPosition);
}

// Swaps the point with the one before it. In A, B, C, D, moving C finds position 2, with B before
// it, D after it and A as poBefore; the result is A, C, B, D. The first point has nothing before
// it and stays where it is without a report.
void BoundaryC::MovePointBack(BoundaryPointC* poPoint)
{
    long lPosition = 0;
    if (!FindPoint(poPoint, lPosition))
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    BoundaryPointC* poPrev = GetPreviousPoint(lPosition);
    if (poPrev == nullptr)
    {
        return;
    }
    // Both directions of the link have to agree before it is rewritten. After a repair the point
    // may have become the first one, in which case there is nothing left to swap.
    if ((poPrev->GetNextPointUniqueId() != poPoint->GetResultUniqueId() ||
         poPrev->GetResultUniqueId() != poPoint->GetPrevPointUniqueId()) &&
        (!FindAfterRepair(poPoint, lPosition) || (poPrev = GetPreviousPoint(lPosition)) == nullptr))
    {
        return;
    }
    // The outer neighbours are read only now, because a repair may have changed lPosition.
    BoundaryPointC* poNext = GetNextPoint(lPosition);
    BoundaryPointC* poBefore = GetPreviousPoint(lPosition - 1);
    ChangeWhole([&] {
        if (poNext == nullptr)
        {
            poPrev->SetNextPointUniqueId(0, true);
            SetLastBoundaryPoint(*poPrev);
        }
        else
        {
            poPrev->SetNextPointUniqueId(poNext->GetResultUniqueId(), true);
            poNext->SetPrevPointUniqueId(poPrev->GetResultUniqueId(), true);
        }
        if (poBefore != nullptr)
        {
            poBefore->SetNextPointUniqueId(poPoint->GetResultUniqueId(), true);
        }
        poPoint->SetNextPointUniqueId(poPrev->GetResultUniqueId(), true);
        if (poBefore == nullptr)
        {
            poPoint->SetPrevPointUniqueId(0, true);
            SetFirstBoundaryPoint(*poPoint);
        }
        else
        {
            poPoint->SetPrevPointUniqueId(poBefore->GetResultUniqueId(), true);
        }
        poPrev->SetPrevPointUniqueId(poPoint->GetResultUniqueId(), true);
        // The count stays the same, as two points only change places. If the job refuses,
        // RestoreState also undoes this swap.
        std::swap((*m_pPointsVector)[lPosition - 1], (*m_pPointsVector)[lPosition]);
    });
    CheckChain(*this);
}

void BoundaryC::MovePointForward(BoundaryPointC* poPoint)
{
    long lPosition = 0;
    if (!FindPoint(poPoint, lPosition))
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    BoundaryPointC* poNext = GetNextPoint(lPosition);
    if (poNext == nullptr)
    {
        return;
    }
    // The same agreement test as in MovePointBack, made here because a repair can give the point a
    // different next point, and that one is to be moved.
    if ((poPoint->GetNextPointUniqueId() != poNext->GetResultUniqueId() ||
         poPoint->GetResultUniqueId() != poNext->GetPrevPointUniqueId()) &&
        (!FindAfterRepair(poPoint, lPosition) || (poNext = GetNextPoint(lPosition)) == nullptr))
    {
        return;
    }
    // A point moved forward is its next point moved back: the same swap of two neighbours.
    MovePointBack(poNext);
}

// Needs at least one point, because back() is called without a test. The previous link of the
// first point and the first point of the boundary are left to TakeOrder.
void BoundaryC::RelinkInOrder(const std::vector<BoundaryPointC*>& vecOrdered)
{
    for (size_t n = 0; n + 1 < vecOrdered.size(); ++n)
    {
        vecOrdered[n]->SetNextPointUniqueId(vecOrdered[n + 1]->GetResultUniqueId(), true);
        vecOrdered[n + 1]->SetPrevPointUniqueId(vecOrdered[n]->GetResultUniqueId(), true);
    }
    vecOrdered.back()->SetNextPointUniqueId(0, true);
    SetLastBoundaryPoint(*vecOrdered.back());
}

// Keeps the first point and repeatedly goes to the nearest point not yet used. With points at 0,
// 10 and 3 on one line, the squared distances from 0 are 100 and 9, so the order becomes 0, 3, 10.
// The result need not be the shortest ring and may cross itself. False means fewer than three
// points or a refusal by the job.
bool BoundaryC::SortByNearestNeighbour()
{
    if (m_pPointsVector->size() < 3)
    {
        return false;
    }
    GUI::BusyIndicatorC oBusy;
    auto pOrdered = std::make_unique<std::vector<BoundaryPointC*>>(1, m_pPointsVector->front());
    std::vector<BoundaryPointC*> vecRemaining(m_pPointsVector->begin() + 1, m_pPointsVector->end());
    while (!vecRemaining.empty())
    {
        const BoundaryPointC& oFrom = *pOrdered->back();
        auto itrBest = vecRemaining.begin();
        double dBest = 1e300;
        for (auto itr = vecRemaining.begin(); itr != vecRemaining.end(); ++itr)
        {
            const double dDistance = PlanDistanceSquared(oFrom, **itr);
            // With the strict comparison, the point that comes earlier in the chain wins a tie.
            if (dDistance < dBest)
            {
                dBest = dDistance;
                itrBest = itr;
            }
        }
        pOrdered->push_back(*itrBest);
        vecRemaining.erase(itrBest);
    }
    return TakeOrder(std::move(pOrdered));
}

// fnChange reports nothing itself, so a false result comes from RunInMeasJob. fnChange must not
// replace m_pPointsVector, since RestoreState writes the saved order into that vector.
bool BoundaryC::ChangeWhole(const std::function<void()>& fnChange)
{
    // Link after link in one transaction: a job that refuses one of them keeps the chain it
    // had whole, and so does memory, where single writes would leave links that can no
    // longer be followed and the surveyor a box for each.
    const ChainStateS oChain = SaveState();
    const bool bStored = RunInMeasJob(true, [&](ODM::DbDatabaseC&) {
        fnChange();
        return true;
    });
    if (!bStored)
    {
        RestoreState(oChain);
    }
    return bStored;
}

bool BoundaryC::TakeOrder(std::unique_ptr<std::vector<BoundaryPointC*>> pOrdered)
{
    if (!ChangeWhole([&] {
            SetFirstBoundaryPoint(*pOrdered->front());
            pOrdered->front()->SetPrevPointUniqueId(0, true);
            RelinkInOrder(*pOrdered);
            TouchRecord();
        }))
    {
        return false;
    }
    // Replaced only after the job has accepted the links. Until then the old vector stays in place
    // for RestoreState; on a refusal just the new list of pointers is dropped, not the points.
    m_pPointsVector = std::move(pOrdered);
    return true;
}

// Picks the earliest remaining time stamp again and again: 30, 10, 20 becomes 10, 20, 30. Points
// with equal times keep their chain order, and unlike in SortByNearestNeighbour the first point
// can change.
bool BoundaryC::SortByTime()
{
    if (m_pPointsVector->size() < 3)
    {
        return false;
    }
    GUI::BusyIndicatorC oBusy;
    std::vector<BoundaryPointC*> vecRemaining(*m_pPointsVector);
    auto pOrdered = std::make_unique<std::vector<BoundaryPointC*>>();
    while (!vecRemaining.empty())
    {
        auto itrBest = vecRemaining.begin();
        double dBest = 1e300;
        for (auto itr = vecRemaining.begin(); itr != vecRemaining.end(); ++itr)
        {
            if ((*itr)->GetTimeStamp() < dBest)
            {
                dBest = (*itr)->GetTimeStamp();
                itrBest = itr;
            }
        }
        pOrdered->push_back(*itrBest);
        vecRemaining.erase(itrBest);
    }
    return TakeOrder(std::move(pOrdered));
}

// Tests pairs of edges for a proper crossing. Up to two points, or a vector that is not loaded,
// give true without any test. For (0,0), (10,10), (10,0), (0,10), the first and third edges each
// have the ends of the other on opposite sides, so the result is false.
bool BoundaryC::IsSimplePolygon() const
{
    if (m_nNoPoints <= 2 || m_pPointsVector->empty())
    {
        return true;
    }
    std::vector<const SuvPointC*> vecRing(m_pPointsVector->begin(), m_pPointsVector->end());
    // Repeating the first point makes the closing edge an ordinary pair of neighbours in the list.
    vecRing.push_back(m_pPointsVector->front());
    for (size_t nFirst = 0; vecRing.size() - nFirst > 3; ++nFirst)
    {
        const SuvPointC& oA = *vecRing[nFirst];
        const SuvPointC& oB = *vecRing[nFirst + 1];
        for (size_t n = nFirst + 1; n + 1 < vecRing.size(); ++n)
        {
            const SuvPointC& oC = *vecRing[n];
            const SuvPointC& oD = *vecRing[n + 1];
            // Both products must be below zero: each edge has to separate the end points of the
            // other. One product alone would also match edges that merely cross the extension of
            // the other.
            if (Ccw(oA, oB, oC) * Ccw(oA, oB, oD) < 0 && Ccw(oC, oD, oA) * Ccw(oC, oD, oB) < 0)
            {
                return false;
            }
        }
    }
    return true;
}

void BoundaryC::RequireChainVector()
{
    if (!m_pPointsVector)
    {
        UTL_ASSERT_TEXT("false");
        m_pPointsVector = std::make_unique<std::vector<BoundaryPointC*>>();
    }
}

// Iterators from here and from ChainEnd become invalid when a point is added or TakeOrder replaces
// the vector.
std::vector<BoundaryPointC*>::iterator BoundaryC::ChainBegin()
{
    RequireChainVector();
    return m_pPointsVector->begin();
}

std::vector<BoundaryPointC*>::iterator BoundaryC::ChainEnd()
{
    RequireChainVector();
    return m_pPointsVector->end();
}
} // namespace SUV
