#include "CVE_PITransitionSet.h"

#include "GMP/TransitionCurveC.h"
#include "GMP/UndefinedValue.h"

#include <cmath>
#include <numbers>

namespace CVE
{
namespace
{
// The shift p of the arc from the tangent and the abscissa k of its shifted start, for a
// clothoid leaving a straight into radius R: the arc's centre seen from the clothoid's start.
bool ComputeShift(double dRadius, double dLength, double& dShift, double& dAbscissa)
{
    GMP::ClothoidC oClothoid;
    if (oClothoid.Create(GMP::Point3DC(0.0, 0.0), 0.0, GMP::UNDEFINED_DOUBLE, dRadius, dLength, false) !=
        GMP::GMP_S_OK)
    {
        return false;
    }
    const GMP::Point3DC oEnd = oClothoid.GetEndPoint();
    const double dTurn = oClothoid.GetEndDirection();
    dAbscissa = oEnd.GetX() - dRadius * std::sin(dTurn);
    dShift = oEnd.GetY() + dRadius * std::cos(dTurn) - dRadius;
    return true;
}
} // namespace

bool ComputeClothoidSetTangents(double dRadius, double dLengthIn, double dLengthOut, double dDeflection,
                                double& dTangentIn, double& dTangentOut)
{
    const double dArcAngle = dDeflection - (dLengthIn + dLengthOut) / (2.0 * dRadius);
    if (!(dRadius > 0.0) || dArcAngle < 0.0 || !(dDeflection > 0.0) || !(dDeflection < std::numbers::pi))
    {
        return false;
    }
    double dShiftIn = 0.0;
    double dShiftOut = 0.0;
    double dAbscissaIn = 0.0;
    double dAbscissaOut = 0.0;
    if (!ComputeShift(dRadius, dLengthIn, dShiftIn, dAbscissaIn) ||
        !ComputeShift(dRadius, dLengthOut, dShiftOut, dAbscissaOut))
    {
        return false;
    }
    const double dSin = std::sin(dDeflection);
    const double dTan = std::tan(dDeflection);
    dTangentIn = (dRadius + dShiftOut) / dSin - (dRadius + dShiftIn) / dTan + dAbscissaIn;
    dTangentOut = (dRadius + dShiftIn) / dSin - (dRadius + dShiftOut) / dTan + dAbscissaOut;
    return true;
}
} // namespace CVE
