/*
 * Builds the elements of a vertical profile, with chainage as x and height as y, from grades,
 * radii and lengths. Parabolas and circular arcs are fitted to two grade lines that meet at a PVI,
 * and the tests check their ends, their grades there and the PVI itself. Lines are read at a
 * chainage. The last test feeds both curve kinds input they can't use and expects a refusal that
 * leaves the element empty.
 */
#include "GMP/CircularArcC.h"
#include "GMP/LineC.h"
#include "GMP/Parabola2C.h"
#include <gtest/gtest.h>
#include <cmath>
#include <limits>

namespace
{
using GMP::Point3DC;
constexpr double INF = std::numeric_limits<double>::infinity();
// This value compares false with everything, itself included, so a check such as length <= 0
// doesn't catch it.
constexpr double NOT_A_NUMBER = std::numeric_limits<double>::quiet_NaN();

// Compares chainage and height alone; a z coordinate is not looked at.
void ExpectPoint(const Point3DC& oExpected, const Point3DC& oActual, double dTolerance)
{
    EXPECT_NEAR(oExpected.GetX(), oActual.GetX(), dTolerance);
    EXPECT_NEAR(oExpected.GetY(), oActual.GetY(), dTolerance);
}

// The grade of the curve at its ends, from points just inside them.
double GradeNear(const GMP::SegmentC& oCurve, double dS)
{
    // Central difference over 2e-4 of curve length. dS must be at least 1e-4 away from both ends,
    // or one of the two points would fall outside the curve.
    Point3DC oA, oB;
    EXPECT_EQ(GMP::GMP_S_OK, oCurve.ComputePointAlongCurve(dS - 1e-4, 0.0, oA));
    EXPECT_EQ(GMP::GMP_S_OK, oCurve.ComputePointAlongCurve(dS + 1e-4, 0.0, oB));
    return (oB.GetY() - oA.GetY()) / (oB.GetX() - oA.GetX());
}
} // namespace

TEST(ProfileCreationTest, ParabolaBetweenTwoPointsKeepsHeightsAndGrades)
{
    // From +2 % to -1 % over 300 m: heights 100 and 100 + 300 * (0.02 - 0.01) / 2.
    GMP::Parabola2C oParabola;
    ASSERT_EQ(GMP::GMP_S_OK, oParabola.Create(Point3DC(1000.0, 100.0), Point3DC(1300.0, 101.5), 0.02, -0.01));
    // The parameter is the length divided by the change of grade: 300 / (-0.01 - 0.02) = -10000. A
    // crest has the negative sign.
    EXPECT_NEAR(-10000.0, oParabola.GetParameter(), 1e-6);
    EXPECT_NEAR(0.02, oParabola.GetStartSlope(), 1e-12);
    EXPECT_NEAR(-0.01, oParabola.GetEndSlope(), 1e-12);
    ExpectPoint(Point3DC(1300.0, 101.5), oParabola.GetToPoint(), 1e-12);
}

TEST(ProfileCreationTest, ParabolaAtAPviIsTangentToBothGrades)
{
    GMP::Parabola2C oParabola;
    // The grades are 4 / 200 = 0.02 and -6 / 300 = -0.02. The length of 120 is split evenly about
    // the PVI, so the curve runs from 140 to 260, and both ends lie 60 * 0.02 = 1.2 below 54.
    ASSERT_EQ(GMP::GMP_S_OK, oParabola.Create(Point3DC(0.0, 50.0), Point3DC(200.0, 54.0), Point3DC(500.0, 48.0), 120.0));
    ExpectPoint(Point3DC(140.0, 52.8), oParabola.GetFromPoint(), 1e-9);
    ExpectPoint(Point3DC(260.0, 52.8), oParabola.GetToPoint(), 1e-9);
    EXPECT_NEAR(0.02, oParabola.GetStartSlope(), 1e-12);
    EXPECT_NEAR(-0.02, oParabola.GetEndSlope(), 1e-12);
    ExpectPoint(Point3DC(200.0, 54.0), oParabola.GetPVI(), 1e-9);
}

TEST(ProfileCreationTest, CircularCurveAtAPviIsTangentToBothGrades)
{
    struct CaseS
    {
        double dAfterHeight;
        bool bClockwise; // a crest turns clockwise
    };
    // Leaving at (48 - 54) / 300 = -0.02 makes a crest; leaving at (62 - 54) / 300, about 0.0267,
    // is steeper than the 0.02 before it and makes a sag.
    for (const CaseS& oCase : {CaseS{48.0, true}, CaseS{62.0, false}})
    {
        const Point3DC oPVI(200.0, 54.0);
        GMP::CircularArcC oArc;
        ASSERT_EQ(GMP::GMP_S_OK, oArc.Create(Point3DC(0.0, 50.0), oPVI, Point3DC(500.0, oCase.dAfterHeight), 3000.0));
        EXPECT_EQ(oCase.bClockwise, oArc.IsClockwise());
        EXPECT_NEAR(3000.0, oArc.GetRadius(), 1e-9);
        // The grade is taken 1e-3 inside the end. With a radius of 3000 the direction changes by
        // about 3.3e-7 on that stretch, which stays within the tolerance of 1e-6.
        EXPECT_NEAR(0.02, GradeNear(oArc, 1e-3), 1e-6);
        const double dOut = (oCase.dAfterHeight - 54.0) / 300.0;
        EXPECT_NEAR(dOut, GradeNear(oArc, oArc.GetLength() - 1e-3), 1e-6);
        // Both ends lie on their grade lines, at equal distances from the PVI.
        const Point3DC oFrom = oArc.GetFromPoint();
        const Point3DC oTo = oArc.GetToPoint();
        EXPECT_NEAR(54.0 - 0.02 * (200.0 - oFrom.GetX()), oFrom.GetY(), 1e-9);
        EXPECT_NEAR(54.0 + dOut * (oTo.GetX() - 200.0), oTo.GetY(), 1e-9);
        // The two tangents from one point to a circle are equally long; here they are measured
        // along the grade lines and not by chainage.
        EXPECT_NEAR(oPVI.GetDistance2D(oFrom), oPVI.GetDistance2D(oTo), 1e-9);
    }
}

TEST(ProfileCreationTest, LinePointAtAChainage)
{
    GMP::LineC oLine(Point3DC(100.0, 10.0), Point3DC(200.0, 12.0));
    Point3DC oPoint;
    // The line rises 2 over 100, so chainage 150 gives 10 + 50 * 0.02 = 11.
    ASSERT_EQ(GMP::GMP_S_OK, oLine.GetPointAtChainage(150.0, oPoint));
    ExpectPoint(Point3DC(150.0, 11.0), oPoint, 1e-12);
    // On the carrier beyond the ends.
    ASSERT_EQ(GMP::GMP_S_OK, oLine.GetPointAtChainage(250.0, oPoint));
    ExpectPoint(Point3DC(250.0, 13.0), oPoint, 1e-12);
    EXPECT_NE(GMP::GMP_S_OK, oLine.GetPointAtChainage(NOT_A_NUMBER, oPoint));
    // A plumb line has no single height at its chainage, a line running backwards is refused even
    // for a chainage between its ends, and an empty line has no carrier.
    EXPECT_NE(GMP::GMP_S_OK, GMP::LineC(Point3DC(100.0, 10.0), Point3DC(100.0, 12.0)).GetPointAtChainage(100.0, oPoint));
    EXPECT_NE(GMP::GMP_S_OK, GMP::LineC(Point3DC(200.0, 10.0), Point3DC(100.0, 12.0)).GetPointAtChainage(150.0, oPoint));
    EXPECT_NE(GMP::GMP_S_OK, GMP::LineC().GetPointAtChainage(150.0, oPoint));
}

TEST(ProfileCreationTest, CreationsRefuseWhatTheyCannotBuild)
{
    const Point3DC oBefore(0.0, 50.0), oPVI(200.0, 54.0), oAfter(500.0, 48.0);
    struct PviCaseS
    {
        const char* szWhat;
        Point3DC oBefore, oPVI, oAfter;
        // The parabola takes the length and the arc the radius, so one row of the table serves
        // both creations.
        double dLength;
        double dRadius;
    };
    // Two rows need a look at their numbers. With (500, 60) the second grade is 6 / 300 = 0.02,
    // the same as the first, so there is no bend to round off. With (250, 53) a length of 150
    // needs 75 on either side of the PVI, but just 50 are there; a radius of 1e5 needs about 2000.
    const PviCaseS aCases[] = {
        {"zero length", oBefore, oPVI, oAfter, 0.0, 0.0},
        {"negative length", oBefore, oPVI, oAfter, -10.0, -10.0},
        {"non-finite length", oBefore, oPVI, oAfter, INF, INF},
        {"not-a-number", oBefore, oPVI, oAfter, NOT_A_NUMBER, NOT_A_NUMBER},
        {"no point before", Point3DC(), oPVI, oAfter, 100.0, 100.0},
        {"chainage out of order", Point3DC(300.0, 50.0), oPVI, oAfter, 100.0, 100.0},
        {"repeated chainage", oBefore, Point3DC(0.0, 54.0), oAfter, 100.0, 100.0},
        {"grades that do not meet", oBefore, oPVI, Point3DC(500.0, 60.0), 100.0, 100.0},
        {"non-finite height", oBefore, Point3DC(200.0, INF), oAfter, 100.0, 100.0},
        {"curve beyond the point after", oBefore, oPVI, Point3DC(250.0, 53.0), 150.0, 1e5},
    };
    for (const PviCaseS& oCase : aCases)
    {
        GMP::Parabola2C oParabola;
        EXPECT_NE(GMP::GMP_S_OK, oParabola.Create(oCase.oBefore, oCase.oPVI, oCase.oAfter, oCase.dLength))
            << oCase.szWhat;
        // A refusal must not leave a half-built element behind.
        EXPECT_TRUE(oParabola.IsEmpty()) << oCase.szWhat;
        GMP::CircularArcC oArc;
        EXPECT_NE(GMP::GMP_S_OK, oArc.Create(oCase.oBefore, oCase.oPVI, oCase.oAfter, oCase.dRadius)) << oCase.szWhat;
        EXPECT_TRUE(oArc.IsEmpty()) << oCase.szWhat;
    }
    struct GradeCaseS
    {
        const char* szWhat;
        Point3DC oFrom, oTo;
        double dFromGrade, dToGrade;
    };
    // With equal grades the change of grade is zero, and the parameter, length over change, would
    // have no finite value.
    const GradeCaseS aGrades[] = {
        {"equal grades", Point3DC(0.0, 0.0), Point3DC(100.0, 1.0), 0.01, 0.01},
        {"zero length", Point3DC(0.0, 0.0), Point3DC(0.0, 1.0), 0.01, 0.02},
        {"backwards", Point3DC(100.0, 0.0), Point3DC(0.0, 1.0), 0.01, 0.02},
        {"non-finite grade", Point3DC(0.0, 0.0), Point3DC(100.0, 1.0), NOT_A_NUMBER, 0.02},
        {"infinite chainage", Point3DC(0.0, 0.0), Point3DC(INF, 1.0), 0.01, 0.02},
    };
    for (const GradeCaseS& oCase : aGrades)
    {
        GMP::Parabola2C oParabola;
        EXPECT_NE(GMP::GMP_S_OK, oParabola.Create(oCase.oFrom, oCase.oTo, oCase.dFromGrade, oCase.dToGrade))
            << oCase.szWhat;
        EXPECT_TRUE(oParabola.IsEmpty()) << oCase.szWhat;
    }
}
