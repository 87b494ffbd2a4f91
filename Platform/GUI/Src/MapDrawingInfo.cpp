#include "GUI/MapDrawingInfo.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace GUI
{
double DistanceToPolyline(const std::vector<std::pair<double, double>>& vecCoords, double dX, double dY)
{
    double dBest = std::numeric_limits<double>::max();
    if (vecCoords.size() == 1)
        return std::hypot(vecCoords[0].first - dX, vecCoords[0].second - dY);
    for (size_t i = 1; i < vecCoords.size(); ++i)
    {
        const double dAx = vecCoords[i - 1].first, dAy = vecCoords[i - 1].second;
        const double dBx = vecCoords[i].first - dAx, dBy = vecCoords[i].second - dAy;
        const double dLen2 = dBx * dBx + dBy * dBy;
        const double dT = dLen2 > 0.0 ? std::clamp(((dX - dAx) * dBx + (dY - dAy) * dBy) / dLen2, 0.0, 1.0) : 0.0;
        dBest = std::min(dBest, std::hypot(dAx + dT * dBx - dX, dAy + dT * dBy - dY));
    }
    return dBest;
}
} // namespace GUI
