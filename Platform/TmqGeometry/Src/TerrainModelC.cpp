/*
 * Stores a triangulated surface as faces that index a shared point table, and answers height
 * queries by linear interpolation. AddTriangle takes complete triangles only and merges repeated
 * corners through IndexOf; GetTriangle rebuilds a triangle from the table. A height query scans
 * the faces in the order they were added, takes the first whose plan contains the position, and
 * weights its corner heights.
 */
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

namespace
{
// Barycentric weights of the point's plan position in the triangle's plan; false for a
// triangle without plan area.
bool PlanWeights(const Triangle3DC& oTriangle, const Point3DC& oAt, std::array<double, 3>& adWeights)
{
    const Point3DC& oA = oTriangle.GetPoint(0);
    const Point3DC& oB = oTriangle.GetPoint(1);
    const Point3DC& oC = oTriangle.GetPoint(2);
    // Twice the signed plan area. Its sign follows the winding, and dividing by it cancels that,
    // so inner points get positive weights either way round. Corners (0,0), (4,0), (0,2) give 8,
    // and the point (1,1) gets the weights 0.25, 0.25 and 0.5.
    const double dArea = (oB.GetX() - oA.GetX()) * (oC.GetY() - oA.GetY()) - (oC.GetX() - oA.GetX()) * (oB.GetY() - oA.GetY());
    if (dArea == 0.0 || !std::isfinite(dArea))
    {
        return false;
    }
    adWeights[1] = ((oAt.GetX() - oA.GetX()) * (oC.GetY() - oA.GetY()) - (oC.GetX() - oA.GetX()) * (oAt.GetY() - oA.GetY())) / dArea;
    adWeights[2] = ((oB.GetX() - oA.GetX()) * (oAt.GetY() - oA.GetY()) - (oAt.GetX() - oA.GetX()) * (oB.GetY() - oA.GetY())) / dArea;
    adWeights[0] = 1.0 - adWeights[1] - adWeights[2];
    return true;
}

// Points on an edge belong to the triangle despite rounding.
constexpr double EDGE_TOLERANCE = 1e-12;
} // namespace

bool Triangle3DC::Contains(const Point3DC& oAt) const
{
    std::array<double, 3> adWeights{};
    if (IsUndefined(oAt.GetX()) || IsUndefined(oAt.GetY()) || !PlanWeights(*this, oAt, adWeights))
    {
        return false;
    }
    for (double dWeight : adWeights)
    {
        // A negative weight puts the point beyond the edge opposite that corner. The weights sum
        // to one, so no upper limit needs a test.
        if (dWeight < -EDGE_TOLERANCE)
        {
            return false;
        }
    }
    return true;
}

ResultT Triangle3DC::GetHeight(const Point3DC& oAt, double& dHeight) const
{
    std::array<double, 3> adWeights{};
    // Contains looks at the plan alone, so the corner heights need their own check. On failure
    // dHeight keeps its old value.
    if (!Contains(oAt) || !IsComplete() || !PlanWeights(*this, oAt, adWeights))
    {
        return GMP_E_FAIL;
    }
    dHeight = 0.0;
    for (size_t n = 0; n < 3; ++n)
    {
        // Weights 0.25, 0.25, 0.5 on heights 10, 20, 30 give 22.5.
        dHeight += adWeights[n] * m_aoPoints[n].GetZ();
    }
    return GMP_S_OK;
}

ResultT TerrainModelC::GetFacet(const Point3DC& oAt, std::optional<Triangle3DC>& oFacet) const
{
    for (size_t nIndex = 0; nIndex < m_vecFaces.size(); ++nIndex)
    {
        Triangle3DC oTriangle = GetTriangle(nIndex);
        if (oTriangle.Contains(oAt))
        {
            oFacet = oTriangle;
            return GMP_S_OK;
        }
    }
    return GMP_E_FAIL;
}

ResultT TerrainModelC::GetHeight(const Point3DC& oAt, double& dHeight) const
{
    std::optional<Triangle3DC> oFacet;
    const ResultT lResult = GetFacet(oAt, oFacet);
    // oFacet is empty after a failure, so the dereference depends on failure codes being negative.
    return lResult < 0 ? lResult : oFacet->GetHeight(oAt, dHeight);
}

size_t TerrainModelC::PointHashS::operator()(const PointS& o) const
{
    const std::hash<double> h;
    return h(o.dX) ^ (h(o.dY) * 31) ^ (h(o.dZ) * 131) ^ (o.ulPointId * 1000003);
}

unsigned int TerrainModelC::IndexOf(const Point3DC& oPoint)
{
    const PointS oKey{oPoint.GetX(), oPoint.GetY(), oPoint.GetZ(), oPoint.GetPointId()};
    // The table size is the index a new point will get; a known key keeps its earlier one. The
    // push_back below must follow, or map and table fall out of step.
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
    // Tested before IndexOf runs, so a rejected triangle leaves no points in the table.
    if (!oTriangle.IsComplete())
    {
        return -1;
    }
    m_vecFaces.push_back({IndexOf(oTriangle.GetPoint(0)), IndexOf(oTriangle.GetPoint(1)), IndexOf(oTriangle.GetPoint(2))});
    return static_cast<long>(m_vecFaces.size() - 1);
}

// nIndex must be below the face count, as it is in GetFacet's loop.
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
