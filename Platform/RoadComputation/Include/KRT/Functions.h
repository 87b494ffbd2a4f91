#pragma once
#include "GMP/Point3DC.h"
#include "KRT/ValueC.h"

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
} // namespace KRT
