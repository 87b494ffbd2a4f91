/*
 * Reduces geometry to plan coordinates and measures how far a position lies from them.
 * SampleGeometry turns a point into one coordinate pair and a curve into a chain of pairs;
 * DistanceToPolyline accepts either form. Heights play no part.
 */
#include "ABL/MapGeometry.h"

#include "GMP/CurveC.h"
#include "GMP/LineC.h"
#include "GMP/Point3DC.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace ABL
{
namespace
{
// Steps along a bent curve: enough that a chord stays close to the arc on a small screen.
constexpr int CURVE_STEPS = 32;
} // namespace

std::vector<std::pair<double, double>> SampleGeometry(const GMP::GeometryBaseC* poGeometry)
{
    std::vector<std::pair<double, double>> vecCoords;
    if (poGeometry == nullptr || poGeometry->IsEmpty())
        return vecCoords;
    if (const auto* poPoint = dynamic_cast<const GMP::Point3DC*>(poGeometry))
    {
        vecCoords.emplace_back(poPoint->GetX(), poPoint->GetY());
        return vecCoords;
    }
    const auto* poCurve = dynamic_cast<const GMP::CurveC*>(poGeometry);
    if (poCurve == nullptr)
        return vecCoords;
    const double dLength = poCurve->GetLength();
    // A straight line needs just its two ends: with length 10 it is sampled at 0 and 10. Other
    // curves give up to 33 points.
    const int nSteps = dynamic_cast<const GMP::LineC*>(poCurve) != nullptr ? 1 : CURVE_STEPS;
    if (!std::isfinite(dLength) || dLength <= 0.0)
        return vecCoords;
    vecCoords.reserve(static_cast<size_t>(nSteps) + 1);
    for (int i = 0; i <= nSteps; ++i)
    {
        GMP::Point3DC oPoint;
        // A station that cannot be computed is left out, so the chain then joins its neighbours
        // directly.
        if (poCurve->ComputePointAlongCurve(dLength * i / nSteps, 0.0, oPoint) == GMP::GMP_S_OK && !oPoint.IsEmpty())
            vecCoords.emplace_back(oPoint.GetX(), oPoint.GetY());
    }
    return vecCoords;
}

double DistanceToPolyline(const std::vector<std::pair<double, double>>& vecCoords, double dX, double dY)
{
    // Also the result for an empty chain, so that it loses against any real distance.
    double dBest = std::numeric_limits<double>::max();
    if (vecCoords.size() == 1)
        return std::hypot(vecCoords[0].first - dX, vecCoords[0].second - dY);
    for (size_t i = 1; i < vecCoords.size(); ++i)
    {
        const double dAx = vecCoords[i - 1].first, dAy = vecCoords[i - 1].second;
        const double dBx = vecCoords[i].first - dAx, dBy = vecCoords[i].second - dAy;
        const double dLen2 = dBx * dBx + dBy * dBy;
        // Foot of the perpendicular as a fraction of the segment, clamped to its ends. For (0,0)
        // to (10,0) and the position (13,4) it is 1.3, clamped to 1, and the distance is 5. A
        // segment of zero length uses its start point.
        const double dT = dLen2 > 0.0 ? std::clamp(((dX - dAx) * dBx + (dY - dAy) * dBy) / dLen2, 0.0, 1.0) : 0.0;
        dBest = std::min(dBest, std::hypot(dAx + dT * dBx - dX, dAy + dT * dBy - dY));
    }
    return dBest;
}
} // namespace ABL
