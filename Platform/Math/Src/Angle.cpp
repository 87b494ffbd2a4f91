/*
 * Folds angles through the inline AdjustAngle and converts units by way of radians.
 */
#include "MAT/Angle.h"
#include <cmath>
#include <numbers>

namespace MAT
{
namespace
{
constexpr double TWO_PI = 2.0 * std::numbers::pi;

double RadiansPerUnit(AngleUnitE eUnit)
{
    switch (eUnit)
    {
    case AU_Gon:
        return std::numbers::pi / 200.0;
    case AU_Degree:
        return std::numbers::pi / 180.0;
    case AU_Radian:
        break;
    }
    return 1.0;
}
} // namespace

double NormalizeAngle(double dAngle)
{
    return AdjustAngle(dAngle);
}

double AngleDifference(double dFrom, double dTo)
{
    const double d = AdjustAngle(dFrom - dTo);
    // From 6.2 to 0.1 the turn of 6.1 exceeds pi and becomes about -0.183; exactly pi stays.
    return d > std::numbers::pi ? d - TWO_PI : d;
}

double ConvertAzimuthDirection(double dAngle)
{
    return AdjustAngle(0.5 * std::numbers::pi - dAngle);
}

double ConvertDirection(double dAngle)
{
    return ConvertAzimuthDirection(dAngle);
}

double ConvertAngle(double dAngle, AngleUnitE eFrom, AngleUnitE eTo)
{
    // Whole turns are kept: 800 gon gives 720 degrees.
    return dAngle * RadiansPerUnit(eFrom) / RadiansPerUnit(eTo);
}
} // namespace MAT
