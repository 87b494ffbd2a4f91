/*
 * Compares the box counter with a plain scan over the same boxes, some picked by hand for their
 * edge cases and thousands drawn from a generator with a fixed start, so that a failure repeats.
 * Vector and counter must be filled in step, since a box held by one alone would make the counts
 * differ.
 */
#include "GUI/BoxCounterC.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace
{
using GUI::SvgLabelPlacerC;

// The reference count asks Overlaps of each box, so touching sides and undefined values count here
// just as that method decides.
size_t CountEach(const std::vector<SvgLabelPlacerC::BoxS>& vecBoxes, const SvgLabelPlacerC::BoxS& oBox)
{
    return static_cast<size_t>(
        std::count_if(vecBoxes.begin(), vecBoxes.end(), [&](const SvgLabelPlacerC::BoxS& oOther) { return oOther.Overlaps(oBox); }));
}

// The count is the one of testing every box: boxes of every size, beyond the view, touching
// the box only along a side, wider than the cells, and ones with an undefined or infinite side.
TEST(BoxCounterTest, CountsAsTestingEveryBoxDoes)
{
    constexpr double INF = std::numeric_limits<double>::infinity();
    constexpr double NAN_ = std::numeric_limits<double>::quiet_NaN();
    std::vector<SvgLabelPlacerC::BoxS> vecBoxes = {
        {-50.0, -50.0, -10.0, -10.0}, {310.0, 230.0, 400.0, 300.0}, {0.0, 0.0, 320.0, 240.0}, {100.0, 100.0, 101.0, 101.0},
        {100.0, 50.0, 40.0, 60.0},    {NAN_, 10.0, 20.0, 20.0},    {-INF, 5.0, INF, 6.0},    {INF, 0.0, INF, 10.0},
        {16.0, 16.0, 32.0, 32.0},     {-5.0, 200.0, 1000.0, 201.0}};
    unsigned int unState = 11;
    // Dropping the low 8 bits leaves 24, and dividing by 16777216, which is 2^24, gives a value
    // from 0 to below 1 before scaling. The unsigned product may wrap, which is well defined.
    auto Next = [&unState](double dRange) {
        unState = unState * 1103515245u + 12345u;
        return static_cast<double>(unState >> 8) / 16777216.0 * dRange;
    };
    // Corners start between -40 and 360 across and -40 and 280 down, so some boxes lie outside the
    // 320 by 240 view. One in ten may reach a size of 60.
    for (int n = 0; n < 3000; ++n)
    {
        const double dLeft = Next(400.0) - 40.0;
        const double dTop = Next(320.0) - 40.0;
        const double dSize = n % 10 == 0 ? 60.0 : 6.0;
        vecBoxes.push_back({dLeft, dTop, dLeft + Next(dSize), dTop + Next(dSize)});
    }
    GUI::BoxCounterC oCounter(320.0, 240.0);
    for (const SvgLabelPlacerC::BoxS& oBox : vecBoxes)
        oCounter.Add(oBox);
    std::vector<SvgLabelPlacerC::BoxS> vecAsked = {{16.0, 16.0, 32.0, 32.0}, {32.0, 32.0, 48.0, 48.0}, {101.0, 100.0, 120.0, 120.0},
                                                   {-100.0, -100.0, 500.0, 500.0}, {60.0, 55.0, 80.0, 58.0}, {NAN_, 0.0, 10.0, 10.0},
                                                   {-INF, 0.0, INF, 240.0}};
    for (int n = 0; n < 2000; ++n)
    {
        const double dLeft = Next(400.0) - 40.0;
        const double dTop = Next(320.0) - 40.0;
        vecAsked.push_back({dLeft, dTop, dLeft + Next(80.0), dTop + Next(40.0)});
    }
    for (const SvgLabelPlacerC::BoxS& oBox : vecAsked)
        ASSERT_EQ(oCounter.CountOverlapping(oBox), CountEach(vecBoxes, oBox))
            << oBox.dLeft << ' ' << oBox.dTop << ' ' << oBox.dRight << ' ' << oBox.dBottom;
    // Boxes added after a count count in the next.
    for (int n = 0; n < 50; ++n)
    {
        const double dLeft = Next(320.0);
        const double dTop = Next(240.0);
        vecBoxes.push_back({dLeft, dTop, dLeft + Next(100.0), dTop + Next(100.0)});
        oCounter.Add(vecBoxes.back());
    }
    EXPECT_EQ(oCounter.GetCount(), vecBoxes.size());
    for (const SvgLabelPlacerC::BoxS& oBox : vecAsked)
        ASSERT_EQ(oCounter.CountOverlapping(oBox), CountEach(vecBoxes, oBox));
}
} // namespace
