// Comparing a reference with stored curves, exporting it and checking it for gaps.
#include "GtkTestSupport.h"

#include "GMP/Area2DC.h"
#include "GMP/Polyline2DC.h"

using namespace GtkTest;

namespace
{
// The job that the fixture holds is handed to every load and compare here, and CurveOf gives the
// tests their stored curves. CompareWithCurve answers 0 for the same geometry, -1 when the curve
// stops early but agrees with the reference up to there, and 1 for everything else.
class CompareExportTest : public JobFixture
{
protected:
    // Adds the elements in list order without checking that they join, so a test can build a
    // broken or shortened curve on purpose. The pointers are dereferenced and must not be null; an
    // empty list gives an empty curve.
    static GMP::Polyline2DC CurveOf(const std::vector<const GMP::SegmentC*>& vecElements)
    {
        GMP::Polyline2DC oCurve;
        for (const GMP::SegmentC* poElement : vecElements)
        {
            oCurve.AddSegment(*poElement);
        }
        return oCurve;
    }
};

TEST_F(CompareExportTest, AnEmptyReferenceExportsNothingAndMatchesAnEmptyCurve)
{
    GTK::GtkReference2DC oEmpty(GTK::RT_Line2D, false);
    GMP::Polyline2DC oCurve = CurveOf({});
    const GMP::LineC oLine = Line(0.0, 0.0, 1.0, 0.0);
    // The target holds a line beforehand, so finding it empty afterwards proves that the export
    // clears old content. An empty target would pass even if the export did nothing.
    GMP::Polyline2DC oFilled = CurveOf({&oLine});
    EXPECT_EQ(GTK::RES_OK, oEmpty.ExportToCurve(&oFilled));
    EXPECT_TRUE(oFilled.IsEmpty());
    // The first export emptied the curve, so it is filled again to give the reversed export
    // something to clear.
    oFilled.AddSegment(oLine);
    EXPECT_EQ(GTK::RES_OK, oEmpty.ExportReversed(&oFilled));
    EXPECT_TRUE(oFilled.IsEmpty());
    GTK::GtkGapRecordC oGap;
    oEmpty.FindClosureGap(1e-4, oGap);
    // Without elements the closure counts as failed although the gap is 0, so the flag alone does
    // not mean that a distance was exceeded.
    EXPECT_TRUE(oGap.m_bFailed);
    EXPECT_EQ(0, oGap.m_nIndex);
    EXPECT_EQ(0.0, oGap.m_dGap);
    EXPECT_TRUE(oEmpty.HasOnlyLinesAndArcs());
    EXPECT_EQ(0, oEmpty.CompareWithCurve(&oCurve, &m_oJob));
}

TEST_F(CompareExportTest, StoredCurvesCompareAsSameLongerOrDifferent)
{
    const GMP::LineC oA = Line(0.0, 0.0, 0.0, 100.0);
    // A quarter circle: radius 50 times half PI is 25 PI. It starts northwards at (0, 100) and
    // ends at (50, 150), where oC begins.
    const GMP::CircularArcC oB = Arc(0.0, 100.0, 0.0, 50.0, 25.0 * PI, true);
    const GMP::LineC oC = Line(50.0, 150.0, 150.0, 150.0);
    // Only 0.00005 long, short enough for the load to skip it. The reference then holds three
    // elements while the stored curve has four.
    const GMP::LineC oShort = Line(150.0, 150.0, 150.00005, 150.0);
    const GMP::LineC oD = Line(150.00005, 150.0, 200.0, 150.0);
    GMP::Polyline2DC oWithShort = CurveOf({&oA, &oB, &oC, &oShort});
    GTK::GtkReference2DC oReference(GTK::RT_Line2D, false);
    ASSERT_EQ(GTK::RES_OK, oReference.LoadFromCurve(&oWithShort, &m_oJob, false));
    EXPECT_EQ(1, oReference.GetSkippedCount());

    GMP::CircularArcC oOpposite;
    // Ends and centre are those of oB and only the turn differs, so this arc runs the other three
    // quarters of the circle. A comparison of points alone would not tell the two apart.
    ASSERT_EQ(GMP::GMP_S_OK, oOpposite.Create(oB.GetFromPoint(), oB.GetToPoint(), oB.GetCenterPoint(), false, 1e-6));
    const GMP::LineC oMoved = Line(50.0, 150.0, 150.0, 150.001);
    struct CaseS
    {
        const char* pszName;
        GMP::Polyline2DC oCurve;
        long lExpected;
    };
    // The result is not symmetric: a curve that ends early gives -1, one with an element more
    // gives 1. The last case is also shorter than the reference, but its line in place of the arc
    // decides first and gives 1. The first case must give 0 despite the short element that the
    // load left out.
    const CaseS aCases[] = {
        {"the curve it was loaded from", oWithShort, 0},
        {"its first two elements", CurveOf({&oA, &oB}), -1},
        {"one element more", CurveOf({&oA, &oB, &oC, &oShort, &oD}), 1},
        {"an arc turning the other way", CurveOf({&oA, &oOpposite, &oC, &oShort}), 1},
        {"an end moved by a millimetre", CurveOf({&oA, &oB, &oMoved, &oShort}), 1},
        {"another element kind", CurveOf({&oA, &oC}), 1},
    };
    for (const CaseS& oCase : aCases)
    {
        SCOPED_TRACE(oCase.pszName);
        EXPECT_EQ(oCase.lExpected, oReference.CompareWithCurve(&oCase.oCurve, &m_oJob));
    }
    GMP::Area2DC oArea;
    oArea.AddSegment(oA);
    // The area holds just the reference's first element, which as a polyline would be a matching
    // beginning. The 1 comes from the kind of curve.
    EXPECT_EQ(1, oReference.CompareWithCurve(&oArea, &m_oJob));
    AssertionCounter oAssertions;
    // The curve is the one that gave 0 above, so the missing job alone causes the 1 and the single
    // assertion.
    EXPECT_EQ(1, oReference.CompareWithCurve(&oWithShort, nullptr));
    EXPECT_EQ(1UL, oAssertions.Count());
}

TEST_F(CompareExportTest, TransitionsCompareByTheirEndsRadiiAndLength)
{
    // Straight, entry spiral, arc: a road design read from road files.
    const GMP::LineC oIn = Line(0.0, 0.0, 0.0, 100.0);
    GMP::TransitionCurveC oEntry;
    ASSERT_EQ(GMP::GMP_S_OK, oEntry.Create(oIn.GetToPoint(), oIn.GetToDir(), GMP::UNDEFINED_DOUBLE, 200.0, 40.0, true));
    GMP::CircularArcC oArc;
    // Starts at the spiral's end point and direction with the spiral's end radius of 200, so
    // position, direction and curvature all run through.
    ASSERT_EQ(GMP::GMP_S_OK, oArc.Create(oEntry.GetToPoint(), oEntry.GetToDir(), 200.0, 50.0, true));
    GMP::Polyline2DC oStored = CurveOf({&oIn, &oEntry, &oArc});
    GTK::GtkReference2DC oReference(GTK::RT_Line2D, false);
    ASSERT_EQ(GTK::RES_OK, oReference.LoadFromCurve(&oStored, &m_oJob, false));

    GMP::TransitionCurveC oCubic(GMP::TransitionCurveC::TT_CubicParabola);
    // Takes the same arguments as oEntry, so only the transition type differs.
    ASSERT_EQ(GMP::GMP_S_OK, oCubic.Create(oIn.GetToPoint(), oIn.GetToDir(), GMP::UNDEFINED_DOUBLE, 200.0, 40.0, true));
    GMP::TransitionCurveC oSharper;
    // Only the radius differs from oEntry, 150 instead of 200; start, direction and length are
    // equal.
    ASSERT_EQ(GMP::GMP_S_OK, oSharper.Create(oIn.GetToPoint(), oIn.GetToDir(), GMP::UNDEFINED_DOUBLE, 150.0, 40.0, true));
    struct CaseS
    {
        const char* pszName;
        GMP::Polyline2DC oCurve;
        long lExpected;
    };
    // The last two curves have two of the reference's three elements, just like the -1 case. Their
    // 1 therefore shows that the spiral itself was compared, not only the number and kind of
    // elements.
    const CaseS aCases[] = {
        {"the curve it was loaded from", oStored, 0},
        {"up to the spiral", CurveOf({&oIn, &oEntry}), -1},
        {"a cubic parabola instead of the clothoid", CurveOf({&oIn, &oCubic}), 1},
        {"a sharper spiral", CurveOf({&oIn, &oSharper}), 1},
    };
    for (const CaseS& oCase : aCases)
    {
        SCOPED_TRACE(oCase.pszName);
        // Created anew in each round, so that an assertion is charged to the case that raised it.
        AssertionCounter oAssertions;
        EXPECT_EQ(oCase.lExpected, oReference.CompareWithCurve(&oCase.oCurve, &m_oJob));
        EXPECT_EQ(0UL, oAssertions.Count());
    }
}

TEST_F(CompareExportTest, AnAreaTakesOnlyAreaCurves)
{
    GTK::GtkReference2DC oArea(GTK::RT_Area2D, false);
    const GMP::LineC oA = Line(0.0, 0.0, 0.0, 10.0);
    const GMP::LineC oB = Line(0.0, 10.0, 10.0, 0.0);
    const GMP::LineC oC = Line(10.0, 0.0, 0.0, 0.0);
    Append(oArea, {&oA, &oB, &oC});
    GMP::Area2DC oStored;
    oStored.AddSegment(oA);
    oStored.AddSegment(oB);
    oStored.AddSegment(oC);
    EXPECT_EQ(0, oArea.CompareWithCurve(&oStored, &m_oJob));
    // The same three elements as the stored area, but in a polyline: equal geometry does not make
    // up for the wrong kind of curve.
    const GMP::Polyline2DC oLine = CurveOf({&oA, &oB, &oC});
    EXPECT_EQ(1, oArea.CompareWithCurve(&oLine, &m_oJob));
    GTK::GtkReference3DC oArea3D(GTK::RT_Area3D);
    EXPECT_EQ(1, oArea3D.CompareWithCurve(&oStored, &m_oJob));
}

TEST(ExportTest, TheReversedExportRunsBackwardsWithArcsTurningTheOtherWay)
{
    GTK::GtkReference2DC oReference(GTK::RT_Line2D, false);
    const GMP::LineC oLine = Line(0.0, 0.0, 0.0, 100.0);
    const GMP::CircularArcC oArc = Arc(0.0, 100.0, 0.0, 50.0, 25.0 * PI, true);
    Append(oReference, {&oLine, &oArc});
    GMP::Polyline2DC oForward, oReversed;
    ASSERT_EQ(GTK::RES_OK, oReference.ExportToCurve(&oForward));
    ASSERT_EQ(2u, oForward.GetSegmentCount());
    ASSERT_EQ(GTK::RES_OK, oReference.ExportReversed(&oReversed));
    ASSERT_EQ(2u, oReversed.GetSegmentCount());
    // The arc was appended last and so comes first in the reversed curve.
    const auto* poArc = dynamic_cast<const GMP::CircularArcC*>(oReversed.GetSegment(0));
    ASSERT_NE(nullptr, poArc);
    // With its ends swapped, the arc must also turn the other way to stay on the same quarter.
    // Still clockwise, it would run from (50, 150) round the other three quarters to (0, 100).
    EXPECT_FALSE(poArc->IsClockwise());
    ExpectPoint(50.0, 150.0, poArc->GetFromPoint(), 1e-9);
    ExpectPoint(0.0, 100.0, poArc->GetToPoint(), 1e-9);
    ExpectPoint(50.0, 100.0, poArc->GetCenterPoint(), 1e-9);
    ExpectPoint(0.0, 100.0, oReversed.GetSegment(1)->GetFromPoint());
    ExpectPoint(0.0, 0.0, oReversed.GetSegment(1)->GetToPoint());

    GMP::ClothoidC oSpiral;
    // Continues at the arc's end. Create counts the direction from east, so 0.0 is the arc's
    // heading there, while the Arc helper's 0.0 means north.
    ASSERT_EQ(GMP::GMP_S_OK, oSpiral.Create(GMP::Point3DC(50.0, 150.0), 0.0, GMP::UNDEFINED_DOUBLE, 100.0, 20.0, true));
    ASSERT_EQ(GTK::RES_OK, oReference.AppendSegment(&oSpiral));
    AssertionCounter oAssertions;
    // A spiral cannot be exported backwards. The call fails and still empties oReversed, which
    // held two segments from the export before, so no stale curve is left behind. The forward
    // export below takes the spiral as third segment.
    EXPECT_EQ(GTK::RES_FAIL, oReference.ExportReversed(&oReversed));
    EXPECT_TRUE(oReversed.IsEmpty());
    EXPECT_FALSE(oReference.HasOnlyLinesAndArcs());
    EXPECT_EQ(GTK::RES_OK, oReference.ExportToCurve(&oForward));
    EXPECT_EQ(3u, oForward.GetSegmentCount());
    EXPECT_EQ(1UL, oAssertions.Count());
}

TEST(GapTest, GapsBetweenElementsAndAtTheClosure)
{
    struct CaseS
    {
        double dGap;
        bool bFailed;
    };
    // One gap on either side of the tolerance of 1e-4 used below.
    for (const CaseS& oCase : {CaseS{0.0002, true}, CaseS{0.00005, false}})
    {
        SCOPED_TRACE(oCase.dGap);
        GTK::GtkReference2DC oReference(GTK::RT_Line2D, false);
        const GMP::LineC oA = Line(0.0, 0.0, 0.0, 10.0);
        const GMP::LineC oB = Line(0.0, 10.0, 10.0, 10.0);
        const GMP::LineC oC = Line(10.0 + oCase.dGap, 10.0, 10.0, 0.0);
        Append(oReference, {&oA, &oB, &oC});
        GTK::GtkGapRecordC oRecord;
        oReference.FindPositionGap(1e-4, oRecord, 0);
        // The gap lies between the second and the third element, and the record names the later
        // one, index 2 counted from zero. The type is filled in even when no gap is found.
        EXPECT_EQ(oCase.bFailed, oRecord.m_bFailed);
        EXPECT_EQ(GTK::RT_Line2D, oRecord.m_nType);
        if (oCase.bFailed)
        {
            EXPECT_EQ(2, oRecord.m_nIndex);
            EXPECT_NEAR(oCase.dGap, oRecord.m_dGap, 1e-12);
        }
        // Index 3 is past the last element, so there is nothing to check. The record is used again
        // on purpose: a failure left from the search before must be reset.
        oReference.FindPositionGap(1e-4, oRecord, 3);
        EXPECT_FALSE(oRecord.m_bFailed);
        oReference.FindClosureGap(1e-4, oRecord);
        EXPECT_TRUE(oRecord.m_bFailed);
        EXPECT_EQ(2, oRecord.m_nIndex);
        // From the last end (10, 0) back to the start (0, 0) it is 10, whatever the gap in the
        // middle.
        EXPECT_NEAR(10.0, oRecord.m_dGap, 1e-12);
    }
    // A profile's closure counts only the height.
    GTK::GtkReference2DC oProfile(GTK::RT_Line2D, true);
    const GMP::LineC oUp = Line(0.0, 5.0, 50.0, 6.0);
    // Ends 100 further along but only 0.00005 higher than the start, which is within the tolerance
    // of 1e-4.
    const GMP::LineC oDown = Line(50.0, 6.0, 100.0, 5.00005);
    Append(oProfile, {&oUp, &oDown});
    GTK::GtkGapRecordC oRecord;
    oProfile.FindClosureGap(1e-4, oRecord);
    EXPECT_FALSE(oRecord.m_bFailed);
}
} // namespace
