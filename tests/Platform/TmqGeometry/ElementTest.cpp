/*
 * Checks the plan and profile elements (lines, arcs, transition curves, vertical parabolas,
 * multipoint curves and chains of them) against hand-computed values, series and an independent
 * numerical integration. Most tests create an element, require a success code, then ask for points
 * at a distance and offset or project points back. Directions are in radians, counter-clockwise
 * from the x axis, and offsets are positive to the right of travel. Many cases sit at coordinates
 * in the millions, so that loss of precision there shows up against the tight tolerances.
 */
#include "GMP/CircularArcC.h"
#include "GMP/LineC.h"
#include "GMP/MultipointCurveC.h"
#include "GMP/Parabola2C.h"
#include "GMP/Polyline2DC.h"
#include "GMP/TransitionCurveC.h"
#include <gtest/gtest.h>
#include <cmath>
#include <initializer_list>
#include <memory>
#include <numbers>
#include <optional>

namespace
{
constexpr double PI = std::numbers::pi;
constexpr double E0 = 1.0e6; // survey-sized coordinates
constexpr double N0 = 2.0e6;

// A point at a distance and offset must project back onto the same distance and offset.
void ExpectRoundTrip(const GMP::SegmentC& oElement, double dDistance, double dOffset, double dTolerance)
{
    GMP::Point3DC oPoint;
    // A failed ASSERT returns only from this helper, so the calling loop goes on with its next
    // distance and offset.
    ASSERT_EQ(GMP::GMP_S_OK, oElement.ComputePointAlongCurve(dDistance, dOffset, oPoint));
    GMP::Point3DC oFoot;
    double dAlong = 0.0;
    double dAcross = 0.0;
    ASSERT_EQ(GMP::GMP_S_OK, oElement.ProjectPoint(oPoint, oFoot, dAlong, dAcross)) << dDistance << " " << dOffset;
    EXPECT_NEAR(dDistance, dAlong, dTolerance);
    EXPECT_NEAR(dOffset, dAcross, dTolerance);
}
} // namespace

TEST(LineTest, HandComputedPointsDirectionsAndOffsets)
{
    GMP::LineC oLine;
    ASSERT_EQ(GMP::GMP_S_OK, oLine.Create(GMP::Point3DC(E0, N0, 10.0), GMP::Point3DC(E0 + 30.0, N0 + 40.0, 20.0)));
    // The length is measured in plan: sqrt(30² + 40²) = 50. Counting the height difference of 10
    // as well would give about 50.99.
    EXPECT_DOUBLE_EQ(50.0, oLine.GetLength());
    EXPECT_NEAR(std::atan2(4.0, 3.0), oLine.GetFromDir(), 1e-15);
    GMP::Point3DC oPoint;
    ASSERT_EQ(GMP::GMP_S_OK, oLine.ComputePointAlongCurve(25.0, 5.0, oPoint));
    // Half way (15, 20) plus 5 m to the right of direction (0.6, 0.8): (0.8, -0.6) * 5.
    EXPECT_NEAR(E0 + 19.0, oPoint.GetX(), 1e-9);
    EXPECT_NEAR(N0 + 17.0, oPoint.GetY(), 1e-9);
    // The height runs linearly with the distance: half way between 10 and 20. The sideways offset
    // does not change it.
    EXPECT_NEAR(15.0, oPoint.GetZ(), 1e-12);
    // Beyond the end only with an extension.
    EXPECT_NE(GMP::GMP_S_OK, oLine.ComputePointAlongCurve(60.0, 0.0, oPoint));
    EXPECT_EQ(GMP::GMP_S_OK, oLine.ComputePointAlongCurve(60.0, 0.0, oPoint, GMP::CurveC::eProjAlongCurve, GMP::CurveC::eExtendLineAfter));
    // 60 m along direction (0.6, 0.8) is 48 m north, 8 m past the end.
    EXPECT_NEAR(N0 + 48.0, oPoint.GetY(), 1e-9);
    // The extension modes are one-sided: eExtendLineAfter does not open the start, whereas
    // eExtendEmbedded accepts a distance before it.
    EXPECT_NE(GMP::GMP_S_OK, oLine.ComputePointAlongCurve(-1.0, 0.0, oPoint, GMP::CurveC::eProjAlongCurve, GMP::CurveC::eExtendLineAfter));
    EXPECT_EQ(GMP::GMP_S_OK, oLine.ComputePointAlongCurve(-1.0, 0.0, oPoint, GMP::CurveC::eProjAlongCurve, GMP::CurveC::eExtendEmbedded));
}

TEST(LineTest, OffsetIsPositiveRightOfTravel)
{
    // A northward line: a point to the east lies on the right.
    GMP::LineC oNorth(GMP::Point3DC(E0, N0), GMP::Point3DC(E0, N0 + 100.0));
    GMP::Point3DC oFoot;
    double dAlong = 0.0, dOffset = 0.0;
    ASSERT_EQ(GMP::GMP_S_OK, oNorth.ProjectPoint(GMP::Point3DC(E0 + 3.0, N0 + 40.0), oFoot, dAlong, dOffset));
    EXPECT_NEAR(40.0, dAlong, 1e-9);
    EXPECT_NEAR(3.0, dOffset, 1e-9);
    EXPECT_NEAR(PI / 2.0, oNorth.GetDirection(), 1e-15);
    // Beyond the end there is no foot without an extension.
    EXPECT_NE(GMP::GMP_S_OK, oNorth.ProjectPoint(GMP::Point3DC(E0 + 3.0, N0 + 140.0), oFoot, dAlong, dOffset));
    EXPECT_EQ(GMP::GMP_S_OK, oNorth.ProjectPoint(GMP::Point3DC(E0 + 3.0, N0 + 140.0), oFoot, dAlong, dOffset,
                                                 GMP::CurveC::eProjAlongCurve, GMP::CurveC::eExtendLineAfter));
    EXPECT_NEAR(140.0, dAlong, 1e-9);
}

TEST(LineTest, DegenerateLinesAreRefused)
{
    GMP::LineC oLine;
    // The two points differ only in height. In plan the line has no length and so no direction,
    // which is why it is refused.
    EXPECT_NE(GMP::GMP_S_OK, oLine.Create(GMP::Point3DC(1.0, 2.0), GMP::Point3DC(1.0, 2.0, 5.0)));
    EXPECT_TRUE(oLine.IsEmpty());
    EXPECT_NE(GMP::GMP_S_OK, oLine.Create(GMP::Point3DC(1.0, 2.0), 0.3, 0.0));
    // A default-constructed point is not accepted as an end, so it does not pass for the origin.
    EXPECT_NE(GMP::GMP_S_OK, oLine.Create(GMP::Point3DC(), GMP::Point3DC(1.0, 2.0)));
    GMP::Point3DC oPoint;
    // On an empty line even distance 0 is an error, so callers have to look at the result code
    // before using the point.
    EXPECT_NE(GMP::GMP_S_OK, oLine.ComputePointAlongCurve(0.0, 0.0, oPoint));
}

TEST(ArcTest, ClockwiseCentreLiesOnTheRight)
{
    // From (0,0) to (100,0) clockwise with R 100: the centre lies right of the chord (south).
    GMP::CircularArcC oArc;
    ASSERT_EQ(GMP::GMP_S_OK, oArc.Create(GMP::Point3DC(E0, N0), GMP::Point3DC(E0 + 100.0, N0), 100.0, true));
    EXPECT_NEAR(E0 + 50.0, oArc.GetCenterPoint().GetX(), 1e-9);
    // Half the chord is 50, so the centre lies sqrt(100² - 50²) = sqrt(7500), about 86.60, from
    // the chord.
    EXPECT_NEAR(N0 - std::sqrt(7500.0), oArc.GetCenterPoint().GetY(), 1e-9);
    EXPECT_NEAR(100.0 * PI / 3.0, oArc.GetLength(), 1e-9); // chord = R: 60 degrees
    EXPECT_NEAR(PI / 6.0, oArc.GetFromDir(), 1e-12);       // 30 degrees left of east, turning right
    // Directions are reported from 0 up to 2 pi: heading 30 degrees below east comes back as 330
    // degrees, not as -30.
    EXPECT_NEAR(2.0 * PI - PI / 6.0, oArc.GetToDir(), 1e-12);
    // The centre has offset +R.
    GMP::Point3DC oFoot;
    double dAlong = 0.0, dOffset = 0.0;
    // The query lies 1 m north of the centre, since at the centre itself every point of the arc is
    // equally near and the foot would be arbitrary. On the axis of symmetry the foot is the middle
    // of the arc, at offset 100 - 1 = 99.
    ASSERT_EQ(GMP::GMP_S_OK, oArc.ProjectPoint(GMP::Point3DC(E0 + 50.0, N0 - std::sqrt(7500.0) + 1.0), oFoot, dAlong, dOffset));
    EXPECT_NEAR(oArc.GetLength() / 2.0, dAlong, 1e-9);
    EXPECT_NEAR(99.0, dOffset, 1e-9);
}

TEST(ArcTest, CreatorsAgree)
{
    const GMP::Point3DC oFrom(E0, N0), oTo(E0 + 100.0, N0);
    GMP::CircularArcC oByRadius, oByCentre, oByThree, oByDirection;
    ASSERT_EQ(GMP::GMP_S_OK, oByRadius.Create(oFrom, oTo, 100.0, false));
    // The radius-made arc supplies the centre, the third point and the start direction for the
    // others, so it has to be created first.
    ASSERT_EQ(GMP::GMP_S_OK, oByCentre.Create(oFrom, oTo, oByRadius.GetCenterPoint(), false, 1e-6));
    GMP::Point3DC oMiddle;
    // A point at one third of the length, not the middle, so the three-point creation gets no help
    // from symmetry.
    oByRadius.ComputePointAlongCurve(oByRadius.GetLength() / 3.0, 0.0, oMiddle);
    ASSERT_EQ(GMP::GMP_S_OK, oByThree.Create(oFrom, oMiddle, oTo));
    ASSERT_EQ(GMP::GMP_S_OK, oByDirection.Create(oFrom, oByRadius.GetFromDir(), 100.0, oByRadius.GetLength(), false));
    for (const GMP::CircularArcC* poArc : {&oByCentre, &oByThree, &oByDirection})
    {
        EXPECT_FALSE(poArc->IsClockwise());
        EXPECT_NEAR(100.0, poArc->GetRadius(), 1e-8);
        EXPECT_NEAR(oByRadius.GetLength(), poArc->GetLength(), 1e-8);
        EXPECT_NEAR(oTo.GetX(), poArc->GetToPoint().GetX(), 1e-8);
        EXPECT_NEAR(oTo.GetY(), poArc->GetToPoint().GetY(), 1e-8);
    }
    // The centre of a counter-clockwise arc lies on the left (north here).
    EXPECT_GT(oByRadius.GetCenterPoint().GetY(), N0);
}

TEST(ArcTest, DegenerateArcsAreRefused)
{
    GMP::CircularArcC oArc;
    EXPECT_NE(GMP::GMP_S_OK, oArc.Create(GMP::Point3DC(0.0, 0.0), GMP::Point3DC(201.0, 0.0), 100.0, true)); // chord > 2R
    EXPECT_TRUE(oArc.IsEmpty());
    EXPECT_EQ(GMP::GMP_E_ARC_POINTS, oArc.Create(GMP::Point3DC(0.0, 0.0), GMP::Point3DC(1.0, 1.0), GMP::Point3DC(2.0, 2.0))); // collinear
    EXPECT_NE(GMP::GMP_S_OK, oArc.Create(GMP::Point3DC(0.0, 0.0), GMP::Point3DC(10.0, 0.0), 0.0, true));
    // The given centre is 5 from the first point but about 11.18 from the second, far more than
    // the tolerance of 0.01 allows.
    EXPECT_NE(GMP::GMP_S_OK, oArc.Create(GMP::Point3DC(0.0, 0.0), GMP::Point3DC(10.0, 0.0), GMP::Point3DC(0.0, 5.0), true, 0.01));
}

TEST(ArcTest, CircleExtensionsReachBeyondTheEnds)
{
    GMP::CircularArcC oArc;
    // Starts at (100, 0) heading north and turns left through 45 degrees, so polar angles around
    // the origin translate directly into distances: angle times 100.
    ASSERT_EQ(GMP::GMP_S_OK, oArc.Create(GMP::Point3DC(100.0, 0.0), 0.5 * PI, 100.0, 0.25 * PI * 100.0, false)); // centre (0,0)
    GMP::Point3DC oFoot;
    double dAlong = 0.0, dOffset = 0.0;
    // A point at polar angle 60 degrees lies 15 degrees beyond the end on the circle.
    const GMP::Point3DC oBeyond(110.0 * std::cos(PI / 3.0), 110.0 * std::sin(PI / 3.0));
    EXPECT_NE(GMP::GMP_S_OK, oArc.ProjectPoint(oBeyond, oFoot, dAlong, dOffset));
    ASSERT_EQ(GMP::GMP_S_OK, oArc.ProjectPoint(oBeyond, oFoot, dAlong, dOffset, GMP::CurveC::eProjAlongCurve, GMP::CurveC::eExtendArcAfter));
    // 60 degrees at radius 100 gives about 104.72, counted from the start of the arc and not from
    // its end.
    EXPECT_NEAR(100.0 * PI / 3.0, dAlong, 1e-9);
    EXPECT_NEAR(10.0, dOffset, 1e-9); // outside a left-turning arc is the right side
    // A point before the start (polar angle -10 degrees) goes negative with the before mode.
    const GMP::Point3DC oBefore(100.0 * std::cos(-PI / 18.0), 100.0 * std::sin(-PI / 18.0));
    // The embedded mode extends the arc backwards too: 10 degrees before the start gives a
    // distance of about -17.45.
    ASSERT_EQ(GMP::GMP_S_OK, oArc.ProjectPoint(oBefore, oFoot, dAlong, dOffset, GMP::CurveC::eProjAlongCurve, GMP::CurveC::eExtendEmbedded));
    EXPECT_NEAR(-100.0 * PI / 18.0, dAlong, 1e-9);
}

namespace
{
// Independent reference: the direction from Simpson's rule on the curvature, the position
// from Simpson's rule on (cos, sin) of the direction, over many small steps, counted from
// the start so that large coordinates add no rounding.
GMP::Point2DC IntegrateCurvature(const GMP::TransitionCurveC& oCurve, double dUpTo, int nSteps)
{
    const double dH = dUpTo / nSteps;
    double dX = 0.0, dY = 0.0, dTheta = oCurve.GetFromDir();
    // Simpson's rule is exact for polynomials up to the third degree, so for the clothoid (linear)
    // and the Bloss curve (cubic) the direction carries rounding errors only.
    auto fnTurn = [&](double dS, double dStep) {
        return dStep / 6.0 * (oCurve.EvaluateCurvature(dS) + 4.0 * oCurve.EvaluateCurvature(dS + 0.5 * dStep) +
                              oCurve.EvaluateCurvature(dS + dStep));
    };
    for (int i = 0; i < nSteps; ++i)
    {
        const double dS = i * dH;
        // The step is turned in two halves because the position rule below needs the direction in
        // the middle of the step as well as at both ends.
        const double dMid = dTheta + fnTurn(dS, 0.5 * dH);
        const double dEnd = dMid + fnTurn(dS + 0.5 * dH, 0.5 * dH);
        dX += dH / 6.0 * (std::cos(dTheta) + 4.0 * std::cos(dMid) + std::cos(dEnd));
        dY += dH / 6.0 * (std::sin(dTheta) + 4.0 * std::sin(dMid) + std::sin(dEnd));
        dTheta = dEnd;
    }
    // Relative to the start of the curve; compare it with FromStart, not with EvaluatePoint.
    return {dX, dY};
}

GMP::Point2DC FromStart(const GMP::TransitionCurveC& oCurve, double dS)
{
    // Takes the start off again, so that the difference can be set against IntegrateCurvature at
    // any coordinates.
    return oCurve.EvaluatePoint(dS) - oCurve.GetFromPoint().Get2D();
}
} // namespace

TEST(TransitionTest, ClothoidCurvatureIsLinearAndMatchesIndependentIntegration)
{
    // An undefined radius stands for a straight end, with curvature 0. The cases cover curves from
    // a straight, to a straight, and between two radii in both orders.
    struct CaseS
    {
        double dStartRadius, dEndRadius, dLength;
        bool bClockwise;
    };
    const CaseS aoCases[] = {{GMP::UNDEFINED_DOUBLE, 300.0, 500.0, false},
                             {GMP::UNDEFINED_DOUBLE, 250.0, 500.0, true},
                             {400.0, GMP::UNDEFINED_DOUBLE, 500.0, false},
                             {600.0, 200.0, 300.0, true},
                             {200.0, 900.0, 250.0, false}};
    for (const CaseS& oCase : aoCases)
    {
        GMP::ClothoidC oClothoid;
        ASSERT_EQ(GMP::GMP_S_OK, oClothoid.Create(GMP::Point3DC(E0, N0), 0.7, oCase.dStartRadius, oCase.dEndRadius, oCase.dLength, oCase.bClockwise));
        const double dK0 = GMP::IsUndefined(oCase.dStartRadius) ? 0.0 : 1.0 / oCase.dStartRadius;
        const double dK1 = GMP::IsUndefined(oCase.dEndRadius) ? 0.0 : 1.0 / oCase.dEndRadius;
        const double dSense = oCase.bClockwise ? -1.0 : 1.0;
        // For radii 600 to 200, clockwise: 1/600 + 0.3 * (1/200 - 1/600) = 1.6/600, about 0.00267,
        // with a minus sign for the right turn.
        EXPECT_NEAR(dSense * (dK0 + 0.3 * (dK1 - dK0)), oClothoid.EvaluateCurvature(0.3 * oCase.dLength), 1e-12);
        // Turn = mean curvature * length.
        const double dTurn = std::remainder(oClothoid.GetToDir() - oClothoid.GetFromDir(), 2.0 * PI);
        // In the same case the turn is 0.5 * (1/600 + 1/200) * 300 = 1 radian, to the right.
        // remainder() folds the difference into -pi to pi, which is unambiguous here because every
        // case turns by 1 radian at most.
        EXPECT_NEAR(dSense * 0.5 * (dK0 + dK1) * oCase.dLength, dTurn, 1e-12);
        const GMP::Point2DC oReference = IntegrateCurvature(oClothoid, oCase.dLength, 20000);
        const GMP::Point2DC oEnd = FromStart(oClothoid, oCase.dLength);
        EXPECT_NEAR(oReference.GetX(), oEnd.GetX(), 1e-9);
        EXPECT_NEAR(oReference.GetY(), oEnd.GetY(), 1e-9);
        // A point inside the curve is compared as well, since a correct end alone would not show
        // that the distances between are right.
        const GMP::Point2DC oPart = FromStart(oClothoid, 0.37 * oCase.dLength);
        const GMP::Point2DC oPartReference = IntegrateCurvature(oClothoid, 0.37 * oCase.dLength, 20000);
        EXPECT_NEAR(oPartReference.GetX(), oPart.GetX(), 1e-9);
        EXPECT_NEAR(oPartReference.GetY(), oPart.GetY(), 1e-9);
    }
}

TEST(TransitionTest, ClothoidEndMatchesFresnelSeriesForSmallParameter)
{
    // Entry clothoid A^2 = R L; with L = 60, R = 3000 the classic series converges fast:
    // x = L - L^5/(40 A^4) + ..., y = L^3/(6 A^2) - L^7/(336 A^6) + ...
    GMP::ClothoidC oClothoid;
    ASSERT_EQ(GMP::GMP_S_OK, oClothoid.Create(GMP::Point3DC(0.0, 0.0), 0.0, GMP::UNDEFINED_DOUBLE, 3000.0, 60.0, false));
    const double dA2 = 3000.0 * 60.0;
    const double dL = 60.0;
    // The third term is about 2.8e-9, well above the tolerance of 1e-11, so it cannot be left out.
    // The second shortens x by 0.0006; y starts from 60³ / (6 * 180000) = 0.2.
    const double dX = dL - std::pow(dL, 5) / (40.0 * dA2 * dA2) + std::pow(dL, 9) / (3456.0 * std::pow(dA2, 4));
    const double dY = std::pow(dL, 3) / (6.0 * dA2) - std::pow(dL, 7) / (336.0 * std::pow(dA2, 3));
    EXPECT_NEAR(dX, oClothoid.GetToPoint().GetX(), 1e-11);
    EXPECT_NEAR(dY, oClothoid.GetToPoint().GetY(), 1e-11);
}

TEST(TransitionTest, BlossAndCubicParabolaMatchTheirDefinitions)
{
    GMP::BlossC oBloss;
    ASSERT_EQ(GMP::GMP_S_OK, oBloss.Create(GMP::Point3DC(E0, N0), 1.2, GMP::UNDEFINED_DOUBLE, 350.0, 400.0, true));
    EXPECT_EQ(GMP::GeometryBaseC::GT_BlossSegment, oBloss.GetGeometryType());
    // Curvature 3t^2 - 2t^3 of the end curvature, flat at both ends.
    EXPECT_NEAR(-(3.0 * 0.25 - 2.0 * 0.125) / 350.0, oBloss.EvaluateCurvature(200.0), 1e-12);
    const GMP::Point2DC oReference = IntegrateCurvature(oBloss, 400.0, 20000);
    EXPECT_NEAR(oReference.GetX(), FromStart(oBloss, 400.0).GetX(), 1e-9);
    EXPECT_NEAR(oReference.GetY(), FromStart(oBloss, 400.0).GetY(), 1e-9);

    GMP::Parabola3C oParabola;
    ASSERT_EQ(GMP::GMP_S_OK, oParabola.Create(GMP::Point3DC(0.0, 0.0), 0.0, GMP::UNDEFINED_DOUBLE, 300.0, 120.0, false));
    EXPECT_EQ(GMP::GeometryBaseC::GT_Parabola3Segment, oParabola.GetGeometryType());
    // A full cubic parabola from the origin along +x is y = c x^3 with nominal radius R at
    // the end abscissa X: c = 1 / (6 R X); and its arc length is the given length.
    const GMP::Point2DC oEnd = oParabola.EvaluatePoint(120.0);
    // The constant uses the computed end abscissa, not 120: that is the arc length, and the
    // abscissa is slightly shorter.
    const double dC = 1.0 / (6.0 * 300.0 * oEnd.GetX());
    EXPECT_NEAR(dC * std::pow(oEnd.GetX(), 3), oEnd.GetY(), 1e-9);
    const GMP::Point2DC oMid = oParabola.EvaluatePoint(50.0);
    // A second point must satisfy the same constant. At the end point alone a wrong curve could
    // still agree.
    EXPECT_NEAR(dC * std::pow(oMid.GetX(), 3), oMid.GetY(), 1e-9);
    // This ties the parameter to the arc length: the integration walks 120 m along the curve's own
    // curvature and must arrive at the same end.
    const GMP::Point2DC oReferenceParabola = IntegrateCurvature(oParabola, 120.0, 20000);
    EXPECT_NEAR(oReferenceParabola.GetX(), oEnd.GetX(), 1e-9);
    EXPECT_NEAR(oReferenceParabola.GetY(), oEnd.GetY(), 1e-9);
}

TEST(TransitionTest, KindsAndDegenerateCreations)
{
    GMP::ClothoidC oClothoid;
    const GMP::Point3DC oFrom(0.0, 0.0);
    ASSERT_EQ(GMP::GMP_S_OK, oClothoid.Create(oFrom, 0.0, GMP::UNDEFINED_DOUBLE, 200.0, 80.0, true));
    // The kind follows from the radii: 1 comes from a straight, 2 runs into a straight, 3 tightens
    // from one radius to a smaller one, and 4 widens to a larger one.
    EXPECT_EQ(1, oClothoid.GetTransitionKind());
    ASSERT_EQ(GMP::GMP_S_OK, oClothoid.Create(oFrom, 0.0, 200.0, GMP::UNDEFINED_DOUBLE, 80.0, true));
    EXPECT_EQ(2, oClothoid.GetTransitionKind());
    ASSERT_EQ(GMP::GMP_S_OK, oClothoid.Create(oFrom, 0.0, 400.0, 200.0, 80.0, true));
    EXPECT_EQ(3, oClothoid.GetTransitionKind());
    EXPECT_TRUE(oClothoid.IsPartial());
    ASSERT_EQ(GMP::GMP_S_OK, oClothoid.Create(oFrom, 0.0, 200.0, 400.0, 80.0, true));
    EXPECT_EQ(4, oClothoid.GetTransitionKind());
    EXPECT_NE(GMP::GMP_S_OK, oClothoid.Create(oFrom, 0.0, GMP::UNDEFINED_DOUBLE, GMP::UNDEFINED_DOUBLE, 80.0, true));
    EXPECT_NE(GMP::GMP_S_OK, oClothoid.Create(oFrom, 0.0, GMP::UNDEFINED_DOUBLE, 0.0, 80.0, true));
    // Equal radii would make a circular arc, and two undefined ones a straight line; neither is a
    // transition.
    EXPECT_NE(GMP::GMP_S_OK, oClothoid.Create(oFrom, 0.0, 300.0, 300.0, 80.0, true));
    EXPECT_NE(GMP::GMP_S_OK, oClothoid.Create(oFrom, 0.0, GMP::UNDEFINED_DOUBLE, 300.0, 0.0, true));
    // The last successful creation was the one of kind 4. The refused ones after it must not leave
    // that geometry in place.
    EXPECT_TRUE(oClothoid.IsEmpty());
}

TEST(TransitionTest, CreationBetweenTwoPointsFindsTheDirection)
{
    GMP::ClothoidC oReference;
    ASSERT_EQ(GMP::GMP_S_OK, oReference.Create(GMP::Point3DC(E0, N0), 2.0, 500.0, 150.0, 220.0, false));
    GMP::ClothoidC oByPoints;
    // Radii, length and sense fix the shape up to a rotation, so the chord between the two points
    // determines the start direction. Creation has to recover the 2.0 that the reference was built
    // with.
    ASSERT_EQ(GMP::GMP_S_OK, oByPoints.Create(oReference.GetFromPoint(), oReference.GetToPoint(), 500.0, 150.0, 220.0, false, 1e-6));
    EXPECT_NEAR(oReference.GetFromDir(), oByPoints.GetFromDir(), 1e-12);
    EXPECT_NEAR(oReference.GetToPoint().GetX(), oByPoints.GetToPoint().GetX(), 1e-8);
    // A length that does not fit the chord is refused.
    EXPECT_NE(GMP::GMP_S_OK, oByPoints.Create(oReference.GetFromPoint(), oReference.GetToPoint(), 500.0, 150.0, 230.0, false, 0.001));
}

TEST(ElementTest, EveryKindRoundTripsAndReverses)
{
    std::vector<std::unique_ptr<GMP::SegmentC>> vecElements;
    vecElements.push_back(std::make_unique<GMP::LineC>(GMP::Point3DC(E0, N0), GMP::Point3DC(E0 + 300.0, N0 + 120.0)));
    auto poArc = std::make_unique<GMP::CircularArcC>();
    poArc->Create(GMP::Point3DC(E0, N0), 0.4, 180.0, 250.0, true);
    vecElements.push_back(std::move(poArc));
    const GMP::TransitionCurveC::TransitionTypeE aeTypes[] = {GMP::TransitionCurveC::TT_Clothoid, GMP::TransitionCurveC::TT_CubicParabola,
                                                              GMP::TransitionCurveC::TT_Bloss};
    for (auto eType : aeTypes)
    {
        auto poEntry = std::make_unique<GMP::TransitionCurveC>(eType);
        poEntry->Create(GMP::Point3DC(E0, N0), 5.0, GMP::UNDEFINED_DOUBLE, 250.0, 150.0, false);
        vecElements.push_back(std::move(poEntry));
        auto poPartial = std::make_unique<GMP::TransitionCurveC>(eType);
        // A piece between two finite radii, turning the other way, so that curves without a
        // straight end are covered for each type too.
        poPartial->Create(GMP::Point3DC(E0, N0), 3.0, 200.0, 700.0, 120.0, true);
        vecElements.push_back(std::move(poPartial));
    }
    auto poMulti = std::make_unique<GMP::MultipointCurveC>();
    poMulti->AddPoints({GMP::Point3DC(E0, N0), GMP::Point3DC(E0 + 50.0, N0 + 10.0), GMP::Point3DC(E0 + 100.0, N0 + 40.0)});
    vecElements.push_back(std::move(poMulti));
    for (const auto& poElement : vecElements)
    {
        ASSERT_FALSE(poElement->IsEmpty());
        const double dLength = poElement->GetLength();
        for (double dFraction : {0.0, 0.13, 0.5, 0.87, 1.0})
        {
            // One offset on each side and one on the curve. On the arc and the transitions they
            // stay far below the smallest radius of 180, so the points keep clear of the centres
            // of curvature, where the foot becomes ambiguous.
            for (double dOffset : {-12.5, 0.0, 7.25})
            {
                ExpectRoundTrip(*poElement, dFraction * dLength, dOffset, 1e-6);
            }
        }
        // Reversal: the same points, run the other way, with the offset's sign turned.
        std::unique_ptr<GMP::SegmentC> poReversed(poElement->Clone());
        // Reverse changes the object itself, hence the clone: poElement is still needed unchanged
        // for the comparison.
        ASSERT_EQ(GMP::GMP_S_OK, poReversed->Reverse());
        GMP::Point3DC oForward, oBackward;
        poElement->ComputePointAlongCurve(0.3 * dLength, 4.0, oForward);
        // 0.3 of the length from one end is 0.7 from the other, and 4 m to the right of travel
        // becomes 4 m to the left.
        poReversed->ComputePointAlongCurve(0.7 * dLength, -4.0, oBackward);
        EXPECT_NEAR(oForward.GetX(), oBackward.GetX(), 1e-7) << poElement->GetGeometryType();
        EXPECT_NEAR(oForward.GetY(), oBackward.GetY(), 1e-7) << poElement->GetGeometryType();
        // A clone is a new object without references.
        std::unique_ptr<GMP::SegmentC> poClone(poElement->Clone());
        // AddRef returns 1, so the clone started with a count of 0 and did not take over any count
        // from its source.
        EXPECT_EQ(1, poClone->AddRef());
        // Release gives back the last reference, so the unique_ptr must then let go of the pointer
        // instead of deleting the object itself.
        poClone->Release();
        poClone.release();
    }
}

TEST(ElementTest, MoveAndRotateCarryTheWholeElement)
{
    GMP::ClothoidC oClothoid;
    ASSERT_EQ(GMP::GMP_S_OK, oClothoid.Create(GMP::Point3DC(10.0, 20.0), 0.3, GMP::UNDEFINED_DOUBLE, 120.0, 90.0, false));
    GMP::Point3DC oBefore;
    oClothoid.ComputePointAlongCurve(45.0, 2.0, oBefore);
    oClothoid.Rotate(0.5 * PI, GMP::Point2DC(0.0, 0.0));
    oClothoid.Move(100.0, 0.0);
    GMP::Point3DC oAfter;
    oClothoid.ComputePointAlongCurve(45.0, 2.0, oAfter);
    // A quarter turn about the origin takes (x, y) to (-y, x), and the move adds 100 to x.
    // Swapping the two calls would give a different place.
    EXPECT_NEAR(100.0 - oBefore.GetY(), oAfter.GetX(), 1e-9);
    EXPECT_NEAR(oBefore.GetX(), oAfter.GetY(), 1e-9);
    EXPECT_NEAR(0.3 + 0.5 * PI, oClothoid.GetFromDir(), 1e-12);
}

TEST(ParabolaTest, VerticalCurveFromPviHasItsGrades)
{
    GMP::Parabola2C oParabola;
    ASSERT_EQ(GMP::GMP_S_OK, oParabola.SetFromPVI(GMP::Point3DC(500.0, 100.0), 0.02, -0.03, 200.0));
    EXPECT_NEAR(-4000.0, oParabola.GetParameter(), 1e-9); // crest: 200 / (-0.05)
    EXPECT_NEAR(0.02, oParabola.GetStartSlope(), 1e-12);
    EXPECT_NEAR(-0.03, oParabola.GetEndSlope(), 1e-12);
    // The 200 m are measured along x and lie half on each side of the intersection point: 500 -
    // 100 = 400, at height 100 - 0.02 * 100 = 98.
    EXPECT_NEAR(400.0, oParabola.GetFromPoint().GetX(), 1e-9);
    EXPECT_NEAR(98.0, oParabola.GetFromPoint().GetY(), 1e-9);
    // Vertex where the grade is zero: 80 m from the start.
    EXPECT_NEAR(480.0, oParabola.GetVertex().GetX(), 1e-9);
    // Height is start height + grade * x + x² / (2 * parameter), with 2 * -4000 = -8000: 98 + 1.6
    // - 0.8 = 98.8.
    EXPECT_NEAR(98.0 + 0.02 * 80.0 - 80.0 * 80.0 / 8000.0, oParabola.GetVertex().GetY(), 1e-9);
    // Along x (profiles): the height at distance 150 from the start.
    GMP::Point3DC oPoint;
    // With eProjAlongX the 150 is a horizontal distance, so x is exactly 400 + 150; along the
    // curve it would come out slightly less.
    ASSERT_EQ(GMP::GMP_S_OK, oParabola.ComputePointAlongCurve(150.0, 0.0, oPoint, GMP::CurveC::eProjAlongX));
    EXPECT_NEAR(550.0, oPoint.GetX(), 1e-9);
    EXPECT_NEAR(98.0 + 0.02 * 150.0 - 150.0 * 150.0 / 8000.0, oPoint.GetY(), 1e-9);
    // Two points at the same x cannot be joined by a parabola that gives one height for each x.
    // The next line refuses a parameter of 0.
    EXPECT_NE(GMP::GMP_S_OK, oParabola.Create(GMP::Point3DC(0.0, 0.0), GMP::Point3DC(0.0, 1.0), 100.0));
    EXPECT_NE(GMP::GMP_S_OK, oParabola.Create(GMP::Point3DC(0.0, 0.0), GMP::Point3DC(10.0, 1.0), 0.0));
}

// At its ends a vertical curve's direction is taken from the grade at its stored end
// points; the arc length solved next to them gives the same directions.
TEST(ParabolaTest, EndDirectionsAreTheGradesAtTheStoredEnds)
{
    struct CaseS
    {
        double dChainage, dHeight, dGradeIn, dGradeOut, dLength;
    };
    // Crests and sags, grades that change sign and grades that do not, with chainages from 0 up to
    // nearly 100000.
    const CaseS aCases[] = {
        {500.0, 100.0, 0.02, -0.03, 200.0},       {1234.567, 54.321, -0.045, 0.012, 80.0},
        {98765.4, 812.0, 0.08, -0.09, 450.0},      {0.0, 0.0, 0.0001, 0.0003, 30.0},
        {300.0, 20.0, -0.12, -0.02, 120.0},        {5000.0, 250.0, 0.004, -0.004, 1200.0},
    };
    for (const CaseS& oCase : aCases)
    {
        GMP::Parabola2C oParabola;
        ASSERT_EQ(GMP::GMP_S_OK, oParabola.SetFromPVI(GMP::Point3DC(oCase.dChainage, oCase.dHeight), oCase.dGradeIn,
                                                      oCase.dGradeOut, oCase.dLength));
        const double dLength = oParabola.GetLength();
        // The nearest double above 0 is still inside the curve, so its direction is solved from
        // the arc length and not taken from the stored end. The two must agree exactly.
        EXPECT_EQ(oParabola.EvaluateDirection(std::nextafter(0.0, 1.0)), oParabola.GetFromDir()) << oCase.dChainage;
        EXPECT_NEAR(oParabola.EvaluateDirection(std::nextafter(dLength, 0.0)), oParabola.GetToDir(), 1e-15)
            << oCase.dChainage;
        // A falling grade is reported just below 2 pi: -0.03 gives about 6.25319. Taking off 2 pi
        // brings it back to atan(-0.03), about -0.02999.
        EXPECT_NEAR(std::atan(oCase.dGradeOut), oParabola.GetToDir() - (oCase.dGradeOut < 0.0 ? 2.0 * PI : 0.0), 1e-15)
            << oCase.dChainage;
    }
}

// A profile's height and grade at one x in one search: the point of ComputePointAlongCurve
// along x, the arc length of FindDistanceAtX and the direction there, to the bit, on every
// kind of profile element, inside, at the ends and on its extensions.
TEST(ParabolaTest, PointAlongXGivesThePointArcLengthAndDirectionOfTheSeparateSearches)
{
    GMP::Parabola2C oCrest;
    ASSERT_EQ(GMP::GMP_S_OK, oCrest.SetFromPVI(GMP::Point3DC(1234.567, 54.321), 0.045, -0.012, 180.0));
    GMP::Parabola2C oSag;
    ASSERT_EQ(GMP::GMP_S_OK, oSag.SetFromPVI(GMP::Point3DC(98765.4, 812.0), -0.08, 0.09, 450.0));
    GMP::LineC oGrade;
    ASSERT_EQ(GMP::GMP_S_OK, oGrade.Create(GMP::Point3DC(200.0, 10.0), GMP::Point3DC(350.5, 13.25)));
    for (const GMP::SegmentC* poElement : std::initializer_list<const GMP::SegmentC*>{&oCrest, &oSag, &oGrade})
    {
        const double dFromX = poElement->GetFromPoint().GetX();
        const double dSpan = poElement->GetToPoint().GetX() - dFromX;
        for (int i = -20; i <= 120; ++i)
        {
            // Percent steps from 20 before the start to 20 past the end. Both ends are hit
            // exactly, as i / 100.0 with the small shift would miss them; the shift keeps the
            // other positions off round values.
            const double dAlong = i == 0 ? 0.0 : i == 100 ? dSpan : dSpan * i / 100.0 + 0.000123;
            for (const GMP::CurveC::ExtensionModeE eExtension :
                 {GMP::CurveC::eExtendNone, GMP::CurveC::eExtendLineBefore, GMP::CurveC::eExtendLineAfter})
            {
                SCOPED_TRACE(testing::Message() << dFromX << " " << i << " " << eExtension);
                GMP::Point3DC oExpected;
                const GMP::ResultT eExpected =
                    poElement->ComputePointAlongCurve(dAlong, 0.25, oExpected, GMP::CurveC::eProjAlongX, eExtension);
                GMP::Point3DC oPoint;
                double dDirection = 0.0;
                std::optional<double> oWithin;
                // The result codes are compared first: where the separate search refuses an x, the
                // combined one must refuse it with the same code.
                ASSERT_EQ(eExpected, poElement->ComputePointAlongX(dAlong, 0.25, oPoint, eExtension, dDirection, oWithin));
                if (eExpected != GMP::GMP_S_OK)
                {
                    // Nothing further is compared after a refusal, which is the expected outcome
                    // outside the element without a matching extension.
                    continue;
                }
                // Exact comparison on purpose, without a tolerance: both ways must compute the
                // same bits.
                EXPECT_EQ(oExpected.GetX(), oPoint.GetX());
                EXPECT_EQ(oExpected.GetY(), oPoint.GetY());
                EXPECT_EQ(oExpected.GetZ(), oPoint.GetZ());
                double dS = 0.0;
                // The arc length is present exactly when x lies on the element itself. On an
                // extension the point is still given, but oWithin stays empty.
                ASSERT_EQ(poElement->FindDistanceAtX(dFromX + dAlong, dS), oWithin.has_value());
                if (oWithin)
                {
                    EXPECT_EQ(dS, *oWithin);
                    EXPECT_EQ(poElement->EvaluateDirection(dS), dDirection);
                }
            }
        }
    }
}

TEST(PolylineTest, ChainsMeasureAcrossElementsAndCrossLines)
{
    GMP::Polyline2DC oChain;
    GMP::LineC oLine(GMP::Point3DC(0.0, 0.0), GMP::Point3DC(100.0, 0.0));
    ASSERT_EQ(GMP::GMP_S_OK, oChain.AddSegment(oLine));
    GMP::CircularArcC oArc;
    // Begins where the line ends and in the same direction, so distances run on from 100 without a
    // gap.
    oArc.Create(GMP::Point3DC(100.0, 0.0), 0.0, 100.0, 0.5 * PI * 100.0, false); // quarter turn left, centre (100,100)
    ASSERT_EQ(GMP::GMP_S_OK, oChain.AddSegment(oArc));
    // An empty element is refused, and the length checked next shows that it added nothing to the
    // chain.
    EXPECT_NE(GMP::GMP_S_OK, oChain.AddSegment(GMP::LineC()));
    EXPECT_NEAR(100.0 + 50.0 * PI, oChain.GetLength(), 1e-9);
    GMP::Point3DC oPoint;
    // 25 pi into an arc of radius 100 is 45 degrees, which gives the point (170.71, 29.29).
    ASSERT_EQ(GMP::GMP_S_OK, oChain.ComputePointAlongCurve(100.0 + 25.0 * PI, 0.0, oPoint));
    EXPECT_NEAR(100.0 + 100.0 * std::sin(PI / 4.0), oPoint.GetX(), 1e-9);
    EXPECT_NEAR(100.0 - 100.0 * std::cos(PI / 4.0), oPoint.GetY(), 1e-9);
    // A vertical plan line x = 150 crosses the arc once.
    GMP::LineC oCross(GMP::Point3DC(150.0, -50.0), GMP::Point3DC(150.0, 50.0));
    std::vector<GMP::CurveIntersectionS> vecCrossings;
    ASSERT_EQ(GMP::GMP_S_OK, oChain.Intersect(oCross, GMP::CurveC::eExtendNone, vecCrossings));
    ASSERT_EQ(1u, vecCrossings.size());
    EXPECT_NEAR(100.0 - std::sqrt(7500.0), vecCrossings[0].oPoint.GetY(), 1e-9);
    // x = 150 is half a radius past the centre's x, so the arc has turned 30 degrees there: chain
    // distance 100 + 52.36, at height 13.40.
    EXPECT_NEAR(100.0 + 100.0 * PI / 6.0, vecCrossings[0].dDistanceOnThis, 1e-9);
    // The crossing line starts at y = -50, which puts the crossing 50 + 13.40 along it.
    EXPECT_NEAR(50.0 + 100.0 - std::sqrt(7500.0), vecCrossings[0].dDistanceOnOther, 1e-9);
    // Embedded, the straight's carrier reaches x = 150 as well.
    oChain.Intersect(oCross, GMP::CurveC::eExtendEmbedded, vecCrossings);
    ASSERT_EQ(2u, vecCrossings.size());
    // The added crossing at (150, 0) comes first in the list. Its distance of 150 is 50 past the
    // straight's end, but counts from the start of the chain.
    EXPECT_NEAR(150.0, vecCrossings[0].dDistanceOnThis, 1e-9);
    // Two lines, bounded and embedded.
    GMP::LineC oA(GMP::Point3DC(0.0, 0.0), GMP::Point3DC(10.0, 0.0));
    GMP::LineC oB(GMP::Point3DC(20.0, -5.0), GMP::Point3DC(20.0, 5.0));
    // Intersect replaces what the list held: the two crossings found above have to be gone for it
    // to be empty.
    oA.Intersect(oB, GMP::CurveC::eExtendNone, vecCrossings);
    EXPECT_TRUE(vecCrossings.empty());
    oA.Intersect(oB, GMP::CurveC::eExtendEmbedded, vecCrossings);
    ASSERT_EQ(1u, vecCrossings.size());
    // oA begins at x = 0 and is extended to 20, twice its own length; oB begins at y = -5, so the
    // same point is 5 along it.
    EXPECT_NEAR(20.0, vecCrossings[0].dDistanceOnThis, 1e-12);
    EXPECT_NEAR(5.0, vecCrossings[0].dDistanceOnOther, 1e-12);
}

TEST(TransitionTest, FeetAtSurveyCoordinatesAreThoseOfTheSameCurveAtTheOrigin)
{
    // Far from the origin the foot function rounds with the coordinates, so the search for a
    // foot ends where its steps follow the rounding; the foot must still be the one that the
    // same curve near the origin gives, where the values round a million times finer.
    using TT = GMP::TransitionCurveC;
    struct CaseS
    {
        TT::TransitionTypeE eType;
        double dRadius;
        double dLength;
    };
    // Radii from 200 to 3800 and lengths from 2 to 190 cover very short and very flat curves, in
    // each of the three types.
    for (const CaseS& oCase : {CaseS{TT::TT_Clothoid, 200.0, 2.0}, CaseS{TT::TT_Clothoid, 3800.0, 190.0},
                               CaseS{TT::TT_CubicParabola, 300.0, 2.5}, CaseS{TT::TT_Bloss, 250.0, 60.0}})
    {
        TT oNear(oCase.eType);
        TT oFar(oCase.eType);
        ASSERT_EQ(GMP::GMP_S_OK, oNear.Create(GMP::Point3DC(0.3, 0.7), 0.4, GMP::UNDEFINED_DOUBLE, oCase.dRadius, oCase.dLength, true));
        // Same direction, radius, length and sense as oNear, shifted by exactly (E0, N0), so
        // distances along the two curves can be compared directly.
        ASSERT_EQ(GMP::GMP_S_OK, oFar.Create(GMP::Point3DC(E0 + 0.3, N0 + 0.7), 0.4, GMP::UNDEFINED_DOUBLE, oCase.dRadius, oCase.dLength, true));
        for (int i = 0; i <= 40; ++i)
        {
            for (double dOffset : {-9.0, -0.5, 3.0, 12.0})
            {
                GMP::Point3DC oPoint;
                ASSERT_EQ(GMP::GMP_S_OK, oNear.ComputePointAlongCurve(oCase.dLength * i / 40.0, dOffset, oPoint));
                // The small shift takes the query off the point built from a known distance, so
                // the search has to find a foot that is not one of the even stations.
                const GMP::Point2DC oQuery = oPoint.Get2D() + GMP::Point2DC(0.01, -0.02);
                const std::vector<double> vecNear = oNear.FindFootDistances(oQuery);
                const std::vector<double> vecFar = oFar.FindFootDistances(oQuery + GMP::Point2DC(E0, N0));
                // Both curves must find the same number of feet before they are compared in pairs;
                // this also keeps vecFar[j] in range.
                ASSERT_EQ(vecNear.size(), vecFar.size()) << oCase.dLength << " at " << i << ", " << dOffset;
                for (size_t j = 0; j < vecNear.size(); ++j)
                {
                    EXPECT_NEAR(vecNear[j], vecFar[j], 1e-9) << oCase.dLength << " at " << i << ", " << dOffset;
                }
            }
        }
    }
}
