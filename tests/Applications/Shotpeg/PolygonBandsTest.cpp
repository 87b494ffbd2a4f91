// The banded inside test answers as the full walk of the ring for every point, above all
// where the walk is delicate: points on the row of vertices, on sides running east, on
// vertices themselves, and rings whose vertices crowd a few rows.
#include "SES_PolygonBands.h"
#include "SES_PolygonZone.h"
#include "SES_ShotpegModel.h"
#include "UTL/Report.h"

#include <gtest/gtest.h>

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
    // East of the ray's far end the walk alone answers.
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
