#pragma once
#include "GMP/GeometryBaseC.h"
#include "GMP/Point2DC.h"
#include "GMP/Result.h"
#include "GMP/UndefinedValue.h"

namespace GMP
{
// A position: x easting, y northing, z height. Default-constructed it is empty (all three
// undefined); a plan point has an undefined height. A point may stand for a point of the
// job: it then carries that point's unique id, which copies keep and moving or turning the
// point does not change (0: no job point).
class Point3DC : public GeometryBaseC
{
public:
    Point3DC() = default;
    Point3DC(double dX, double dY, double dZ = UNDEFINED_DOUBLE) : m_dX(dX), m_dY(dY), m_dZ(dZ) {}
    explicit Point3DC(const Point2DC& oPoint, double dZ = UNDEFINED_DOUBLE)
        : m_dX(oPoint.GetX()), m_dY(oPoint.GetY()), m_dZ(dZ)
    {
    }
    Point3DC(const Point3DC&) = default;
    Point3DC& operator=(const Point3DC&) = default;
    ~Point3DC() override = default;

    double GetX() const { return m_dX; }
    double GetY() const { return m_dY; }
    double GetZ() const { return m_dZ; }
    double GetHeight() const { return m_dZ; }
    void SetX(double dX) { m_dX = dX; }
    void SetY(double dY) { m_dY = dY; }
    void SetZ(double dZ) { m_dZ = dZ; }
    void Set(double dX, double dY, double dZ = UNDEFINED_DOUBLE)
    {
        m_dX = dX;
        m_dY = dY;
        m_dZ = dZ;
    }
    bool HasHeight() const { return !IsUndefined(m_dZ); }
    unsigned long GetJobPointId() const { return m_ulJobPointId; }
    void SetJobPointId(unsigned long ulUniqueId) { m_ulJobPointId = ulUniqueId; }
    // The point's identifier in a terrain model: the unique id of the job point it stands
    // for, as above.
    unsigned long GetPointId() const { return m_ulJobPointId; }
    void SetPointId(unsigned long ulPointId) { m_ulJobPointId = ulPointId; }
    Point2DC Get2D() const { return {m_dX, m_dY}; }

    // Plan distance; 3D distance only when both heights are defined.
    double GetDistance2D(const Point3DC& oOther) const { return Get2D().DistanceTo(oOther.Get2D()); }
    // GetDistance2D compared with a limit, as Point2DC compares it.
    bool IsFartherThan2D(const Point3DC& oOther, double dLimit) const { return Get2D().IsFartherThan(oOther.Get2D(), dLimit); }
    bool IsWithin2D(const Point3DC& oOther, double dLimit) const { return Get2D().IsWithin(oOther.Get2D(), dLimit); }
    // Equal within the tolerance in plan and, when both have heights, in height; two
    // undefined heights are equal, one undefined against a defined one is not.
    bool IsEqual(const Point3DC& oOther, double dTolerance) const;
    // Mode 1: the distance in plan, otherwise in space (plan when a height is missing);
    // negative when either point is empty.
    double GetClosestDistance(const Point3DC& oOther, int nMode) const;
    // Into another spatial reference. References of one coordinate system (the same name,
    // or none on either side) take the point over unchanged; between two projected systems
    // the point is projected by their definitions (the framework's converter); any other
    // pair, or a projection that fails, leaves the point as it was.
    ResultT Project(const RefCountPtrC<SpatialReferenceC>& spTarget);

    GeometryTypeE GetGeometryType() const override { return GT_Point; }
    bool IsEmpty() const override { return IsUndefined(m_dX) || IsUndefined(m_dY); }
    void SetEmpty() override
    {
        m_dX = m_dY = m_dZ = UNDEFINED_DOUBLE;
        m_ulJobPointId = 0;
    }
    Point3DC* CloneGeometry() const override { return new Point3DC(*this); }
    void Move(double dTx, double dTy) override;
    void Rotate(double dAngle, const Point2DC& oCentre) override;
    // A box of no width and no height at the point.
    ResultT GetEnvelope(EnvelopeC& oEnvelope) const override;

private:
    double m_dX = UNDEFINED_DOUBLE;
    double m_dY = UNDEFINED_DOUBLE;
    double m_dZ = UNDEFINED_DOUBLE;
    unsigned long m_ulJobPointId = 0;
};
} // namespace GMP
