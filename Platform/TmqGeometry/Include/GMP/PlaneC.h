#pragma once
#include "GMP/Point3DC.h"
#include "GMP/Result.h"

#include <array>

namespace GMP
{
// A plane in space: a point on it (carrying the spatial reference of the plane) and its
// unit normal. A default plane is empty.
class PlaneC
{
public:
    using VectorT = std::array<double, 3>;

    // How GetClosestDistance measures.
    enum DistanceModeE
    {
        // Along the plumb line, between the point and the plane below or above it.
        eVertical = 0,
        // Perpendicular to the plane.
        e3D = 2,
    };

    PlaneC() = default;
    PlaneC(const PlaneC&) = default;
    PlaneC& operator=(const PlaneC&) = default;
    virtual ~PlaneC() = default;

    // Through a point with a height, perpendicular to the normal (made a unit vector);
    // fails (the plane untouched) for an empty point, a missing height or a zero normal.
    ResultT Create(const Point3DC& oPoint, const VectorT& adNormal);
    bool IsEmpty() const { return m_oPoint.IsEmpty(); }
    void SetEmpty();
    // The point the plane was made through; empty for an empty plane.
    const Point3DC& GetPoint() const { return m_oPoint; }
    ResultT QueryNormal(VectorT& adNormal) const;
    // The perpendicular foot of a point with a height.
    ResultT ProjectPointToPlane(const Point3DC& oPoint, Point3DC& oFoot) const;
    // The unsigned distance of a point with a height, in one of the modes above; the
    // vertical distance fails for a plane that stands plumb.
    virtual ResultT GetClosestDistance(const Point3DC& oPoint, double& dDistance, int nMode) const;

private:
    // The distance along the normal, positive on the side it points to.
    double SignedDistance(const Point3DC& oPoint) const;

    Point3DC m_oPoint;
    VectorT m_adNormal{0.0, 0.0, 0.0};
};
} // namespace GMP
