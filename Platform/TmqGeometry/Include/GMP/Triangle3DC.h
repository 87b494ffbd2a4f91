#pragma once
#include <array>
#include "GMP/Point3DC.h"
#include "GMP/Result.h"

namespace GMP
{
// A triangle of three 3D points, in the order given.
class Triangle3DC
{
public:
    Triangle3DC(const Point3DC& oP1, const Point3DC& oP2, const Point3DC& oP3) : m_aoPoints{oP1, oP2, oP3} {}
    // Corner 0, 1 or 2.
    const Point3DC& GetPoint(int nCorner) const { return m_aoPoints[static_cast<size_t>(nCorner)]; }
    // All three corners have finite coordinates and a height.
    bool IsComplete() const;
    // The point's plan position lies inside the triangle's plan or on its edges; a
    // triangle without plan area contains nothing.
    bool Contains(const Point3DC& oAt) const;
    // The height of the triangle's plane at the point's plan position; fails outside.
    ResultT GetHeight(const Point3DC& oAt, double& dHeight) const;

private:
    std::array<Point3DC, 3> m_aoPoints;
};
} // namespace GMP
