#pragma once
#include "GMP/Point3DC.h"
#include "KRT/ChainageC.h"
#include "KRT/Types.h"
#include "KRT/ValueC.h"
#include <cstddef>

// Small plan computations on road values.
namespace KRT
{
// The point at a distance in a direction angle (counter-clockwise from the easting axis);
// empty when an input is invalid.
GMP::Point3DC ComputePolarPoint(const GMP::Point3DC& oOrigin, const ValueC& oDirection, const ValueC& oDistance);
GMP::Point3DC ComputePolar(const GMP::Point3DC& oOrigin, const ValueC& oDirection, const ValueC& oDistance);
// A direction into [0, 2pi); invalid stays invalid.
ValueC NormalizeDirection(const ValueC& oDirection);
// Plan distance between two points; invalid when a point is empty.
ValueC ComputeDistance2D(const GMP::Point3DC& oFrom, const GMP::Point3DC& oTo);
// Distance and direction angle from one point to another; false (both invalid) when a point
// is empty or they coincide.
bool ComputeInverse(const GMP::Point3DC& oFrom, const GMP::Point3DC& oTo, ValueC& oDistance, ValueC& oDirection);
class StringlineC;
// The chainage of a distance along a line, the distance of a point carried onto the line on
// a basis (a line's distances are plan distances, the same on either basis), and the path
// of the plan element there when asked; false outside the line.
bool GetChainage(const StringlineC& oLine, ChainageC& oChainage, const ValueC& oDistance, BasisE eBasis,
                 size_t* pnPathIndex = nullptr);
} // namespace KRT
