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

double AdjustAngle(double dAngle)
{
    // Within one turn either way fmod would return the angle itself; most angles come
    // that way, and fmod costs the long lists of elements a good part of their reading.
    double d = dAngle > -TWO_PI && dAngle < TWO_PI ? dAngle : std::fmod(dAngle, TWO_PI);
    if (d < 0.0)
    {
        d += TWO_PI;
    }
    return d >= TWO_PI ? 0.0 : d;
}

bool AdjustAngle(double& dAngle, double dLower, double dUpper)
{
    if (!std::isfinite(dAngle) || !std::isfinite(dLower) || !std::isfinite(dUpper) ||
        std::fabs(dUpper - dLower - TWO_PI) > 1e-9)
    {
        return false;
    }
    double d = dLower + AdjustAngle(dAngle - dLower);
    if (d >= dUpper)
    {
        d = dLower;
    }
    dAngle = d;
    return true;
}

double NormalizeAngle(double dAngle)
{
    return AdjustAngle(dAngle);
}

double AngleDifference(double dFrom, double dTo)
{
    const double d = AdjustAngle(dFrom - dTo);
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
    return dAngle * RadiansPerUnit(eFrom) / RadiansPerUnit(eTo);
}
} // namespace MAT
