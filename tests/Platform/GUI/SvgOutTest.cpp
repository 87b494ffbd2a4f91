#include "GUI/SvgOutC.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

namespace
{
// A line's corners written through their own buffer read as the same numbers written one by
// one: across the buffer's refills, for the view's numbers and for those of the exact writer
// (small, large, halves of the sixth digit, negative zero).
TEST(SvgOutTest, ALinesCornersReadAsTheirNumbersOneByOne)
{
    std::vector<std::pair<double, double>> vecPlaces{{0.0, -0.0},   {0.5, -0.00012345678}, {1e7, -3.25e-300},
                                                     {123456.5, 1.0}, {-999999.7, 9.999995}, {319.99995, -240.0}};
    for (int n = 0; n < 500; ++n)
        vecPlaces.emplace_back(-2442.891 + 7.1234567 * n, 1566.5649 - std::sin(n) * 1000.0);
    for (const size_t nCount : {size_t{0}, size_t{1}, size_t{64}, size_t{65}, vecPlaces.size()})
    {
        const std::vector<std::pair<double, double>> vecLine(vecPlaces.begin(), vecPlaces.begin() + nCount);
        GUI::SvgOutC oOneByOne;
        oOneByOne << "points=\"";
        for (size_t j = 0; j < vecLine.size(); ++j)
            oOneByOne << (j ? " " : "") << vecLine[j].first << ',' << vecLine[j].second;
        GUI::SvgOutC oAtOnce;
        oAtOnce << "points=\"";
        oAtOnce.WritePlaces(vecLine);
        EXPECT_EQ(oOneByOne.Take(), oAtOnce.Take()) << nCount << " corners";
    }
}

// A picture laid out only for its furniture leaves no text; the text goes on where it is kept.
TEST(SvgOutTest, WhatIsDiscardedLeavesNoText)
{
    GUI::SvgOutC oOut;
    oOut << "<svg>";
    oOut.SetDiscarding(true);
    oOut << "<g>" << 1.5 << ' ' << 42;
    oOut.WritePlaces({{1.0, 2.0}});
    oOut.SetDiscarding(false);
    oOut << "</svg>";
    EXPECT_EQ("<svg></svg>", oOut.Take());
}
} // namespace
