// The banded inside test answers as the full walk of the ring for every point, and both as
// the ring's winding number, above all where the walk is delicate: points on the row of
// vertices, on sides running east, on vertices themselves, and rings whose vertices crowd
// a few rows.
#include "SES_PolygonBands.h"
#include "SES_PolygonZone.h"
#include "SES_ShotpegModel.h"
#include "UTL/Report.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>
#include <string>
#include <vector>

namespace
{
using GMP::Point2DC;
using SES::ShotpegModelC;

struct RingS
{
    const char* pszName;
    std::vector<Point2DC> vecVertices;
};

// A star of whole-metre vertices: many share a row, some sides run east.
std::vector<Point2DC> Star(int nVertices, unsigned uSeed)
{
    std::mt19937 oRandom(uSeed);
    std::uniform_int_distribution<int> oRadius(3, 20);
    std::vector<Point2DC> vecRing;
    for (int k = 0; k < nVertices; ++k)
    {
        const double dAngle = 2.0 * std::numbers::pi * k / nVertices;
        const double dRadius = oRadius(oRandom);
        const Point2DC oVertex(std::round(dRadius * std::cos(dAngle)), std::round(dRadius * std::sin(dAngle)));
        if (vecRing.empty() || oVertex.DistanceTo(vecRing.back()) > 0.0)
            vecRing.push_back(oVertex);
    }
    if (vecRing.back().DistanceTo(vecRing.front()) == 0.0)
        vecRing.pop_back();
    return vecRing;
}

std::vector<RingS> Rings()
{
    std::vector<Point2DC> vecCircle;
    for (int k = 0; k < 2000; ++k)
        vecCircle.emplace_back(60.0 * std::cos(k * std::numbers::pi / 1000), 60.0 * std::sin(k * std::numbers::pi / 1000));
    return {
        {"a square", {{0, 0}, {10, 0}, {10, 10}, {0, 10}}},
        {"a comb of teeth on two rows", {{0, 0}, {10, 0}, {10, 5}, {8, 5}, {8, 2}, {6, 2}, {6, 5}, {4, 5}, {4, 2}, {2, 2}, {2, 5}, {0, 5}}},
        {"a ring starting on its top row", {{0, 10}, {0, 0}, {10, 0}, {10, 10}, {5, 10}}},
        {"a spike back along itself", {{0, 0}, {10, 0}, {10, 10}, {5, 10}, {5, 4}, {5, 10}, {0, 10}}},
        {"a star of 64", Star(64, 7)},
        {"a star of 999", Star(999, 11)},
        {"a circle of 2000", vecCircle},
    };
}

// Whole and half metres across the ring's box and beyond, so that rows of vertices, sides
// and vertices are all met.
std::vector<Point2DC> Points()
{
    std::vector<Point2DC> vecPoints;
    for (double dY = -22.0; dY <= 22.0; dY += 0.5)
        for (double dX = -22.0; dX <= 22.0; dX += 0.5)
            vecPoints.emplace_back(dX, dY);
    for (double dY = -61.0; dY <= 61.0; dY += 0.25)
        vecPoints.emplace_back(0.0, dY);
    vecPoints.emplace_back(59.99, 0.0);
    vecPoints.emplace_back(60.0, 0.0);
    // Far east of every ring.
    vecPoints.emplace_back(3.0e9, 5.0);
    return vecPoints;
}

TEST(PolygonBandsTest, TheBandsAnswerAsTheFullWalk)
{
    UTL::ClearAssertionReports();
    for (const RingS& oRing : Rings())
    {
        SES::PolygonZoneC oZone;
        ASSERT_TRUE(oZone.SetRing(oRing.vecVertices)) << oRing.pszName;
        long nInside = 0;
        for (const Point2DC& oPoint : Points())
        {
            const bool bWalk = ShotpegModelC::IsInsidePolygon(oPoint, oZone.GetVertices(), oZone.GetVertexCount());
            ASSERT_EQ(bWalk, oZone.IsInside(oPoint)) << oRing.pszName << " at " << oPoint.GetX() << " " << oPoint.GetY();
            nInside += bWalk ? 1 : 0;
        }
        EXPECT_GT(nInside, 0) << oRing.pszName;
        // A copy of the zone keeps bands of its own vertices.
        const SES::PolygonZoneC oCopy(oZone);
        EXPECT_TRUE(oCopy.IsInside(oRing.vecVertices.size() > 100 ? Point2DC(0.5, 0.5) : Point2DC(1.0, 1.0)));
    }
    EXPECT_TRUE(UTL::GetAssertionReports().empty());
}

// The winding number of the ring about a point off it, from the angles its sides turn
// through as seen from the point: a computation of its own, without rays.
long WindingNumber(const std::vector<Point2DC>& vecRing, const Point2DC& oPoint)
{
    double dAngle = 0.0;
    for (size_t k = 0; k < vecRing.size(); ++k)
    {
        const Point2DC& oA = vecRing[k];
        const Point2DC& oB = vecRing[(k + 1) % vecRing.size()];
        const double dAX = oA.GetX() - oPoint.GetX(), dAY = oA.GetY() - oPoint.GetY();
        const double dBX = oB.GetX() - oPoint.GetX(), dBY = oB.GetY() - oPoint.GetY();
        dAngle += std::atan2(dAX * dBY - dAY * dBX, dAX * dBX + dAY * dBY);
    }
    return std::lround(dAngle / (2.0 * std::numbers::pi));
}

// Whole and half metres are exact in these products: a point lies on a side of a ring of
// whole-metre vertices exactly when it is in line with it and within its box.
bool IsOnRing(const std::vector<Point2DC>& vecRing, const Point2DC& oPoint)
{
    for (size_t k = 0; k < vecRing.size(); ++k)
    {
        const Point2DC& oA = vecRing[k];
        const Point2DC& oB = vecRing[(k + 1) % vecRing.size()];
        const double dCross = (oB.GetX() - oA.GetX()) * (oPoint.GetY() - oA.GetY()) -
                              (oB.GetY() - oA.GetY()) * (oPoint.GetX() - oA.GetX());
        if (dCross == 0.0 && std::min(oA.GetX(), oB.GetX()) <= oPoint.GetX() &&
            oPoint.GetX() <= std::max(oA.GetX(), oB.GetX()) && std::min(oA.GetY(), oB.GetY()) <= oPoint.GetY() &&
            oPoint.GetY() <= std::max(oA.GetY(), oB.GetY()))
            return true;
    }
    return false;
}

// On rings of whole-metre vertices, whose rows the points' rows meet vertex by vertex: a
// point off the ring is inside exactly when the ring winds an odd number of times about
// it; a point on it is outside.
TEST(PolygonBandsTest, TheWalkAndTheBandsAnswerAsTheWindingNumber)
{
    UTL::ClearAssertionReports();
    for (const RingS& oRing : Rings())
    {
        const bool bWholeMetres = std::all_of(oRing.vecVertices.begin(), oRing.vecVertices.end(), [](const Point2DC& o) {
            return o.GetX() == std::round(o.GetX()) && o.GetY() == std::round(o.GetY());
        });
        if (!bWholeMetres)
            continue;
        SES::PolygonZoneC oZone;
        ASSERT_TRUE(oZone.SetRing(oRing.vecVertices)) << oRing.pszName;
        for (const Point2DC& oPoint : Points())
        {
            const bool bInside = !IsOnRing(oRing.vecVertices, oPoint) && WindingNumber(oRing.vecVertices, oPoint) % 2 != 0;
            ASSERT_EQ(bInside, ShotpegModelC::IsInsidePolygon(oPoint, oZone.GetVertices(), oZone.GetVertexCount()))
                << oRing.pszName << " at " << oPoint.GetX() << " " << oPoint.GetY();
            ASSERT_EQ(bInside, oZone.IsInside(oPoint)) << oRing.pszName << " at " << oPoint.GetX() << " " << oPoint.GetY();
        }
    }
    EXPECT_TRUE(UTL::GetAssertionReports().empty());
}

TEST(PolygonBandsTest, ARingOfNoBandsIsWalkedWhole)
{
    UTL::ClearAssertionReports();
    // A vertex beyond the finite: the turn tests no longer follow the rows.
    std::vector<Point2DC> vecRing = {{0, 0}, {10, 0}, {10, 10}, {HUGE_VAL, 5}, {0, 10}, {0, 0}};
    vecRing.insert(vecRing.begin(), vecRing[vecRing.size() - 1]);
    SES::PolygonBandsC oBands;
    oBands.Build(vecRing.data(), 6);
    for (const Point2DC& oPoint : {Point2DC(5, 5), Point2DC(5, 0), Point2DC(20, 5), Point2DC(5, 20)})
        EXPECT_EQ(ShotpegModelC::IsInsidePolygon(oPoint, vecRing.data(), 6), oBands.IsInside(oPoint));
    // Nothing is inside bands never built, and the walk tells of it.
    EXPECT_FALSE(SES::PolygonBandsC().IsInside(Point2DC(5, 5)));
    EXPECT_EQ(1u, UTL::GetAssertionReports().size());
    UTL::ClearAssertionReports();
}
} // namespace
