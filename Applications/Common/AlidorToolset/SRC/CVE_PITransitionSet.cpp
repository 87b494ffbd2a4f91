/*
 * Works out how far from the PI a clothoid-arc-clothoid set starts and ends, using the geometry of
 * the two clothoids as they lie. For each clothoid the arc's centre is placed from its curved end,
 * then measured against its straight tangent. The two resulting shifts and abscissas are combined
 * with the deflection into both tangent lengths. Angles are in radians throughout.
 */
#include "CVE_PITransitionSet.h"

#include "GMP/TransitionCurveC.h"

#include <cmath>
#include <numbers>

namespace CVE
{
namespace
{
// Shift p of the arc from the clothoid's straight tangent and abscissa k of the arc's
// shifted start along it, from the tangent's point oStraight in direction dStraight and the
// curved end oCurved in direction dCurved, turning as the clothoid turns.
void ComputeShift(const GMP::Point2DC& oStraight, double dStraight, const GMP::Point2DC& oCurved, double dCurved,
                  double dRadius, bool bClockwise, bool bTowardsCurve, double& dShift, double& dAbscissa)
{
    // The centre lies one radius to the left of the direction when turning counterclockwise, to
    // the right when clockwise. With the curved end at (0, 0), direction 0 and radius 100 it is
    // (0, 100), or (0, -100) clockwise.
    const double dSide = bClockwise ? -1.0 : 1.0;
    const double dCentreX = oCurved.GetX() - dSide * dRadius * std::sin(dCurved);
    const double dCentreY = oCurved.GetY() + dSide * dRadius * std::cos(dCurved);
    const double dUx = std::cos(dStraight);
    const double dUy = std::sin(dStraight);
    const double dDx = dCentreX - oStraight.GetX();
    const double dDy = dCentreY - oStraight.GetY();
    // On the exit side the direction points away from the arc, so the centre lies behind the
    // tangent's point and the sign is turned to give a positive abscissa. A centre at (40, 101)
    // over an entry tangent along x from the origin gives abscissa 40 and, with radius 100, shift
    // 1.
    dAbscissa = (bTowardsCurve ? 1.0 : -1.0) * (dDx * dUx + dDy * dUy);
    dShift = std::fabs(dUx * dDy - dUy * dDx) - dRadius;
}
} // namespace

SetClothoidS SetClothoidOf(const GMP::TransitionCurveC& oClothoid)
{
    // The set keeps a reference to the clothoid, not a copy, so the clothoid must outlive it.
    return {oClothoid, oClothoid.GetFromDir(), oClothoid.GetToDir()};
}

bool ComputeClothoidSetTangents(const SetClothoidS& oEntry, const SetClothoidS& oExit, double dRadius,
                                double dDeflection, double& dTangentIn, double& dTangentOut)
{
    const GMP::TransitionCurveC& oEntryCurve = oEntry.oClothoid;
    const GMP::TransitionCurveC& oExitCurve = oExit.oClothoid;
    // Each clothoid uses up L / 2R of the deflection and the arc gets the rest: R 100 with two
    // lengths of 80 takes 0.8 rad, leaving about 0.77 of a right angle. A rest of exactly 0 is
    // accepted. The negated comparisons below also turn away NaN, and on false both output lengths
    // stay untouched.
    const double dArcAngle = dDeflection - (oEntryCurve.GetLength() + oExitCurve.GetLength()) / (2.0 * dRadius);
    if (!(dRadius > 0.0) || dArcAngle < 0.0 || !(dDeflection > 0.0) || !(dDeflection < std::numbers::pi))
    {
        return false;
    }
    double dShiftIn = 0.0;
    double dShiftOut = 0.0;
    double dAbscissaIn = 0.0;
    double dAbscissaOut = 0.0;
    ComputeShift(oEntryCurve.GetFromPoint().Get2D(), oEntry.dFromDir, oEntryCurve.GetToPoint().Get2D(), oEntry.dToDir,
                 dRadius, oEntryCurve.IsClockwise(), true, dShiftIn, dAbscissaIn);
    ComputeShift(oExitCurve.GetToPoint().Get2D(), oExit.dToDir, oExitCurve.GetFromPoint().Get2D(), oExit.dFromDir,
                 dRadius, oExitCurve.IsClockwise(), false, dShiftOut, dAbscissaOut);
    const double dSin = std::sin(dDeflection);
    const double dTan = std::tan(dDeflection);
    // Each tangent takes the other side's shift over the sine and its own over the tangent. At 90
    // degrees with R 100 and shifts of 1 in and 2 out, the entry length is 102 plus its abscissa
    // and the exit length 101 plus its own.
    dTangentIn = (dRadius + dShiftOut) / dSin - (dRadius + dShiftIn) / dTan + dAbscissaIn;
    dTangentOut = (dRadius + dShiftIn) / dSin - (dRadius + dShiftOut) / dTan + dAbscissaOut;
    return true;
}
} // namespace CVE
