/*
 * Checks the two managers of scan areas: one holds corners as directions around the instrument,
 * the other as points in a plane's x and z. Both read two corners as opposite corners of a
 * rectangle and three or more as a polygon, and a single corner encloses nothing. Hand-computed
 * tables cover the seam at zero, edges, corners and rays through corners. For general outlines,
 * random points are compared with Boost.Geometry polygons, leaving out points so close to the
 * border that rounding could decide. The random engines have fixed seeds.
 */
#include "REP_Math.h"
#include "REP_TPS_PlaneAreaManager.h"
#include "REP_TPS_SphereAreaManager.h"

#include <boost/geometry.hpp>
#include <gtest/gtest.h>
#include <cmath>
#include <functional>
#include <numbers>
#include <random>

namespace bg = boost::geometry;
using REP::TPS::PlaneAreaManagerC;
using REP::TPS::ScanPointC;
using REP::TPS::SphereAreaManagerC;

namespace
{
constexpr double PI = std::numbers::pi;
constexpr double DEG = PI / 180.0;
// 400 gon make a full circle, so the 160 gon used in the limits below are 144 degrees.
constexpr double GON = PI / 200.0;

using FlatPointT = bg::model::d2::point_xy<double>;
using FlatPolygonT = bg::model::polygon<FlatPointT, false>;
using SpherePointT = bg::model::point<double, 2, bg::cs::spherical_equatorial<bg::radian>>;
using SpherePolygonT = bg::model::polygon<SpherePointT, false>;

// Corners are pairs of Hz and V in degrees, V counted from the zenith, so 90 is horizontal and 80
// lies above it. Their order is kept: it decides which way a rectangle runs and how a polygon is
// joined.
SphereAreaManagerC Sphere(std::initializer_list<std::pair<double, double>> aoCornersDeg)
{
    SphereAreaManagerC oArea;
    for (const auto& [dHz, dV] : aoCornersDeg)
    {
        oArea.AddPoint(dHz * DEG, dV * DEG);
    }
    return oArea;
}

// Corners are pairs of x and z; y is across the plane and stays 0.
PlaneAreaManagerC Plane(std::initializer_list<std::pair<double, double>> aoCornersXZ)
{
    PlaneAreaManagerC oArea;
    for (const auto& [dX, dZ] : aoCornersXZ)
    {
        oArea.AddPoint(GMP::Point3DC(dX, 0.0, dZ));
    }
    return oArea;
}

// Only the two angles are set, which is what the crossing functions are given here.
ScanPointC Direction(double dHzDeg, double dVDeg)
{
    ScanPointC oPoint;
    oPoint.m_dHz = dHzDeg * DEG;
    oPoint.m_dV = dVDeg * DEG;
    return oPoint;
}

// Star-shaped outlines around a centre, convex or with inward notches.
std::vector<std::pair<double, double>> StarOutline(std::mt19937& oRandom, double dCx, double dCy, double dRadius, bool bConcave)
{
    std::uniform_real_distribution<double> oJitter(0.6, 1.0);
    const int nCorners = 7;
    std::vector<std::pair<double, double>> vecCorners;
    for (int i = 0; i < nCorners; ++i)
    {
        const double dAngle = 2.0 * PI * i / nCorners;
        // Corners follow each other at 360 / 7 = 51.4 degrees, so the outline cannot cross itself.
        // Every other radius is at least 0.6 of dRadius, so the line joining a notch's neighbours
        // passes the notch's direction at 0.6 * cos(51.4) = 0.374 or more. A notch at 0.35
        // therefore always points inward.
        const double dR = dRadius * (bConcave && i % 2 == 1 ? 0.35 : oJitter(oRandom));
        vecCorners.emplace_back(dCx + dR * std::cos(dAngle), dCy + dR * std::sin(dAngle));
    }
    return vecCorners;
}

struct LimitsS
{
    double dHz1 = 0.0, dHz2 = 0.0, dV1 = 0.0, dV2 = 0.0;
    bool b360 = false;
};

LimitsS Limits(const SphereAreaManagerC& oArea)
{
    LimitsS oLimits;
    // A failed call is recorded as a test failure, but the helper still returns, with whatever
    // limits were set.
    EXPECT_TRUE(oArea.GetLimits(oLimits.dHz1, oLimits.dHz2, oLimits.dV1, oLimits.dV2, oLimits.b360));
    return oLimits;
}
} // namespace

TEST(SphereAreaManagerTest, LimitsRunAcrossTheSeamAndAroundTheInstrument)
{
    struct CaseS
    {
        const char* pszName;
        SphereAreaManagerC oArea;
        LimitsS oExpected;
    };
    // The upper Hz limit runs on past the full circle and does not wrap: corners at 350 and 10
    // give 350 to 370. The polygon 5, 340, 20 is followed by the shorter way, to -20 and then to
    // 20, which gives 340 to 380. Steps of 90 degrees through 20, 110, 200 and 290 add up to a
    // full turn; then the range starts 1e-6 after the first corner and the lower V limit is 160
    // gon, not the lowest corner's 95 degrees.
    const std::vector<CaseS> vecCases{
        {"three corners over the seam", Sphere({{350, 80}, {10, 90}, {0, 100}}), {350 * DEG, 370 * DEG, 80 * DEG, 100 * DEG, false}},
        {"two corners over the seam", Sphere({{350, 80}, {10, 100}}), {350 * DEG, 370 * DEG, 80 * DEG, 100 * DEG, false}},
        {"two corners in order", Sphere({{10, 100}, {50, 80}}), {10 * DEG, 50 * DEG, 80 * DEG, 100 * DEG, false}},
        {"once around", Sphere({{20, 80}, {110, 90}, {200, 85}, {290, 95}}), {20 * DEG + 1e-6, 20 * DEG + 1e-6 + 2 * PI, 80 * DEG, 160 * GON, true}},
        {"once around the other way", Sphere({{20, 80}, {290, 90}, {200, 85}, {110, 95}}), {20 * DEG + 1e-6, 20 * DEG + 1e-6 + 2 * PI, 80 * DEG, 160 * GON, true}},
        {"a polygon starting after the seam", Sphere({{5, 80}, {340, 90}, {20, 100}}), {340 * DEG, 380 * DEG, 80 * DEG, 100 * DEG, false}},
    };
    for (const CaseS& oCase : vecCases)
    {
        SCOPED_TRACE(oCase.pszName);
        const LimitsS oLimits = Limits(oCase.oArea);
        EXPECT_NEAR(oCase.oExpected.dHz1, oLimits.dHz1, 1e-12);
        EXPECT_NEAR(oCase.oExpected.dHz2, oLimits.dHz2, 1e-12);
        EXPECT_NEAR(oCase.oExpected.dV1, oLimits.dV1, 1e-12);
        EXPECT_NEAR(oCase.oExpected.dV2, oLimits.dV2, 1e-12);
        EXPECT_EQ(oCase.oExpected.b360, oLimits.b360);
    }
    LimitsS oUnused;
    // One corner has no extent, so there are no limits to report.
    EXPECT_FALSE(Sphere({{10, 90}}).GetLimits(oUnused.dHz1, oUnused.dHz2, oUnused.dV1, oUnused.dV2, oUnused.b360));
}

TEST(SphereAreaManagerTest, CornersAreAddedReadAndTakenBack)
{
    SphereAreaManagerC oArea = Sphere({{10, 80}, {20, 90}});
    // Values no corner can have, to show that a refused index leaves the outputs alone. Indices
    // start at 0, so with two corners 2 is the first one refused.
    double dHz = -1.0;
    double dV = -1.0;
    EXPECT_FALSE(oArea.GetPoint(2, dHz, dV));
    EXPECT_EQ(-1.0, dHz);
    ASSERT_TRUE(oArea.GetPoint(1, dHz, dV));
    EXPECT_DOUBLE_EQ(20 * DEG, dHz);
    oArea.RemoveLastPoint();
    EXPECT_EQ(1, oArea.GetPointCount());
    oArea.Clear();
    // Taking a corner back from an empty area must do nothing; a count that wrapped below zero
    // would show in the next check.
    oArea.RemoveLastPoint();
    EXPECT_EQ(0, oArea.GetPointCount());
    EXPECT_FALSE(oArea.IsInside(15 * DEG, 85 * DEG));
}

TEST(SphereAreaManagerTest, InsideAgreesWithGreatCirclePolygons)
{
    std::mt19937 oRandom(78);
    for (const double dCentreHz : {0.0, 100.0 * DEG, 200.0 * DEG})
    {
        for (const bool bConcave : {false, true})
        {
            SCOPED_TRACE(testing::Message() << "centre " << dCentreHz << (bConcave ? " concave" : " convex"));
            // Outlines in (Hz, elevation), Hz running through the seam for the first centre.
            const auto vecCorners = StarOutline(oRandom, dCentreHz, 0.0, 40.0 * DEG, bConcave);
            SphereAreaManagerC oArea;
            SpherePolygonT oPolygon;
            for (const auto& [dHz, dElevation] : vecCorners)
            {
                // The manager gets Hz within one turn, the reference polygon the unwrapped value:
                // a corner at -10 degrees is 350 for the one and stays -10 for the other. Boost's
                // equatorial system measures elevation up from the horizon, the manager V down
                // from the zenith, hence PI / 2 minus the elevation.
                const double dWrapped = std::fmod(dHz + 2 * PI, 2 * PI);
                oArea.AddPoint(dWrapped, PI / 2 - dElevation);
                bg::append(oPolygon.outer(), SpherePointT(dHz, dElevation));
            }
            // Closes the ring and turns it to the orientation the polygon type declares; within()
            // relies on both.
            bg::correct(oPolygon);
            // Outlines reach at most 40 degrees from their centre, so a window of 45 degrees gives
            // points on both sides of the border.
            std::uniform_real_distribution<double> oHz(dCentreHz - 45 * DEG, dCentreHz + 45 * DEG);
            std::uniform_real_distribution<double> oElevation(-45 * DEG, 45 * DEG);
            int nInside = 0;
            for (int i = 0; i < 2000; ++i)
            {
                const double dHz = oHz(oRandom);
                const double dElevation = oElevation(oRandom);
                const bool bWithin = bg::within(SpherePointT(dHz, dElevation), oPolygon);
                // If a step of 1e-3 rad, about 0.06 degrees, in one of four directions changes the
                // reference answer, the point lies at the border and is skipped.
                const double d = 1e-3;
                if (bWithin != bg::within(SpherePointT(dHz + d, dElevation), oPolygon) ||
                    bWithin != bg::within(SpherePointT(dHz - d, dElevation), oPolygon) ||
                    bWithin != bg::within(SpherePointT(dHz, dElevation + d), oPolygon) ||
                    bWithin != bg::within(SpherePointT(dHz, dElevation - d), oPolygon))
                {
                    continue;
                }
                nInside += bWithin ? 1 : 0;
                ASSERT_EQ(bWithin, oArea.IsInside(std::fmod(dHz + 2 * PI, 2 * PI), PI / 2 - dElevation)) << dHz << " " << dElevation;
            }
            // Guards against a run that compares nothing but outside points and passes without
            // testing the inside.
            EXPECT_GT(nInside, 100);
        }
    }
}

TEST(SphereAreaManagerTest, RectangleAndCornerRays)
{
    // The rectangle through the seam; its upper and lower edges are great circles.
    const SphereAreaManagerC oRectangle = Sphere({{350, 80}, {10, 100}});
    EXPECT_TRUE(oRectangle.IsInside(0.0, 90 * DEG));
    EXPECT_TRUE(oRectangle.IsInside(355 * DEG, 95 * DEG));
    EXPECT_FALSE(oRectangle.IsInside(20 * DEG, 90 * DEG));
    EXPECT_FALSE(oRectangle.IsInside(180 * DEG, 90 * DEG));
    // The lower corners are at V 100, so 105 is below the rectangle although Hz 0 is in its
    // middle.
    EXPECT_FALSE(oRectangle.IsInside(0.0, 105 * DEG));
    // A rectangle holds what its limits span: aimed from right to left it runs on over the
    // seam, and one wider than half a turn keeps its middle.
    const struct
    {
        const char* pszCase;
        SphereAreaManagerC oArea;
        double dHzDeg;
        bool bInside;
    } aRectangles[] = {
        {"right to left, beyond", Sphere({{50, 80}, {10, 100}}), 200, true},
        {"right to left, over the seam", Sphere({{50, 80}, {10, 100}}), 5, true},
        {"right to left, between", Sphere({{50, 80}, {10, 100}}), 30, false},
        {"wider than half a turn, its middle", Sphere({{10, 80}, {200, 100}}), 100, true},
        {"wider than half a turn, outside", Sphere({{10, 80}, {200, 100}}), 300, false},
        {"wider than half a turn, near its end", Sphere({{10, 80}, {200, 100}}), 195, true},
    };
    // The first corner's Hz opens the span and the second closes it. From 50 to 10 it covers 50 to
    // 370, so 200 and 5, taken as 365, are inside and 30 is not. From 10 to 200 it covers 190
    // degrees; taking the shorter way round would put 100 outside.
    for (const auto& oCase : aRectangles)
    {
        SCOPED_TRACE(oCase.pszCase);
        EXPECT_EQ(oCase.bInside, oCase.oArea.IsInside(oCase.dHzDeg * DEG, 90 * DEG));
    }
    // Straight below the apex of a triangle both edges at the apex count.
    const SphereAreaManagerC oTriangle = Sphere({{0, 100}, {20, 70}, {40, 100}});
    // The direction lies inside the triangle and yet the count is even, so counting odd and even
    // on this one ray would give the wrong answer. One degree beside the apex a single edge is
    // met.
    EXPECT_EQ(2, oTriangle.CountCrossings(Direction(20, 90)));
    EXPECT_EQ(1, oTriangle.CountCrossings(Direction(19, 90)));
}

TEST(SphereAreaManagerTest, BorderCrossingsInTheFlatHzVPlane)
{
    // Starts with a stale entry, since the function must replace the list's content and not append
    // to it.
    std::vector<ScanPointC> vecCrossings{Direction(1, 1)};
    const SphereAreaManagerC oRectangle = Sphere({{350, 80}, {10, 100}});
    ASSERT_TRUE(oRectangle.IntersectBorder(Direction(340, 90), Direction(20, 90), vecCrossings));
    ASSERT_EQ(2u, vecCrossings.size());
    std::vector<double> vecHz{vecCrossings[0].m_dHz, vecCrossings[1].m_dHz};
    // The order of the crossings is left open here, so they are sorted. The crossing on the right
    // edge comes back as 10 degrees, not 370.
    std::sort(vecHz.begin(), vecHz.end());
    EXPECT_NEAR(10 * DEG, vecHz[0], 1e-12);
    EXPECT_NEAR(350 * DEG, vecHz[1], 1e-12);
    EXPECT_NEAR(90 * DEG, vecCrossings[0].m_dV, 1e-12);

    const SphereAreaManagerC oTriangle = Sphere({{0, 100}, {20, 70}, {40, 100}});
    // The edges are straight in Hz and V here, unlike the great circles of the inside test. V 85
    // is halfway between 100 and 70, so the crossings are halfway along the two edges, at Hz 10
    // and 30.
    ASSERT_TRUE(oTriangle.IntersectBorder(Direction(0, 85), Direction(40, 85), vecCrossings));
    ASSERT_EQ(2u, vecCrossings.size());
    EXPECT_NEAR(10 * DEG, std::min(vecCrossings[0].m_dHz, vecCrossings[1].m_dHz), 1e-12);
    EXPECT_NEAR(30 * DEG, std::max(vecCrossings[0].m_dHz, vecCrossings[1].m_dHz), 1e-12);
    // The row passes beside the triangle; the two crossings of the previous call must be gone from
    // the list as well.
    EXPECT_FALSE(oTriangle.IntersectBorder(Direction(100, 85), Direction(120, 85), vecCrossings));
    EXPECT_TRUE(vecCrossings.empty());
}

TEST(PlaneAreaManagerTest, CornersAreRoundedAndInserted)
{
    PlaneAreaManagerC oArea;
    // Coordinates are stored to four decimals, so 1.23456 becomes 1.2346 and -0.00004 becomes 0.
    // Inserting at index 0 then moves this corner to index 1.
    oArea.AddPoint(GMP::Point3DC(1.23456, -0.00004, 2.34567));
    oArea.InsertPoint(0, GMP::Point3DC(5.0, 0.0, 6.0));
    GMP::Point3DC oCorner;
    ASSERT_TRUE(oArea.GetPoint(1, oCorner));
    EXPECT_DOUBLE_EQ(1.2346, oCorner.GetX());
    EXPECT_DOUBLE_EQ(0.0, oCorner.GetY());
    EXPECT_DOUBLE_EQ(2.3457, oCorner.GetZ());
    ASSERT_TRUE(oArea.GetPoint(0, oCorner));
    EXPECT_DOUBLE_EQ(5.0, oCorner.GetX());
    EXPECT_FALSE(oArea.GetPoint(2, oCorner));
}

TEST(PlaneAreaManagerTest, LimitsAndSurfaces)
{
    GMP::Point3DC oLow;
    GMP::Point3DC oHigh;
    EXPECT_FALSE(Plane({{1, 1}}).GetLimitPoints(oLow, oHigh));
    EXPECT_EQ(0.0, Plane({{1, 1}}).GetAreaSize());
    // The limits are taken for each axis on its own: x runs from 0 to 3 and z from -1 to 4, so
    // neither limit point has to be a corner.
    ASSERT_TRUE(Plane({{3, -1}, {0, 2}, {1, 4}}).GetLimitPoints(oLow, oHigh));
    EXPECT_EQ(0.0, oLow.GetX());
    EXPECT_EQ(-1.0, oLow.GetZ());
    EXPECT_EQ(3.0, oHigh.GetX());
    EXPECT_EQ(4.0, oHigh.GetZ());
    // Two corners span 2 by 3, and the size stays positive whichever of them comes first.
    EXPECT_DOUBLE_EQ(6.0, Plane({{0, 0}, {2, 3}}).GetAreaSize());
    EXPECT_DOUBLE_EQ(6.0, Plane({{2, 3}, {0, 0}}).GetAreaSize());

    std::mt19937 oRandom(261);
    for (const bool bConcave : {false, true})
    {
        const auto vecCorners = StarOutline(oRandom, 10.0, 5.0, 3.0, bConcave);
        PlaneAreaManagerC oArea;
        FlatPolygonT oPolygon;
        for (const auto& [dX, dZ] : vecCorners)
        {
            oArea.AddPoint(GMP::Point3DC(dX, 0.0, dZ));
            // The reference polygon is built from the corners as stored. The unrounded ones differ
            // by up to 5e-5, far more than the 1e-9 the areas may differ by.
            GMP::Point3DC oStored;
            oArea.GetPoint(oArea.GetPointCount() - 1, oStored);
            bg::append(oPolygon.outer(), FlatPointT(oStored.GetX(), oStored.GetZ()));
        }
        bg::correct(oPolygon);
        EXPECT_NEAR(bg::area(oPolygon), oArea.GetAreaSize(), 1e-9);
    }
}

TEST(PlaneAreaManagerTest, InsideAgreesWithFlatPolygons)
{
    std::mt19937 oRandom(262);
    for (const bool bConcave : {false, true})
    {
        SCOPED_TRACE(bConcave ? "concave" : "convex");
        const auto vecCorners = StarOutline(oRandom, 4.0, 2.0, 2.5, bConcave);
        PlaneAreaManagerC oArea;
        FlatPolygonT oPolygon;
        for (const auto& [dX, dZ] : vecCorners)
        {
            // The corners have y = 7 while the points tested below have y = 0: the inside test
            // must depend on x and z alone.
            oArea.AddPoint(GMP::Point3DC(dX, 7.0, dZ));
            GMP::Point3DC oStored;
            oArea.GetPoint(oArea.GetPointCount() - 1, oStored);
            bg::append(oPolygon.outer(), FlatPointT(oStored.GetX(), oStored.GetZ()));
        }
        bg::correct(oPolygon);
        // Taken after correct() has closed the ring, so the edge from the last corner to the first
        // is part of the border too.
        bg::model::linestring<FlatPointT> oBorder(oPolygon.outer().begin(), oPolygon.outer().end());
        std::uniform_real_distribution<double> oX(1.0, 7.0);
        std::uniform_real_distribution<double> oZ(-1.0, 5.0);
        int nInside = 0;
        for (int i = 0; i < 2000; ++i)
        {
            const FlatPointT oPoint(oX(oRandom), oZ(oRandom));
            // On the border the two answers differ by design: within() counts it as outside, the
            // manager as inside with a small tolerance.
            if (bg::distance(oPoint, oBorder) < 1e-3)
            {
                continue;
            }
            const bool bWithin = bg::within(oPoint, oPolygon);
            nInside += bWithin ? 1 : 0;
            ASSERT_EQ(bWithin, oArea.IsInside(GMP::Point3DC(oPoint.x(), 0.0, oPoint.y()))) << oPoint.x() << " " << oPoint.y();
        }
        EXPECT_GT(nInside, 100);
    }
}

TEST(PlaneAreaManagerTest, EdgesCornersAndRectangles)
{
    const PlaneAreaManagerC oSquare = Plane({{0, 0}, {2, 0}, {2, 2}, {0, 2}});
    struct CaseS
    {
        const char* pszName;
        double dX, dZ;
        bool bInside;
    };
    // The square's top edge is z = 2, so z = 2.00005 is beyond it but still within the tolerance.
    // Rays run upward: from (0, -1) and (2, -1) they follow a side of the square through both its
    // corners, and the points must still be outside.
    const std::vector<CaseS> vecCases{
        {"on an edge", 2.0, 1.0, true},
        {"within a tenth of a millimetre of an edge", 1.0, 2.00005, true},
        {"on a corner", 0.0, 0.0, true},
        {"ray through a corner from inside", 2.0 - 1e-3, 1.0, true},
        {"ray through two corners from outside", 0.0, -1.0, false},
        {"ray along an edge from outside", 2.0, -1.0, false},
        {"beside", 3.0, 1.0, false},
        {"below", 1.0, -0.5, false},
    };
    // The same square given by two opposite corners, the upper right one first, so every row must
    // hold for it unchanged.
    const PlaneAreaManagerC oRectangle = Plane({{2, 2}, {0, 0}});
    const PlaneAreaManagerC oTriangle = Plane({{0, 0}, {4, 0}, {2, 3}});
    for (const CaseS& oCase : vecCases)
    {
        SCOPED_TRACE(oCase.pszName);
        EXPECT_EQ(oCase.bInside, oSquare.IsInside(GMP::Point3DC(oCase.dX, 0.0, oCase.dZ)));
        EXPECT_EQ(oCase.bInside, oRectangle.IsInside(GMP::Point3DC(oCase.dX, 0.0, oCase.dZ)));
    }
    // The upward ray through the apex is decided with the turned direction alone.
    EXPECT_TRUE(oTriangle.IsInside(GMP::Point3DC(2.0, 0.0, 1.0)));
    // From z = -1 the ray meets the base at z = 0 before the apex at z = 3, while from z = 1 it
    // meets the apex alone.
    EXPECT_FALSE(oTriangle.IsInside(GMP::Point3DC(2.0, 0.0, -1.0)));
    // A single corner does not even contain its own position.
    EXPECT_FALSE(Plane({{0, 0}}).IsInside(GMP::Point3DC(0.0, 0.0, 0.0)));
}

// The inside test keeps the outline's edges between calls: every change of the corners
// must be seen by the next test.
TEST(PlaneAreaManagerTest, InsideFollowsEveryChangeOfTheCorners)
{
    struct CaseS
    {
        const char* pszName;
        std::function<void(PlaneAreaManagerC&)> fnChange;
        double dX, dZ;
        bool bBefore, bAfter;
    };
    // Each change is made to the triangle (0,0), (4,0), (4,2). Adding (0,2) completes a rectangle
    // that takes in (1, 1.5), which lay above the slanted edge. Inserting (2,-2) between the first
    // two corners pulls the base down past (2,-1). Without its last corner the triangle becomes a
    // rectangle of no height, which (3, 0.5) is 0.5 away from.
    const std::vector<CaseS> vecCases{
        {"a corner added", [](PlaneAreaManagerC& oArea) { oArea.AddPoint(GMP::Point3DC(0.0, 0.0, 2.0)); }, 1.0, 1.5,
         false, true},
        {"a corner inserted", [](PlaneAreaManagerC& oArea) { oArea.InsertPoint(1, GMP::Point3DC(2.0, 0.0, -2.0)); },
         2.0, -1.0, false, true},
        {"the last corner taken back", [](PlaneAreaManagerC& oArea) { oArea.RemoveLastPoint(); }, 3.0, 0.5, true,
         false},
        {"all corners taken back", [](PlaneAreaManagerC& oArea) { oArea.Clear(); }, 3.0, 0.5, true, false},
        {"a rectangle of two corners", [](PlaneAreaManagerC& oArea) {
             oArea.Clear();
             oArea.AddPoint(GMP::Point3DC(0.0, 0.0, 0.0));
             oArea.AddPoint(GMP::Point3DC(4.0, 0.0, 2.0));
         },
         1.0, 1.5, false, true},
    };
    for (const CaseS& oCase : vecCases)
    {
        SCOPED_TRACE(oCase.pszName);
        PlaneAreaManagerC oArea = Plane({{0, 0}, {4, 0}, {4, 2}});
        // This call comes before the change on purpose: it makes the manager build its edges, so
        // that outdated ones would show in the last check.
        EXPECT_TRUE(oArea.IsInside(GMP::Point3DC(3.0, 0.0, 0.5)));
        EXPECT_EQ(oCase.bBefore, oArea.IsInside(GMP::Point3DC(oCase.dX, 0.0, oCase.dZ)));
        oCase.fnChange(oArea);
        EXPECT_EQ(oCase.bAfter, oArea.IsInside(GMP::Point3DC(oCase.dX, 0.0, oCase.dZ)));
    }
}

TEST(PlaneAreaManagerTest, BorderCrossings)
{
    std::vector<GMP::Point3DC> vecCrossings{GMP::Point3DC(9, 9, 9)};
    // The line carries the plane's z in its y: this is the row z = 1 from x = -1 to 3. The
    // crossings come back in the plane's own layout, with y = 0 and the height in z.
    const GMP::LineC oRow(GMP::Point3DC(-1.0, 1.0, 0.0), GMP::Point3DC(3.0, 1.0, 0.0));
    ASSERT_TRUE(Plane({{0, 0}, {2, 2}}).IntersectBorder(oRow, vecCrossings));
    ASSERT_EQ(2u, vecCrossings.size());
    EXPECT_DOUBLE_EQ(2.0, vecCrossings[0].GetX());
    EXPECT_DOUBLE_EQ(0.0, vecCrossings[0].GetY());
    EXPECT_DOUBLE_EQ(1.0, vecCrossings[0].GetZ());
    EXPECT_NEAR(0.0, vecCrossings[1].GetX(), 1e-12);
    // A polygon edge running along the line is left out.
    const GMP::LineC oAlong(GMP::Point3DC(-1.0, 0.0, 0.0), GMP::Point3DC(5.0, 0.0, 0.0));
    // The line covers the base z = 0. The base itself adds nothing, and the two slanted edges are
    // met at their lower ends, which makes two crossings.
    ASSERT_TRUE(Plane({{0, 0}, {4, 0}, {2, 3}}).IntersectBorder(oAlong, vecCrossings));
    EXPECT_EQ(2u, vecCrossings.size());
    const GMP::LineC oAway(GMP::Point3DC(5.0, 5.0, 0.0), GMP::Point3DC(6.0, 5.0, 0.0));
    // The row at z = 5 passes above the apex at z = 3; the list must be emptied along with the
    // refusal.
    EXPECT_FALSE(Plane({{0, 0}, {4, 0}, {2, 3}}).IntersectBorder(oAway, vecCrossings));
    EXPECT_TRUE(vecCrossings.empty());
}

TEST(PlaneAreaManagerTest, GridOrientationTurnsTwoCornersIntoFour)
{
    REP::REP_PlaneC oPlane;
    // The qualified name runs the base class's Create, whatever REP_PlaneC declares under that
    // name. The plane passes through the origin with its normal along y, so the corners' x and z
    // lie in it.
    ASSERT_EQ(GMP::GMP_S_OK, oPlane.GMP::PlaneC::Create(GMP::Point3DC(0.0, 0.0, 0.0), GMP::PlaneC::VectorT{0.0, 1.0, 0.0}));
    oPlane.SetOrigin(GMP::Point3DC(0.0, 0.0, 0.0), 1.0, 2.0);
    oPlane.SetGridOrientation(30 * DEG);
    PlaneAreaManagerC oArea = Plane({{0, 0}, {4, 3}});
    GMP::Point3DC oLow;
    GMP::Point3DC oHigh;
    // Besides giving the limits, this call changes the area: the two corners are replaced by the
    // four of a rectangle turned with the grid. Hence the area is not const and is counted again
    // afterwards.
    ASSERT_TRUE(oArea.GetRotatedLimitPoints(oLow, oHigh, oPlane));
    ASSERT_EQ(4, oArea.GetPointCount());
    // Turned into the grid's frame, the four corners are an upright rectangle.
    const double dAngle = oPlane.IsNormalAsFitted() ? -30 * DEG : 30 * DEG;
    std::vector<GMP::Point3DC> vecTurned;
    for (uint16_t i = 0; i < 4; ++i)
    {
        GMP::Point3DC oCorner;
        oArea.GetPoint(i, oCorner);
        // The corner's z moves into y, so that the turn in the x-y plane acts on the scan plane's
        // own two axes. It is made about (1, 2), the origin set above.
        GMP::Point3DC oFlat(oCorner.GetX(), oCorner.GetZ(), 0.0);
        oFlat.Rotate(dAngle, GMP::Point2DC(1.0, 2.0));
        vecTurned.push_back(oFlat);
    }
    // Stored corners are rounded by up to 5e-5 in each axis. Turned by 30 degrees that makes up to
    // 6.8e-5 per corner and 1.4e-4 between two, so 2e-4 is just wide enough.
    EXPECT_NEAR(vecTurned[0].GetX(), vecTurned[1].GetX(), 2e-4);
    EXPECT_NEAR(vecTurned[1].GetY(), vecTurned[2].GetY(), 2e-4);
    EXPECT_NEAR(vecTurned[2].GetX(), vecTurned[3].GetX(), 2e-4);
    EXPECT_NEAR(vecTurned[3].GetY(), vecTurned[0].GetY(), 2e-4);
    // The limits are compared with the turned corners, so they are coordinates in the grid's frame
    // and not in the plane's axes.
    EXPECT_NEAR(std::min(vecTurned[0].GetX(), vecTurned[2].GetX()), oLow.GetX(), 1e-9);
    EXPECT_NEAR(std::max(vecTurned[0].GetY(), vecTurned[2].GetY()), oHigh.GetZ(), 1e-9);
    // The rectangle in the plane's axes would not be upright in the grid's frame.
    EXPECT_GT(std::fabs(vecTurned[0].GetX() - vecTurned[2].GetX()), 1.0);
    // The diagonal of 5 m runs 36.87 - 30 degrees off the grid's x axis.
    const double dOffGrid = std::atan2(3.0, 4.0) - 30 * DEG;
    // The angle is 6.87 degrees, so the sides are 5 * cos = 4.964 and 5 * sin = 0.598 and the area
    // is about 2.97. An unturned rectangle over the same diagonal would have 4 * 3 = 12.
    EXPECT_NEAR(25.0 * std::cos(dOffGrid) * std::sin(dOffGrid), oArea.GetAreaSize(), 1e-3);
}
