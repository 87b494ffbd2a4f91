#pragma once
#include "GMP/Point2DC.h"
#include "GMP/Point3DC.h"

namespace MAT
{
// Plan distance and direction angle from one point to another; false when a point is
// empty or the points coincide (the direction is then undefined).
bool ComputeInverse(const GMP::Point2DC& oFrom, const GMP::Point2DC& oTo, double& dDistance, double& dDirection);
bool Inverse(const GMP::Point3DC& oFrom, const GMP::Point3DC& oTo, double& dDistance, double& dDirection);
bool InversePoints(const GMP::Point3DC& oFrom, const GMP::Point3DC& oTo, double& dDistance, double& dDirection);
// The point at a distance in a direction angle.
GMP::Point2DC ComputePolar(const GMP::Point2DC& oOrigin, double dDirection, double dDistance);
// Equal in plan (and in height when both have one) within the tolerance.
bool ComparePositions(const GMP::Point3DC& oA, const GMP::Point3DC& oB, double dTolerance);
bool ComparePoints(const GMP::Point3DC& oA, const GMP::Point3DC& oB, double dTolerance);
} // namespace MAT
