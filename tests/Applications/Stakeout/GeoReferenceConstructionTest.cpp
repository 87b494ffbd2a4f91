// Reference lines and arcs built on points given by latitude and longitude.
#include "ABL/DBCommonFunctionsC.h"
#include "GMP/GeographicCoordinateSystemC.h"
#include "STO_GeoReferenceConstruction.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace
{
constexpr double DEG = std::numbers::pi / 180.0;
// Metres per radian of latitude and of longitude near 47° north on WGS84.
constexpr double M_PER_RAD_LAT = 6369620.0;
const double M_PER_RAD_LON = 6389125.0 * std::cos(47.0 * DEG);

GMP::Point3DC Geographic(double dLatDeg, double dLonDeg, short nDatum = GMP::SpatialReferenceC::DK_Global)
{
    GMP::Point3DC oPoint(dLonDeg * DEG, dLatDeg * DEG, 500.0);
    oPoint.SetSpatialReference(new GMP::GeographicCoordinateSystemC(nDatum));
    return oPoint;
}
// A point so many metres east and north of another, in its system.
GMP::Point3DC Beside(const GMP::Point3DC& oFrom, double dEast, double dNorth)
{
    GMP::Point3DC oPoint(oFrom.GetX() + dEast / M_PER_RAD_LON, oFrom.GetY() + dNorth / M_PER_RAD_LAT, oFrom.GetZ());
    oPoint.SetSpatialReference(oFrom.GetSpatialReference());
    return oPoint;
}
// North and east of one geographic point from another, in metres.
double NorthOf(const GMP::Point3DC& oFrom, const GMP::Point3DC& oTo) { return (oTo.GetY() - oFrom.GetY()) * M_PER_RAD_LAT; }
double EastOf(const GMP::Point3DC& oFrom, const GMP::Point3DC& oTo) { return (oTo.GetX() - oFrom.GetX()) * M_PER_RAD_LON; }
} // namespace

// A line by direction runs that way over its length on the ground and comes back in
// latitude and longitude.
TEST(GeoReferenceConstructionTest, ALineByDirectionRunsOverItsLengthOnTheGround)
{
    const GMP::Point3DC oStart = Geographic(47.0, 8.5);
    struct CaseS
    {
        double dDirection, dNorth, dEast;
    };
    for (const CaseS& oCase : {CaseS{std::numbers::pi / 2.0, 100.0, 0.0}, CaseS{0.0, 0.0, 100.0}, CaseS{std::numbers::pi, 0.0, -100.0}})
    {
        SCOPED_TRACE(oCase.dDirection);
        GMP::LineC oLine;
        ASSERT_EQ(GMP::GMP_S_OK, STO::CreateGeoLine(oStart, oCase.dDirection, 100.0, std::atan(0.1), oLine));
        ASSERT_TRUE(oLine.GetSpatialReference());
        EXPECT_EQ(GMP::SpatialReferenceC::SK_Geographic, oLine.GetSpatialReference()->GetSystemKind());
        EXPECT_NEAR(oStart.GetX(), oLine.GetStartPoint().GetX(), 1e-12);
        EXPECT_NEAR(oStart.GetY(), oLine.GetStartPoint().GetY(), 1e-12);
        EXPECT_NEAR(oCase.dNorth, NorthOf(oStart, oLine.GetEndPoint()), 0.5);
        EXPECT_NEAR(oCase.dEast, EastOf(oStart, oLine.GetEndPoint()), 0.5);
        EXPECT_NEAR(510.0, oLine.GetEndPoint().GetZ(), 0.01) << "rises 10 %";
    }
}

// Arcs by radius bend by its sign, with its absolute value; the arc through three points
// passes them, and two of them in one place span no arc.
TEST(GeoReferenceConstructionTest, ArcsPassTheirPointsAndBendByTheSignOfTheRadius)
{
    const GMP::Point3DC oA = Geographic(47.0, 8.5);
    const GMP::Point3DC oB = Beside(oA, 100.0, 0.0);
    double adMiddleNorth[2] = {0.0, 0.0};
    for (const double dRadius : {60.0, -60.0})
    {
        SCOPED_TRACE(dRadius);
        GMP::CircularArcC oArc;
        ASSERT_EQ(GMP::GMP_S_OK, STO::CreateGeoArcRadius(oA, oB, dRadius, dRadius > 0.0, oArc));
        EXPECT_NEAR(0.0, EastOf(oB, oArc.GetEndPoint()), 0.01);
        adMiddleNorth[dRadius > 0.0 ? 0 : 1] = NorthOf(oA, GMP::Point3DC(oArc.EvaluatePoint(oArc.GetLength() / 2.0)));
    }
    // A 100 m chord on a 60 m radius: the shorter arc bulges 60 − √(60² − 50²) = 26.8 m.
    EXPECT_NEAR(26.83, std::fabs(adMiddleNorth[0]), 0.2);
    EXPECT_NEAR(adMiddleNorth[0], -adMiddleNorth[1], 0.05);
    GMP::CircularArcC oNone;
    EXPECT_NE(GMP::GMP_S_OK, STO::CreateGeoArcRadius(oA, oB, 0.0, false, oNone)) << "no arc of radius 0";

    const GMP::Point3DC oMiddle = Beside(oA, 50.0, 20.0);
    GMP::CircularArcC oArc;
    ASSERT_EQ(GMP::GMP_S_OK, STO::CreateGeoArcThreePoints(oA, oMiddle, oB, oArc));
    EXPECT_NEAR(0.0, EastOf(oB, oArc.GetEndPoint()), 0.01);
    EXPECT_NEAR(20.0, NorthOf(oA, GMP::Point3DC(oArc.EvaluatePoint(oArc.GetLength() / 2.0))), 0.05);
    EXPECT_EQ(GMP::GMP_E_ARC_POINTS, STO::CreateGeoArcThreePoints(oA, oA, oB, oArc)) << "two of them one point";
}

// Points in a grid, on the job's local datum or without a coordinate system are no
// geographic points: the result stays as it was.
TEST(GeoReferenceConstructionTest, OnlyPointsOnAGlobalDatumAreTakenAsGeographic)
{
    GMP::Point3DC oGrid(1000.0, 2000.0, 50.0);
    oGrid.SetSpatialReference(ABL::DBCommonFunctionsC::GetJobSpatialReference());
    const GMP::Point3DC oGlobal = Geographic(47.0, 8.5);
    for (const GMP::Point3DC& oPoint : {oGrid, Geographic(47.0, 8.5, GMP::SpatialReferenceC::DK_Local), GMP::Point3DC(0.1, 0.8)})
    {
        GMP::LineC oLine(GMP::Point3DC(0.0, 0.0), GMP::Point3DC(1.0, 0.0));
        EXPECT_EQ(GMP::GMP_E_NOT_GEOGRAPHIC, STO::CreateGeoLine(oPoint, 0.0, 10.0, 0.0, oLine));
        EXPECT_EQ(1.0, oLine.GetEndPoint().GetX()) << "untouched";
        GMP::CircularArcC oArc;
        EXPECT_EQ(GMP::GMP_E_NOT_GEOGRAPHIC, STO::CreateGeoArcRadius(oGlobal, oPoint, 60.0, true, oArc));
        EXPECT_EQ(GMP::GMP_E_NOT_GEOGRAPHIC, STO::CreateGeoArcThreePoints(oGlobal, oGlobal, oPoint, oArc));
        EXPECT_TRUE(oArc.IsEmpty());
    }
}
