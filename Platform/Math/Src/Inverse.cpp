/*
 * Derives distances, directions and height differences between two points, and the reverse step
 * from a direction and distance to a point. The plan part of each inverse runs through
 * ComputeInverse; the overload with a status adds heights, slope and azimuth, and the
 * long-returning functions translate its results. Outputs start as undefined, so a value that
 * can't be computed stays recognisable. Overloads share names and differ by their argument lists,
 * so changing a signature can redirect a call.
 */
#include "MAT/Inverse.h"
#include "MAT/Angle.h"
#include "GMP/UndefinedValue.h"
#include <cmath>
#include <numbers>

namespace MAT
{
bool ComputeInverse(const GMP::Point2DC& oFrom, const GMP::Point2DC& oTo, double& dDistance, double& dDirection)
{
    dDistance = GMP::UNDEFINED_DOUBLE;
    dDirection = GMP::UNDEFINED_DOUBLE;
    if (oFrom.IsEmpty() || oTo.IsEmpty())
    {
        return false;
    }
    const GMP::Point2DC oDelta = oTo - oFrom;
    dDistance = oDelta.Length();
    // Identical points return false but keep the distance 0, which tells them from an empty point,
    // where both values stay undefined.
    if (!(dDistance > 0.0))
    {
        return false;
    }
    // With y first the angle counts from the x axis towards y, unlike the azimuth returned by the
    // overload below.
    dDirection = AdjustAngle(std::atan2(oDelta.GetY(), oDelta.GetX()));
    return true;
}

bool Inverse(const GMP::Point3DC& oFrom, const GMP::Point3DC& oTo, double& dDistance, double& dDirection)
{
    return ComputeInverse(oFrom.Get2D(), oTo.Get2D(), dDistance, dDirection);
}

bool InversePoints(const GMP::Point3DC& oFrom, const GMP::Point3DC& oTo, double& dDistance, double& dDirection)
{
    return Inverse(oFrom, oTo, dDistance, dDirection);
}

InverseStatusE Inverse(const GMP::Point3DC& oFrom, const GMP::Point3DC& oTo, double& dAzimuth, double& dInclination,
                       double& dSlopeDistance, double& dHorizontalDistance, double& dHeightDifference)
{
    dAzimuth = GMP::UNDEFINED_DOUBLE;
    dInclination = GMP::UNDEFINED_DOUBLE;
    dSlopeDistance = GMP::UNDEFINED_DOUBLE;
    dHorizontalDistance = GMP::UNDEFINED_DOUBLE;
    dHeightDifference = GMP::UNDEFINED_DOUBLE;
    // Plan and height are judged apart, so a point lacking one still contributes the other.
    const bool bPlan = !oFrom.IsEmpty() && !oTo.IsEmpty();
    const bool bHeight = oFrom.HasHeight() && oTo.HasHeight();
    if (bHeight)
    {
        dHeightDifference = oTo.GetHeight() - oFrom.GetHeight();
    }
    if (!bPlan)
    {
        return bHeight ? INV_HeightOnly : INV_Nothing;
    }
    double dDirection = GMP::UNDEFINED_DOUBLE;
    const bool bDirection = ComputeInverse(oFrom.Get2D(), oTo.Get2D(), dHorizontalDistance, dDirection);
    if (!bDirection)
    {
        // Neither point is empty here, so the failure means one plan position and the horizontal
        // distance is 0.
        dHorizontalDistance = 0.0;
    }
    if (bHeight)
    {
        // A horizontal distance of 3 and a height difference of 4 give a slope distance of 5 and
        // an inclination of 0.927.
        dSlopeDistance = std::hypot(dHorizontalDistance, dHeightDifference);
        dInclination = bDirection ? std::atan2(dHeightDifference, dHorizontalDistance) : std::numbers::pi / 2.0;
    }
    // Leaving only after the height part lets points above one another still get their slope
    // distance; the azimuth stays undefined.
    if (!bDirection)
    {
        return INV_OnePlanPosition;
    }
    dAzimuth = ConvertAzimuthDirection(dDirection);
    return bHeight ? INV_PlanAndHeight : INV_PlanOnly;
}

long InversePolar3D(const GMP::Point3DC& oFrom, const GMP::Point3DC& oTo, double& dAzimuth, double& dZenith,
                    double& dSlopeDistance, double& dHorizontalDistance, double& dHeightDifference)
{
    double dInclination = GMP::UNDEFINED_DOUBLE;
    const InverseStatusE eStatus =
        Inverse(oFrom, oTo, dAzimuth, dInclination, dSlopeDistance, dHorizontalDistance, dHeightDifference);
    // Zenith angles count from the vertical: an inclination of 0.927 becomes 0.644. An undefined
    // value is passed on, as subtracting from it would make it look like a real angle.
    dZenith = GMP::IsUndefined(dInclination) ? GMP::UNDEFINED_DOUBLE : std::numbers::pi / 2.0 - dInclination;
    if (eStatus == INV_PlanAndHeight)
    {
        return MAT_3DSolution;
    }
    // Requires one plan position and both heights, whatever their difference. Plan-only,
    // height-only and empty cases fall through to 0.
    if (eStatus == INV_OnePlanPosition && !GMP::IsUndefined(dHeightDifference))
    {
        return MAT_IdenticalPoints;
    }
    return 0;
}

GMP::Point2DC ComputePolar(const GMP::Point2DC& oOrigin, double dDirection, double dDistance)
{
    // Missing input gives an empty point, so callers can test the result instead of each argument.
    if (oOrigin.IsEmpty() || GMP::IsUndefined(dDirection) || GMP::IsUndefined(dDistance))
    {
        return GMP::Point2DC();
    }
    return oOrigin + GMP::Point2DC::FromDirection(dDirection) * dDistance;
}

bool ComparePositions(const GMP::Point3DC& oA, const GMP::Point3DC& oB, double dTolerance)
{
    return oA.IsEqual(oB, dTolerance);
}

bool ComparePoints(const GMP::Point3DC& oA, const GMP::Point3DC& oB, double dTolerance)
{
    return oA.IsEqual(oB, dTolerance);
}

long ComparePoints(const GMP::Point3DC& oA, const GMP::Point3DC& oB, int, int, double dTolerance, double)
{
    if (oA.IsEmpty() || oB.IsEmpty())
    {
        return MAT_NotComparable;
    }
    // Both points go through Get2D, so heights don't affect the outcome. Three arguments select
    // the bool overload, so this doesn't call itself.
    return ComparePoints(GMP::Point3DC(oA.Get2D()), GMP::Point3DC(oB.Get2D()), dTolerance) ? MAT_IdenticalPoints
                                                                                          : MAT_DistinctPoints;
}

long InversePoints(const GMP::Point3DC& oFrom, const GMP::Point3DC& oTo, double& dHorizontalDistance,
                   double& dDirection, double& dHeightDifference)
{
    double dAzimuth = 0.0;
    double dInclination = 0.0;
    double dSlope = 0.0;
    const InverseStatusE eStatus =
        Inverse(oFrom, oTo, dAzimuth, dInclination, dSlope, dHorizontalDistance, dHeightDifference);
    // The azimuth came from a direction through the same function, so this relies on the
    // conversion being its own inverse.
    dDirection = GMP::IsUndefined(dAzimuth) ? GMP::UNDEFINED_DOUBLE : ConvertAzimuthDirection(dAzimuth);
    // The value is an InverseStatusE, not one of the MAT_ codes that InversePolar3D returns.
    return eStatus;
}
} // namespace MAT
