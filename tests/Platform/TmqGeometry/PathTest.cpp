#include "GMP/LineC.h"
#include "GMP/MultipointCurveC.h"
#include "GMP/Polyline3DC.h"
#include "GMP/TransitionCurveC.h"
#include <gtest/gtest.h>
#include <cmath>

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
    EXPECT_EQ(oPlan.GetPath(2), nullptr);
    EXPECT_DOUBLE_EQ(oPlan.GetLength(), 25.0);
    // A path added whole is kept: what is added to it later counts too.
    GMP::RefCountPtrC<GMP::PathC> spPath(new GMP::PathC);
    oPlan.AddPath(spPath);
    spPath->AddSegment(GMP::LineC(GMP::Point3DC(0, 10), GMP::Point3DC(0, 14)));
    EXPECT_DOUBLE_EQ(oPlan.GetLength(), 29.0);
    oPlan.GetVerticalAlignment().AddSegment(GMP::LineC(GMP::Point3DC(0, 100), GMP::Point3DC(29, 101)));
    oPlan.SetEmpty();
    EXPECT_EQ(oPlan.GetPathCount(), 0u);
    EXPECT_EQ(oPlan.GetVerticalAlignment().GetSegmentCount(), 1u);
}

TEST(PathTest, AMultipointCurveRunsFromItsFromPointThroughItsPointsToItsToPoint)
{
    GMP::MultipointCurveC oCurve;
    oCurve.SetFromPoint(GMP::Point3DC(0, 0, 10));
    oCurve.AddPoints({GMP::Point3DC(3, 4, 11)});
    EXPECT_EQ(oCurve.GetPointCount(), 1u);
    oCurve.SetToPoint(GMP::Point3DC(3, 8, 12));
    EXPECT_DOUBLE_EQ(oCurve.GetLength(), 9.0);
    EXPECT_DOUBLE_EQ(oCurve.GetToPoint().GetZ(), 12.0);
    GMP::Point3DC oLast;
    ASSERT_EQ(oCurve.GetPoint(0, oLast), GMP::GMP_S_OK);
    ASSERT_EQ(oCurve.RemovePoints(0, 1), GMP::GMP_S_OK);
    oCurve.SetToPoint(oLast);
    EXPECT_DOUBLE_EQ(oCurve.GetLength(), 5.0);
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
    EXPECT_NEAR(std::sin(dEndDir) * (oEnd.GetX() - oPi.GetX()) - std::cos(dEndDir) * (oEnd.GetY() - oPi.GetY()), 0.0,
                1e-9);
    EXPECT_TRUE(GMP::ClothoidC().GetPI().IsEmpty());
    EXPECT_DOUBLE_EQ(GMP::Point3DC(0, 0, 0).GetClosestDistance(GMP::Point3DC(3, 4, 12), 1), 5.0);
    EXPECT_DOUBLE_EQ(GMP::Point3DC(0, 0, 0).GetClosestDistance(GMP::Point3DC(3, 4, 12), 0), 13.0);
    EXPECT_LT(GMP::Point3DC().GetClosestDistance(GMP::Point3DC(3, 4), 1), 0.0);
}
} // namespace
