#pragma once
#include <functional>
#include <memory>
#include <vector>
#include "Common/StringC.h"
#include "ODM/DbGenericResultC.h"
#include "ODM/DbObjectC.h"
#include "ODM/DbPointS.h"
#include "SUV_Boundary.h"
#include "SUV_Points.h"
#include "SUV_TriangulationStats.h"
#include "SUV_Volume.h"

namespace ABL
{
class PointListIteratorC;
} // namespace ABL

namespace SUV
{
// One surface: its points of both kinds (owned, in the order they were added or loaded),
// its boundary chain and the counts and bookkeeping mirrored in its record in the
// measuring job. Every change is written through at once, each in a transaction of its own.
class SurfaceC
{
public:
    explicit SurfaceC(const ODM::DbObjectC& oResultRef);
    SurfaceC(const SurfaceC&) = delete;
    SurfaceC& operator=(const SurfaceC&) = delete;
    virtual ~SurfaceC();

    StringC GetName() const { return m_strName; }
    const ODM::DbObjectC& GetResultRef() const { return m_oResultRef; }
    long GetNoSurfacePoints() const { return m_nNoSurfacePoints; }
    long GetNoBoundaryPoints() const { return m_oBoundary.GetNoPoints(); }
    long GetNoTotalPoints() const { return GetNoBoundaryPoints() + m_nNoSurfacePoints; }
    const StringC& GetLastAddedPointId() const { return m_strLastAddedPointId; }
    double GetLastAddedPointDateTime() const { return m_dLastAddedPointDateTime; }
    // The date and the time of day of the point added last; "-----" when none was.
    StringC GetLastAddedPointDate() const;
    StringC GetLastAddedPointTime() const;
    bool IsTriangulationValid() const { return m_bTriangulationIsValid; }
    bool ArePointsChecked() const { return m_bPointsChecked; }
    long GetRecordAttribute() const { return m_nRecordAttribute; }
    BoundaryC& GetBoundary() { return m_oBoundary; }
    const std::vector<SuvPointC*>& GetPoints() const { return m_vecPoints; }
    TriangulationStatsC& GetTriangulationResults() { return m_oTriangulationResults; }
    // Created on first use.
    VolumeC* GetVolume();
    // Replaces the volume by a new one with a record of its own (the old record stays).
    VolumeC* CreateVolume();
    void PointsBegin(std::vector<SuvPointC*>::iterator& itrPosition) { itrPosition = m_vecPoints.begin(); }
    void PointsEnd(std::vector<SuvPointC*>::iterator& itrPosition) { itrPosition = m_vecPoints.end(); }

    bool FindPoint(const SuvPointC* poPoint, std::vector<SuvPointC*>::iterator& itrPosition);
    bool ContainsPoint(const SuvPointC* poPoint);
    SuvPointC* FindPointByUniqueId(long lPointUniqueId) const;
    // Searches the first nCount points only.
    SuvPointC* FindPointByUniqueIdInFirst(long lPointUniqueId, size_t nCount) const;
    void SetPointsCoordsReference(const GMP::RefCountPtrC<GMP::SpatialReferenceC>& spReference);

    // Writes without a result; a failure leaves the member as it was.
    void SetName(const StringC& strName);
    void SetNoSurfacePoints(long lCount);
    void SetTriangulationIsValid(bool bValid);
    void SetSurfacePointCode(const StringC& strCode);
    void SetBoundaryPointCode(const StringC& strCode);
    StringC GetSurfacePointCode() const;
    StringC GetBoundaryPointCode() const;

    enum AddPointStatusE
    {
        APS_Added = 0,
        APS_AlreadyInSurface = 1,
        APS_No3DPosition = 2,
        APS_NoGridCoords = 3
    };
    // The new point (owned by the surface), the point already holding the job point
    // (status 1), or null. A failed write leaves neither record nor point (status 0).
    SuvPointC* AddPoint(int* pnStatus, const ODM::DbObjectC& oJobPoint, int nKind, BoundaryPointC* poInsertAfter);
    // A job point a run did not take: its id and why (an AddPointStatusE).
    struct RefusedPointS
    {
        StringC strId;
        int nStatus;
    };
    // Surface points for every selected job point; the points refused are written through
    // the pointer. Committed every 50 points, each commit with its counts.
    long AddPointsFromList(ABL::PointListIteratorC& oPointListIterator, std::vector<RefusedPointS>* pvecRefused);
    // The same for the job points that a result record lists (records below it).
    long AddPointsOfResult(const ODM::DbObjectC& oResult, std::vector<RefusedPointS>* pvecRefused);
    // The point objects made again from the job: all of them, or none (false).
    bool LoadPoints();

    bool ReplacePoint(SuvPointC* poOld, SuvPointC* poNew);
    // The new point, which replaces the old one; the old one unchanged after a failed
    // write; null for a change that is none.
    SuvPointC* ChangePointKind(SuvPointC* poPoint, int nNewKind, BoundaryPointC* poInsertAfter);
    // Whether ChangePointKind took the change: the point it gave back is of the new kind.
    static bool IsKindChanged(const SuvPointC* poResult, int nNewKind)
    {
        return poResult != nullptr && poResult->GetKind() == nNewKind;
    }
    // False when the job refused: the job keeps its boundary, and memory is read from it
    // again. A refusal said as success would leave the surveyor with a boundary that is not
    // there.
    bool MakeAllBoundaryPtsSurface();
    // After a write the job refused: the surface as the job holds it.
    void ReadAgainFromJob();
    // False when loading the points failed, or when a boundary that cannot be followed
    // could not be given up because the job refused.
    bool CheckPoints();
    // How many points the last check left out because their job points are gone.
    long GetNoLeftOutPoints() const { return m_nLeftOutPoints; }
    // How many surface points the last check found without a height: they stay in the
    // surface and out of its triangulation.
    long GetNoPointsWithoutHeight() const { return m_nPointsWithoutHeight; }
    // 1e300 without points or when the check fails.
    double GetLowestPointHeight();

    bool LoadFromResult();
    // Every child record of the surface record, whatever its type name.
    bool GetChildResults(std::vector<ODM::DbGenericResultC>& vecChildren) const;
    // The child records of the points; the surface's own settings and results records
    // share their owner.
    static std::vector<ODM::DbGenericResultC> PointRecordsOf(ODM::DbDatabaseC& oDatabase, const ODM::DbObjectC& oSurface);
    bool DeletePoint(SuvPointC* poPoint);
    bool DeleteBoundaryPoints();
    bool DeleteAllPoints();
    // Destroys the point objects; the job and the counts stay.
    void ClearPoints();
    bool DeleteFromJob();

private:
    // What the record holds after points were added, for the members once committed.
    struct AddedStateS
    {
        long lSurfacePoints = 0;
        StringC strLastId;
        double dLastTime = 0.0;
    };
    // A bulk run over the job points handed out one at a time (false when done), each
    // chunk of 50 in a transaction of its own that also writes the counts; the last
    // point visited names the last added point.
    long AddJobPoints(const std::function<bool(ODM::DbObjectC&)>& fnNext, const ODM::DbObjectC& oLastVisited,
                      std::vector<RefusedPointS>* pvecRefused, long lTotal);
    // 0 when the job point can join the surface (compared with the first points only),
    // else the status that refuses it.
    int CheckJobPoint(ODM::DbDatabaseC& oDatabase, const ODM::DbObjectC& oJobPoint, size_t nCompared,
                      ODM::DbPointS& oStored) const;
    ODM::DbGenericResultC CreatePointRecord(ODM::DbDatabaseC& oDatabase, const ODM::DbObjectC& oJobPoint,
                                            const char* pszType, double dNow);
    AddedStateS StoreAddedCounts(ODM::DbDatabaseC& oDatabase, long lAddedSurfacePoints,
                                 const ODM::DbPointS* poLastJobPoint, double dNow);
    void ApplyAddedState(const AddedStateS& oState);
    bool LoadPointsFromJob(ODM::DbDatabaseC& oDatabase);
    // The kind changed in the job and in the chain; the new point object, not yet in the
    // surface; null for a change that is none.
    SuvPointC* ChangeKindInJob(ODM::DbDatabaseC& oDatabase, SuvPointC* poPoint, int nNewKind,
                               BoundaryPointC* poInsertAfter);
    StringC ReadPointCode(bool bSurface) const;
    void WritePointCode(bool bSurface, const StringC& strCode);
    // Writes the last-added bookkeeping into the record (the members follow the commit).
    void StoreLastAdded(const StringC& strId, double dTime);

protected:
    bool m_bPointsChecked = false;
    bool m_bCoordsReferenceSet = false;
    StringC m_strName;
    long m_nNoSurfacePoints = 0;
    long m_nLeftOutPoints = 0;
    long m_nPointsWithoutHeight = 0;
    StringC m_strLastAddedPointId;
    double m_dLastAddedPointDateTime = 0.0;
    bool m_bTriangulationIsValid = false;
    long m_nRecordAttribute = 0;
    ODM::DbObjectC m_oResultRef;
    std::vector<SuvPointC*> m_vecPoints;
    BoundaryC m_oBoundary;
    TriangulationStatsC m_oTriangulationResults;
    std::unique_ptr<VolumeC> m_pVolume;
};
} // namespace SUV
