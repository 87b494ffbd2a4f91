/*
 * Grows, flattens and measures a chain of vertices held as one flat array of x, y, z triples. A
 * flag says whether the last vertex joins the first, which adds an edge to the perimeter and is
 * required for an area.
 */
#include "MscKernel/GMultiLine.h"

#include <cmath>

namespace MscKernel::PolyLine
{
namespace
{
double Length(const Point::GPointDouble& v) { return std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z); }
} // namespace

void GMultiLine::InsertLast(const Point::GPointDouble& oVertex, double)
{
    // The longer array is built aside and swapped in last, so a failed allocation leaves the line
    // as it was. Every insertion therefore copies all vertices.
    std::vector<double, KitAllocator<double>> vecXyz;
    vecXyz.reserve(m_vecXyz.size() + 3);
    vecXyz.assign(m_vecXyz.begin(), m_vecXyz.end());
    vecXyz.insert(vecXyz.end(), {oVertex.x, oVertex.y, oVertex.z});
    m_vecXyz.swap(vecXyz);
}

double GMultiLine::GetPerimeter() const
{
    const std::size_t nVertices = GetNbVertices();
    // Four vertices have four edges when closed and three when open. Zero is handled apart because
    // the unsigned 0 - 1 would wrap round.
    const std::size_t nEdges = m_bClosed ? nVertices : (nVertices > 0 ? nVertices - 1 : 0);
    double dLength = 0.0;
    for (std::size_t i = 0; i < nEdges && nVertices > 1; ++i)
    {
        const Point::GPointDouble a = GetVertex(i);
        const Point::GPointDouble b = GetVertex((i + 1) % nVertices);
        dLength += Length({b.x - a.x, b.y - a.y, b.z - a.z});
    }
    return dLength;
}

int GMultiLine::Projection(const Point::GPointDouble& oPoint, const Point::GPointDouble& oNormal)
{
    const double dNorm = Length(oNormal);
    // The negated comparison also refuses NaN, and nothing has been moved yet.
    if (!(dNorm > 0.0) || !std::isfinite(dNorm))
    {
        return 1;
    }
    const double nx = oNormal.x / dNorm, ny = oNormal.y / dNorm, nz = oNormal.z / dNorm;
    for (std::size_t i = 0; i < m_vecXyz.size(); i += 3)
    {
        // d is the signed distance from the plane: with the origin, normal (0, 0, 2) and vertex
        // (1, 1, 5), d is 5 and the vertex becomes (1, 1, 0).
        const double d = (m_vecXyz[i] - oPoint.x) * nx + (m_vecXyz[i + 1] - oPoint.y) * ny + (m_vecXyz[i + 2] - oPoint.z) * nz;
        m_vecXyz[i] -= d * nx;
        m_vecXyz[i + 1] -= d * ny;
        m_vecXyz[i + 2] -= d * nz;
    }
    return 0;
}

double GMultiLine::GetArea(const Point::GPointDouble& oDirection) const
{
    const double dNorm = Length(oDirection);
    const std::size_t nVertices = GetNbVertices();
    if (!m_bClosed || nVertices < 3 || !(dNorm > 0.0) || !std::isfinite(dNorm))
    {
        return 0.0;
    }
    // Relative to the first vertex, so that national-grid coordinates keep their digits.
    const Point::GPointDouble o = GetVertex(0);
    double sx = 0.0, sy = 0.0, sz = 0.0;
    for (std::size_t i = 1; i + 1 < nVertices; ++i)
    {
        const Point::GPointDouble a = GetVertex(i);
        const Point::GPointDouble b = GetVertex(i + 1);
        const double ax = a.x - o.x, ay = a.y - o.y, az = a.z - o.z;
        const double bx = b.x - o.x, by = b.y - o.y, bz = b.z - o.z;
        sx += ay * bz - az * by;
        sy += az * bx - ax * bz;
        sz += ax * by - ay * bx;
    }
    // The sums hold twice the area vector, so a unit square seen along its normal gives 2 / 2 = 1.
    // The absolute value makes the winding irrelevant.
    return std::fabs(sx * oDirection.x + sy * oDirection.y + sz * oDirection.z) / (2.0 * dNorm);
}
} // namespace MscKernel::PolyLine
