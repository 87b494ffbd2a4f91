#include "GUI/NearestLineIndexC.h"

#include "GUI/MapDrawingInfo.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace
{
typedef std::vector<std::pair<double, double>> LineT;

// Whether no other line lies nearer the place than the own, measured against every vertex.
bool IsNearestOfAll(const std::vector<LineT>& vecLines, size_t nOwn, double dX, double dY)
{
    const double dOwn = GUI::DistanceToPolyline(vecLines[nOwn], dX, dY);
    for (size_t n = 0; n < vecLines.size(); ++n)
        if (n != nOwn && GUI::DistanceToPolyline(vecLines[n], dX, dY) < dOwn)
            return false;
    return true;
}

// The index answers as the measure against every vertex does, for places in the view, in its
// margin and far outside, among short pieces, points, pieces along the cells' edges, pieces that
// reach far beyond the view, and lines that touch or cross; in cells of 16 and of 4 pixels.
TEST(NearestLineIndexTest, AnswersAsEveryVertexMeasuredDoes)
{
    unsigned int unState = 99;
    auto Next = [&unState](double dFrom, double dTo) {
        unState = unState * 1103515245u + 12345u;
        return dFrom + (dTo - dFrom) * static_cast<double>((unState >> 8) % 100000) / 100000.0;
    };
    std::vector<LineT> vecLines;
    for (int n = 0; n < 60; ++n)
    {
        LineT vecLine;
        const size_t nVertices = n % 10 == 0 ? 1 : 2 + static_cast<size_t>(n % 7);
        for (size_t j = 0; j < nVertices; ++j)
            vecLine.emplace_back(Next(-100.0, 420.0), Next(-100.0, 340.0));
        vecLines.push_back(vecLine);
    }
    // Along a cell's edge, through a corner, beyond every side, the same piece twice, and empty;
    // one that leaves the cells and comes back, and points beyond them.
    vecLines.push_back({{0.0, 48.0}, {320.0, 48.0}});
    vecLines.push_back({{-200.0, 100.0}, {100.0, 100.0}, {-300.0, 150.0}, {-250.0, 200.0}, {150.0, 220.0}, {900.0, 230.0},
                        {950.0, -300.0}, {200.0, -250.0}, {210.0, 30.0}});
    vecLines.push_back({{-90.0, 500.0}});
    vecLines.push_back({{1200.0, -40.0}});
    vecLines.push_back({{48.0, -500.0}, {48.0, 800.0}});
    vecLines.push_back({{-5000.0, -4000.0}, {5000.0, 4000.0}});
    vecLines.push_back({{-5000.0, -4000.0}, {5000.0, 4000.0}});
    vecLines.push_back({{-3000.0, 900.0}, {3000.0, 900.0}});
    vecLines.push_back({});
    GUI::NearestLineIndexC oIndex(320.0, 240.0);
    GUI::NearestLineIndexC oFine(320.0, 240.0, 4.0);
    for (size_t n = 0; n < vecLines.size(); ++n)
    {
        oIndex.AddLine(vecLines[n], n);
        oFine.AddLine(vecLines[n], n);
    }
    size_t nNearest = 0;
    for (int n = 0; n < 20000; ++n)
    {
        const bool bFar = n % 50 == 0;
        const double dX = n % 97 == 0 ? 48.0 : Next(bFar ? -2000.0 : -80.0, bFar ? 2000.0 : 400.0);
        const double dY = n % 89 == 0 ? 48.0 : Next(bFar ? -2000.0 : -80.0, bFar ? 2000.0 : 320.0);
        const size_t nOwn = static_cast<size_t>(n) % vecLines.size();
        const bool bExpected = IsNearestOfAll(vecLines, nOwn, dX, dY);
        nNearest += bExpected ? 1 : 0;
        ASSERT_EQ(oIndex.IsNearest(nOwn, dX, dY), bExpected) << "line " << nOwn << " at " << dX << ", " << dY;
        ASSERT_EQ(oFine.IsNearest(nOwn, dX, dY), bExpected) << "line " << nOwn << " at " << dX << ", " << dY;
    }
    EXPECT_GT(nNearest, 100u);
}

// A line's pieces and a point together make one item: a tie between two items is the own's.
TEST(NearestLineIndexTest, ATieIsTheOwnItemsAndAnItemMayHoldSeveralLines)
{
    GUI::NearestLineIndexC oIndex(100.0, 100.0);
    oIndex.AddLine({{10.0, 10.0}, {10.0, 90.0}}, 0);
    oIndex.AddLine({{30.0, 10.0}, {30.0, 90.0}}, 1);
    oIndex.AddLine({{60.0, 50.0}}, 0);
    EXPECT_TRUE(oIndex.IsNearest(0, 20.0, 50.0));
    EXPECT_TRUE(oIndex.IsNearest(1, 20.0, 50.0));
    EXPECT_FALSE(oIndex.IsNearest(0, 32.0, 20.0));
    EXPECT_TRUE(oIndex.IsNearest(0, 50.0, 50.0));
    EXPECT_FALSE(oIndex.IsNearest(1, 50.0, 50.0));
    // What is added after a question counts in the next.
    oIndex.AddPoint(50.0, 52.0, 2);
    EXPECT_FALSE(oIndex.IsNearest(0, 50.0, 50.0));
    EXPECT_TRUE(oIndex.IsNearest(2, 50.0, 50.0));
    oIndex.AddLine({{40.0, 40.0}, {40.0, 60.0}}, 3);
    EXPECT_FALSE(oIndex.IsNearest(2, 42.0, 50.0));
    EXPECT_TRUE(oIndex.IsNearest(3, 42.0, 50.0));
}
} // namespace
