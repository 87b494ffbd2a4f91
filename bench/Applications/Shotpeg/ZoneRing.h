#pragma once
// The outline of a round zone as the zone benchmarks lay it out: nVertices points on a circle.
#include "GMP/Point2DC.h"

#include <cmath>
#include <numbers>
#include <vector>

inline std::vector<GMP::Point2DC> Ring(double dX, double dY, double dRadius, int nVertices)
{
    std::vector<GMP::Point2DC> vecRing;
    for (int k = 0; k < nVertices; ++k)
    {
        const double dAngle = 2.0 * std::numbers::pi * k / nVertices;
        vecRing.emplace_back(dX + dRadius * std::cos(dAngle), dY + dRadius * std::sin(dAngle));
    }
    return vecRing;
}
