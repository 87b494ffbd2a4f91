/*
 * Computes the sun's azimuth at a position and the correction between grid north and true north.
 * Both begin with GetGeographicPosition, which turns the grid coordinates into a WGS84 latitude
 * and longitude in radians. The azimuth then takes the clock's UTC time through a solar position
 * series, while the correction asks the converter for the convergence. Without a conversion the
 * azimuth reports false and the correction is 0.
 */
#include "ABL/Sun.h"

#include "CVT/ConverterC.h"
#include "CVT/ErrorC.h"
#include "GMP/SpatialReferenceC.h"
#include "GMP/UndefinedValue.h"
#include "GUI/ClockC.h"
#include "UTL/Report.h"

#include <cmath>
#include <numbers>

namespace MAT
{
namespace
{
constexpr double PI = std::numbers::pi;
constexpr double DEG = PI / 180.0;

double SinDeg(double dDegrees) { return std::sin(dDegrees * DEG); }
double CosDeg(double dDegrees) { return std::cos(dDegrees * DEG); }

// The converter of the system the position is in: its reference's, else the measurement
// job's.
CVT::ConverterC ConverterOf(const GMP::Point3DC& oPosition)
{
    const GMP::RefCountPtrC<GMP::SpatialReferenceC> spReference = oPosition.GetSpatialReference();
    return spReference && spReference->HasProjection() ? CVT::ConverterC(spReference->GetDefinition()) : CVT::ConverterC();
}
} // namespace

bool GetGeographicPosition(const GMP::Point3DC& oPosition, double& dLatitude, double& dLongitude)
{
    if (GMP::IsUndefined(oPosition.GetX()) || GMP::IsUndefined(oPosition.GetY()))
    {
        return false;
    }
    // Only east and north are required. A missing height counts as 0, so that the undefined value
    // does not enter the conversion.
    const double dHeight = GMP::IsUndefined(oPosition.GetZ()) ? 0.0 : oPosition.GetZ();
    try
    {
        const SensorData::PositionC oWgs84 = ConverterOf(oPosition).ToWgs84(
            SensorData::PositionC(oPosition.GetX(), oPosition.GetY(), dHeight, 3, SensorData::PositionC::CK_Grid));
        // The outputs are written only after the conversion has succeeded; on false the caller's
        // values are unchanged.
        dLatitude = oWgs84.GetNorth();
        dLongitude = oWgs84.GetEast();
        return true;
    }
    catch (const CVT::ErrorC& oError)
    {
        UTL_LOG(UTL::LOG_Debug, "no latitude and longitude for the position (converter error %ld)\n", oError.GetErrorCode());
        return false;
    }
}

// Latitude, longitude and the result are in radians, but the series in between works in degrees,
// hence SinDeg and CosDeg. The time is in seconds since 1970 UTC.
double ComputeSunAzimuth(double dLatitude, double dLongitude, double dUtcSeconds)
{
    // Julian days begin at noon: 946728000 s are 10957.5 days, which gives 2451545.0, the epoch
    // from which dT counts in centuries.
    const double dJulianDay = dUtcSeconds / 86400.0 + 2440587.5;
    const double dT = (dJulianDay - 2451545.0) / 36525.0;
    const double dMeanLongitude = std::fmod(280.46646 + dT * (36000.76983 + dT * 0.0003032), 360.0);
    const double dMeanAnomaly = 357.52911 + dT * (35999.05029 - 0.0001537 * dT);
    const double dEccentricity = 0.016708634 - dT * (0.000042037 + 0.0000001267 * dT);
    const double dCentre = SinDeg(dMeanAnomaly) * (1.914602 - dT * (0.004817 + 0.000014 * dT)) +
                           SinDeg(2.0 * dMeanAnomaly) * (0.019993 - 0.000101 * dT) +
                           SinDeg(3.0 * dMeanAnomaly) * 0.000289;
    const double dOmega = 125.04 - 1934.136 * dT;
    const double dApparentLongitude = dMeanLongitude + dCentre - 0.00569 - 0.00478 * SinDeg(dOmega);
    const double dMeanObliquity = 23.0 + (26.0 + (21.448 - dT * (46.815 + dT * (0.00059 - dT * 0.001813))) / 60.0) / 60.0;
    const double dObliquity = dMeanObliquity + 0.00256 * CosDeg(dOmega);
    const double dDeclination = std::asin(SinDeg(dObliquity) * SinDeg(dApparentLongitude));
    const double dY = std::pow(std::tan(dObliquity * DEG / 2.0), 2);
    // The equation of time in radians of hour angle.
    const double dEquationOfTime =
        dY * SinDeg(2.0 * dMeanLongitude) - 2.0 * dEccentricity * SinDeg(dMeanAnomaly) +
        4.0 * dEccentricity * dY * SinDeg(dMeanAnomaly) * CosDeg(2.0 * dMeanLongitude) -
        0.5 * dY * dY * SinDeg(4.0 * dMeanLongitude) - 1.25 * dEccentricity * dEccentricity * SinDeg(2.0 * dMeanAnomaly);
    // Times before 1970 give a negative fraction, which does no harm: -0.25 and 0.75 differ by a
    // whole turn of the hour angle.
    const double dDayFraction = std::fmod(dUtcSeconds, 86400.0) / 86400.0;
    // At 12:00 UTC the first term is 0, at 18:00 it is a quarter turn. East longitudes count
    // positive.
    const double dHourAngle = (dDayFraction - 0.5) * 2.0 * PI + dEquationOfTime + dLongitude;
    // Measured from south towards west, turned to be from north towards east.
    const double dFromSouth = std::atan2(std::sin(dHourAngle), std::cos(dHourAngle) * std::sin(dLatitude) -
                                                                   std::tan(dDeclination) * std::cos(dLatitude));
    // atan2 gives -pi to pi. Adding 3 pi turns the origin from south to north and keeps the sum
    // positive for fmod: a sun due south has 0 and becomes pi.
    return std::fmod(dFromSouth + 3.0 * PI, 2.0 * PI);
}

bool GetSunAzimuth(const GMP::Point3DC& oPosition, double& dAzimuth)
{
    double dLatitude = 0.0;
    double dLongitude = 0.0;
    if (!GetGeographicPosition(oPosition, dLatitude, dLongitude))
    {
        return false;
    }
    dAzimuth = ComputeSunAzimuth(dLatitude, dLongitude, GUI::ClockC::Instance().GetUtcSeconds());
    return true;
}

double GetAzimuthCorrection(const GMP::Point3DC& oPosition)
{
    double dLatitude = 0.0;
    double dLongitude = 0.0;
    if (!GetGeographicPosition(oPosition, dLatitude, dLongitude))
    {
        return 0.0;
    }
    try
    {
        // The convergence can fail on its own even after the position was converted, so it has its
        // own handler.
        return ConverterOf(oPosition).GetConvergence(dLatitude, dLongitude);
    }
    catch (const CVT::ErrorC&)
    {
        return 0.0;
    }
}
} // namespace MAT
