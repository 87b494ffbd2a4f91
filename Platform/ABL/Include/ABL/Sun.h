#pragma once
#include "GMP/Point3DC.h"

// The sun's direction for orienting a stake-out by the sun, and the grid quantities it
// needs. Angles in radians; azimuths clockwise from north.
namespace MAT
{
// WGS84 latitude and longitude of a grid position, by the coordinate system of its spatial
// reference, else by the measurement job's; false when the position has no plan
// coordinates or the converter cannot convert it.
bool GetGeographicPosition(const GMP::Point3DC& oPosition, double& dLatitude, double& dLongitude);
// The sun's true azimuth seen from a latitude and longitude at a universal time (seconds
// since 1970-01-01 00:00 UTC), after the NOAA solar-position equations (Meeus); within
// about 0.02 degrees while the sun is above the horizon.
double ComputeSunAzimuth(double dLatitude, double dLongitude, double dUtcSeconds);
// The sun's azimuth for a grid position at the host clock's time; false when the position's
// spatial reference cannot give latitude and longitude.
bool GetSunAzimuth(const GMP::Point3DC& oPosition, double& dAzimuth);
// The grid convergence at the position, the bearing of grid north clockwise from true
// north: a true azimuth less the correction is a grid bearing. 0 without a system.
double GetAzimuthCorrection(const GMP::Point3DC& oPosition);
} // namespace MAT
