/*
 * Small plan geometry helpers on points and optional values, plus a chainage lookup on a
 * stringline. Missing input yields an empty point, an invalid value or false. Directions worked
 * out from two points pass through NormalizeDirection, so they lie from 0 up to, but not
 * including, a full turn.
 */
#include "KRT/Functions.h"
#include "KRT/StringlineC.h"
#include <cmath>
#include <numbers>

namespace KRT
{
// The result keeps the origin's height; only the plan position moves.
GMP::Point3DC ComputePolarPoint(const GMP::Point3DC& oOrigin, const ValueC& oDirection, const ValueC& oDistance)
{
    if (oOrigin.IsEmpty() || !oDirection.IsValid() || !oDistance.IsValid())
    {
        return GMP::Point3DC();
    }
    const GMP::Point2DC oPlan = oOrigin.Get2D() + GMP::Point2DC::FromDirection(oDirection.GetDbl()) * oDistance.GetDbl();
    return GMP::Point3DC(oPlan, oOrigin.GetZ());
}

GMP::Point3DC ComputePolar(const GMP::Point3DC& oOrigin, const ValueC& oDirection, const ValueC& oDistance)
{
    return ComputePolarPoint(oOrigin, oDirection, oDistance);
}

ValueC NormalizeDirection(const ValueC& oDirection)
{
    if (!oDirection.IsValid())
    {
        return {};
    }
    const double dTurn = 2.0 * std::numbers::pi;
    // The remainder keeps the sign of its operand, so -π/2 stays negative and needs the turn
    // added, giving 3π/2.
    double d = std::fmod(oDirection.GetDbl(), dTurn);
    if (d < 0.0)
    {
        d += dTurn;
    }
    // A tiny negative angle plus a full turn can round to exactly the full turn, which must become
    // 0.
    return ValueC(d >= dTurn ? 0.0 : d);
}

ValueC ComputeDistance2D(const GMP::Point3DC& oFrom, const GMP::Point3DC& oTo)
{
    return oFrom.IsEmpty() || oTo.IsEmpty() ? ValueC() : ValueC(oFrom.GetDistance2D(oTo));
}

bool ComputeInverse(const GMP::Point3DC& oFrom, const GMP::Point3DC& oTo, ValueC& oDistance, ValueC& oDirection)
{
    oDistance.SetInvalid();
    oDirection.SetInvalid();
    // Coinciding points have no direction, so they fail with both outputs invalid, the distance
    // included.
    if (oFrom.IsEmpty() || oTo.IsEmpty() || !(oFrom.GetDistance2D(oTo) > 0.0))
    {
        return false;
    }
    oDistance = ValueC(oFrom.GetDistance2D(oTo));
    oDirection = NormalizeDirection(ValueC(std::atan2(oTo.GetY() - oFrom.GetY(), oTo.GetX() - oFrom.GetX())));
    return true;
}

// The basis has no influence on the result. On failure the path index is left untouched.
bool GetChainage(const StringlineC& oLine, ChainageC& oChainage, const ValueC& oDistance, BasisE /*eBasis*/,
                 size_t* pnPathIndex)
{
    if (!oLine.GetChainage(oDistance, oChainage))
    {
        return false;
    }
    // The path index costs an evaluation of the line, so it is only worked out on request; it is 0
    // when that evaluation fails.
    if (pnPathIndex != nullptr)
    {
        GMP::RefCountPtrC<Polyline3DInfoI> spInfo;
        GMP::RefCountPtrC<Compute3DResultC> spResult;
        *pnPathIndex = oLine.ComputeAtDistance(oDistance.GetDbl(), 0.0, 0.0, spInfo, spResult) ? spInfo->GetPathIndex() : 0;
    }
    return true;
}
} // namespace KRT
