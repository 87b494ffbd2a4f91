/*
 * Changes points of a surface between the surface and boundary kinds and readies the points for
 * use. A change is made in the job, on the point's record and the counters, and the point set in
 * memory follows only once the job has accepted it; the boundary chain, altered along with the
 * job, is put back on a refusal. CheckPoints loads the points, sorts the chain, gives the boundary
 * up when that fails, and then drops the marked points. GetLowestPointHeight relies on this check
 * and runs it when it is still due.
 */
#include <algorithm>
#include <memory>
#include "ABL/MessageBoxC.h"
#include "GUI/BusyIndicatorC.h"
#include "ODM/DbApplicationC.h"
#include "ODM/DbDatabaseC.h"
#include "SUV_JobLayout.h"
#include "SUV_JobOperation.h"
#include "SUV_Surface.h"
#include "SUV_SurfaceAppResultsAccessor.h"
#include "UTL/Report.h"

namespace SUV
{
namespace
{
// "The boundary could not be followed; its points are surface points now."
constexpr long MSG_BOUNDARY_GIVEN_UP = 6426;
constexpr unsigned long TXT_BOUNDARY_GIVEN_UP = 155;
// Lies far above real heights, so the first defined height replaces it in the search for the
// lowest. It comes back unchanged when there is none, so callers must test for it before they
// compute with the result.
constexpr double NO_HEIGHT = 1e300;
} // namespace

// Puts the new pointer into the old one's slot, which keeps the order of m_vecPoints. The old
// object is not deleted here; ChangePointKind does that afterwards.
bool SurfaceC::ReplacePoint(SuvPointC* poOld, SuvPointC* poNew)
{
    std::vector<SuvPointC*>::iterator itrPosition;
    if (!FindPoint(poOld, itrPosition))
    {
        return false;
    }
    *itrPosition = poNew;
    return true;
}

// The same record is given another table name and one point moves between the counters: 5 boundary
// and 10 surface points become 4 and 11, the total staying 15. The caller owns the point returned.
// Null means that the pair of kinds is not one of the two handled, and then nothing was changed.
SuvPointC* SurfaceC::ChangeKindInJob(ODM::DbDatabaseC& oDatabase, SuvPointC* poPoint, int nNewKind,
                                     BoundaryPointC* poInsertAfter)
{
    ODM::DbGenericResultC oRecord = oDatabase.GetRecord(static_cast<unsigned long>(poPoint->GetResultUniqueId()));
    ACS::SurfaceAppResultsAccessorC oResults;
    oResults.Attach(m_oResultRef);
    if (poPoint->GetKind() == SuvPointC::PK_Boundary && nNewKind == SuvPointC::PK_Surface)
    {
        oRecord.SetTableName(JobLayout::SURFACE_POINT_RECORD);
        oResults.SetNoBoundaryPoints(oResults.GetNoBoundaryPoints() - 1);
        oResults.SetNoSurfacePoints(oResults.GetNoSurfacePoints() + 1);
        m_oBoundary.RemovePoint(poPoint);
        return new SurfacePointC(oRecord);
    }
    if (poPoint->GetKind() == SuvPointC::PK_Surface && nNewKind == SuvPointC::PK_Boundary)
    {
        oRecord.SetTableName(JobLayout::BOUNDARY_POINT_RECORD);
        oResults.SetNoSurfacePoints(oResults.GetNoSurfacePoints() - 1);
        oResults.SetNoBoundaryPoints(oResults.GetNoBoundaryPoints() + 1);
        auto* poBoundary = new BoundaryPointC(oRecord);
        // Holds the new point until the chain has taken it; an exception in between would
        // otherwise leak it.
        std::unique_ptr<BoundaryPointC> poGuard(poBoundary);
        poInsertAfter ? m_oBoundary.InsertPointAfter(poBoundary, poInsertAfter, true)
                      : m_oBoundary.AppendPoint(poBoundary);
        return poGuard.release();
    }
    UTL_ASSERT_TEXT("false");
    return nullptr;
}

// Gives the new point after a change, the old one when the job refused or the surface record is
// not valid, and null for a pair of kinds that is not handled. After a change the old object is
// deleted, so callers must go on with the returned pointer.
SuvPointC* SurfaceC::ChangePointKind(SuvPointC* poPoint, int nNewKind, BoundaryPointC* poInsertAfter)
{
    // Taken before the job operation, because ChangeKindInJob alters the chain inside it.
    const BoundaryC::ChainStateS oChain = m_oBoundary.SaveState();
    std::unique_ptr<SuvPointC> poNew;
    bool bUnchanged = false;
    bool bNoChange = false;
    long lSurfacePoints = m_nNoSurfacePoints;
    const bool bDone = RunInMeasJob(true, [&](ODM::DbDatabaseC& oDatabase) {
        if (!IsValidSurfaceRecord(oDatabase, m_oResultRef))
        {
            UTL_ASSERT_TEXT("false");
            bUnchanged = true;
            return true;
        }
        poNew.reset(ChangeKindInJob(oDatabase, poPoint, nNewKind, poInsertAfter));
        if (!poNew)
        {
            bNoChange = true;
            return false;
        }
        ACS::SurfaceAppResultsAccessorC oResults;
        oResults.Attach(m_oResultRef);
        oResults.TriangulationIsValid(false);
        lSurfacePoints = static_cast<long>(oResults.GetNoSurfacePoints());
        StampSurfaceRecord(oDatabase, m_oResultRef);
        return true;
    });
    SuvPointC* poResult = poPoint;
    if (!bDone || bUnchanged)
    {
        // The job kept the point as it was, and so does memory.
        m_oBoundary.RestoreState(oChain);
        poResult = bNoChange ? nullptr : poPoint;
    }
    else
    {
        m_bTriangulationIsValid = false;
        m_nNoSurfacePoints = lSurfacePoints;
        if (!ReplacePoint(poPoint, poNew.get()))
        {
            UTL_ASSERT_TEXT("ReplacePoint(pSuvPoint, pNewPoint)");
        }
        delete poPoint;
        poResult = poNew.release();
    }
    if (!m_oBoundary.TestSortedVector())
    {
        UTL_ASSERT_TEXT("GetBoundary().TestSortedVector()");
    }
    return poResult;
}

bool SurfaceC::MakeAllBoundaryPtsSurface()
{
    GUI::BusyIndicatorC oBusy;
    const bool bDone = RunInMeasJob(true, [&](ODM::DbDatabaseC& oDatabase) {
        if (!IsValidSurfaceRecord(oDatabase, m_oResultRef))
        {
            UTL_ASSERT_TEXT("false");
            return true;
        }
        // The loop walks a copy, as ChangePointKind exchanges entries of m_vecPoints and deletes
        // the old points while it runs.
        for (SuvPointC* poPoint : std::vector<SuvPointC*>(m_vecPoints))
        {
            if (poPoint->GetKind() == SuvPointC::PK_Boundary)
            {
                ChangePointKind(poPoint, SuvPointC::PK_Surface, nullptr);
            }
        }
        m_oBoundary.GetPoints().clear();
        m_oBoundary.ClearBoundaryEnds();
        ACS::SurfaceAppResultsAccessorC oResults;
        oResults.Attach(m_oResultRef);
        oResults.TriangulationIsValid(false);
        m_bTriangulationIsValid = false;
        m_oBoundary.SetNoBoundaryPoints(0);
        oResults.SetNoTotalPoints(oResults.GetNoSurfacePoints() + oResults.GetNoBoundaryPoints());
        StampSurfaceRecord(oDatabase, m_oResultRef);
        return true;
    });
    // Some points may have changed in memory before the refusal, so memory is built anew from the
    // job.
    if (!bDone)
    {
        ReadAgainFromJob();
    }
    return bDone;
}

void SurfaceC::ReadAgainFromJob()
{
    LoadFromResult();
    LoadPoints();
    m_oBoundary.SortVector();
}

bool SurfaceC::CheckPoints()
{
    GUI::BusyIndicatorC oBusy;
    if (!LoadPoints())
    {
        return false;
    }
    if (!m_oBoundary.SortVector())
    {
        // Refused by the job, which has said so in its box, the boundary cannot be followed
        // still: the points are not ready.
        if (!MakeAllBoundaryPtsSurface())
        {
            return false;
        }
        ABL::MessageBoxC oBox(0, MSG_BOUNDARY_GIVEN_UP, ODM::DbApplicationC::AT_Terravol, TXT_BOUNDARY_GIVEN_UP,
                              ABL::MessageBoxC::BTN_Ok, ABL::MessageBoxC::NO_RESULT);
        oBox.Run();
    }
    m_nLeftOutPoints = 0;
    // Each pass either shortens the vector or advances n, so the loop ends. With the second and
    // third of four points marked, n stays at 1 for both deletions and two points remain,
    // m_nLeftOutPoints being 2. A marked point that cannot be deleted is counted too, but stays.
    for (size_t n = 0; n < m_vecPoints.size();)
    {
        const bool bGone = m_vecPoints[n]->IsMarkedForRemoval();
        m_nLeftOutPoints += bGone ? 1 : 0;
        // A deleted point leaves its place to the one behind it.
        if (!bGone || !DeletePoint(m_vecPoints[n]))
        {
            ++n;
        }
    }
    m_nPointsWithoutHeight = static_cast<long>(std::count_if(m_vecPoints.begin(), m_vecPoints.end(), [](const SuvPointC* poPoint) {
        return poPoint->GetKind() == SuvPointC::PK_Surface && !poPoint->HasHeight();
    }));
    // Reached only when the steps above went through, so after a failed first check
    // GetLowestPointHeight tries again.
    m_bPointsChecked = true;
    return true;
}

// Points without a defined height are passed over: heights of 12.5, undefined and 11.0 give 11.0.
double SurfaceC::GetLowestPointHeight()
{
    if (!m_bPointsChecked && !CheckPoints())
    {
        return NO_HEIGHT;
    }
    double dLowest = NO_HEIGHT;
    for (const SuvPointC* poPoint : m_vecPoints)
    {
        const double dHeight = poPoint->GetCoords().GetZ();
        if (dHeight != GMP::UNDEFINED_DOUBLE && dHeight < dLowest)
        {
            dLowest = dHeight;
        }
    }
    return dLowest;
}
} // namespace SUV
