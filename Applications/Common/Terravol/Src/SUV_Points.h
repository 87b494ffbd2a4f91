#pragma once
#include "Common/StringC.h"
#include "GMP/Point3DC.h"
#include "GMP/RefCountPtrC.h"
#include "GMP/SpatialReferenceC.h"
#include "ODM/DbGenericResultC.h"

namespace SUV
{
// A job point of a surface, read from its own child record under the surface's record
// and from the job point that record stands for. The surface owns its points.
class SuvPointC
{
public:
    enum PointKindE
    {
        PK_Surface = 1,
        PK_Boundary = 2
    };

    SuvPointC(const SuvPointC&) = delete;
    SuvPointC& operator=(const SuvPointC&) = delete;

    virtual int GetKind() const = 0;
    virtual const StringC& GetPointId() const;
    virtual const StringC& GetCode() const;
    virtual long GetResultUniqueId() const;
    virtual long GetPointUniqueId() const;
    virtual const StringC& GetUniqueIdText() const;
    // Always true: a point whose record or job point cannot be read keeps what it had.
    virtual bool Load(const ODM::DbGenericResultC& oRecord);
    virtual ~SuvPointC();

    const GMP::Point3DC& GetCoords() const { return m_oCoords; }
    bool CoordsAreValid() const { return m_bCoordsValid; }
    // False also for a job point that lost its height after it was added.
    bool HasHeight() const { return m_bCoordsValid && m_oCoords.GetZ() != GMP::UNDEFINED_DOUBLE; }
    double GetTimeStamp() const { return m_dTimeStamp; }
    void SetMarkedForRemoval(bool bMarked) { m_bMarkedForRemoval = bMarked; }
    bool IsMarkedForRemoval() const { return m_bMarkedForRemoval; }
    void SetCoordsReference(const GMP::RefCountPtrC<GMP::SpatialReferenceC>& spReference);
    // True for "Surface" in any letter case: the record type name of a surface point.
    static bool IsSurfaceKindName(const StringC& strName);

protected:
    SuvPointC() = default;

private:
    void ReadJobPoint(const ODM::DbObjectC& oPoint);

    StringC m_strPointId;
    StringC m_strCode;
    StringC m_strUniqueIdText;
    GMP::Point3DC m_oCoords;
    bool m_bCoordsValid = false;
    bool m_bMarkedForRemoval = false;
    long m_lResultUniqueId = 0;
    long m_lPointUniqueId = 0;
    double m_dTimeStamp = 0.0;
};

class SurfacePointC : public SuvPointC
{
public:
    explicit SurfacePointC(const ODM::DbGenericResultC& oRecord);
    int GetKind() const override { return PK_Surface; }
};

// A boundary point also knows its neighbours in the boundary chain, by the result unique
// ids of their records (0 at an end of the chain).
class BoundaryPointC : public SuvPointC
{
public:
    explicit BoundaryPointC(const ODM::DbGenericResultC& oRecord);
    int GetKind() const override { return PK_Boundary; }
    bool Load(const ODM::DbGenericResultC& oRecord) override;

    long GetPrevPointUniqueId() const { return m_lPrevPointUniqueId; }
    long GetNextPointUniqueId() const { return m_lNextPointUniqueId; }
    // With bStore the link is written into the point's record as well.
    void SetPrevPointUniqueId(long lId, bool bStore);
    void SetNextPointUniqueId(long lId, bool bStore);

private:
    void StorePrevPointUniqueId();
    void StoreNextPointUniqueId();
    void StoreLink(bool bNext);

    long m_lPrevPointUniqueId = 0;
    long m_lNextPointUniqueId = 0;
};
} // namespace SUV
