#pragma once
#include "GTK_DesignPoint.h"

#include "Common/StringC.h"
#include "GMP/LineC.h"
#include "GMP/Point3DC.h"
#include "GMP/PolycurveC.h"
#include "GMP/RefCountPtrC.h"
#include "GMP/SpatialReferenceC.h"
#include "ODM/DbObjectC.h"
#include "SensorData/PositionC.h"

namespace ODM
{
class DbDatabaseC;
}

namespace GTK
{
// Results of the reference operations: 0 success, anything else failure.
using ResultT = long;
inline constexpr ResultT RES_OK = 0;
inline constexpr ResultT RES_FAIL = 1;
inline constexpr ResultT RES_NOT_IMPLEMENTED = static_cast<ResultT>(0x80004001L);
// The toolkit's length tolerance.
inline constexpr double LENGTH_TOLERANCE = 1e-4;

// The reference types: plan line, line with a profile, plan area, area with a profile.
enum ReferenceTypeE : int
{
    RT_Line2D = 4,
    RT_Line3D = 5,
    RT_Area2D = 6,
    RT_Area3D = 7,
};

// A line the surveyor works relative to: elements one after the other from a start
// chainage, in plan or as a profile. Chainage = start chainage + distance along the
// elements; offsets are positive to the right; directions are azimuths. The base holds
// what does not depend on how the elements are stored.
class GtkReferenceGeometryC
{
public:
    explicit GtkReferenceGeometryC(ODM::DbDatabaseC* poJob);
    GtkReferenceGeometryC(const GtkReferenceGeometryC&) = delete;
    GtkReferenceGeometryC& operator=(const GtkReferenceGeometryC&) = delete;
    virtual ~GtkReferenceGeometryC();

    virtual int GetReferenceType() const = 0;
    // Empty points when there is no element.
    virtual GMP::Point3DC GetStartPoint() const = 0;
    virtual GMP::Point3DC GetEndPoint() const = 0;
    virtual double GetLength() const = 0;
    virtual std::uint32_t GetSegmentCount() const = 0;
    virtual GMP::SegmentC* GetSegmentAtChainage(double dChainage, std::uint32_t& nIndex,
                                                double& dSegmentStartChainage) const = 0;
    virtual GMP::SegmentC* GetSegment(std::uint32_t nIndex) const = 0;
    virtual ResultT ComputePointAtChainage(double dChainage, double dOffset, GMP::Point3DC& oPoint) = 0;
    virtual ResultT ProjectPoint(const GMP::Point3DC& oPoint, GMP::Point3DC& oFoot, double& dChainage, double& dOffset,
                                 double dOffsetLimit) = 0;
    virtual ResultT CompareWithCurve(const GMP::PolycurveC* poCurve, ODM::DbDatabaseC* poJob) = 0;
    virtual ResultT ExportToCurve(GMP::PolycurveC* poCurve) const = 0;
    virtual ResultT ExportReversed(GMP::PolycurveC* poCurve) const = 0;
    virtual ResultT ShiftParallel(double dOffset) = 0;
    virtual GMP::RefCountPtrC<GMP::SpatialReferenceC>& GetSpatialReference(
        GMP::RefCountPtrC<GMP::SpatialReferenceC>& spReference) const = 0;
    virtual void SetStartChainage(double dChainage);
    virtual void BuildExtensions() = 0;

    StringC GetName() const { return m_strName; }
    void SetName(const StringC& strName) { m_strName = strName; }
    double GetStartChainage() const { return m_dStartChainage; }
    bool HasHeights() const { return m_bHasHeights; }
    bool IsFromJobPoints() const { return m_bFromJobPoints; }
    double GetMinOffset() const { return m_dMinOffset; }
    double GetMaxOffset() const { return m_dMaxOffset; }
    int GetTransitionType() const { return m_nTransitionType; }
    // The record of the last ComputePointAtChainage, and of the last ProjectPoint.
    const DesignPointC& GetDesignPoint() const { return m_oDesignPoint; }
    const DesignPointC& GetBasePoint() const { return m_oProjectedPoint; }
    // The unit lines tangent to the reference that end at its start and begin at its end.
    GMP::LineC& GetBeginExtension() { return m_oBeginExtension; }
    GMP::LineC& GetEndExtension() { return m_oEndExtension; }
    const GMP::LineC& GetBeginExtension() const { return m_oBeginExtension; }
    const GMP::LineC& GetEndExtension() const { return m_oEndExtension; }
    // Whether a job point (null: none there) gives a usable position; with bFirst it decides
    // whether the reference follows the job's points.
    bool CheckJobPosition(const ODM::DbObjectC& oPoint, SensorData::PositionC& oPosition, bool bFirst);

protected:
    // After an edit the records may point at released or re-created elements: they are
    // emptied, so that nothing reads through them.
    void ForgetResults();

    GMP::LineC m_oBeginExtension;
    GMP::LineC m_oEndExtension;
    ODM::DbDatabaseC* m_poJob;
    double m_dStartChainage = 0.0;
    double m_dMinOffset = -MAX_OFFSET;
    double m_dMaxOffset = MAX_OFFSET;
    bool m_bHasHeights = false;
    bool m_bNonZeroHeights = false;
    DesignPointC m_oProjectedPoint;
    DesignPointC m_oDesignPoint;
    bool m_bFromJobPoints = false;
    StringC m_strName;
    int m_nTransitionType = 1;

    static constexpr double MAX_OFFSET = 2000.0;
};
} // namespace GTK
