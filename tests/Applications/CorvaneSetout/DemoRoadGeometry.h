#pragma once
// The demo road's first straight as plane geometry from its LandXML file: the centreline
// CL leaves (E 2000, N 5000) at 35 degrees from east for 120 m; L1 and R1 run 3.5 m left
// and right of it. On the straight each line's profile rises evenly from its start: CL
// from 100.0 by 5.6 m over 280 m, L1 and R1 from 99.9125 by 5.6 m over 278.657942 m and
// 281.341039 m.
#include "GMP/Point3DC.h"

#include <cmath>
#include <numbers>

namespace DemoRoad
{
constexpr double DEG = std::numbers::pi / 180.0;
constexpr double SIDE_OFFSET = 3.5;

// A point at a chainage of the straight, an offset from CL (positive right) and a height.
inline GMP::Point3DC OnFirstStraight(double dChainage, double dOffset, double dHeight)
{
    const double dDirection = 35.0 * DEG;
    return {2000.0 + dChainage * std::cos(dDirection) + dOffset * std::sin(dDirection),
            5000.0 + dChainage * std::sin(dDirection) - dOffset * std::cos(dDirection), dHeight};
}

inline double CLHeight(double dChainage)
{
    return 100.0 + dChainage * 5.6 / 280.0;
}

inline double L1Height(double dChainage)
{
    return 99.9125 + dChainage * 5.6 / 278.657942;
}

inline double R1Height(double dChainage)
{
    return 99.9125 + dChainage * 5.6 / 281.341039;
}
} // namespace DemoRoad
