/*
 * Checks how plane elements are chained into paths and how curves through many points are built.
 * Adding a segment to a Polyline3DC extends the last path if it joins on, or else opens a new one,
 * and the tests compare adding by copy, by handed-over pointer and by shared pointer. The
 * MultipointCurveC tests build one curve by different orders of calls and expect identical
 * results. The last test covers the PI of a transition and the distance between points in two
 * modes.
 */
#include "GMP/LineC.h"
#include "GMP/MultipointCurveC.h"
#include "GMP/Polyline3DC.h"
#include "GMP/TransitionCurveC.h"
#include <gtest/gtest.h>
#include <cmath>
#include <vector>

namespace
{
TEST(PathTest, ElementsThatJoinContinueAPathOthersStartOne)
{
    GMP::Polyline3DC oPlan;
    oPlan.AddSegment(GMP::LineC(GMP::Point3DC(0, 0), GMP::Point3DC(10, 0)));
    oPlan.AddSegment(GMP::LineC(GMP::Point3DC(10, 0), GMP::Point3DC(10, 5)));
    oPlan.AddSegment(GMP::LineC(GMP::Point3DC(20, 0), GMP::Point3DC(30, 0)));
    ASSERT_EQ(oPlan.GetPathCount(), 2u);
    EXPECT_EQ(oPlan.GetPath(0)->GetSegmentCount(), 2u);
    // Two paths have indexes 0 and 1, so index 2 is past the end and gives null instead of
    // failing.
    EXPECT_EQ(oPlan.GetPath(2), nullptr);
    // 10 + 5 + 10; the gap from (10, 5) to (20, 0) adds nothing.
    EXPECT_DOUBLE_EQ(oPlan.GetLength(), 25.0);
    // A path added whole is kept: what is added to it later counts too.
    GMP::RefCountPtrC<GMP::PathC> spPath(new GMP::PathC);
    oPlan.AddPath(spPath);
    spPath->AddSegment(GMP::LineC(GMP::Point3DC(0, 10), GMP::Point3DC(0, 14)));
    // The line from (0, 10) to (0, 14) brings 4 more, 25 + 4, although the plan was not told of
    // it: it shares the path object with spPath.
    EXPECT_DOUBLE_EQ(oPlan.GetLength(), 29.0);
    // The vertical alignment is held apart from the paths, so emptying the plan must leave this
    // one segment in place.
    oPlan.GetVerticalAlignment().AddSegment(GMP::LineC(GMP::Point3DC(0, 100), GMP::Point3DC(29, 101)));
    oPlan.SetEmpty();
    EXPECT_EQ(oPlan.GetPathCount(), 0u);
    EXPECT_EQ(oPlan.GetVerticalAlignment().GetSegmentCount(), 1u);
}

// An element handed over is the chain's element itself, and the plan it builds is the one
// its copy builds: the same paths, starts and lengths; the path keeps a copy of its own, or,
// shared, the element itself.
TEST(PathTest, AnElementHandedOverBuildsThePlanItsCopyBuilds)
{
    // The second line starts where the first ends and the third stands apart, so the expected
    // layout is two paths with two segments and one.
    const std::vector<GMP::LineC> vecLines{GMP::LineC(GMP::Point3DC(0, 0), GMP::Point3DC(10, 0)),
                                           GMP::LineC(GMP::Point3DC(10, 0), GMP::Point3DC(10, 5)),
                                           GMP::LineC(GMP::Point3DC(20, 0), GMP::Point3DC(30, 0))};
    GMP::Polyline3DC oCopied;
    GMP::Polyline3DC oHanded;
    GMP::Polyline3DC oShared;
    for (const GMP::LineC& oLine : vecLines)
    {
        ASSERT_GE(oCopied.AddSegment(oLine), 0);
        // Each way of adding gets its own clone, so that the pointer comparisons below can tell
        // which object ended up in which chain.
        GMP::RefCountPtrC<GMP::SegmentC> spLine(oLine.Clone());
        ASSERT_GE(oHanded.AddSegment(spLine), 0);
        GMP::RefCountPtrC<GMP::SegmentC> spShared(oLine.Clone());
        ASSERT_GE(oShared.AddSharedSegment(spShared), 0);
        const GMP::PathC& oLastPath = *oShared.GetPath(oShared.GetPathCount() - 1);
        // Shared adding puts the very same object into the path, so comparing addresses is the
        // check here.
        EXPECT_EQ(oLastPath.GetSegment(oLastPath.GetSegmentCount() - 1), spShared.Get());
        EXPECT_EQ(oHanded.GetSegment(oHanded.GetSegmentCount() - 1), spLine.Get());
        EXPECT_NE(oHanded.GetPath(oHanded.GetPathCount() - 1)->GetSegment(0), nullptr);
    }
    ASSERT_EQ(oHanded.GetPathCount(), oCopied.GetPathCount());
    ASSERT_EQ(oShared.GetPathCount(), oCopied.GetPathCount());
    for (size_t i = 0; i < oCopied.GetPathCount(); ++i)
    {
        EXPECT_EQ(oHanded.GetPath(i)->GetSegmentCount(), oCopied.GetPath(i)->GetSegmentCount());
        EXPECT_EQ(oShared.GetPath(i)->GetSegmentCount(), oCopied.GetPath(i)->GetSegmentCount());
        EXPECT_EQ(oShared.GetPath(i)->GetLength(), oCopied.GetPath(i)->GetLength());
        // Path 0 begins with chain segment 0 and path 1 with chain segment 2, as the first path
        // holds two. The addresses must differ because the path works on its own copy.
        EXPECT_NE(oHanded.GetPath(i)->GetSegment(0), oHanded.GetSegment(i == 0 ? 0 : 2));
    }
    for (size_t i = 0; i < oCopied.GetSegmentCount(); ++i)
    {
        EXPECT_DOUBLE_EQ(oHanded.GetSegmentStart(i), oCopied.GetSegmentStart(i));
    }
    EXPECT_DOUBLE_EQ(oHanded.GetLength(), oCopied.GetLength());
    EXPECT_EQ(oShared.GetLength(), oCopied.GetLength());
    // A line without points is refused with a negative result and a null pointer is too; the
    // counts checked after them show that a refused element leaves nothing behind.
    EXPECT_LT(oShared.AddSharedSegment(GMP::RefCountPtrC<GMP::SegmentC>(new GMP::LineC)), 0);
    EXPECT_EQ(oShared.GetSegmentCount(), vecLines.size());
    EXPECT_LT(oHanded.AddSegment(GMP::RefCountPtrC<GMP::SegmentC>()), 0);
    EXPECT_LT(oHanded.AddSegment(GMP::RefCountPtrC<GMP::SegmentC>(new GMP::LineC)), 0);
    EXPECT_EQ(oHanded.GetSegmentCount(), vecLines.size());
}

TEST(PathTest, AMultipointCurveRunsFromItsFromPointThroughItsPointsToItsToPoint)
{
    GMP::MultipointCurveC oCurve;
    oCurve.SetFromPoint(GMP::Point3DC(0, 0, 10));
    oCurve.AddPoints({GMP::Point3DC(3, 4, 11)});
    EXPECT_EQ(oCurve.GetPointCount(), 1u);
    // An empty point is refused, so the curve still has just its one inner point when the to point
    // is set.
    EXPECT_EQ(oCurve.AddPoint(GMP::Point3DC()), GMP::GMP_E_INVALIDARG);
    oCurve.SetToPoint(GMP::Point3DC(3, 8, 12));
    // Length is measured in plan: 5 from (0, 0) to (3, 4) plus 4 on to (3, 8). The heights 10, 11
    // and 12 don't enter.
    EXPECT_DOUBLE_EQ(oCurve.GetLength(), 9.0);
    EXPECT_DOUBLE_EQ(oCurve.GetToPoint().GetZ(), 12.0);
    // The inner point is fetched before it is removed, then becomes the new to point. What remains
    // is the single piece from (0, 0) to (3, 4), of length 5.
    GMP::Point3DC oLast;
    ASSERT_EQ(oCurve.GetPoint(0, oLast), GMP::GMP_S_OK);
    ASSERT_EQ(oCurve.RemovePoints(0, 1), GMP::GMP_S_OK);
    oCurve.SetToPoint(oLast);
    EXPECT_DOUBLE_EQ(oCurve.GetLength(), 5.0);
}

// Points added one at a time while the to point is still open grow the pieces at their end;
// the same points added under a to point go through the rebuild. Both must agree exactly,
// repeats of the last point (also of the from point) skipped as before.
TEST(PathTest, AMultipointCurveGrownPointByPointEqualsTheOneRebuiltFromTheSamePoints)
{
    struct CaseT
    {
        // Whether the curve gets a from point first; without one it starts at the first point
        // added.
        bool bFrom;
        std::vector<GMP::Point3DC> vecPoints;
    };
    // The second case repeats the from point and later (3, 4), each time with another height only,
    // so a repeat is judged in plan. The third repeats its first point and then steps by just
    // 1e-6, where both ways of building must decide alike. The fourth has a single point and no
    // from point.
    const std::vector<CaseT> vecCases = {
        {true, {GMP::Point3DC(3, 4, 11), GMP::Point3DC(7.5, 4.25, 12), GMP::Point3DC(9, -2, 13)}},
        {true, {GMP::Point3DC(0, 0, 99), GMP::Point3DC(3, 4, 11), GMP::Point3DC(3, 4, 15), GMP::Point3DC(6, 0, 1)}},
        {false, {GMP::Point3DC(5, 5, 1), GMP::Point3DC(5, 5, 2), GMP::Point3DC(5.000001, 5, 3), GMP::Point3DC(-1, 8, 4)}},
        {false, {GMP::Point3DC(5, 5, 1)}},
    };
    const GMP::Point3DC oFrom(0, 0, 10);
    const GMP::Point3DC oTo(20, 1, 14);
    for (const CaseT& oCase : vecCases)
    {
        GMP::MultipointCurveC oGrown;
        GMP::MultipointCurveC oRebuilt;
        if (oCase.bFrom)
        {
            oGrown.SetFromPoint(oFrom);
            oRebuilt.SetFromPoint(oFrom);
        }
        // Set before the points are added, so that this curve takes the rebuild and not the growth
        // at the end.
        oRebuilt.SetToPoint(oTo);
        // One point alone and a list of one point, in turns.
        for (size_t n = 0; n < oCase.vecPoints.size(); ++n)
        {
            const GMP::Point3DC& oPoint = oCase.vecPoints[n];
            ASSERT_EQ(n % 2 == 0 ? oGrown.AddPoint(oPoint) : oGrown.AddPoints({oPoint}), GMP::GMP_S_OK);
        }
        ASSERT_EQ(oRebuilt.AddPoints(oCase.vecPoints), GMP::GMP_S_OK);
        // An empty to point opens the end again; without this the two curves would end at
        // different points and could not be compared.
        oRebuilt.SetToPoint(GMP::Point3DC());
        // Lengths, points and directions are compared without a tolerance, so both ways must run
        // through the same arithmetic. The ASSERT inside leaves just the lambda, not the test, and
        // the steps after it still run.
        const auto expectSame = [&] {
            ASSERT_EQ(oGrown.GetPointCount(), oRebuilt.GetPointCount());
            EXPECT_EQ(oGrown.IsEmpty(), oRebuilt.IsEmpty());
            EXPECT_EQ(oGrown.GetLength(), oRebuilt.GetLength());
            EXPECT_EQ(oGrown.GetFromPoint().GetZ(), oRebuilt.GetFromPoint().GetZ());
            EXPECT_EQ(oGrown.GetToPoint().GetZ(), oRebuilt.GetToPoint().GetZ());
            EXPECT_EQ(oGrown.GetToPoint().GetX(), oRebuilt.GetToPoint().GetX());
            // Samples 41 stations from 0 to the full length, both ends included. An empty curve
            // has nothing to evaluate and skips the loop.
            for (int i = 0; !oGrown.IsEmpty() && i <= 40; ++i)
            {
                const double dS = oGrown.GetLength() * i / 40.0;
                EXPECT_EQ(oGrown.EvaluatePoint(dS).GetX(), oRebuilt.EvaluatePoint(dS).GetX());
                EXPECT_EQ(oGrown.EvaluatePoint(dS).GetY(), oRebuilt.EvaluatePoint(dS).GetY());
                EXPECT_EQ(oGrown.EvaluateDirection(dS), oRebuilt.EvaluateDirection(dS));
            }
        };
        expectSame();
        // Compacting may change storage but no result, so the same comparison is repeated.
        oGrown.Compact();
        expectSame();
        oGrown.SetToPoint(oTo);
        oRebuilt.SetToPoint(oTo);
        expectSame();
        // Ended last or given its to point first: the pieces are the same.
        oRebuilt = GMP::MultipointCurveC();
        if (oCase.bFrom)
        {
            oRebuilt.SetFromPoint(oFrom);
        }
        oRebuilt.SetToPoint(oTo);
        ASSERT_EQ(oRebuilt.AddPoints(oCase.vecPoints), GMP::GMP_S_OK);
        expectSame();
    }
}

TEST(PathTest, TransitionPiAndClosestDistance)
{
    GMP::ClothoidC oSpiral;
    ASSERT_EQ(oSpiral.Create(GMP::Point3DC(0, 0), 0.0, GMP::UNDEFINED_DOUBLE, 100.0, 50.0, false), GMP::GMP_S_OK);
    ASSERT_TRUE(oSpiral.Validate());
    const GMP::Point3DC oPi = oSpiral.GetPI();
    // The PI lies on the start tangent (the x axis) and on the end tangent.
    EXPECT_NEAR(oPi.GetY(), 0.0, 1e-9);
    const GMP::Point3DC oEnd = oSpiral.GetToPoint();
    const double dEndDir = oSpiral.GetToDir();
    // Cross product of the end direction with the vector from the PI to the end point; it is the
    // distance of the PI from the end tangent and vanishes when the PI lies on it.
    EXPECT_NEAR(std::sin(dEndDir) * (oEnd.GetX() - oPi.GetX()) - std::cos(dEndDir) * (oEnd.GetY() - oPi.GetY()), 0.0,
                1e-9);
    EXPECT_TRUE(GMP::ClothoidC().GetPI().IsEmpty());
    // Mode 1 leaves out the height: the root of 9 + 16 is 5. Mode 0 includes it: the root of 9 +
    // 16 + 144 is 13.
    EXPECT_DOUBLE_EQ(GMP::Point3DC(0, 0, 0).GetClosestDistance(GMP::Point3DC(3, 4, 12), 1), 5.0);
    EXPECT_DOUBLE_EQ(GMP::Point3DC(0, 0, 0).GetClosestDistance(GMP::Point3DC(3, 4, 12), 0), 13.0);
    // An empty point has no distance, which is reported as a negative value.
    EXPECT_LT(GMP::Point3DC().GetClosestDistance(GMP::Point3DC(3, 4), 1), 0.0);
}
} // namespace
