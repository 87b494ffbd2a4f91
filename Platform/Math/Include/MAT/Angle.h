#pragma once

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

// Into [0, 2pi).
double AdjustAngle(double dAngle);
// Into [dLower, dUpper) by whole turns; false (the angle untouched) when the angle or a bound
// is not finite or the range does not span exactly one turn.
bool AdjustAngle(double& dAngle, double dLower, double dUpper);
// A direction into one full turn, [0, 2pi).
double NormalizeAngle(double dAngle);
// The turn from dTo to dFrom, dFrom - dTo, into (-pi, pi].
double AngleDifference(double dFrom, double dTo);
// Azimuth to direction angle and back (the same operation both ways), into [0, 2pi).
double ConvertAzimuthDirection(double dAngle);
double ConvertDirection(double dAngle);
double ConvertAngle(double dAngle, AngleUnitE eFrom, AngleUnitE eTo);
} // namespace MAT
