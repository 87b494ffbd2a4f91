/*
 * Feeds tangent points and PVIs to the vertical alignment builder and compares the polyline it
 * fills, segment by segment, with hand-computed chainages and heights. The builder is made with a
 * polyline and a unit: input is in file units, while the polyline is in metres. Points must be
 * added in rising chainage, and End closes the profile. A curve at a PVI depends on the grades on
 * both sides, so its segments appear only after the next PVI or End.
 */
#include "CNV_Elements.h"
#include "CNV_JobProperties.h"
#include "CNV_VerticalAlignmentBuilder.h"
#include "GMP/CircularArcC.h"
#include "GMP/Parabola2C.h"
#include <gtest/gtest.h>
#include <cmath>
#include <string>
#include <vector>

namespace
{
// One profile element: its kind and its ends as (chainage, height).
struct PieceS
{
    GMP::GeometryBaseC::GeometryTypeE eType;
    double dFromX, dFromY, dToX, dToY;
};

// Compares kinds and end points only, so tests of arcs look at radius, centre and turning sense
// themselves. The count is asserted first because the loop indexes both lists; a failed assertion
// leaves this helper but not the test that called it.
void ExpectProfile(const GMP::Polyline2DC& oProfile, const std::vector<PieceS>& vecExpected, double dTolerance = 1e-9)
{
    ASSERT_EQ(vecExpected.size(), oProfile.GetSegmentCount());
    for (size_t i = 0; i < vecExpected.size(); ++i)
    {
        const GMP::SegmentC* pSegment = oProfile.GetSegment(i);
        EXPECT_EQ(vecExpected[i].eType, pSegment->GetGeometryType()) << i;
        EXPECT_NEAR(vecExpected[i].dFromX, pSegment->GetFromPoint().GetX(), dTolerance) << i;
        EXPECT_NEAR(vecExpected[i].dFromY, pSegment->GetFromPoint().GetY(), dTolerance) << i;
        EXPECT_NEAR(vecExpected[i].dToX, pSegment->GetToPoint().GetX(), dTolerance) << i;
        EXPECT_NEAR(vecExpected[i].dToY, pSegment->GetToPoint().GetY(), dTolerance) << i;
    }
}

struct TangentS
{
    // Chainage, height and radius are in file units; the grade is a plain ratio, 0.02 being 2 m up
    // in 100 m, and needs no conversion. The radius shapes the element that leaves the point: the
    // arc test sets 3000 on the first point and 0 on the second.
    double dChainage, dHeight, dGrade, dRadius;
};

bool AddTangents(CNV::VerticalAlignmentBuilderC& oBuilder, std::vector<TangentS> vecPoints)
{
    bool bAll = oBuilder.AddFirstTangent(vecPoints[0].dChainage, vecPoints[0].dHeight, vecPoints[0].dGrade,
                                         vecPoints[0].dRadius);
    for (size_t i = 1; i < vecPoints.size(); ++i)
    {
        // The call stands before "&& bAll", so a later point is still added after one was refused;
        // the other way round, short-circuiting would skip it. The list needs at least one point.
        bAll = oBuilder.AddTangent(vecPoints[i].dChainage, vecPoints[i].dHeight, vecPoints[i].dGrade,
                                   vecPoints[i].dRadius) && bAll;
    }
    return bAll;
}

constexpr auto LINE = GMP::GeometryBaseC::GT_LineSegment;
constexpr auto ARC = GMP::GeometryBaseC::GT_CircularArcSegment;
constexpr auto PARABOLA = GMP::GeometryBaseC::GT_Parabola2Segment;
// Feet per metre, rounded from 1 / 0.3048. The rounding is about four parts in 10^12, or 4e-10 m
// in 100 m, so the tolerance of 1e-9 m can hold for input in feet as well.
constexpr double FEET = 3.280839895;
} // namespace

TEST(VerticalAlignmentBuilderTest, TangentPointsBuildStraightsParabolasAndArcs)
{
    struct CaseS
    {
        const char* szWhat;
        int nUnit;
        double dScale; // file units per metre
        TangentS oSecond;
        GMP::GeometryBaseC::GeometryTypeE eType;
    };
    // With radius 0 the grades decide the kind. Equal grades of 0.02 give 2 m in 100 m, a
    // straight. For 0.02 and -0.01 the mean grade is 0.005, so a parabola over 100 m climbs 0.5 m,
    // which is the second height of 100.5.
    const CaseS aCases[] = {
        {"equal grades", CNV::UD_Meter, 1.0, {100.0, 102.0, 0.02, 0.0}, LINE},
        {"parabola", CNV::UD_Meter, 1.0, {100.0, 100.5, -0.01, 0.0}, PARABOLA},
        {"parabola in feet", CNV::UD_IntFoot, FEET, {100.0, 100.5, -0.01, 0.0}, PARABOLA},
    };
    for (const CaseS& oCase : aCases)
    {
        GMP::Polyline2DC oProfile;
        CNV::VerticalAlignmentBuilderC oBuilder(oProfile, oCase.nUnit);
        TangentS oSecond = oCase.oSecond;
        oSecond.dChainage *= oCase.dScale;
        oSecond.dHeight *= oCase.dScale;
        ASSERT_TRUE(AddTangents(oBuilder, {{0.0, 100.0 * oCase.dScale, 0.02, 0.0}, oSecond})) << oCase.szWhat;
        ExpectProfile(oProfile, {{oCase.eType, 0.0, 100.0, 100.0, oCase.oSecond.dHeight}}, 1e-9);
    }
}

TEST(VerticalAlignmentBuilderTest, TangentArcsBendWithTheGradeOnTheRadiusInMetres)
{
    // A crest (the grade falls) turns clockwise about a centre below it, a sag the other way
    // about one above; a radius in feet is converted like the chainages and heights.
    struct CaseS
    {
        const char* szWhat;
        int nUnit;
        double dScale; // file units per metre
        double dGradeIn, dGradeOut;
        bool bClockwise;
    };
    // The chainage difference fits the radius: 3000 * (0.02 + 0.01) = 90 m, to first order. The
    // mean grade is 0.005 in both cases, so crest and sag share the end height 100 + 90 * 0.005 =
    // 100.45 and differ only in the side on which the centre lies.
    const CaseS aCases[] = {
        {"crest", CNV::UD_Meter, 1.0, 0.02, -0.01, true},
        {"sag in feet", CNV::UD_IntFoot, FEET, -0.01, 0.02, false},
    };
    for (const CaseS& oCase : aCases)
    {
        GMP::Polyline2DC oProfile;
        CNV::VerticalAlignmentBuilderC oBuilder(oProfile, oCase.nUnit);
        const double f = oCase.dScale;
        ASSERT_TRUE(AddTangents(oBuilder, {{0.0, 100.0 * f, oCase.dGradeIn, 3000.0 * f},
                                           {90.0 * f, 100.45 * f, oCase.dGradeOut, 0.0}}))
            << oCase.szWhat;
        ASSERT_EQ(1u, oProfile.GetSegmentCount()) << oCase.szWhat;
        const auto* pArc = dynamic_cast<const GMP::CircularArcC*>(oProfile.GetSegment(0));
        ASSERT_NE(nullptr, pArc) << oCase.szWhat;
        EXPECT_EQ(oCase.bClockwise, pArc->IsClockwise()) << oCase.szWhat;
        EXPECT_NEAR(3000.0, pArc->GetRadius(), 1e-6) << oCase.szWhat;
        EXPECT_EQ(oCase.bClockwise, pArc->GetCenter().GetY() < 100.0) << oCase.szWhat;
        EXPECT_NEAR(90.0, pArc->GetToPoint().GetX(), 1e-6) << oCase.szWhat;
        EXPECT_NEAR(100.45, pArc->GetToPoint().GetY(), 1e-6) << oCase.szWhat;
    }
}

TEST(VerticalAlignmentBuilderTest, NullHeightsEndThePieceInAnyUnit)
{
    // The null height is recognised as the file gives it, also in feet, and no element runs
    // down to it: the piece ends before it and the next real point starts anew.
    for (int nUnit : {CNV::UD_Meter, CNV::UD_IntFoot})
    {
        // Metres per file unit, the inverse of the scale in the tests above, since the points here
        // are written in file units and only the expectation is converted. A null height compared
        // after conversion would be missed in feet: -999 ft is about -304.5 m.
        const double f = nUnit == CNV::UD_Meter ? 1.0 : 1.0 / FEET;
        GMP::Polyline2DC oProfile;
        CNV::VerticalAlignmentBuilderC oBuilder(oProfile, nUnit);
        EXPECT_TRUE(AddTangents(oBuilder, {{0.0, 10.0, 0.01, 0.0},
                                           {100.0, 11.0, 0.01, 0.0},
                                           {200.0, -999.0, 0.01, 0.0},
                                           {300.0, 12.0, 0.01, 0.0},
                                           {400.0, 13.0, 0.01, 0.0}}));
        ExpectProfile(oProfile, {{LINE, 0.0, 10.0 * f, 100.0 * f, 11.0 * f}, {LINE, 300.0 * f, 12.0 * f, 400.0 * f, 13.0 * f}});
    }
}

TEST(VerticalAlignmentBuilderTest, PvisBuildGradesAndCurves)
{
    GMP::Polyline2DC oParabolas;
    {
        CNV::VerticalAlignmentBuilderC oBuilder(oParabolas, CNV::UD_Meter);
        double c0 = 0.0, h0 = 100.0, c1 = 100.0, h1 = 102.0, l = 40.0, c2 = 200.0, h2 = 101.0;
        ASSERT_TRUE(oBuilder.AddPvi(c0, h0));
        ASSERT_TRUE(oBuilder.AddPviPara(c1, h1, l));
        EXPECT_EQ(0u, oParabolas.GetSegmentCount()); // waits for the grade after the curve
        ASSERT_TRUE(oBuilder.AddPvi(c2, h2));
        // The grades are 0.02 before and -0.01 after the PVI at 100. Half of the 40 m lies on each
        // side, so the parabola starts at 80 with 102 - 20 * 0.02 = 101.6 and ends at 120 with 102
        // - 20 * 0.01 = 101.8.
        ExpectProfile(oParabolas, {{LINE, 0.0, 100.0, 80.0, 101.6}, {PARABOLA, 80.0, 101.6, 120.0, 101.8},
                                   {LINE, 120.0, 101.8, 200.0, 101.0}});
        // The last PVI carries no curve, so nothing is pending and End adds no segment.
        ASSERT_TRUE(oBuilder.End());
        EXPECT_EQ(3u, oParabolas.GetSegmentCount());
    }
    GMP::Polyline2DC oArcs;
    {
        CNV::VerticalAlignmentBuilderC oBuilder(oArcs, CNV::UD_Meter);
        double c0 = 0.0, h0 = 100.0, c1 = 100.0, h1 = 102.0, r = 2000.0, c2 = 200.0, h2 = 101.0;
        ASSERT_TRUE(oBuilder.AddPvi(c0, h0));
        // The radius, not a length, fixes where the arc begins and ends: about 2000 * (0.02 +
        // 0.01) / 2 = 30 m on either side of the PVI, near 70 and 130.
        ASSERT_TRUE(oBuilder.AddPviArc(c1, h1, r));
        ASSERT_TRUE(oBuilder.AddPvi(c2, h2));
        ASSERT_EQ(3u, oArcs.GetSegmentCount());
        EXPECT_EQ(ARC, oArcs.GetSegment(1)->GetGeometryType());
        // Tangent to both grades: its ends lie on the grade lines, the straights meet them.
        const GMP::Point3DC oFrom = oArcs.GetSegment(1)->GetFromPoint();
        const GMP::Point3DC oTo = oArcs.GetSegment(1)->GetToPoint();
        EXPECT_NEAR(100.0 + 0.02 * oFrom.GetX(), oFrom.GetY(), 1e-9);
        EXPECT_NEAR(102.0 - 0.01 * (oTo.GetX() - 100.0), oTo.GetY(), 1e-9);
        // Much tighter than the checks against the grades: neighbouring segments have to share
        // their joint, or the profile would have a gap.
        EXPECT_NEAR(oFrom.GetX(), oArcs.GetSegment(0)->GetToPoint().GetX(), 1e-12);
        EXPECT_NEAR(oTo.GetX(), oArcs.GetSegment(2)->GetFromPoint().GetX(), 1e-12);
    }
    // A sag given in feet: the radius is converted like the chainages, the curve bends up.
    GMP::Polyline2DC oSag;
    {
        CNV::VerticalAlignmentBuilderC oBuilder(oSag, CNV::UD_IntFoot);
        double c0 = 0.0, h0 = 100.0 * FEET, c1 = 100.0 * FEET, h1 = 98.0 * FEET, r = 2000.0 * FEET,
               c2 = 200.0 * FEET, h2 = 99.0 * FEET;
        ASSERT_TRUE(oBuilder.AddPvi(c0, h0));
        ASSERT_TRUE(oBuilder.AddPviArc(c1, h1, r));
        ASSERT_TRUE(oBuilder.AddPvi(c2, h2));
        ASSERT_EQ(3u, oSag.GetSegmentCount());
        const auto* pArc = dynamic_cast<const GMP::CircularArcC*>(oSag.GetSegment(1));
        ASSERT_NE(nullptr, pArc);
        EXPECT_NEAR(2000.0, pArc->GetRadius(), 1e-6);
        EXPECT_FALSE(pArc->IsClockwise());
        EXPECT_GT(pArc->GetCenter().GetY(), 98.0);
        EXPECT_NEAR(100.0 - 0.02 * pArc->GetFromPoint().GetX(), pArc->GetFromPoint().GetY(), 1e-6);
        EXPECT_NEAR(98.0 + 0.01 * (pArc->GetToPoint().GetX() - 100.0), pArc->GetToPoint().GetY(), 1e-6);
    }
}

TEST(VerticalAlignmentBuilderTest, UnsymmetricalParabolaMeetsOnACommonTangent)
{
    // In feet the values are rounded to four decimals, as files in feet are written: the halves'
    // chainages are then no longer whole and must still meet.
    for (int nUnit : {CNV::UD_Meter, CNV::UD_IntFoot})
    {
        // Rounding to four decimals moves a value by at most 0.00005 ft, about 0.000015 m: 300 m
        // becomes 984.2520 ft instead of 984.2519685. That is why the comparison below allows 1e-4
        // m in feet.
        const auto F = [nUnit](double d) { return nUnit == CNV::UD_Meter ? d : std::round(d * FEET * 1e4) / 1e4; };
        GMP::Polyline2DC oProfile;
        CNV::VerticalAlignmentBuilderC oBuilder(oProfile, nUnit);
        // The grades are -0.02 and 0.02, so the curve runs from 560 (100.8) to 660 (101.2). A and
        // B are the middles of the tangent lengths of 40 and 60. The line between them has the
        // grade 0.2 / 50 = 0.004, which puts the joint at 600 on 100.4 + 20 * 0.004 = 100.48, with
        // both halves leaving it at that grade.
        double c0 = F(300.0), h0 = F(106.0), c1 = F(600.0), h1 = F(100.0), l1 = F(40.0), l2 = F(60.0), c2 = F(900.0),
               h2 = F(106.0);
        ASSERT_TRUE(oBuilder.AddPvi(c0, h0)) << nUnit;
        ASSERT_TRUE(oBuilder.AddPviParaAsym(c1, h1, l1, l2)) << nUnit;
        ASSERT_TRUE(oBuilder.AddPvi(c2, h2)) << nUnit;
        // A at 580 (100.4) and B at 630 (100.6); C on A-B at 600 (100.48).
        ExpectProfile(oProfile,
                      {{LINE, 300.0, 106.0, 560.0, 100.8}, {PARABOLA, 560.0, 100.8, 600.0, 100.48},
                       {PARABOLA, 600.0, 100.48, 660.0, 101.2}, {LINE, 660.0, 101.2, 900.0, 106.0}},
                      nUnit == CNV::UD_Meter ? 1e-9 : 1e-4);
    }
}

TEST(VerticalAlignmentBuilderTest, CurveAtTheLastPviBecomesAStraight)
{
    GMP::Polyline2DC oProfile;
    CNV::VerticalAlignmentBuilderC oBuilder(oProfile, CNV::UD_Meter);
    double c0 = 0.0, h0 = 100.0, c1 = 100.0, h1 = 102.0, l = 40.0;
    ASSERT_TRUE(oBuilder.AddPvi(c0, h0));
    ASSERT_TRUE(oBuilder.AddPviPara(c1, h1, l));
    // No grade follows the last PVI, so its curve of 40 m cannot be laid out. End builds the
    // pending straight right up to the PVI at 100, not just to the curve's start at 80.
    ASSERT_TRUE(oBuilder.End());
    ExpectProfile(oProfile, {{LINE, 0.0, 100.0, 100.0, 102.0}});
}

TEST(VerticalAlignmentBuilderTest, PvisOutOfOrderOrWithoutHeightAreRefused)
{
    struct CaseS
    {
        const char* szWhat;
        double dChainage, dHeight;
    };
    for (const CaseS& oCase : {CaseS{"repeated chainage", 100.0, 103.0}, CaseS{"decreasing chainage", 50.0, 103.0},
                               CaseS{"null height", 150.0, -999.0}})
    {
        GMP::Polyline2DC oProfile;
        CNV::VerticalAlignmentBuilderC oBuilder(oProfile, CNV::UD_Meter);
        double c0 = 0.0, h0 = 100.0, c1 = 100.0, h1 = 102.0, c2 = oCase.dChainage, h2 = oCase.dHeight;
        ASSERT_TRUE(oBuilder.AddPvi(c0, h0));
        ASSERT_TRUE(oBuilder.AddPvi(c1, h1));
        EXPECT_FALSE(oBuilder.AddPvi(c2, h2)) << oCase.szWhat;
        // Nothing is built to the refused PVI; the profile goes on from the last good one.
        double c3 = 200.0, h3 = 101.0;
        EXPECT_TRUE(oBuilder.AddPvi(c3, h3)) << oCase.szWhat;
        ExpectProfile(oProfile, {{LINE, 0.0, 100.0, 100.0, 102.0}, {LINE, 100.0, 102.0, 200.0, 101.0}});
    }
}

TEST(VerticalAlignmentBuilderTest, OverlappingCurvesAreRefused)
{
    // A curve of 80 m at 100 ends at 140; the next, at 160, starts at 120 or 110.
    for (const bool bUnsymmetrical : {false, true})
    {
        GMP::Polyline2DC oProfile;
        CNV::VerticalAlignmentBuilderC oBuilder(oProfile, CNV::UD_Meter);
        double c0 = 0.0, h0 = 100.0, c1 = 100.0, h1 = 102.0, l = 80.0, c2 = 160.0, h2 = 101.0, c3 = 300.0, h3 = 100.0;
        double l1 = 50.0, l2 = 50.0;
        ASSERT_TRUE(oBuilder.AddPvi(c0, h0));
        ASSERT_TRUE(oBuilder.AddPviPara(c1, h1, l));
        // The overlapping curve itself is accepted. The refusal comes with the next PVI, which
        // supplies the grade after that curve, so a caller has to check the result of each call
        // and not just that of the curve.
        ASSERT_TRUE(bUnsymmetrical ? oBuilder.AddPviParaAsym(c2, h2, l1, l2) : oBuilder.AddPviPara(c2, h2, l));
        EXPECT_FALSE(oBuilder.AddPvi(c3, h3)) << bUnsymmetrical;
        // Nothing of the profile runs backwards.
        for (size_t i = 0; i < oProfile.GetSegmentCount(); ++i)
        {
            EXPECT_LT(oProfile.GetSegment(i)->GetFromPoint().GetX(), oProfile.GetSegment(i)->GetToPoint().GetX()) << i;
            if (i > 0)
            {
                // The margin of 1e-9 allows for rounding where two segments share a joint.
                EXPECT_LE(oProfile.GetSegment(i - 1)->GetToPoint().GetX(),
                          oProfile.GetSegment(i)->GetFromPoint().GetX() + 1e-9) << i;
            }
        }
    }
}
