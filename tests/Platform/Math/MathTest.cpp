/*
 * Checks plane geometry and numeric helpers against values worked out by hand, and angle
 * adjustment also against a plain fmod reference. Two angle conventions meet here: directions run
 * anticlockwise from the x axis, azimuths clockwise from north, which is the y axis. Missing
 * coordinates and results that cannot be computed are expressed by the GMP undefined value, which
 * the tests query with IsUndefined instead of comparing. The tests share nothing but the constant
 * PI and can run in any order.
 */
#include "CTT/Compare.h"
#include "MAT/Angle.h"
#include "MAT/Intersection.h"
#include "MAT/Inverse.h"
#include "UTL/Numeric.h"
#include <gtest/gtest.h>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <numbers>

namespace
{
constexpr double PI = std::numbers::pi;
}

TEST(AngleTest, NormalisingAndDifferences)
{
    struct CaseS
    {
        double dIn, dAdjusted;
    };
    // Both functions bring an angle into the range from 0 up to, but not including, a full turn: 5
    // PI loses two turns and leaves PI, and 2 PI itself becomes 0.
    for (const CaseS& oCase : {CaseS{-0.5 * PI, 1.5 * PI}, CaseS{2.0 * PI, 0.0}, CaseS{5.0 * PI, PI}, CaseS{0.25, 0.25}})
    {
        EXPECT_NEAR(oCase.dAdjusted, MAT::AdjustAngle(oCase.dIn), 1e-12);
        EXPECT_NEAR(oCase.dAdjusted, MAT::NormalizeAngle(oCase.dIn), 1e-12);
    }
    // Adding a turn to -1e-18 rounds to exactly 2 PI, because doubles near 6.28 lie about 9e-16
    // apart. The result must still be below the turn, so this rounding has to be caught.
    EXPECT_GE(MAT::AdjustAngle(-1e-18), 0.0);
    EXPECT_LT(MAT::AdjustAngle(-1e-18), 2.0 * PI);
    // The difference is the first angle minus the second, taken the short way round: 0.1 - (2 PI -
    // 0.1) is 0.2 less a turn and comes out as 0.2. Exactly half a turn keeps the positive sign.
    EXPECT_NEAR(-0.2, MAT::AngleDifference(0.1, 0.3), 1e-12);
    EXPECT_NEAR(0.2, MAT::AngleDifference(0.1, 2.0 * PI - 0.1), 1e-12);
    EXPECT_NEAR(PI, MAT::AngleDifference(PI, 0.0), 1e-12);
    EXPECT_NEAR(200.0, MAT::ConvertAngle(PI, MAT::AU_Radian, MAT::AU_Gon), 1e-12);
    EXPECT_NEAR(90.0, MAT::ConvertAngle(100.0, MAT::AU_Gon, MAT::AU_Degree), 1e-12);
}

// Angles within a turn either way skip fmod: every angle gives the same bits as fmod
// gives, at the turn's edges, at signed zeros and beyond.
TEST(AngleTest, AdjustingGivesWhatFmodGivesToTheBit)
{
    // The reference: fmod keeps the sign of its argument, so a negative remainder gets one turn
    // added, and a sum that rounds up to the full turn becomes 0. A remainder of -0.0 is not below
    // zero and passes through unchanged, so -2 PI gives -0.0.
    const auto ByFmod = [](double dAngle) {
        double d = std::fmod(dAngle, 2.0 * PI);
        if (d < 0.0)
        {
            d += 2.0 * PI;
        }
        return d >= 2.0 * PI ? 0.0 : d;
    };
    const double dTurn = 2.0 * PI;
    // The nextafter values are the doubles directly inside and outside one turn on both sides,
    // where a shortcut around fmod would first differ from it.
    const double aAngles[] = {0.0, -0.0, 1e-300, -1e-300, -1e-18, 0.25, PI, -PI, std::nextafter(dTurn, 0.0), dTurn,
                              std::nextafter(dTurn, 10.0), -dTurn, std::nextafter(-dTurn, 0.0),
                              std::nextafter(-dTurn, -10.0), 3.0 * PI, -3.0 * PI, 1e6, -1e6, 1e300,
                              std::numeric_limits<double>::infinity(), std::numeric_limits<double>::quiet_NaN()};
    for (const double dAngle : aAngles)
    {
        const double dAdjusted = MAT::AdjustAngle(dAngle);
        const double dExpected = ByFmod(dAngle);
        // Infinity and NaN both give NaN here. Its bits are not fixed, so only being NaN is
        // compared.
        if (std::isnan(dExpected))
        {
            EXPECT_TRUE(std::isnan(dAdjusted)) << dAngle;
            continue;
        }
        // Comparing bits tells 0.0 from -0.0, which == would treat as equal.
        EXPECT_EQ(std::bit_cast<std::uint64_t>(dExpected), std::bit_cast<std::uint64_t>(dAdjusted)) << dAngle;
    }
}

TEST(AngleTest, AdjustingIntoARangeAnswersFalseOnWhatItCannotAdjust)
{
    struct CaseS
    {
        double dIn, dLower, dUpper, dAdjusted;
    };
    // The lower bound belongs to the range and the upper does not, so PI in the range from -PI to
    // PI becomes -PI. -7 PI needs four turns to reach PI.
    for (const CaseS& oCase : {CaseS{1.5 * PI, -PI, PI, -0.5 * PI}, CaseS{PI, -PI, PI, -PI}, CaseS{-PI, -PI, PI, -PI},
                               CaseS{-7.0 * PI, 0.0, 2.0 * PI, PI}, CaseS{2.0 * PI, 0.0, 2.0 * PI, 0.0},
                               CaseS{0.25, 0.0, 2.0 * PI, 0.25}})
    {
        // The angle is adjusted in place, so each case works on a copy.
        double dAngle = oCase.dIn;
        ASSERT_TRUE(MAT::AdjustAngle(dAngle, oCase.dLower, oCase.dUpper)) << oCase.dIn;
        EXPECT_NEAR(oCase.dAdjusted, dAngle, 1e-12) << oCase.dIn;
        EXPECT_GE(dAngle, oCase.dLower);
        EXPECT_LT(dAngle, oCase.dUpper);
    }
    struct BadS
    {
        double dIn, dLower, dUpper;
    };
    // The range must span one full turn: 1.0 is refused for 0 to PI although it already lies
    // inside. Reversed or infinite bounds and angles that are not finite are refused too.
    for (const BadS& oCase : {BadS{NAN, 0.0, 2.0 * PI}, BadS{INFINITY, 0.0, 2.0 * PI}, BadS{1.0, 0.0, PI},
                              BadS{1.0, 2.0 * PI, 0.0}, BadS{1.0, 0.0, INFINITY}})
    {
        double dAngle = oCase.dIn;
        EXPECT_FALSE(MAT::AdjustAngle(dAngle, oCase.dLower, oCase.dUpper)) << oCase.dIn << " " << oCase.dUpper;
    }
}

TEST(AngleTest, AzimuthAndDirectionConvertBothWays)
{
    // North is azimuth 0 and direction pi/2; east is azimuth pi/2 and direction 0; the
    // conversion is its own inverse.
    EXPECT_NEAR(0.5 * PI, MAT::ConvertAzimuthDirection(0.0), 1e-15);
    EXPECT_NEAR(0.0, MAT::ConvertAzimuthDirection(0.5 * PI), 1e-15);
    EXPECT_NEAR(1.5 * PI, MAT::ConvertAzimuthDirection(PI), 1e-15); // south
    for (double dAngle : {0.1, 1.7, 3.3, 6.0})
    {
        // The result is PI/2 minus the angle, brought into one turn. 3.3 gives -1.729, which wraps
        // to 4.554; the second pass gives -2.983, which wraps back to 3.3.
        EXPECT_NEAR(dAngle, MAT::ConvertAzimuthDirection(MAT::ConvertAzimuthDirection(dAngle)), 1e-12);
    }
}

TEST(InverseTest, DistanceDirectionAndPolar)
{
    double dDistance = 0.0, dDirection = 0.0;
    // The direction leads from the first point to the second. Both differences are negative, -3
    // and -4, so it lies in the third quadrant, half a turn beyond atan2(4, 3).
    ASSERT_TRUE(MAT::ComputeInverse(GMP::Point2DC(1e6, 2e6), GMP::Point2DC(1e6 - 3.0, 2e6 - 4.0), dDistance, dDirection));
    EXPECT_NEAR(5.0, dDistance, 1e-9);
    EXPECT_NEAR(PI + std::atan2(4.0, 3.0), dDirection, 1e-9);
    // Going back from the end point takes the opposite direction, hence the - PI. At coordinates
    // of 2e6 doubles lie about 2e-10 apart, so the tolerance of 1e-9 leaves only a few rounding
    // steps.
    const GMP::Point2DC oBack = MAT::ComputePolar(GMP::Point2DC(1e6 - 3.0, 2e6 - 4.0), dDirection - PI, 5.0);
    EXPECT_NEAR(1e6, oBack.GetX(), 1e-9);
    EXPECT_NEAR(2e6, oBack.GetY(), 1e-9);
    // Coinciding points have no direction: the call answers false and marks the direction
    // undefined rather than leaving the earlier value in place.
    EXPECT_FALSE(MAT::ComputeInverse(GMP::Point2DC(1.0, 1.0), GMP::Point2DC(1.0, 1.0), dDistance, dDirection));
    EXPECT_TRUE(GMP::IsUndefined(dDirection));
    EXPECT_FALSE(MAT::Inverse(GMP::Point3DC(), GMP::Point3DC(1.0, 1.0), dDistance, dDirection));
    EXPECT_TRUE(MAT::ComparePositions(GMP::Point3DC(1.0, 2.0, 3.0), GMP::Point3DC(1.0005, 2.0, 3.0), 0.001));
    EXPECT_FALSE(MAT::ComparePositions(GMP::Point3DC(1.0, 2.0, 3.0), GMP::Point3DC(1.0, 2.0), 0.001));
}

TEST(InverseTest, BetweenPositionsByWhatBothHaveAndInEveryQuadrant)
{
    constexpr double U = GMP::UNDEFINED_DOUBLE;
    constexpr double PI = std::numbers::pi;
    struct CaseS
    {
        const char* pszCase;
        // The target stands before the origin in each row, while Inverse takes the origin first;
        // swapping them would turn the azimuths by half a turn and negate the heights.
        GMP::Point3DC oTo;
        GMP::Point3DC oFrom;
        MAT::InverseStatusE eStatus;
        double dAzimuth;
        double dHorizontal;
        double dHeight;
    };
    const GMP::Point3DC oOrigin(100.0, 200.0, 10.0);
    // Each part is computed only from what both positions have: a plan position against a bare
    // height shares nothing, while a full position against a height still gives the height
    // difference. Equal plan positions give distance 0 but no azimuth.
    const CaseS aCases[] = {
        {"north-east", {103.0, 204.0, 14.0}, oOrigin, MAT::INV_PlanAndHeight, std::atan2(3.0, 4.0), 5.0, 4.0},
        {"south-east", {103.0, 196.0, 10.0}, oOrigin, MAT::INV_PlanAndHeight, PI - std::atan2(3.0, 4.0), 5.0, 0.0},
        {"south-west", {97.0, 196.0, 6.0}, oOrigin, MAT::INV_PlanAndHeight, PI + std::atan2(3.0, 4.0), 5.0, -4.0},
        {"north-west", {97.0, 204.0, 10.0}, oOrigin, MAT::INV_PlanAndHeight, 2 * PI - std::atan2(3.0, 4.0), 5.0, 0.0},
        {"due east", {105.0, 200.0, 10.0}, oOrigin, MAT::INV_PlanAndHeight, PI / 2, 5.0, 0.0},
        {"plan only", {100.0, 205.0, U}, oOrigin, MAT::INV_PlanOnly, 0.0, 5.0, U},
        {"heights only", {U, U, 12.5}, {U, U, 10.0}, MAT::INV_HeightOnly, U, U, 2.5},
        {"plan against height", {U, U, 12.5}, {100.0, 200.0, U}, MAT::INV_Nothing, U, U, U},
        {"height of a full position", {U, U, 12.5}, oOrigin, MAT::INV_HeightOnly, U, U, 2.5},
        {"one plan position", {100.0, 200.0, 13.0}, oOrigin, MAT::INV_OnePlanPosition, U, 0.0, 3.0},
        {"one plan position without heights", {100.0, 200.0, U}, {100.0, 200.0, U}, MAT::INV_OnePlanPosition, U, 0.0, U},
    };
    for (const CaseS& oCase : aCases)
    {
        SCOPED_TRACE(oCase.pszCase);
        // The results start as defined zeros, so an undefined one below proves that Inverse set
        // it.
        double dAzimuth = 0.0, dInclination = 0.0, dSlope = 0.0, dHorizontal = 0.0, dHeight = 0.0;
        EXPECT_EQ(oCase.eStatus, MAT::Inverse(oCase.oFrom, oCase.oTo, dAzimuth, dInclination, dSlope, dHorizontal, dHeight));
        for (const auto& [dExpected, dActual] : {std::pair{oCase.dAzimuth, dAzimuth}, std::pair{oCase.dHorizontal, dHorizontal},
                                                  std::pair{oCase.dHeight, dHeight}})
        {
            if (GMP::IsUndefined(dExpected))
            {
                EXPECT_TRUE(GMP::IsUndefined(dActual));
            }
            else
            {
                EXPECT_NEAR(dExpected, dActual, 1e-12);
            }
        }
        // Slope and inclination need both the horizontal distance and the height difference; with
        // either missing, the slope must be undefined.
        const bool bSlope = !GMP::IsUndefined(oCase.dHeight) && !GMP::IsUndefined(oCase.dHorizontal);
        EXPECT_EQ(bSlope, !GMP::IsUndefined(dSlope));
        if (bSlope)
        {
            EXPECT_NEAR(std::hypot(oCase.dHorizontal, oCase.dHeight), dSlope, 1e-12);
            // The inclination is measured up from the horizontal, atan2(4, 5) for the north-east
            // case. With no horizontal distance and a height of 3, it is straight up, PI/2.
            EXPECT_NEAR(oCase.dHorizontal > 0.0 ? std::atan2(oCase.dHeight, oCase.dHorizontal) : PI / 2, dInclination, 1e-12);
        }
    }
}

TEST(IntersectionTest, LinesCirclesAndOffsetLines)
{
    GMP::Point2DC oCrossing;
    ASSERT_TRUE(MAT::IntersectDirections(GMP::Point2DC(0.0, 0.0), 0.25 * PI, GMP::Point2DC(10.0, 0.0), 0.75 * PI, oCrossing));
    EXPECT_NEAR(5.0, oCrossing.GetX(), 1e-12);
    EXPECT_NEAR(5.0, oCrossing.GetY(), 1e-12);
    // Directions half a turn apart are parallel as lines, so there is no crossing.
    EXPECT_FALSE(MAT::IntersectDirections(GMP::Point2DC(0.0, 0.0), 0.3, GMP::Point2DC(1.0, 0.0), 0.3 + PI, oCrossing));
    // An eastward line shifted 2 right (south) and a northward line shifted 3 right (east).
    ASSERT_TRUE(MAT::IntersectOffsetLines(GMP::Point2DC(0.0, 0.0), GMP::Point2DC(10.0, 0.0), 2.0, GMP::Point2DC(5.0, -10.0),
                                          GMP::Point2DC(5.0, 10.0), 3.0, oCrossing));
    EXPECT_NEAR(8.0, oCrossing.GetX(), 1e-12);
    EXPECT_NEAR(-2.0, oCrossing.GetY(), 1e-12);
    GMP::Point2DC oFirst, oSecond;
    // The centres are 8 apart with equal radii, so the chord stands at x = 4 and its half length
    // is sqrt(25 - 16) = 3.
    EXPECT_EQ(2, MAT::IntersectCircles(GMP::Point2DC(0.0, 0.0), 5.0, GMP::Point2DC(8.0, 0.0), 5.0, oFirst, oSecond));
    EXPECT_NEAR(4.0, oFirst.GetX(), 1e-12);
    EXPECT_NEAR(3.0, oFirst.GetY(), 1e-12); // left of the line of centres
    EXPECT_NEAR(-3.0, oSecond.GetY(), 1e-12);
    // At distance 10, the sum of the radii, the circles touch in one point; at 11 they miss.
    // Identical circles share all their points, yet the count is 0.
    EXPECT_EQ(1, MAT::IntersectCircles(GMP::Point2DC(0.0, 0.0), 5.0, GMP::Point2DC(10.0, 0.0), 5.0, oFirst, oSecond));
    EXPECT_EQ(0, MAT::IntersectCircles(GMP::Point2DC(0.0, 0.0), 5.0, GMP::Point2DC(11.0, 0.0), 5.0, oFirst, oSecond));
    EXPECT_EQ(0, MAT::IntersectCircles(GMP::Point2DC(0.0, 0.0), 5.0, GMP::Point2DC(0.0, 0.0), 5.0, oFirst, oSecond));
    // A negative offset shifts the line to the left, here up to y = 3, where the circle is cut at
    // x = -4 and 4. The point met first along the line comes first.
    EXPECT_EQ(2, MAT::IntersectOffsetLineCircle(GMP::Point2DC(-10.0, 0.0), GMP::Point2DC(10.0, 0.0), -3.0, GMP::Point2DC(0.0, 0.0), 5.0,
                                                oFirst, oSecond));
    EXPECT_NEAR(-4.0, oFirst.GetX(), 1e-12);
    EXPECT_NEAR(3.0, oFirst.GetY(), 1e-12);
    EXPECT_NEAR(4.0, oSecond.GetX(), 1e-12);
    EXPECT_EQ(0, MAT::IntersectOffsetLineCircle(GMP::Point2DC(-10.0, 0.0), GMP::Point2DC(10.0, 0.0), 6.0, GMP::Point2DC(0.0, 0.0), 5.0,
                                                oFirst, oSecond));
}

TEST(CompareTest, TolerantComparisonsAndRounding)
{
    EXPECT_TRUE(CTT::IsEqual(1.0, 1.0 + 1e-12));
    EXPECT_FALSE(CTT::IsEqual(1.0, 1.0 + 1e-6));
    EXPECT_TRUE(CTT::IsLessEqual(1.0 + 1e-12, 1.0));
    EXPECT_FALSE(CTT::IsLessEqual(1.0 + 1e-6, 1.0));
    EXPECT_TRUE(CTT::IsGreaterEqual(1.0 - 1e-12, 1.0));
    // A difference of 1e-4 is equal at 1e6, while 1e-6 is unequal at 1.
    EXPECT_TRUE(CTT::IsEqual(1e6, 1e6 + 1e-4)); // relative at large magnitudes
    // The third argument is a count of decimals, and the rounded values are compared: 1.2344 and
    // 1.2341 both give 1.234, but 1.2346 gives 1.235 although it lies closer to 1.2344.
    EXPECT_TRUE(UTL::IsEqual(1.2344, 1.2341, 3));
    EXPECT_FALSE(UTL::IsEqual(1.2346, 1.2344, 3));
    EXPECT_TRUE(UTL::IsGreater(1.0, 0.9));
    EXPECT_FALSE(UTL::IsGreater(1.0, 1.0 - 1e-12));
    EXPECT_TRUE(UTL::IsLess(0.9, 1.0));
    EXPECT_TRUE(UTL::IsLessOrEqual(1.0 + 1e-12, 1.0));
    EXPECT_DOUBLE_EQ(2.5, UTL::Round(2.45, 1));
    EXPECT_DOUBLE_EQ(1.235, UTL::Round(1.23456, 3));
    EXPECT_DOUBLE_EQ(-2.0, UTL::Round(-1.5, 0));
}

// The value is divided by the step, rounded and multiplied back: 1.334 / 0.1 = 13.34 becomes 13,
// then 1.3. The halves use 1.25 and 0.5 because both are exact in binary, so the quotient is a
// true 2.5.
TEST(CompareTest, RoundingToTheNearestMultipleOfAStep)
{
    struct CaseS
    {
        double dValue;
        double dStep;
        double dRounded;
    } aCases[] = {
        {1.334, 0.1, 1.3}, {1.36, 0.1, 1.4}, {-1.334, 0.1, -1.3},
        // Halves go away from zero.
        {1.25, 0.5, 1.5}, {-1.25, 0.5, -1.5},
        // Without a step the value stays.
        {1.334, 0.0, 1.334}, {1.334, -0.1, 1.334},
    };
    for (const CaseS& oCase : aCases)
    {
        EXPECT_NEAR(oCase.dRounded, UTL::RoundToStep(oCase.dValue, oCase.dStep), 1e-12) << oCase.dValue << " " << oCase.dStep;
    }
}

TEST(UnitFactorTest, MetresPerUnit)
{
    struct CaseS
    {
        int nUnit;
        double dFactor;
    };
    // Codes outside 1 to 8 count as metres rather than failing, as 0 and 9 show. The international
    // and survey feet differ by about 6e-7, so the tolerance of 1e-9 still tells them apart.
    for (const CaseS& oCase : {CaseS{0, 1.0}, CaseS{1, 0.001}, CaseS{2, 0.01}, CaseS{3, 1.0}, CaseS{4, 1000.0},
                               CaseS{5, 0.3048}, CaseS{6, 1200.0 / 3937.0}, CaseS{7, 0.0254}, CaseS{8, 1609.347219}, CaseS{9, 1.0}})
    {
        EXPECT_NEAR(oCase.dFactor, UTL::GetUnitFactor(oCase.nUnit), 1e-9) << oCase.nUnit;
    }
}
