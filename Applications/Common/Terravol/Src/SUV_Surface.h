#pragma once
#include <memory>
#include <vector>
#include "Common/StringC.h"
#include "ODM/DbGenericResultC.h"
#include "ODM/DbObjectC.h"
#include "SUV_Boundary.h"
#include "SUV_Points.h"
#include "SUV_TriangulationStats.h"
#include "SUV_Volume.h"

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

    bool LoadFromResult();
    // Every child record of the surface record, whatever its type name.
    bool GetChildResults(std::vector<ODM::DbGenericResultC>& vecChildren) const;
    bool DeletePoint(SuvPointC* poPoint);
    bool DeleteBoundaryPoints();
    bool DeleteAllPoints();
    // Destroys the point objects; the job and the counts stay.
    void ClearPoints();
    bool DeleteFromJob();

private:
    StringC ReadPointCode(bool bSurface) const;
    void WritePointCode(bool bSurface, const StringC& strCode);
    // Writes the last-added bookkeeping into the record (the members follow the commit).
    void StoreLastAdded(const StringC& strId, double dTime);

protected:
    bool m_bPointsChecked = false;
    bool m_bCoordsReferenceSet = false;
    StringC m_strName;
    long m_nNoSurfacePoints = 0;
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
