/*
 * Adds job points to a surface, one at a time or in bulk, and reads a surface's points back from
 * the job. Both adding paths check a point, create a record under the surface's result record and
 * update the stored counts inside a job run; the members follow only after that run has succeeded.
 * The bulk entries differ in the callback that hands out the next job point and share one loop
 * that stores in chunks. Loading rebuilds the point objects and the boundary chain from the
 * records.
 */
#include <memory>
#include "ABL/DBCommonFunctionsC.h"
#include "ABL/PointListIteratorC.h"
#include "ABL/PointStoreC.h"
#include "GUI/InfoMessage.h"
#include "ODM/DbApplicationC.h"
#include "ODM/DbDatabaseC.h"
#include "ODM/DbStorageC.h"
#include "SUV_JobLayout.h"
#include "SUV_JobOperation.h"
#include "SUV_Surface.h"
#include "SUV_SurfaceAppResultsAccessor.h"
#include "UTL/Report.h"

namespace SUV
{
namespace
{
// Bulk runs commit after this many handled points.
constexpr size_t BULK_CHUNK = 50;
// Above this many points the surveyor is told that loading takes a while.
constexpr long MANY_POINTS = 500;
constexpr unsigned long TXT_LOADING_TAKES_A_WHILE = 102;
// Takes two arguments: the points handled so far and the total.
constexpr unsigned long TXT_POINTS_HANDLED = 154;

// The id the surveyor knows a job point by; empty for one the job cannot give.
StringC PointIdOf(ODM::DbDatabaseC& oDatabase, const ODM::DbObjectC& oJobPoint)
{
    ODM::DbPointS oPoint;
    return !oJobPoint.IsNull() && oDatabase.LoadPoint(oJobPoint, oPoint) ? oPoint.m_strId : StringC();
}
} // namespace

// Decides whether a job point may join the surface and loads it into oStored for the caller. The
// order of the tests fixes which reason wins: already held, then no height, then no grid
// coordinates. A point with m_nDimension 2 gives APS_No3DPosition even when its easting is
// undefined too. For APS_AlreadyInSurface oStored is not loaded.
int SurfaceC::CheckJobPoint(ODM::DbDatabaseC& oDatabase, const ODM::DbObjectC& oJobPoint, size_t nCompared,
                            ODM::DbPointS& oStored) const
{
    if (FindPointByUniqueIdInFirst(static_cast<long>(oJobPoint.GetId()), nCompared) != nullptr)
    {
        return APS_AlreadyInSurface;
    }
    if (oJobPoint.IsNull() || !oDatabase.LoadPoint(oJobPoint, oStored) || oStored.m_nDimension < 3 ||
        oStored.m_dHeight == ODM::DB_UNDEFINED_DOUBLE)
    {
        return APS_No3DPosition;
    }
    // A point kept in WGS84 or in earth-centred coordinates has no easting and northing of the
    // job's grid: its angles or its metres from the earth's centre would make a wrong surface.
    const short nKind = ABL::DBCommonFunctionsC::StoredPosition(oStored).GetCoordinateKind();
    if (oStored.m_dEast == ODM::DB_UNDEFINED_DOUBLE || oStored.m_dNorth == ODM::DB_UNDEFINED_DOUBLE ||
        (nKind != SensorData::PositionC::CK_Grid && nKind != SensorData::PositionC::CK_Local))
    {
        return APS_NoGridCoords;
    }
    return APS_Added;
}

// The record refers to the job point through SetPointRef. pszType matters later as well:
// LoadPointsFromJob chooses the class of the rebuilt point by the record's table name.
ODM::DbGenericResultC SurfaceC::CreatePointRecord(ODM::DbDatabaseC& oDatabase, const ODM::DbObjectC& oJobPoint,
                                                  const char* pszType, double dNow)
{
    ODM::DbGenericResultC oRecord = oDatabase.CreateRecord(m_oResultRef, pszType, "", dNow);
    oRecord.SetPointRef(oJobPoint);
    return oRecord;
}

// Updates the result record and returns what it then reads from it, leaving the members alone
// because the surrounding run can still fail. With 12 surface and 4 boundary points stored, adding
// 3 surface points gives 15 and a total of 19. A null poLastJobPoint keeps the stored last point
// id, but the time is still updated.
SurfaceC::AddedStateS SurfaceC::StoreAddedCounts(ODM::DbDatabaseC& oDatabase, long lAddedSurfacePoints,
                                                 const ODM::DbPointS* poLastJobPoint, double dNow)
{
    ACS::SurfaceAppResultsAccessorC oResults;
    oResults.Attach(m_oResultRef);
    if (poLastJobPoint != nullptr)
    {
        oResults.SetLastAddedPointID(poLastJobPoint->m_strId);
    }
    oResults.SetLastAddedPointDateTime(dNow);
    if (lAddedSurfacePoints != 0)
    {
        oResults.SetNoSurfacePoints(oResults.GetNoSurfacePoints() + static_cast<unsigned long>(lAddedSurfacePoints));
    }
    oResults.TriangulationIsValid(false);
    // Must come after the new surface count is written, as the total is made from the counts read
    // back.
    oResults.SetNoTotalPoints(oResults.GetNoSurfacePoints() + oResults.GetNoBoundaryPoints());
    StampSurfaceRecord(oDatabase, m_oResultRef);
    AddedStateS oState{static_cast<long>(oResults.GetNoSurfacePoints()), StringC(),
                       oResults.GetLastAddedPointDateTime()};
    oResults.GetLastAddedPointID(oState.strLastId);
    return oState;
}

// Call it only after the run that filled oState has succeeded; otherwise a rollback would leave
// the members ahead of the record.
void SurfaceC::ApplyAddedState(const AddedStateS& oState)
{
    m_bTriangulationIsValid = false;
    m_nNoSurfacePoints = oState.lSurfacePoints;
    m_strLastAddedPointId = oState.strLastId;
    m_dLastAddedPointDateTime = oState.dLastTime;
}

// Adds one point and returns it, or returns the point already held when the job point is a
// duplicate. Null means that no point came of the call. The surface keeps the pointer in
// m_vecPoints, so the caller must not delete it. poInsertAfter matters just for boundary points;
// null appends to the chain.
SuvPointC* SurfaceC::AddPoint(int* pnStatus, const ODM::DbObjectC& oJobPoint, int nKind,
                              BoundaryPointC* poInsertAfter)
{
    // Saved before the run, because the chain is changed inside it and has to be undone if the
    // store fails.
    const BoundaryC::ChainStateS oChain = m_oBoundary.SaveState();
    std::unique_ptr<SuvPointC> poNew;
    int nStatus = APS_Added;
    bool bOpened = false;
    AddedStateS oState;
    const auto fnAdd = [&](ODM::DbDatabaseC& oDatabase) {
        bOpened = true;
        ODM::DbPointS oStored;
        nStatus = CheckJobPoint(oDatabase, oJobPoint, m_vecPoints.size(), oStored);
        if (nStatus != APS_Added)
        {
            return false;
        }
        if (!IsValidSurfaceRecord(oDatabase, m_oResultRef))
        {
            UTL_ASSERT_TEXT("false");
            return false;
        }
        const double dNow = ODM::DbStorageC::Now();
        if (nKind == SuvPointC::PK_Surface)
        {
            poNew = std::make_unique<SurfacePointC>(
                CreatePointRecord(oDatabase, oJobPoint, JobLayout::SURFACE_POINT_RECORD, dNow));
            oState = StoreAddedCounts(oDatabase, 1, &oStored, dNow);
        }
        else if (nKind == SuvPointC::PK_Boundary)
        {
            // The chain calls take the typed pointer, while poNew owns the point until the store
            // has succeeded.
            auto* poBoundary =
                new BoundaryPointC(CreatePointRecord(oDatabase, oJobPoint, JobLayout::BOUNDARY_POINT_RECORD, dNow));
            poNew.reset(poBoundary);
            poInsertAfter ? m_oBoundary.InsertPointAfter(poBoundary, poInsertAfter, true)
                          : m_oBoundary.AppendPoint(poBoundary);
            oState = StoreAddedCounts(oDatabase, 0, &oStored, dNow);
        }
        else
        {
            UTL_ASSERT_TEXT("false");
            CreatePointRecord(oDatabase, oJobPoint, "", dNow);
            oState = StoreAddedCounts(oDatabase, 0, &oStored, dNow);
        }
        return true;
    };
    bool bDone = false;
    // On failure the chain is restored while poNew still owns the point, so the chain is not left
    // with a pointer to a freed object.
    try
    {
        bDone = RunInMeasJob(true, fnAdd);
    }
    catch (...)
    {
        // An error that belongs to an enclosing store: the chain must not keep the point
        // that goes with the new record.
        m_oBoundary.RestoreState(oChain);
        throw;
    }
    // The callback did not run, so nothing was checked: *pnStatus keeps the caller's value and the
    // chain is unchanged.
    if (!bOpened)
    {
        return nullptr;
    }
    *pnStatus = nStatus;
    // Tested before bDone, because a duplicate also makes the callback return false. The chain was
    // not touched in that case.
    if (nStatus == APS_AlreadyInSurface)
    {
        return FindPointByUniqueId(static_cast<long>(oJobPoint.GetId()));
    }
    if (!bDone)
    {
        // Nothing of the point reached the job: the chain is put back as it was.
        m_oBoundary.RestoreState(oChain);
        return nullptr;
    }
    ApplyAddedState(oState);
    if (poNew)
    {
        m_vecPoints.push_back(poNew.get());
    }
    return poNew.release();
}

// Draws job points from fnNext until it returns false, stores them as surface points with one job
// run per chunk, and returns the number added. 120 points make chunks of 50, 50 and 20; exactly
// 100 make a third, empty chunk, as the end shows only at the next call of fnNext. oLastVisited
// must stay a reference, because fnNext changes the object behind it during the loop.
long SurfaceC::AddJobPoints(const std::function<bool(ODM::DbObjectC&)>& fnNext, const ODM::DbObjectC& oLastVisited,
                            std::vector<RefusedPointS>* pvecRefused, long lTotal)
{
    pvecRefused->clear();
    long lAdded = 0;
    // Fixed before the first chunk, so the duplicate search covers the points held at the start.
    const size_t nCompared = m_vecPoints.size();
    bool bMore = true;
    while (bMore)
    {
        std::vector<std::unique_ptr<SuvPointC>> vecChunk;
        // Merged into the caller's list only after success, so refusals of a rolled-back chunk are
        // not reported.
        std::vector<RefusedPointS> vecRefused;
        AddedStateS oState;
        const bool bDone = RunInMeasJob(true, [&](ODM::DbDatabaseC& oDatabase) {
            if (!IsValidSurfaceRecord(oDatabase, m_oResultRef))
            {
                return false;
            }
            const double dNow = ODM::DbStorageC::Now();
            size_t nHandled = 0;
            ODM::DbObjectC oJobPoint;
            // The limit is tested first; the other way round, fnNext would hand out a 51st point
            // that the loop then drops.
            while (nHandled < BULK_CHUNK && (bMore = fnNext(oJobPoint)))
            {
                ++nHandled;
                ODM::DbPointS oStored;
                if (const int nStatus = CheckJobPoint(oDatabase, oJobPoint, nCompared, oStored); nStatus != APS_Added)
                {
                    vecRefused.push_back({PointIdOf(oDatabase, oJobPoint), nStatus});
                    continue;
                }
                auto poPoint = std::make_unique<SurfacePointC>(
                    CreatePointRecord(oDatabase, oJobPoint, JobLayout::SURFACE_POINT_RECORD, dNow));
                if (!poPoint->CoordsAreValid())
                {
                    UTL_ASSERT_TEXT("pSurfacePoint->CoordsAreValid()");
                }
                vecChunk.push_back(std::move(poPoint));
            }
            ODM::DbPointS oLast;
            // While oLastVisited is null the stored last point id stays. A refused point can also
            // be the last visited one.
            const bool bLast = !oLastVisited.IsNull() && oDatabase.LoadPoint(oLastVisited, oLast);
            oState = StoreAddedCounts(oDatabase, static_cast<long>(vecChunk.size()), bLast ? &oLast : nullptr, dNow);
            return true;
        });
        if (!bDone)
        {
            // The chunk was rolled back; what earlier chunks committed stays, with its counts.
            break;
        }
        ApplyAddedState(oState);
        for (std::unique_ptr<SuvPointC>& poPoint : vecChunk)
        {
            m_vecPoints.push_back(poPoint.release());
        }
        lAdded += static_cast<long>(vecChunk.size());
        pvecRefused->insert(pvecRefused->end(), vecRefused.begin(), vecRefused.end());
        // A total of 0 turns the progress text off. 47 added and 3 refused points show as 50;
        // points that fnNext passed over are not counted, so the figure can stay below lTotal.
        if (bMore && lTotal > 0)
        {
            GUI::ShowInfoText(StringC::InsertArguments(
                StringC(ODM::DbApplicationC::AT_Terravol, TXT_POINTS_HANDLED),
                {StringC::Format(L"%ld", lAdded + static_cast<long>(pvecRefused->size())),
                 StringC::Format(L"%ld", lTotal)}));
        }
    }
    return lAdded;
}

// Walks the list row by row; bEnd lets the last row be delivered before the next call reports the
// end. A null row before the last is refused with an empty id, while a null last row just ends the
// run.
long SurfaceC::AddPointsFromList(ABL::PointListIteratorC& oPointListIterator, std::vector<RefusedPointS>* pvecRefused)
{
    oPointListIterator.GoToEnd(false);
    bool bEnd = false;
    ODM::DbObjectC oLastRow;
    const auto fnNext = [&](ODM::DbObjectC& oJobPoint) {
        if (bEnd)
        {
            return false;
        }
        oJobPoint = oPointListIterator.GetPoint();
        if (oPointListIterator.IsAtLast())
        {
            bEnd = true;
            // Set only at the last row, so earlier chunks leave the stored last point id as it is.
            oLastRow = oJobPoint;
            return !oJobPoint.IsNull();
        }
        if (!oPointListIterator.Advance())
        {
            UTL_ASSERT_TEXT("oPointListIterator.Advance()");
        }
        return true;
    };
    return AddJobPoints(fnNext, oLastRow, pvecRefused, 0);
}

// Reads the point records in a run of their own, then adds the job points they refer to. Returns 0
// when the job cannot be read, the surface record is not valid, oResult is null or there are no
// point records.
long SurfaceC::AddPointsOfResult(const ODM::DbObjectC& oResult, std::vector<RefusedPointS>* pvecRefused)
{
    pvecRefused->clear();
    std::vector<ODM::DbGenericResultC> vecItems;
    if (!RunInMeasJob(false, [&](ODM::DbDatabaseC& oDatabase) {
            if (!IsValidSurfaceRecord(oDatabase, m_oResultRef) || oResult.IsNull())
            {
                return false;
            }
            // The result's own description (settings, scanning information, outline corners)
            // is no point of it: its points are the records the point store left on it.
            vecItems = oDatabase.ListRecords(oResult, ABL::PointStoreC::JOB_POINT_TABLE, nullptr);
            return true;
        }))
    {
        return 0;
    }
    if (vecItems.empty())
    {
        UTL_ASSERT_TEXT("false");
        return 0;
    }
    size_t nItem = 0;
    ODM::DbObjectC oLastItem;
    const auto fnNext = [&](ODM::DbObjectC& oJobPoint) {
        while (nItem < vecItems.size())
        {
            oJobPoint = vecItems[nItem++].GetPointRef();
            if (oJobPoint.IsNull())
            {
                UTL_ASSERT_TEXT("false");
                continue;
            }
            oLastItem = oJobPoint;
            ODM::DbPointS oStored;
            // Points the job marks removed are passed over, neither added nor refused.
            if (oJobPoint.GetDatabase()->LoadPoint(oJobPoint, oStored) && (oStored.m_ulFlags & ODM::PF_Removed) != 0)
            {
                continue;
            }
            return true;
        }
        return false;
    };
    return AddJobPoints(fnNext, oLastItem, pvecRefused, static_cast<long>(vecItems.size()));
}

bool SurfaceC::LoadPoints()
{
    ClearPoints();
    m_bCoordsReferenceSet = false;
    // 500 points bring no message, 501 do.
    if (GetNoTotalPoints() > MANY_POINTS)
    {
        GUI::ShowInfoMessage(ODM::DbApplicationC::AT_Terravol, TXT_LOADING_TAKES_A_WHILE);
    }
    // Whole or nothing: a point without coordinates or a failed read leaves no points.
    if (!RunInMeasJob(false, [&](ODM::DbDatabaseC& oDatabase) { return LoadPointsFromJob(oDatabase); }))
    {
        ClearPoints();
        return false;
    }
    return true;
}

// Builds one point per record; false rejects the whole load. A surface record that is not valid
// counts as success with no points.
bool SurfaceC::LoadPointsFromJob(ODM::DbDatabaseC& oDatabase)
{
    if (!IsValidSurfaceRecord(oDatabase, m_oResultRef))
    {
        return true;
    }
    for (const ODM::DbGenericResultC& oRecord : PointRecordsOf(oDatabase, m_oResultRef))
    {
        SuvPointC* poPoint = nullptr;
        if (SuvPointC::IsSurfaceKindName(StringC::FromUtf8(oRecord.GetTableName())))
        {
            poPoint = new SurfacePointC(oRecord);
        }
        else
        {
            auto* poBoundary = new BoundaryPointC(oRecord);
            // The chain takes over the order in which the records are listed.
            m_oBoundary.GetPoints().push_back(poBoundary);
            poPoint = poBoundary;
        }
        // Stored before the checks, so a point that makes the load fail is still within reach of
        // ClearPoints.
        m_vecPoints.push_back(poPoint);
        // A vanished job point is already marked for removal; the point check drops it.
        if (poPoint->IsMarkedForRemoval())
        {
            continue;
        }
        if (!poPoint->CoordsAreValid())
        {
            return false;
        }
        ODM::DbPointS oStored;
        if (oDatabase.LoadPoint(oRecord.GetPointRef(), oStored) && (oStored.m_ulFlags & ODM::PF_Removed) != 0)
        {
            poPoint->SetMarkedForRemoval(true);
        }
    }
    return true;
}
} // namespace SUV
