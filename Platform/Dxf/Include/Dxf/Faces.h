#pragma once
#include <array>
#include <cmath>

namespace Dxf
{
using Corner = std::array<double, 3>;

// A face's cross product of its sides from the first corner, its length and the sides'
// squared lengths summed: what its area's test reads, and a writer's normal beside it.
struct FaceCross
{
    Corner oCross;
    double dLength;
    double dSides;
};

inline FaceCross CrossOf(const Corner& oA, const Corner& oB, const Corner& oC)
{
    const double ux = oB[0] - oA[0], uy = oB[1] - oA[1], uz = oB[2] - oA[2];
    const double vx = oC[0] - oA[0], vy = oC[1] - oA[1], vz = oC[2] - oA[2];
    const double cx = uy * vz - uz * vy, cy = uz * vx - ux * vz, cz = ux * vy - uy * vx;
    return {{cx, cy, cz}, std::sqrt(cx * cx + cy * cy + cz * cz), (ux * ux + uy * uy + uz * uz) + (vx * vx + vy * vy + vz * vz)};
}

// Whether three corners of a face span an area: a face whose corners repeat or lie on one
// line is a line drawn as a face, no triangle. The bound is relative, as corners carry their
// coordinates' rounding.
inline bool SpansArea(const FaceCross& oCross)
{
    return oCross.dLength > 1e-12 * oCross.dSides;
}

inline bool SpansArea(const Corner& oA, const Corner& oB, const Corner& oC)
{
    return SpansArea(CrossOf(oA, oB, oC));
}
} // namespace Dxf
