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
// What an inverse between two positions could compute.
enum InverseStatusE : long
{
    INV_HeightOnly = 9,
    INV_PlanOnly = 10,
    INV_PlanAndHeight = 11,
    // Neither plan positions nor heights on both sides.
    INV_Nothing = 12,
    // Both positions on one plan position: no direction, the inclination is plumb.
    INV_OnePlanPosition = 14
};
// Between two positions that may lack their plan position or their height (undefined
// coordinates): the azimuth, the inclination above the horizontal, the slope and
// horizontal distance and the height difference To - From. A value that cannot be
// computed is the undefined marker.
InverseStatusE Inverse(const GMP::Point3DC& oFrom, const GMP::Point3DC& oTo, double& dAzimuth, double& dInclination,
                       double& dSlopeDistance, double& dHorizontalDistance, double& dHeightDifference);
enum InversePolarE : long
{
    MAT_3DSolution = 11
};
// The polar elements from one complete position to another: the azimuth, the zenith angle
// and the slope and horizontal distance and height difference To - From. MAT_3DSolution;
// MAT_IdenticalPoints for one plan position (no azimuth, the zenith plumb); 0 when a height
// or a plan position is missing.
long InversePolar3D(const GMP::Point3DC& oFrom, const GMP::Point3DC& oTo, double& dAzimuth, double& dZenith,
                    double& dSlopeDistance, double& dHorizontalDistance, double& dHeightDifference);
// The point at a distance in a direction angle.
GMP::Point2DC ComputePolar(const GMP::Point2DC& oOrigin, double dDirection, double dDistance);
// Equal in plan (and in height when both have one) within the tolerance.
bool ComparePositions(const GMP::Point3DC& oA, const GMP::Point3DC& oB, double dTolerance);
bool ComparePoints(const GMP::Point3DC& oA, const GMP::Point3DC& oB, double dTolerance);
// The coded answers of a comparison of two points in plan.
enum ComparePointsE : long
{
    MAT_IdenticalPoints = 14,
    MAT_DistinctPoints = 15,
    // A point without plan position.
    MAT_NotComparable = 16
};
// The framework's coded form: the points coincide in plan within dTolerance, or not. The
// dimension, the flags and the second tolerance are the framework's and not needed here.
long ComparePoints(const GMP::Point3DC& oA, const GMP::Point3DC& oB, int nDimension, int nFlags, double dTolerance,
                   double dSecondTolerance);
// The coded form of the inverse: INV_PlanOnly or INV_PlanAndHeight with the horizontal
// distance and the direction angle, another status when the plan positions are missing or
// coincide.
long InversePoints(const GMP::Point3DC& oFrom, const GMP::Point3DC& oTo, double& dHorizontalDistance,
                   double& dDirection, double& dHeightDifference);
} // namespace MAT
