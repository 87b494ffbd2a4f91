/*
 * Measures how far a point lies from a polyline as the smallest distance to its pieces, each taken
 * from the offset OffsetToPiece gives.
 */
#include "GUI/MapDrawingInfo.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace GUI
{
double DistanceToPolyline(const std::vector<std::pair<double, double>>& vecCoords, double dX, double dY)
{
    // With no coordinates neither branch below runs, so this largest double is returned.
    double dBest = std::numeric_limits<double>::max();
    if (vecCoords.size() == 1)
        return std::hypot(vecCoords[0].first - dX, vecCoords[0].second - dY);
    for (size_t i = 1; i < vecCoords.size(); ++i)
    {
        const double dAx = vecCoords[i - 1].first, dAy = vecCoords[i - 1].second;
        const auto [dEx, dEy] = OffsetToPiece(dAx, dAy, vecCoords[i].first - dAx, vecCoords[i].second - dAy, dX, dY);
        dBest = std::min(dBest, std::hypot(dEx, dEy));
    }
    return dBest;
}
} // namespace GUI
