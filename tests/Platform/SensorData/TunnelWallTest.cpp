// The tunnel wall reflectorless sights meet: hits on straight and curved tunnels, on the
// arc of a horseshoe and on the face, against the geometry the test computes itself;
// breaks, the open profile's chord, profiles in force and the reach of a sight.
#include "TPI/TunnelWallC.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace
{
using TPI::TunnelWallC;
using PointS = TunnelWallC::PointS;
constexpr double PI = std::numbers::pi;
constexpr double HEIGHT = 100.0;
constexpr double RADIUS = 300.0;
constexpr double LENGTH = 200.0;

// A horseshoe 10 m wide: walls of 1 m and a half circle of 5 m over the top, open at the
// floor; wider by dWiden on either side.
TunnelWallC::ProfileS Horseshoe(double dStation, double dWiden = 0.0)
{
    const double r = 5.0 + dWiden;
    TunnelWallC::ElementS oArc{-r, 1.0, r, 1.0, true, 0.0, 1.0, r, true};
    return {dStation, {{-r, 0.0, -r, 1.0}, oArc, {r, 1.0, r, 0.0}}};
}

// A straight centreline due east from the origin at a constant height.
TunnelWallC::LocateT StraightLocate()
{
    return [](double dEast, double dNorth) -> std::optional<TunnelWallC::StationS> {
        if (dEast < 0.0 || dEast > LENGTH)
            return std::nullopt;
        return TunnelWallC::StationS{dEast, -dNorth, HEIGHT};
    };
}
TunnelWallC::FrameT StraightFrame()
{
    return [](double dChainage) -> std::optional<TunnelWallC::FrameS> {
        if (dChainage < 0.0 || dChainage > LENGTH)
            return std::nullopt;
        return TunnelWallC::FrameS{{dChainage, 0.0, HEIGHT}, 0.0};
    };
}

// A centreline on a circle turning left from the origin, heading east.
TunnelWallC::LocateT CurvedLocate()
{
    return [](double dEast, double dNorth) -> std::optional<TunnelWallC::StationS> {
        const double a = std::atan2(dEast, RADIUS - dNorth);
        return TunnelWallC::StationS{RADIUS * a, std::hypot(dEast, dNorth - RADIUS) - RADIUS, HEIGHT};
    };
}
TunnelWallC::FrameT CurvedFrame()
{
    return [](double dChainage) -> std::optional<TunnelWallC::FrameS> {
        const double a = dChainage / RADIUS;
        return TunnelWallC::FrameS{{RADIUS * std::sin(a), RADIUS - RADIUS * std::cos(a), HEIGHT}, a};
    };
}

PointS Direction(double dAzimuth, double dZenith)
{
    return {std::sin(dZenith) * std::sin(dAzimuth), std::sin(dZenith) * std::cos(dAzimuth), std::cos(dZenith)};
}

// Where a ray from a point in the profile plane meets the horseshoe's arc.
double ToArc(double dX, double dY, double dDx, double dDy, double dRadius = 5.0)
{
    const double dFy = dY - 1.0;
    const double b = dX * dDx + dFy * dDy;
    const double c = dX * dX + dFy * dFy - dRadius * dRadius;
    return -b + std::sqrt(b * b - c);
}

struct SightS
{
    const char* pszCase;
    PointS oFrom;
    double dAzimuth;
    double dZenith;
    double dExpected;  // negative: no hit
};

TEST(TunnelWallTest, SightsInAStraightTunnelMeetTheWallWhereTheTestPutsIt)
{
    TunnelWallC oWall(StraightLocate(), StraightFrame(), {Horseshoe(0.0)});
    const double a = 0.3;  // up and to the left, in the profile's plane
    const SightS aCases[] = {
        {"left wall level", {50.0, 0.0, HEIGHT + 0.5}, 0.0, PI / 2, 5.0},
        {"right wall level", {50.0, 0.0, HEIGHT + 0.5}, PI, PI / 2, 5.0},
        {"crown straight up", {50.0, 0.0, HEIGHT + 1.5}, 0.0, 0.0, 4.5},
        {"into the arc", {50.0, 1.0, HEIGHT + 1.5}, 0.0, PI / 2 - a, ToArc(-1.0, 1.5, -std::cos(a), std::sin(a))},
        {"off the centre right", {50.0, -2.0, HEIGHT + 0.2}, PI, PI / 2, 3.0},
        {"the floor's chord reflects nothing", {50.0, 0.0, HEIGHT + 1.5}, 0.0, PI, -1.0},
        {"along the axis out of the tunnel", {50.0, 0.0, HEIGHT + 1.5}, PI / 2, PI / 2, -1.0},
        {"beyond the reach", {50.0, 0.0, HEIGHT + 1.5}, PI / 2 + 1.0e-9, PI / 2, -1.0},
    };
    for (const SightS& oCase : aCases)
    {
        SCOPED_TRACE(oCase.pszCase);
        const std::optional<double> oHit = oWall.FindHit(oCase.oFrom, Direction(oCase.dAzimuth, oCase.dZenith));
        if (oCase.dExpected < 0.0)
        {
            EXPECT_FALSE(oHit);
            continue;
        }
        ASSERT_TRUE(oHit);
        EXPECT_NEAR(oCase.dExpected, *oHit, 1.0e-6);
    }
}

TEST(TunnelWallTest, OnACurveALevelSightAlongTheTangentMeetsTheOuterWall)
{
    TunnelWallC oWall(CurvedLocate(), CurvedFrame(), {Horseshoe(0.0)});
    const std::optional<TunnelWallC::FrameS> oAt = CurvedFrame()(50.0);
    // At 1.5 m above the centreline the arc stands this far right of it.
    const double dOut = std::sqrt(25.0 - 0.25);
    const std::optional<double> oHit = oWall.FindHit({oAt->oPoint.dEast, oAt->oPoint.dNorth, HEIGHT + 1.5},
                                                     Direction(PI / 2 - oAt->dDirection, PI / 2));
    ASSERT_TRUE(oHit);
    EXPECT_NEAR(std::sqrt(std::pow(RADIUS + dOut, 2) - RADIUS * RADIUS), *oHit, 1.0e-6);
}

TEST(TunnelWallTest, BreaksAddWhereChainageAndStretchHoldThem)
{
    TunnelWallC oWall(StraightLocate(), StraightFrame(), {Horseshoe(0.0)});
    // The crown lies half way along the horseshoe: 1 m of wall and a quarter circle.
    const double dCrown = 1.0 + 5.0 * PI / 2;
    const PointS oUp = Direction(0.0, 0.0);
    oWall.AddBreak({40.0, 60.0, dCrown - 1.0, dCrown + 1.0, 0.15});
    EXPECT_NEAR(4.65, *oWall.FindHit({50.0, 0.0, HEIGHT + 1.5}, oUp), 1.0e-6);
    oWall.AddBreak({45.0, 55.0, 0.0, 5.0, -0.05});
    EXPECT_NEAR(4.65, *oWall.FindHit({50.0, 0.0, HEIGHT + 1.5}, oUp), 1.0e-6);
    oWall.AddBreak({45.0, 55.0, dCrown - 0.5, dCrown + 0.5, -0.05});
    EXPECT_NEAR(4.60, *oWall.FindHit({50.0, 0.0, HEIGHT + 1.5}, oUp), 1.0e-6);
    EXPECT_NEAR(4.95, *oWall.FindHit({50.0, 0.0, HEIGHT + 0.5}, Direction(0.0, PI / 2)), 1.0e-6);
    // Outside the chainage range and the stretch the design stands.
    EXPECT_NEAR(4.5, *oWall.FindHit({70.0, 0.0, HEIGHT + 1.5}, oUp), 1.0e-6);
    EXPECT_NEAR(5.0, *oWall.FindHit({50.0, 0.0, HEIGHT + 0.5}, Direction(PI, PI / 2)), 1.0e-6);
    oWall.ClearBreaks();
    EXPECT_NEAR(4.5, *oWall.FindHit({50.0, 0.0, HEIGHT + 1.5}, oUp), 1.0e-6);
}

TEST(TunnelWallTest, TheProfileInForceIsTheLastAtOrBeforeTheChainageAndNoneBeforeTheFirst)
{
    TunnelWallC oWall(StraightLocate(), StraightFrame(), {Horseshoe(100.0, 1.0), Horseshoe(20.0)});
    const PointS oLeft = Direction(0.0, PI / 2);
    EXPECT_FALSE(oWall.FindHit({10.0, 0.0, HEIGHT + 0.5}, oLeft));
    EXPECT_NEAR(5.0, *oWall.FindHit({20.0, 0.0, HEIGHT + 0.5}, oLeft), 1.0e-6);
    EXPECT_NEAR(5.0, *oWall.FindHit({99.0, 0.0, HEIGHT + 0.5}, oLeft), 1.0e-6);
    EXPECT_NEAR(6.0, *oWall.FindHit({150.0, 0.0, HEIGHT + 0.5}, oLeft), 1.0e-6);
    ASSERT_TRUE(oWall.GetWallDistance({50.0, 0.0, HEIGHT + 0.5}));
    EXPECT_NEAR(-5.0, *oWall.GetWallDistance({50.0, 0.0, HEIGHT + 0.5}), 1.0e-12);
    EXPECT_NEAR(2.0, *oWall.GetWallDistance({50.0, 7.0, HEIGHT + 0.5}), 1.0e-12);
}

TEST(TunnelWallTest, TheFaceEndsTheSightsInsideTheWallBeyondTheInstrument)
{
    TunnelWallC oWall(StraightLocate(), StraightFrame(), {Horseshoe(0.0)});
    EXPECT_FALSE(oWall.SetFace(250.0));
    EXPECT_FALSE(oWall.GetFace());
    ASSERT_TRUE(oWall.SetFace(80.0));
    const PointS oFrom{50.0, 0.0, HEIGHT + 1.5};
    EXPECT_NEAR(30.0, *oWall.FindHit(oFrom, Direction(PI / 2, PI / 2)), 1.0e-9);
    // Obliquely onto the face, and onto the wall before it.
    const double a = 0.1;
    EXPECT_NEAR(30.0 / std::cos(a), *oWall.FindHit(oFrom, Direction(PI / 2 - a, PI / 2)), 1.0e-6);
    // The sight's share in the profile's plane: left and up, the rest along the tunnel.
    const double dLeft = std::cos(0.2) * std::cos(0.5);
    const double dInPlane = std::hypot(dLeft, std::sin(0.5));
    EXPECT_NEAR(ToArc(0.0, 1.5, -dLeft / dInPlane, std::sin(0.5) / dInPlane) / dInPlane,
                *oWall.FindHit(oFrom, {std::sin(0.2) * std::cos(0.5), dLeft, std::sin(0.5)}), 1.0e-6);
    // Away from the face the tunnel goes on out of reach.
    EXPECT_FALSE(oWall.FindHit(oFrom, Direction(3 * PI / 2, PI / 2)));
    oWall.ClearFace();
    EXPECT_FALSE(oWall.FindHit(oFrom, Direction(PI / 2, PI / 2)));
}
} // namespace
