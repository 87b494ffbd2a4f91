/*
 * Exercises planes in space, sets of points with flags, and transformations made of rotation,
 * translation and scale. Calls report refusal through their result code or a false return, and the
 * tests pair valid input with input that must be refused. Expected values come from small cases
 * that can be worked by hand, such as a plane rising 1 in 1. The transformation tests fix the
 * sense and order of the rotations first and then require the inverse to lead back to the input.
 */
#include "GMP/EnvelopeC.h"
#include "GMP/MultipointC.h"
#include "GMP/PlaneC.h"
#include "GMP/TransformationC.h"
#include <gtest/gtest.h>
#include <cmath>
#include <numbers>

namespace
{
constexpr double PI = std::numbers::pi;
} // namespace

TEST(PlaneTest, CreatingKeepsTheUnitNormalAndRefusesWhatSpansNoPlane)
{
    GMP::PlaneC oPlane;
    EXPECT_TRUE(oPlane.IsEmpty());
    GMP::PlaneC::VectorT adNormal{};
    EXPECT_NE(GMP::GMP_S_OK, oPlane.QueryNormal(adNormal));
    // A point without a height can't fix a plane in space, and a zero vector can't be scaled to
    // length one. Both refusals leave the plane empty.
    EXPECT_NE(GMP::GMP_S_OK, oPlane.Create(GMP::Point3DC(1, 2), {0, 0, 1}));
    EXPECT_NE(GMP::GMP_S_OK, oPlane.Create(GMP::Point3DC(1, 2, 3), {0, 0, 0}));
    EXPECT_TRUE(oPlane.IsEmpty());
    // The vector (0, 3, 4) has length 5, so the stored normal is (0, 0.6, 0.8).
    ASSERT_EQ(GMP::GMP_S_OK, oPlane.Create(GMP::Point3DC(1, 2, 3), {0, 3, 4}));
    ASSERT_EQ(GMP::GMP_S_OK, oPlane.QueryNormal(adNormal));
    EXPECT_DOUBLE_EQ(0.6, adNormal[1]);
    EXPECT_DOUBLE_EQ(0.8, adNormal[2]);
    oPlane.SetEmpty();
    EXPECT_TRUE(oPlane.IsEmpty());
}

TEST(PlaneTest, DistancesAndFeetAreUnsignedInBothModes)
{
    GMP::PlaneC oPlane;
    // Rising 1 in 1 towards the north through (0, 0, 10).
    ASSERT_EQ(GMP::GMP_S_OK, oPlane.Create(GMP::Point3DC(0, 0, 10), {0, -1, 1}));
    struct CaseS
    {
        GMP::Point3DC oPoint;
        double dVertical, d3D;
    };
    // At y = 0 the plane is at height 10, so 12 and 8 are both 2 away vertically and 2 / sqrt(2) =
    // sqrt(2) along the normal, without a sign for the side. The third point lies on the plane, as
    // 10 + 3 = 13.
    for (const CaseS& oCase : {CaseS{GMP::Point3DC(5, 0, 12), 2.0, std::sqrt(2.0)},
                               CaseS{GMP::Point3DC(5, 0, 8), 2.0, std::sqrt(2.0)},
                               CaseS{GMP::Point3DC(0, 3, 13), 0.0, 0.0}})
    {
        // Starts at a value that no distance can have, so an output left unwritten would show.
        double dDistance = -1.0;
        ASSERT_EQ(GMP::GMP_S_OK, oPlane.GetClosestDistance(oCase.oPoint, dDistance, GMP::PlaneC::eVertical));
        EXPECT_NEAR(oCase.dVertical, dDistance, 1e-12);
        ASSERT_EQ(GMP::GMP_S_OK, oPlane.GetClosestDistance(oCase.oPoint, dDistance, GMP::PlaneC::e3D));
        EXPECT_NEAR(oCase.d3D, dDistance, 1e-12);
    }
    GMP::Point3DC oFoot;
    // From (5, 0, 12) the way back along the normal is (0, 1, -1), which gives (5, 1, 11); this
    // fulfils z = 10 + y.
    ASSERT_EQ(GMP::GMP_S_OK, oPlane.ProjectPointToPlane(GMP::Point3DC(5, 0, 12), oFoot));
    EXPECT_NEAR(5.0, oFoot.GetX(), 1e-12);
    EXPECT_NEAR(1.0, oFoot.GetY(), 1e-12);
    EXPECT_NEAR(11.0, oFoot.GetZ(), 1e-12);
    double dDistance = 0.0;
    EXPECT_NE(GMP::GMP_S_OK, oPlane.GetClosestDistance(GMP::Point3DC(5, 0), dDistance, GMP::PlaneC::e3D));
    // The mode is a plain number, and 1 is not accepted as one.
    EXPECT_NE(GMP::GMP_S_OK, oPlane.GetClosestDistance(GMP::Point3DC(5, 0, 1), dDistance, 1));
    // A plumb plane has no vertical distance.
    ASSERT_EQ(GMP::GMP_S_OK, oPlane.Create(GMP::Point3DC(0, 0, 0), {1, 0, 0}));
    // The normal (1, 0, 0) has no z part, so a vertical line through (5, 0, 1) never meets the
    // plane.
    EXPECT_NE(GMP::GMP_S_OK, oPlane.GetClosestDistance(GMP::Point3DC(5, 0, 1), dDistance, GMP::PlaneC::eVertical));
}

TEST(MultipointTest, PointsKeepTheirFlagsAndAttributes)
{
    GMP::MultipointC oPoints;
    EXPECT_TRUE(oPoints.IsEmpty());
    EXPECT_EQ(GMP::GeometryBaseC::GT_Multipoint, oPoints.GetGeometryType());
    oPoints.AddPoint(GMP::Point3DC(1, 2, 3), true, 7);
    oPoints.AddPoint(GMP::Point3DC(4, 5, 6), false, 0xFFFFFFFFul);
    // Without further arguments a point is enabled, which makes two enabled points together with
    // the first.
    oPoints.AddPoint(GMP::Point3DC(7, 8));
    EXPECT_EQ(3u, oPoints.GetPointCount());
    EXPECT_EQ(2u, oPoints.GetEnabledCount());
    EXPECT_EQ(0xFFFFFFFFul, oPoints.GetAttribute(1));
    EXPECT_TRUE(oPoints.SetEnabled(1, true));
    EXPECT_TRUE(oPoints.SetAttribute(2, 9));
    // Removal shifts the later points down with their flags and attributes: (4, 5, 6), enabled
    // just above, becomes index 0, and (7, 8) with attribute 9 becomes index 1.
    EXPECT_TRUE(oPoints.RemovePoint(0));
    EXPECT_EQ(2u, oPoints.GetPointCount());
    EXPECT_TRUE(oPoints.IsEnabled(0));
    EXPECT_EQ(4.0, oPoints.GetPoint(0).GetX());
    EXPECT_EQ(9ul, oPoints.GetAttribute(1));
    // Two points are left, so index 2 is already past the end. Changes there return false, and
    // reading gives a disabled state or an empty point.
    EXPECT_FALSE(oPoints.RemovePoint(2));
    EXPECT_FALSE(oPoints.SetEnabled(2, false));
    EXPECT_FALSE(oPoints.IsEnabled(5));
    EXPECT_TRUE(oPoints.GetPoint(5).IsEmpty());
    oPoints.Move(1, 1);
    EXPECT_EQ(5.0, oPoints.GetPoint(0).GetX());
    GMP::EnvelopeC oBox;
    EXPECT_EQ(GMP::GMP_S_OK, oPoints.GetEnvelope(oBox));
    oPoints.SetEmpty();
    EXPECT_NE(GMP::GMP_S_OK, oPoints.GetEnvelope(oBox));
}

TEST(TransformationTest, AnglesTurnTheFrameAndComposeAsZYX)
{
    GMP::TransformationC oTransformation;
    // A frame turned a quarter about z: grid east lies on the frame's -y axis.
    oTransformation.SetRotation(0.0, 0.0, PI / 2);
    GMP::Point3DC oPoint(1, 0, 0);
    // Input and output are the same array, so the result must not be written before all
    // coordinates have been read.
    ASSERT_EQ(GMP::GMP_S_OK, oTransformation.Rotate(1, &oPoint, &oPoint));
    EXPECT_NEAR(0.0, oPoint.GetX(), 1e-15);
    EXPECT_NEAR(-1.0, oPoint.GetY(), 1e-15);
    // Rz Ry Rx: the x turn comes first.
    oTransformation.SetRotation(0.3, -0.4, 1.1);
    const GMP::TransformationC::MatrixT aadR = oTransformation.GetRotationMatrix();
    // The bottom row is free of the z angle only because the z turn is applied last; another order
    // would mix 1.1 into these entries.
    EXPECT_NEAR(std::sin(-0.4), aadR[2][0], 1e-15);
    EXPECT_NEAR(-std::cos(-0.4) * std::sin(0.3), aadR[2][1], 1e-15);
    EXPECT_NEAR(-std::sin(1.1) * std::cos(-0.4), aadR[1][0], 1e-15);
    double dX, dY, dZ;
    oTransformation.GetRotation(dX, dY, dZ);
    // Compared exactly: the angles come back as they were given, without rounding from the matrix.
    EXPECT_EQ(0.3, dX);
    EXPECT_EQ(1.1, dZ);
}

TEST(TransformationTest, InverseUndoesTheTransformation)
{
    GMP::TransformationC oTransformation;
    oTransformation.SetRotation(0.7, 2.1, 4.0);
    oTransformation.SetTranslation(100, -20, 3);
    // Unequal factors and a mirrored y axis, so an inverse that merely transposed the matrix would
    // not lead back.
    oTransformation.SetScale(1, -1, 2);
    const GMP::Point3DC aoIn[2] = {GMP::Point3DC(12.5, -3, 400), GMP::Point3DC(0, 0, 0)};
    GMP::Point3DC aoOut[2], aoBack[2];
    ASSERT_EQ(GMP::GMP_S_OK, oTransformation.Transform(2, aoIn, aoOut));
    ASSERT_EQ(GMP::GMP_S_OK, oTransformation.TransformInverse(2, aoOut, aoBack));
    for (int k = 0; k < 2; ++k)
    {
        EXPECT_NEAR(aoIn[k].GetX(), aoBack[k].GetX(), 1e-10);
        EXPECT_NEAR(aoIn[k].GetY(), aoBack[k].GetY(), 1e-10);
        EXPECT_NEAR(aoIn[k].GetZ(), aoBack[k].GetZ(), 1e-10);
    }
    // Rotation and scale leave the origin where it is, so the second point shows the translation
    // alone.
    EXPECT_NEAR(100.0, aoOut[1].GetX(), 1e-12);
    GMP::Point3DC oPlan(1, 2);
    EXPECT_NE(GMP::GMP_S_OK, oTransformation.Transform(1, &oPlan, &oPlan));
    // A zero factor flattens one axis, and what was lost there can't be recovered, so the inverse
    // is refused.
    oTransformation.SetScale(1, 0, 1);
    EXPECT_NE(GMP::GMP_S_OK, oTransformation.TransformInverse(2, aoOut, aoBack));
}
