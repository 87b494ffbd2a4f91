#pragma once
#include <cmath>
#include <utility>
#include <vector>

// The plan area of a polygon, its corners in order, by the shoelace sum.
inline double PlanArea(const std::vector<std::pair<double, double>>& vecCorners)
{
    double dTwice = 0.0;
    for (size_t n = 0; n < vecCorners.size(); ++n)
    {
        const auto& oTo = vecCorners[(n + 1) % vecCorners.size()];
        dTwice += vecCorners[n].first * oTo.second - oTo.first * vecCorners[n].second;
    }
    return 0.5 * std::fabs(dTwice);
}
