/*
 * Tells a true triangle from a degenerate face by the cross product of two sides.
 */
#include "Dxf/Faces.h"

#include <cmath>

namespace Dxf
{
bool SpansArea(const Corner& oA, const Corner& oB, const Corner& oC)
{
    const double ux = oB[0] - oA[0], uy = oB[1] - oA[1], uz = oB[2] - oA[2];
    const double vx = oC[0] - oA[0], vy = oC[1] - oA[1], vz = oC[2] - oA[2];
    const double cx = uy * vz - uz * vy, cy = uz * vx - ux * vz, cz = ux * vy - uy * vx;
    const double dCross = std::sqrt(cx * cx + cy * cy + cz * cz);
    const double dSides = (ux * ux + uy * uy + uz * uz) + (vx * vx + vy * vy + vz * vz);
    // Both sides grow with length squared, so units cancel out; three equal corners give 0 > 0,
    // false.
    return dCross > 1e-12 * dSides;
}
} // namespace Dxf
