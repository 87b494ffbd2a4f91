#include "GMP/TerrainModelC.h"
#include <cmath>
#include <functional>

namespace GMP
{
bool Triangle3DC::IsComplete() const
{
    for (const Point3DC& oPoint : m_aoPoints)
    {
        if (!std::isfinite(oPoint.GetX()) || !std::isfinite(oPoint.GetY()) || !std::isfinite(oPoint.GetZ()) ||
            IsUndefined(oPoint.GetX()) || IsUndefined(oPoint.GetY()) || !oPoint.HasHeight())
        {
            return false;
        }
    }
    return true;
}

size_t TerrainModelC::PointHashS::operator()(const PointS& o) const
{
    const std::hash<double> h;
    return h(o.dX) ^ (h(o.dY) * 31) ^ (h(o.dZ) * 131) ^ (o.ulPointId * 1000003);
}

unsigned int TerrainModelC::IndexOf(const Point3DC& oPoint)
{
    const PointS oKey{oPoint.GetX(), oPoint.GetY(), oPoint.GetZ(), oPoint.GetPointId()};
    const auto [itr, bNew] = m_mapIndex.emplace(oKey, static_cast<unsigned int>(m_vecPoints.size()));
    if (bNew)
    {
        m_vecPoints.push_back(oKey);
        m_bPointIds = m_bPointIds || oKey.ulPointId != 0;
    }
    return itr->second;
}

long TerrainModelC::AddTriangle(const Triangle3DC& oTriangle)
{
    if (!oTriangle.IsComplete())
    {
        return -1;
    }
    m_vecFaces.push_back({IndexOf(oTriangle.GetPoint(0)), IndexOf(oTriangle.GetPoint(1)), IndexOf(oTriangle.GetPoint(2))});
    return static_cast<long>(m_vecFaces.size() - 1);
}

Triangle3DC TerrainModelC::GetTriangle(size_t nIndex) const
{
    std::array<Point3DC, 3> aoCorners;
    for (size_t n = 0; n < 3; ++n)
    {
        const PointS& oPoint = m_vecPoints[m_vecFaces[nIndex][n]];
        aoCorners[n].Set(oPoint.dX, oPoint.dY, oPoint.dZ);
        aoCorners[n].SetPointId(oPoint.ulPointId);
    }
    return {aoCorners[0], aoCorners[1], aoCorners[2]};
}
} // namespace GMP
