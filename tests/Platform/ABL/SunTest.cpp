// The sun's azimuth against the almanac, the grid it is read from, and the host clock.
#include "ABL/Sun.h"
#include "GMP/SpatialReferenceC.h"
#include "GUI/ClockC.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

namespace
{
constexpr double DEG = std::numbers::pi / 180.0;
// 1992-10-13 00:00 UTC.
constexpr double OCT_13_1992 = 718934400.0;
// The almanac's sun for that instant (Meeus, Astronomical Algorithms, examples 25.a and
// 28.a): apparent declination -7 deg 47' 06" and equation of time +13 min 42.6 s.
constexpr double ALMANAC_DECLINATION = -7.78507 * DEG;
constexpr double ALMANAC_EQUATION_OF_TIME_MIN = 13.710;

// The azimuth from north of a sun of that declination at the hour angle of the longitude.
double AlmanacAzimuth(double dLatitude, double dLongitude)
{
    const double dHourAngle = -std::numbers::pi + ALMANAC_EQUATION_OF_TIME_MIN / 4.0 * DEG + dLongitude;
    const double dFromSouth =
        std::atan2(std::sin(dHourAngle), std::cos(dHourAngle) * std::sin(dLatitude) -
                                             std::tan(ALMANAC_DECLINATION) * std::cos(dLatitude));
    return std::fmod(dFromSouth + 3.0 * std::numbers::pi, 2.0 * std::numbers::pi);
}

// A grid point of a transverse Mercator with its origin at that latitude and meridian
// (radians) and the origin's grid coordinates 500000, 1000000.
GMP::Point3DC OnGrid(double dEast, double dNorth, double dLatitude0, double dMeridian)
{
    const std::string strDefinition = "+proj=tmerc +lat_0=" + std::to_string(dLatitude0 / DEG) +
                                      " +lon_0=" + std::to_string(dMeridian / DEG) +
                                      " +k=0.9996 +x_0=500000 +y_0=1000000 +datum=WGS84 +units=m";
    GMP::Point3DC oPoint(dEast, dNorth, 10.0);
    oPoint.SetSpatialReference(GMP::RefCountPtrC<GMP::SpatialReferenceC>(new GMP::SpatialReferenceC("TM", strDefinition)));
    return oPoint;
}
} // namespace

TEST(SunAzimuth, AgreesWithTheAlmanac)
{
    struct CaseS
    {
        double dLatitude;
        double dLongitude;
    };
    // Morning, afternoon and noon, north and south of the sun, both hemispheres.
    const CaseS aoCases[] = {{-33.87, 151.21}, {47.0, -118.0}, {47.0, 176.573}, {-33.87, 176.573},
                             {60.0, 120.0},    {5.0, -170.0},  {-60.0, -150.0}};
    for (const CaseS& oCase : aoCases)
    {
        const double dExpected = AlmanacAzimuth(oCase.dLatitude * DEG, oCase.dLongitude * DEG);
        const double dAzimuth = MAT::ComputeSunAzimuth(oCase.dLatitude * DEG, oCase.dLongitude * DEG, OCT_13_1992);
        EXPECT_NEAR(0.0, std::remainder(dAzimuth - dExpected, 2.0 * std::numbers::pi), 0.02 * DEG)
            << oCase.dLatitude << " " << oCase.dLongitude;
    }
    // Local apparent noon: due south north of the sun, due north south of it.
    EXPECT_NEAR(180.0, MAT::ComputeSunAzimuth(47.0 * DEG, 176.573 * DEG, OCT_13_1992) / DEG, 0.05);
    EXPECT_NEAR(0.0, std::remainder(MAT::ComputeSunAzimuth(-33.87 * DEG, 176.573 * DEG, OCT_13_1992), 2.0 * std::numbers::pi) / DEG, 0.05);
}

TEST(SunAzimuth, RisesNorthOfEastAtTheJuneSolstice)
{
    // 2026-06-21 04:00 UTC at 40 N 0 E is before sunrise; the sun rises near azimuth 58 degrees
    // and reaches the meridian near 12:02 UTC.
    const double dNoon = GUI::ClockC::VIRTUAL_DAY_UTC + 12.0 * 3600.0 + 120.0;
    EXPECT_NEAR(180.0, MAT::ComputeSunAzimuth(40.0 * DEG, 0.0, dNoon) / DEG, 1.0);
    const double dSunrise = GUI::ClockC::VIRTUAL_DAY_UTC + 4.0 * 3600.0 + 30.0 * 60.0;
    const double dAzimuth = MAT::ComputeSunAzimuth(40.0 * DEG, 0.0, dSunrise) / DEG;
    EXPECT_GT(dAzimuth, 55.0);
    EXPECT_LT(dAzimuth, 65.0);
}

TEST(SunAzimuth, GridPositionsAndTheirConvergence)
{
    const double dLatitude0 = 45.0 * DEG;
    const double dMeridian = 9.0 * DEG;
    double dLatitude = 0.0;
    double dLongitude = 0.0;
    ASSERT_TRUE(MAT::GetGeographicPosition(OnGrid(500000.0, 1000000.0, dLatitude0, dMeridian), dLatitude, dLongitude));
    EXPECT_NEAR(dLatitude0, dLatitude, 1e-12);
    EXPECT_NEAR(dMeridian, dLongitude, 1e-12);
    // A degree of latitude is about 111.1 km at 45 degrees.
    ASSERT_TRUE(MAT::GetGeographicPosition(OnGrid(500000.0, 1000000.0 + 0.9996 * 111132.0, dLatitude0, dMeridian),
                                           dLatitude, dLongitude));
    EXPECT_NEAR(46.0, dLatitude / DEG, 1e-3);
    // On the central meridian grid north is true north; east of it, north of the equator,
    // grid north lies clockwise of true north, by the longitude's difference times the
    // latitude's sine (the ellipsoid adds nothing that counts 10 km from the meridian).
    EXPECT_NEAR(0.0, MAT::GetAzimuthCorrection(OnGrid(500000.0, 1200000.0, dLatitude0, dMeridian)), 1e-12);
    const GMP::Point3DC oEast = OnGrid(510000.0, 1000000.0, dLatitude0, dMeridian);
    ASSERT_TRUE(MAT::GetGeographicPosition(oEast, dLatitude, dLongitude));
    const double dEast = MAT::GetAzimuthCorrection(oEast);
    EXPECT_NEAR(std::atan(std::tan(dLongitude - dMeridian) * std::sin(dLatitude)), dEast, 1e-8);
    EXPECT_NEAR(-dEast, MAT::GetAzimuthCorrection(OnGrid(490000.0, 1000000.0, dLatitude0, dMeridian)), 1e-9);
}

TEST(SunAzimuth, NeedsAPositionThatGivesLatitudeAndLongitude)
{
    double dAzimuth = 1.5;
    GMP::Point3DC oLocal(1000.0, 2000.0, 0.0);
    EXPECT_FALSE(MAT::GetSunAzimuth(oLocal, dAzimuth));
    oLocal.SetSpatialReference(GMP::RefCountPtrC<GMP::SpatialReferenceC>(new GMP::SpatialReferenceC("Local")));
    EXPECT_FALSE(MAT::GetSunAzimuth(oLocal, dAzimuth));
    EXPECT_FALSE(MAT::GetSunAzimuth(OnGrid(GMP::UNDEFINED_DOUBLE, 1000000.0, 0.0, 0.0), dAzimuth));
    EXPECT_DOUBLE_EQ(1.5, dAzimuth);
    EXPECT_DOUBLE_EQ(0.0, MAT::GetAzimuthCorrection(oLocal));
}

TEST(SunAzimuth, IsTakenAtTheHostClocksTime)
{
    GUI::ClockC& oClock = GUI::ClockC::Instance();
    oClock.SetVirtual(true);
    const double dUtc = oClock.GetUtcSeconds();
    EXPECT_NEAR(GUI::ClockC::VIRTUAL_DAY_UTC + oClock.GetTimeOfDay(), dUtc, 1e-9);
    const GMP::Point3DC oPosition = OnGrid(520000.0, 1030000.0, 47.0 * DEG, 9.0 * DEG);
    double dLatitude = 0.0;
    double dLongitude = 0.0;
    ASSERT_TRUE(MAT::GetGeographicPosition(oPosition, dLatitude, dLongitude));
    double dAzimuth = 0.0;
    ASSERT_TRUE(MAT::GetSunAzimuth(oPosition, dAzimuth));
    EXPECT_DOUBLE_EQ(MAT::ComputeSunAzimuth(dLatitude, dLongitude, dUtc), dAzimuth);
    oClock.SetVirtual(false);
}
