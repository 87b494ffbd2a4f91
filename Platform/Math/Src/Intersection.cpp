/*
 * Intersects lines, parallel offset lines and circles in the plane. Lines given by two points
 * first pass through OffsetLine, which yields an origin and a unit direction; MeetLines and the
 * circle formulas rely on that unit length. Lines have no ends, so a crossing may lie outside the
 * given points. Failure is reported as false or 0 and leaves the caller's crossing points
 * untouched.
 */
#include "MAT/Intersection.h"
#include <algorithm>
#include <cmath>

namespace MAT
{
namespace
{
// A line through two points moved to the right by an offset, as point and unit direction.
bool OffsetLine(const GMP::Point2DC& oP1, const GMP::Point2DC& oP2, double dOffset, GMP::Point2DC& oOrigin,
                GMP::Point2DC& oUnit)
{
    const GMP::Point2DC oDelta = oP2 - oP1;
    const double dLength = oDelta.Length();
    // Identical points give no direction; the negated test also catches a NaN length.
    if (!(dLength > 0.0))
    {
        return false;
    }
    oUnit = oDelta * (1.0 / dLength);
    // For a line from (0, 0) to (10, 0) an offset of 2 gives the origin (0, -2); a negative offset
    // moves it to the left.
    oOrigin = oP1 + GMP::Point2DC(oUnit.GetY(), -oUnit.GetX()) * dOffset;
    return true;
}

bool MeetLines(const GMP::Point2DC& oA, const GMP::Point2DC& oUnitA, const GMP::Point2DC& oB,
               const GMP::Point2DC& oUnitB, GMP::Point2DC& oCrossing)
{
    // With unit directions this is the sine of the angle between the lines, so a value near zero
    // means they are parallel.
    const double dDet = oUnitA.Cross(oUnitB);
    if (std::fabs(dDet) < 1e-15)
    {
        return false;
    }
    // Taking the cross product with B's direction eliminates the unknown distance along B and
    // leaves the one along A.
    oCrossing = oA + oUnitA * ((oB - oA).Cross(oUnitB) / dDet);
    return true;
}
} // namespace

bool IntersectDirections(const GMP::Point2DC& oA, double dDirectionA, const GMP::Point2DC& oB, double dDirectionB,
                         GMP::Point2DC& oCrossing)
{
    return MeetLines(oA, GMP::Point2DC::FromDirection(dDirectionA), oB, GMP::Point2DC::FromDirection(dDirectionB),
                     oCrossing);
}

bool IntersectOffsetLines(const GMP::Point2DC& oA1, const GMP::Point2DC& oA2, double dOffsetA,
                          const GMP::Point2DC& oB1, const GMP::Point2DC& oB2, double dOffsetB,
                          GMP::Point2DC& oCrossing)
{
    GMP::Point2DC oA, oUnitA, oB, oUnitB;
    return OffsetLine(oA1, oA2, dOffsetA, oA, oUnitA) && OffsetLine(oB1, oB2, dOffsetB, oB, oUnitB) &&
           MeetLines(oA, oUnitA, oB, oUnitB, oCrossing);
}

int IntersectCircles(const GMP::Point2DC& oCentreA, double dRadiusA, const GMP::Point2DC& oCentreB, double dRadiusB,
                     GMP::Point2DC& oFirst, GMP::Point2DC& oSecond)
{
    const GMP::Point2DC oDelta = oCentreB - oCentreA;
    const double dDistance = oDelta.Length();
    // Besides invalid radii this excludes concentric circles, circles too far apart and one inside
    // the other: radii 5 and 2 at distance 2 fail because 2 < 3.
    if (!(dDistance > 0.0) || !(dRadiusA > 0.0) || !(dRadiusB > 0.0) || dDistance > dRadiusA + dRadiusB ||
        dDistance < std::fabs(dRadiusA - dRadiusB))
    {
        return 0;
    }
    // Distance from centre A to the common chord: radii 5 and 5 at distance 6 give 3, and a half
    // chord of 4.
    const double dAlong = (dDistance * dDistance + dRadiusA * dRadiusA - dRadiusB * dRadiusB) / (2.0 * dDistance);
    // Rounding at a tangent point can make the difference slightly negative, hence the bound at
    // zero.
    const double dHalfChord = std::sqrt(std::max(0.0, dRadiusA * dRadiusA - dAlong * dAlong));
    const GMP::Point2DC oUnit = oDelta * (1.0 / dDistance);
    const GMP::Point2DC oBase = oCentreA + oUnit * dAlong;
    const GMP::Point2DC oLeft(-oUnit.GetY(), oUnit.GetX());
    // The first point lies left of the way from A to B, so the order of the circles decides which
    // is which.
    oFirst = oBase + oLeft * dHalfChord;
    oSecond = oBase - oLeft * dHalfChord;
    return dHalfChord > 0.0 ? 2 : 1;
}

int IntersectOffsetLineCircle(const GMP::Point2DC& oP1, const GMP::Point2DC& oP2, double dOffset,
                              const GMP::Point2DC& oCentre, double dRadius, GMP::Point2DC& oFirst,
                              GMP::Point2DC& oSecond)
{
    GMP::Point2DC oOrigin, oUnit;
    if (!OffsetLine(oP1, oP2, dOffset, oOrigin, oUnit) || !(dRadius > 0.0))
    {
        return 0;
    }
    const double dAlong = (oCentre - oOrigin).Dot(oUnit);
    const GMP::Point2DC oFoot = oOrigin + oUnit * dAlong;
    const double dAcross = oFoot.DistanceTo(oCentre);
    if (dAcross > dRadius)
    {
        return 0;
    }
    const double dHalfChord = std::sqrt(std::max(0.0, dRadius * dRadius - dAcross * dAcross));
    // The first point comes earlier in the direction from P1 to P2; swapping these swaps the
    // results.
    oFirst = oFoot - oUnit * dHalfChord;
    oSecond = oFoot + oUnit * dHalfChord;
    // On a tangent both points are set to the same position and count as one.
    return dHalfChord > 0.0 ? 2 : 1;
}
} // namespace MAT
