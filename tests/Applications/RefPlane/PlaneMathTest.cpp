/*
 * Checks the fitting of planes through points and what is then computed from a plane: limits of
 * level and upright, local coordinates, signed distances, lines of sight and vectors in plan.
 * Expected values come from small point sets worked out by hand, or from an independent
 * eigenvector fit of random points. Refusals are seen through the return value, IsEmpty, the
 * message numbers the fixture records and the assertion count. Point coordinates are x, y and
 * height, and most tests build a plane first, then set its origin or side before asking it for
 * results.
 */
#include "PlaneFixture.h"
#include "REP_Math.h"

#include <Eigen/Dense>
#include <cmath>
#include <limits>
#include <numbers>
#include <random>

namespace
{
constexpr double PI = std::numbers::pi;
constexpr double DEG = PI / 180.0;

GMP::MultipointC Points(std::initializer_list<GMP::Point3DC> aoPoints)
{
    GMP::MultipointC oPoints;
    for (const GMP::Point3DC& oPoint : aoPoints)
    {
        oPoints.AddPoint(oPoint);
    }
    return oPoints;
}

// An EXPECT is used because an ASSERT cannot stand in a function that returns a value. After a
// failed query the test therefore carries on, with a normal that started as zeros.
GMP::PlaneC::VectorT Normal(const GMP::PlaneC& oPlane)
{
    GMP::PlaneC::VectorT adNormal{};
    EXPECT_EQ(GMP::GMP_S_OK, oPlane.QueryNormal(adNormal));
    return adNormal;
}

// The absolute value leaves the sign out, since two fits of one plane may have opposite normals.
// For unit vectors the result is 1 exactly when they are parallel.
double AbsDot(const GMP::PlaneC::VectorT& adA, const Eigen::Vector3d& vecB)
{
    return std::fabs(adA[0] * vecB(0) + adA[1] * vecB(1) + adA[2] * vecB(2));
}

// A plane tilted from the level by an angle about the grid x axis, through the origin.
REP::REP_PlaneC TiltedPlane(double dTilt)
{
    REP::REP_PlaneC oPlane;
    // The third point lies 10 from the second, up the slope, so the three never fall on one line
    // whatever the angle. A tilt of 30 degrees gives (10, 8.66, 5), and 90 degrees gives (10, 0,
    // 10), a wall. The normal is parallel to (0, -sin, cos) of the tilt.
    const GMP::MultipointC oPoints = Points({GMP::Point3DC(0, 0, 0), GMP::Point3DC(10, 0, 0),
                                             GMP::Point3DC(10, 10 * std::cos(dTilt), 10 * std::sin(dTilt))});
    EXPECT_TRUE(oPlane.Create(&oPoints, false));
    return oPlane;
}

class PlaneMathTest : public MessageFixture
{
};
} // namespace

TEST_F(PlaneMathTest, FitsOfFewPointsAndTheirRefusals)
{
    // A lMessage of 0 stands for no message at all.
    struct CaseS
    {
        const char* pszName;
        GMP::MultipointC oPoints;
        bool bFitted;
        long lMessage;
    };
    // Points are numbered from 0, so this switches out (0, 1, 0) and leaves two in use. The other
    // set keeps only (1, 0, 0). Both show that the fit counts the enabled points, not the stored
    // ones.
    GMP::MultipointC oDisabled = Points({GMP::Point3DC(0, 0, 0), GMP::Point3DC(1, 0, 0), GMP::Point3DC(0, 1, 0)});
    oDisabled.SetEnabled(2, false);
    GMP::MultipointC oOneInUse = Points({GMP::Point3DC(0, 0, 0), GMP::Point3DC(1, 0, 0)});
    oOneInUse.SetEnabled(0, false);
    // Fewer than two points in use give 6303; enough points that still fix no plane give 6308. Two
    // points do so when they differ only in height, three or more when they share a line. In
    // "first three on a line" the fourth point leaves the line, so a fit judging by the first
    // three alone would wrongly refuse.
    const CaseS aoCases[] = {
        {"none", GMP::MultipointC(), false, 6303},
        {"one", Points({GMP::Point3DC(1, 2, 3)}), false, 6303},
        {"one in use", oOneInUse, false, 6303},
        {"one above the other", Points({GMP::Point3DC(1, 2, 3), GMP::Point3DC(1, 2, 7)}), false, 6308},
        {"two", Points({GMP::Point3DC(0, 0, 3), GMP::Point3DC(4, 3, 9)}), true, 0},
        {"two of three in use", oDisabled, true, 0},
        {"three on a line", Points({GMP::Point3DC(0, 0, 0), GMP::Point3DC(1, 1, 1), GMP::Point3DC(3, 3, 3)}), false,
         6308},
        {"four on a line",
         Points({GMP::Point3DC(0, 0, 0), GMP::Point3DC(1, 1, 1), GMP::Point3DC(2, 2, 2), GMP::Point3DC(3, 3, 3)}), false,
         6308},
        {"first three on a line",
         Points({GMP::Point3DC(0, 0, 0), GMP::Point3DC(1, 0, 0), GMP::Point3DC(2, 0, 0), GMP::Point3DC(2, 1, 0)}), true,
         0},
        {"three", Points({GMP::Point3DC(0, 0, 5), GMP::Point3DC(1, 0, 5), GMP::Point3DC(1, 1, 5)}), true, 0},
    };
    for (const CaseS& oCase : aoCases)
    {
        m_vecMessages.clear();
        // Starting from a plane already fitted shows that a refused Create empties it instead of
        // keeping the earlier result.
        REP::REP_PlaneC oPlane = TiltedPlane(0.3);
        EXPECT_EQ(oCase.bFitted, oPlane.Create(&oCase.oPoints, true)) << oCase.pszName;
        EXPECT_EQ(!oCase.bFitted, oPlane.IsEmpty()) << oCase.pszName;
        // Comparing whole vectors also catches a message given twice or one beside the expected
        // one.
        EXPECT_EQ(oCase.lMessage == 0 ? std::vector<long>{} : std::vector<long>{oCase.lMessage}, m_vecMessages)
            << oCase.pszName;
        // Without leave to speak the same refusal is silent.
        m_vecMessages.clear();
        EXPECT_EQ(oCase.bFitted, oPlane.Create(&oCase.oPoints, false)) << oCase.pszName;
        EXPECT_TRUE(m_vecMessages.empty()) << oCase.pszName;
    }
    // Unsuitable points are an ordinary outcome and raise no assertion; a null pointer is a
    // caller's error and raises one.
    EXPECT_EQ(0u, UTL::GetAssertionCount());
    REP::REP_PlaneC oPlane;
    EXPECT_FALSE(oPlane.Create(nullptr, true));
    EXPECT_EQ(1u, UTL::GetAssertionCount());
}

TEST_F(PlaneMathTest, TwoPointsMakeAVerticalPlaneThroughBoth)
{
    REP::REP_PlaneC oPlane;
    const GMP::MultipointC oPoints = Points({GMP::Point3DC(0, 0, 3), GMP::Point3DC(4, 3, 9)});
    ASSERT_TRUE(oPlane.Create(&oPoints, false));
    EXPECT_TRUE(oPlane.IsVertical());
    // In plan the points are (4, 3) apart, a length of 5, so the level normal is (3/5, -4/5). The
    // sign is part of the expectation.
    const GMP::PlaneC::VectorT adNormal = Normal(oPlane);
    EXPECT_NEAR(0.6, adNormal[0], 1e-15);
    EXPECT_NEAR(-0.8, adNormal[1], 1e-15);
    double dDistance = 1.0;
    // (8, 6) is twice (4, 3), so it lies on the same line in plan. The height of -20 has no
    // influence on the distance from an upright plane.
    ASSERT_EQ(GMP::GMP_S_OK, oPlane.GetClosestDistance(GMP::Point3DC(8, 6, -20), dDistance, GMP::PlaneC::e3D));
    EXPECT_NEAR(0.0, dDistance, 1e-12);
    double dX, dY, dZ;
    ASSERT_TRUE(oPlane.GetUpVector(dX, dY, dZ));
    EXPECT_NEAR(0.0, dX, 1e-15);
    EXPECT_NEAR(0.0, dY, 1e-15);
    EXPECT_GT(dZ, 0.0);
}

TEST_F(PlaneMathTest, AFailedDecompositionRefusesThePlane)
{
    REP::REP_PlaneC oPlane = TiltedPlane(0.3);
    // The first three points would fit on their own; the NaN height of the fourth spoils the sums
    // over the set. The refusal carries the same number as points on a line, and the plane given
    // before is dropped.
    GMP::MultipointC oPoints = Points({GMP::Point3DC(0, 0, 0), GMP::Point3DC(1, 0, 0), GMP::Point3DC(0, 1, 0),
                                       GMP::Point3DC(1, 1, std::numeric_limits<double>::quiet_NaN())});
    EXPECT_FALSE(oPlane.Create(&oPoints, true));
    EXPECT_TRUE(oPlane.IsEmpty());
    EXPECT_EQ(std::vector<long>{6308}, m_vecMessages);
    double dX, dY, dZ;
    EXPECT_FALSE(oPlane.GetUpVector(dX, dY, dZ));
}

TEST_F(PlaneMathTest, FitsAgreeWithEigen)
{
    // The fixed seed makes the drawn points repeatable from run to run, so a failure can be
    // reproduced.
    std::mt19937 oRandom(58);
    std::uniform_real_distribution<double> oSpread(-20.0, 20.0);
    std::normal_distribution<double> oNoise(0.0, 0.01);
    for (int nCount : {4, 5, 12, 100, 1000})
    {
        for (const bool bExact : {true, false})
        {
            // A wall striking north-east, leaning back by 20 degrees.
            const Eigen::Vector3d vecTrue = Eigen::Vector3d(std::cos(20 * DEG), -std::cos(20 * DEG), std::sin(20 * DEG))
                                                .normalized();
            // The first axis is level and the second runs along the steepest slope; with the
            // normal they are at right angles to each other. The cross product with the vertical
            // would vanish for a level plane, so this construction needs a tilted one.
            const Eigen::Vector3d vecU = vecTrue.cross(Eigen::Vector3d::UnitZ()).normalized();
            const Eigen::Vector3d vecV = vecTrue.cross(vecU);
            GMP::MultipointC oPoints;
            Eigen::Matrix3Xd matPoints(3, nCount);
            for (int k = 0; k < nCount; ++k)
            {
                // Noise goes along the normal only. The offset of (2500, 1200, 430) puts the
                // points far from the grid origin compared with their spread of 20, which a fit
                // without centring would feel.
                const Eigen::Vector3d vecP = Eigen::Vector3d(2500, 1200, 430) + oSpread(oRandom) * vecU +
                                             oSpread(oRandom) * vecV + (bExact ? 0.0 : oNoise(oRandom)) * vecTrue;
                matPoints.col(k) = vecP;
                oPoints.AddPoint(GMP::Point3DC(vecP(0), vecP(1), vecP(2)));
            }
            REP::REP_PlaneC oPlane;
            ASSERT_TRUE(oPlane.Create(&oPoints, false)) << nCount;
            const Eigen::Vector3d vecCentroid = matPoints.rowwise().mean();
            const Eigen::Matrix3Xd matCentred = matPoints.colwise() - vecCentroid;
            // Eigen sorts the eigenvalues in increasing order, so column 0 is the direction of
            // least spread, the normal of the least squares plane.
            const Eigen::SelfAdjointEigenSolver<Eigen::Matrix3d> oSolver(matCentred * matCentred.transpose());
            EXPECT_NEAR(1.0, AbsDot(Normal(oPlane), oSolver.eigenvectors().col(0)), 1e-12) << nCount;
            double dX, dY, dZ;
            // Without a SetOrigin the origin is the centroid of the points.
            ASSERT_TRUE(oPlane.GetOrigin(dX, dY, dZ));
            EXPECT_NEAR(vecCentroid(0), dX, 1e-9);
            EXPECT_NEAR(vecCentroid(2), dZ, 1e-9);
            // Each point's distance is its residual in Eigen's fit.
            const Eigen::Vector3d vecNormal = oSolver.eigenvectors().col(0);
            // About ten points are sampled from the large sets: 1000 points give steps of 100. For
            // 4 or 5 points the division yields 0, and the lower bound of 1 keeps the loop moving.
            for (int k = 0; k < nCount; k += std::max(1, nCount / 10))
            {
                double dDistance = 0.0;
                ASSERT_EQ(GMP::GMP_S_OK, oPlane.GetClosestDistance(oPoints.GetPoint(static_cast<size_t>(k)), dDistance,
                                                                   GMP::PlaneC::e3D));
                // Absolute values again, because the two normals may point to opposite sides.
                EXPECT_NEAR(std::fabs(vecNormal.dot(matCentred.col(k))), std::fabs(dDistance), 1e-9);
                if (bExact)
                {
                    EXPECT_NEAR(0.0, dDistance, 1e-9);
                }
            }
        }
    }
}

TEST_F(PlaneMathTest, HorizontalAndVerticalLimits)
{
    struct CaseS
    {
        double dTilt;
        bool bHorizontal, bVertical;
    };
    // Level is accepted at 0.9 degrees and refused at 1.1; upright is accepted up to a whole
    // degree on either side of 90. A tilt of 179.1 is 0.9 from level with the plane turned over,
    // so the direction of the normal must not matter.
    for (const CaseS& oCase : {CaseS{0.0, true, false}, CaseS{0.9, true, false}, CaseS{1.1, false, false},
                               CaseS{45.0, false, false}, CaseS{88.9, false, false}, CaseS{89.0, false, true},
                               CaseS{90.0, false, true}, CaseS{91.0, false, true}, CaseS{91.1, false, false},
                               CaseS{179.1, true, false}})
    {
        const REP::REP_PlaneC oPlane = TiltedPlane(oCase.dTilt * DEG);
        EXPECT_EQ(oCase.bHorizontal, oPlane.IsHorizontal()) << oCase.dTilt;
        EXPECT_EQ(oCase.bVertical, oPlane.IsVertical()) << oCase.dTilt;
    }
    REP::REP_PlaneC oEmpty;
    EXPECT_FALSE(oEmpty.IsHorizontal());
    EXPECT_FALSE(oEmpty.IsVertical());
}

TEST_F(PlaneMathTest, LocalFrameOfOriginAndAxes)
{
    for (double dTilt : {0.0, 0.5, 30.0, 90.0, 120.0, 180.0})
    {
        REP::REP_PlaneC oPlane = TiltedPlane(dTilt * DEG);
        const GMP::Point3DC oPoint(3, 4, 5);
        // The point lies off the plane at most tilts, and it is its foot that receives the local
        // values 10 and 20. At tilt 0 the foot is (3, 4, 0).
        oPlane.SetOrigin(oPoint, 10, 20);
        EXPECT_EQ(10.0, oPlane.GetOriginLocalX());
        GMP::Point3DC oFoot;
        ASSERT_EQ(GMP::GMP_S_OK, oPlane.ProjectPointToPlane(oPoint, oFoot));
        // The transformation overwrites its argument, so a copy is used; the grid foot is needed
        // again below.
        GMP::Point3DC oLocal = oFoot;
        oPlane.TransformToLocal(oLocal);
        EXPECT_NEAR(10.0, oLocal.GetX(), 1e-10) << dTilt;
        EXPECT_NEAR(0.0, oLocal.GetY(), 1e-10) << dTilt;
        EXPECT_NEAR(20.0, oLocal.GetZ(), 1e-10) << dTilt;
        // Two metres in front of the plane, on its normal's side.
        const GMP::PlaneC::VectorT adNormal = Normal(oPlane);
        // Local Y is the distance from the plane, positive on the normal's side, so a step of 2
        // along the normal must change Y alone.
        GMP::Point3DC oFront(oFoot.GetX() + 2 * adNormal[0], oFoot.GetY() + 2 * adNormal[1],
                             oFoot.GetZ() + 2 * adNormal[2]);
        oPlane.TransformToLocal(oFront);
        EXPECT_NEAR(2.0, oFront.GetY(), 1e-10) << dTilt;
        EXPECT_NEAR(10.0, oFront.GetX(), 1e-10) << dTilt;
        // Back again.
        oPlane.TransformToGrid(oFront);
        EXPECT_NEAR(oFoot.GetX() + 2 * adNormal[0], oFront.GetX(), 1e-10);
        EXPECT_NEAR(oFoot.GetZ() + 2 * adNormal[2], oFront.GetZ(), 1e-10);
    }
    EXPECT_EQ(0u, UTL::GetAssertionCount());
}

TEST_F(PlaneMathTest, LocalAxesOfLevelAndSteepPlanes)
{
    // A level plane looking up: X east, Z south.
    REP::REP_PlaneC oLevel;
    const GMP::MultipointC oLevelPoints =
        Points({GMP::Point3DC(0, 0, 0), GMP::Point3DC(1, 0, 0), GMP::Point3DC(1, 1, 0)});
    ASSERT_TRUE(oLevel.Create(&oLevelPoints, false));
    // The axes depend on the side the normal points to, so the expectations below hold only for an
    // upward normal.
    ASSERT_GT(Normal(oLevel)[2], 0.0);
    oLevel.SetOrigin(GMP::Point3DC(0, 0, 0), 0, 0);
    GMP::Point3DC oEast(1, 0, 0), oNorth(0, 1, 0);
    oLevel.TransformToLocal(oEast);
    oLevel.TransformToLocal(oNorth);
    EXPECT_NEAR(1.0, oEast.GetX(), 1e-12);
    EXPECT_NEAR(-1.0, oNorth.GetZ(), 1e-12);
    // Turned to look down: Z north.
    ASSERT_TRUE(oLevel.OrientTowards(GMP::Point3DC(0, 0, -1)));
    oLevel.SetOrigin(GMP::Point3DC(0, 0, 0), 0, 0);
    // The earlier transformation left local coordinates in this point, so the grid values are put
    // back first.
    oNorth.Set(0, 1, 0);
    oLevel.TransformToLocal(oNorth);
    EXPECT_NEAR(1.0, oNorth.GetZ(), 1e-12);
    // A wall facing south: X horizontal along it, Z straight up.
    REP::REP_PlaneC oWall = TiltedPlane(90 * DEG);
    oWall.SetOrigin(GMP::Point3DC(0, 0, 0), 0, 0);
    GMP::Point3DC oUp(0, 0, 1), oAlong(1, 0, 0);
    oWall.TransformToLocal(oUp);
    oWall.TransformToLocal(oAlong);
    EXPECT_NEAR(1.0, oUp.GetZ(), 1e-12);
    // The sign of X depends on which side the wall's normal was fitted to, which is not fixed
    // here.
    EXPECT_NEAR(1.0, std::fabs(oAlong.GetX()), 1e-12);
    EXPECT_NEAR(0.0, oAlong.GetY(), 1e-12);
}

TEST_F(PlaneMathTest, OrientingTheNormalAndSignedDistances)
{
    REP::REP_PlaneC oPlane;
    const GMP::MultipointC oPoints = Points({GMP::Point3DC(0, 0, 10), GMP::Point3DC(1, 0, 10), GMP::Point3DC(1, 1, 10)});
    ASSERT_TRUE(oPlane.Create(&oPoints, false));
    const GMP::PlaneC::VectorT adFitted = Normal(oPlane);
    // A point at height 10 lies in the plane and has no side, so the call reports false and leaves
    // the normal alone.
    EXPECT_FALSE(oPlane.OrientTowards(GMP::Point3DC(5, 5, 10)));
    EXPECT_TRUE(oPlane.IsNormalAsFitted());
    EXPECT_EQ(adFitted[2], Normal(oPlane)[2]);
    ASSERT_TRUE(oPlane.OrientTowards(GMP::Point3DC(5, 5, 12)));
    EXPECT_TRUE(oPlane.IsNormalAsFitted());
    // The fitted normal points up, so a point at 7 turns it, while the one at 12 before did not.
    ASSERT_TRUE(oPlane.OrientTowards(GMP::Point3DC(5, 5, 7)));
    EXPECT_FALSE(oPlane.IsNormalAsFitted());
    EXPECT_EQ(-adFitted[2], Normal(oPlane)[2]);
    double dDistance = 0.0;
    // With the normal now pointing down, 7 lies 3 in front of the plane and 12 lies 2 behind it.
    ASSERT_EQ(GMP::GMP_S_OK, oPlane.GetClosestDistance(GMP::Point3DC(5, 5, 7), dDistance, GMP::PlaneC::e3D));
    EXPECT_NEAR(3.0, dDistance, 1e-12);
    ASSERT_EQ(GMP::GMP_S_OK, oPlane.GetClosestDistance(GMP::Point3DC(5, 5, 12), dDistance, GMP::PlaneC::e3D));
    EXPECT_NEAR(-2.0, dDistance, 1e-12);
    // Vertically the sign says above or below, whichever way the normal points.
    ASSERT_EQ(GMP::GMP_S_OK, oPlane.GetClosestDistance(GMP::Point3DC(5, 5, 12), dDistance, GMP::PlaneC::eVertical));
    EXPECT_NEAR(2.0, dDistance, 1e-12);
    ASSERT_EQ(GMP::GMP_S_OK, oPlane.GetClosestDistance(GMP::Point3DC(5, 5, 7), dDistance, GMP::PlaneC::eVertical));
    EXPECT_NEAR(-3.0, dDistance, 1e-12);
    // A point made from two coordinates alone gets an error, not a distance based on an assumed
    // height.
    EXPECT_NE(GMP::GMP_S_OK, oPlane.GetClosestDistance(GMP::Point3DC(5, 5), dDistance, GMP::PlaneC::e3D));
    REP::REP_PlaneC oEmpty;
    EXPECT_FALSE(oEmpty.OrientTowards(GMP::Point3DC(5, 5, 7)));
}

TEST_F(PlaneMathTest, LinesOfSight)
{
    // A wall facing south through y = 10.
    REP::REP_PlaneC oWall;
    const GMP::MultipointC oWallPoints =
        Points({GMP::Point3DC(0, 10, 0), GMP::Point3DC(10, 10, 0), GMP::Point3DC(10, 10, 10)});
    ASSERT_TRUE(oWall.Create(&oWallPoints, false));
    // With the instrument height of 1.5 the lines start at 101.5.
    const GMP::Point3DC oStation(0, 0, 100);
    struct CaseS
    {
        double dHz, dV;
        bool bHit;
        double dX, dZ;
    };
    // dHz turns from the y axis towards x, and dV is measured down from the zenith. At 45 degrees
    // in plan the wall 10 away is met at x = 10; at 45 degrees of dV the line climbs 10 on its
    // way, to 111.5. Looking along PI the wall is behind and does not count. The hits lie far
    // above the fitted points, since the plane has no edges.
    for (const CaseS& oCase : {CaseS{0.0, PI / 2, true, 0.0, 101.5}, CaseS{PI / 4, PI / 2, true, 10.0, 101.5},
                               CaseS{0.0, PI / 4, true, 0.0, 111.5}, CaseS{PI, PI / 2, false, 0, 0}})
    {
        // Starting with a filled point shows that a miss clears it.
        GMP::Point3DC oHit(1, 1, 1);
        EXPECT_EQ(oCase.bHit, oWall.IntersectLineOfSight(oCase.dHz, oCase.dV, oStation, 1.5, oHit)) << oCase.dHz;
        if (oCase.bHit)
        {
            EXPECT_NEAR(oCase.dX, oHit.GetX(), 1e-9);
            EXPECT_NEAR(10.0, oHit.GetY(), 1e-9);
            EXPECT_NEAR(oCase.dZ, oHit.GetZ(), 1e-9);
        }
        else
        {
            EXPECT_TRUE(oHit.IsEmpty());
        }
    }
    // Along a wall facing east.
    REP::REP_PlaneC oSide;
    const GMP::MultipointC oSidePoints =
        Points({GMP::Point3DC(10, 0, 0), GMP::Point3DC(10, 10, 0), GMP::Point3DC(10, 10, 10)});
    ASSERT_TRUE(oSide.Create(&oSidePoints, false));
    GMP::Point3DC oHit;
    // The line runs along y while the wall stays at x = 10, so they are parallel and never meet.
    EXPECT_FALSE(oSide.IntersectLineOfSight(0.0, PI / 2, oStation, 1.5, oHit));
    EXPECT_FALSE(REP::REP_PlaneC().IntersectLineOfSight(0.0, PI / 2, oStation, 1.5, oHit));
}

TEST_F(PlaneMathTest, ViewAxesAndGridOrientation)
{
    REP::REP_PlaneC oPlane;
    double dX, dY, dZ;
    // An empty plane refuses its vectors but still answers the simple queries with defaults.
    EXPECT_FALSE(oPlane.GetOrigin(dX, dY, dZ));
    EXPECT_FALSE(oPlane.GetViewDirection(dX, dY, dZ));
    EXPECT_FALSE(oPlane.GetUpVector(dX, dY, dZ));
    EXPECT_FALSE(oPlane.HasGridOrientation());
    EXPECT_TRUE(oPlane.IsNormalAsFitted());
    EXPECT_EQ(0.0, oPlane.GetOriginLocalZ());
    oPlane = TiltedPlane(30 * DEG);
    ASSERT_TRUE(oPlane.GetViewDirection(dX, dY, dZ));
    // The view runs against the normal, as seen by someone standing on the positive side and
    // facing the plane.
    EXPECT_NEAR(-Normal(oPlane)[1], dY, 1e-15);
    ASSERT_TRUE(oPlane.GetUpVector(dX, dY, dZ));
    // Up the slope, within the plane.
    EXPECT_GT(dZ, 0.0);
    const GMP::PlaneC::VectorT adNormal = Normal(oPlane);
    EXPECT_NEAR(0.0, dX * adNormal[0] + dY * adNormal[1] + dZ * adNormal[2], 1e-12);
    oPlane.SetGridOrientation(0.25);
    EXPECT_TRUE(oPlane.HasGridOrientation());
    EXPECT_EQ(0.25, oPlane.GetGridOrientation());
}

TEST_F(PlaneMathTest, DirectionsAndDistancesInPlan)
{
    struct CaseS
    {
        GMP::Point3DC oTarget, oStart;
        double dDirection, dDistance;
    };
    // Unlike the angles of sight above, directions count from the x axis towards y and run from 0
    // to a full turn: (-1, -1) gives 1.25 PI, not -0.75 PI. The last pair differs only in height,
    // so its distance in plan is 0 and its direction is undefined.
    for (const CaseS& oCase : {CaseS{GMP::Point3DC(3, 4), GMP::Point3DC(0, 0), std::atan2(4.0, 3.0), 5.0},
                               CaseS{GMP::Point3DC(-1, -1), GMP::Point3DC(0, 0), 1.25 * PI, std::sqrt(2.0)},
                               CaseS{GMP::Point3DC(2, 5), GMP::Point3DC(2, 1), PI / 2, 4.0},
                               CaseS{GMP::Point3DC(2, -5), GMP::Point3DC(2, 1), 1.5 * PI, 6.0},
                               CaseS{GMP::Point3DC(2, 1, 9), GMP::Point3DC(2, 1, 0), GMP::UNDEFINED_DOUBLE, 0.0}})
    {
        double dDirection = 0.0, dDistance = -1.0;
        REP::ComputeDirectionAndDistance(oCase.oTarget, oCase.oStart, &dDirection, &dDistance);
        EXPECT_NEAR(oCase.dDirection, dDirection, 1e-12);
        EXPECT_NEAR(oCase.dDistance, dDistance, 1e-12);
        // Either result may be left out by passing null.
        REP::ComputeDirectionAndDistance(oCase.oTarget, oCase.oStart, nullptr, &dDistance);
        REP::ComputeDirectionAndDistance(oCase.oTarget, oCase.oStart, &dDirection, nullptr);
    }
}

TEST_F(PlaneMathTest, VectorHelpersReportOperandsOfTheWrongShape)
{
    // Unit x crossed with unit y gives unit z, hence the 1 in the third row.
    MAT::MatrixC vecA(3, 1), vecB(3, 1);
    vecA(0, 0) = 1.0;
    vecB(1, 0) = 1.0;
    EXPECT_EQ(1.0, REP::CrossProduct(vecA, vecB)(2, 0));
    EXPECT_EQ(0.0, REP::DotProduct(vecA, vecB));
    EXPECT_EQ(0u, UTL::GetAssertionCount());
    // Each of these three calls raises one assertion and still returns something usable: a
    // three-row product, or 0.
    EXPECT_EQ(3u, REP::CrossProduct(vecA, MAT::MatrixC(2, 1)).GetRows());
    EXPECT_EQ(0.0, REP::DotProduct(MAT::MatrixC(3, 2), vecB));
    EXPECT_EQ(0.0, REP::VectorLength(MAT::MatrixC(3, 2)));
    // Length, unlike the cross product, is not tied to three rows, so this column of four adds
    // nothing to the count of 3.
    MAT::MatrixC vecLong(4, 1);
    vecLong(3, 0) = 2.0;
    EXPECT_EQ(2.0, REP::VectorLength(vecLong));
    EXPECT_EQ(3u, UTL::GetAssertionCount());
}
