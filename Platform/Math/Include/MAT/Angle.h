#pragma once
#include <cmath>
#include <numbers>

// Angles in radians. Direction angles run counter-clockwise from the easting axis; azimuths
// clockwise from grid north.
namespace MAT
{
enum AngleUnitE
{
    AU_Radian = 0,
    AU_Gon = 1,
    AU_Degree = 2,
};

// Into [0, 2pi). Within one turn either way fmod would return the angle itself; most angles
// come that way, and fmod costs the long lists of elements a good part of their reading.
// Inline, since loops over thousands of observations fold each one and a call through the
// library costs them more than the fold itself.
inline double AdjustAngle(double dAngle)
{
    constexpr double TWO_PI = 2.0 * std::numbers::pi;
    double d = dAngle > -TWO_PI && dAngle < TWO_PI ? dAngle : std::fmod(dAngle, TWO_PI);
    if (d < 0.0)
    {
        d += TWO_PI;
    }
    return d >= TWO_PI ? 0.0 : d;
}
// Into [dLower, dUpper) by whole turns; false (the angle untouched) when the angle or a bound
// is not finite or the range does not span exactly one turn.
inline bool AdjustAngle(double& dAngle, double dLower, double dUpper)
{
    if (!std::isfinite(dAngle) || !std::isfinite(dLower) || !std::isfinite(dUpper) ||
        std::fabs(dUpper - dLower - 2.0 * std::numbers::pi) > 1e-9)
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
// A direction into one full turn, [0, 2pi).
double NormalizeAngle(double dAngle);
// The turn from dTo to dFrom, dFrom - dTo, into (-pi, pi].
double AngleDifference(double dFrom, double dTo);
// Azimuth to direction angle and back (the same operation both ways), into [0, 2pi).
double ConvertAzimuthDirection(double dAngle);
double ConvertDirection(double dAngle);
double ConvertAngle(double dAngle, AngleUnitE eFrom, AngleUnitE eTo);
} // namespace MAT
