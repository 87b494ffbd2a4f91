// The two-dimensional free station from three targets: the station and orientation found
// from exact observations, sigmas and residuals from disturbed ones, and the targets that
// give no solution.
#include "MAT/FreeStation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace
{
using TargetsT = std::array<MAT::FreeStationTargetS, 3>;
constexpr std::array<int, 4> anOPTIONS = {3, 0, 1, 1};

// What an instrument at the station with that orientation observes of the grid points.
TargetsT Observe(double dEast, double dNorth, double dOrientation, const std::array<std::array<double, 2>, 3>& aadPoints)
{
    TargetsT ao{};
    for (size_t n = 0; n < 3; ++n)
    {
        const double dE = aadPoints[n][0] - dEast;
        const double dN = aadPoints[n][1] - dNorth;
        double dHz = std::atan2(dE, dN) - dOrientation;
        dHz = std::fmod(dHz + 4.0 * std::numbers::pi, 2.0 * std::numbers::pi);
        ao[n] = {dHz, std::hypot(dE, dN), aadPoints[n][0], aadPoints[n][1]};
    }
    return ao;
}

TEST(FreeStationTest, ExactObservationsGiveTheStationAndItsOrientation)
{
    const TargetsT ao = Observe(1002.0, 1999.0, 0.3, {{{1042.0, 2009.0}, {987.0, 2044.0}, {962.0, 1994.0}}});
    MAT::FreeStationResultS o;
    ASSERT_EQ(MAT::ComputeFreeStation(ao, 1000.0, 2000.0, 0.02, anOPTIONS, o), MAT::FS_Solved);
    EXPECT_NEAR(o.dEast, 1002.0, 1e-8);
    EXPECT_NEAR(o.dNorth, 1999.0, 1e-8);
    EXPECT_NEAR(o.adOrientation[0], 0.3, 1e-10);
    EXPECT_EQ(o.adOrientation[2], 1.0);
    EXPECT_NEAR(o.dSigmaEast, 0.0, 1e-6);
    EXPECT_EQ(o.anOptions, anOPTIONS);
    for (const MAT::FreeStationResidualS& oResidual : o.aoResiduals)
    {
        EXPECT_NEAR(oResidual.dDistance, 0.0, 1e-8);
        EXPECT_FALSE(oResidual.bOutlier);
    }
}

TEST(FreeStationTest, DisturbedDistancesShowInTheSigmasAndAnOutlierIsFlagged)
{
    TargetsT ao = Observe(1002.0, 1999.0, 0.0, {{{1042.0, 2009.0}, {987.0, 2044.0}, {962.0, 1994.0}}});
    ao[1].dHorizontalDistance += 0.2;
    MAT::FreeStationResultS o;
    ASSERT_EQ(MAT::ComputeFreeStation(ao, 1000.0, 2000.0, 0.0, anOPTIONS, o), MAT::FS_Solved);
    EXPECT_GT(o.dSigmaEast, 0.001);
    EXPECT_GT(o.dSigmaNorth, 0.001);
    // The a-priori sigma is 0.01 m without an accuracy: a residual above 0.03 m is an outlier.
    bool bAnyOutlier = false;
    for (const MAT::FreeStationResidualS& oResidual : o.aoResiduals)
    {
        bAnyOutlier = bAnyOutlier || oResidual.bOutlier;
        EXPECT_EQ(oResidual.bOutlier, std::abs(oResidual.dDistance) > 0.03);
    }
    EXPECT_TRUE(bAnyOutlier);
}

TEST(FreeStationTest, CoincidingTargetsOrTargetsOnALineThroughTheStationGiveNoSolution)
{
    MAT::FreeStationResultS o;
    const TargetsT aoSame = Observe(1000.0, 2000.0, 0.0, {{{1040.0, 2010.0}, {1040.0, 2010.0}, {960.0, 1990.0}}});
    EXPECT_EQ(MAT::ComputeFreeStation(aoSame, 1000.0, 2000.0, 0.02, anOPTIONS, o), MAT::FS_NoSolution);
    const TargetsT aoLine = Observe(1000.0, 2000.0, 0.0, {{{1040.0, 2000.0}, {1020.0, 2000.0}, {960.0, 2000.0}}});
    EXPECT_EQ(MAT::ComputeFreeStation(aoLine, 1000.0, 2000.0, 0.02, anOPTIONS, o), MAT::FS_NoSolution);
}
} // namespace
