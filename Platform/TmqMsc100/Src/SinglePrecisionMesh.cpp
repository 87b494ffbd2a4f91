#include "SinglePrecisionMesh.h"

#include "Dxf/Faces.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <set>

namespace MscKernel::Mesh
{
namespace
{
using Point = SinglePrecisionMesh::Point;

Point Nearest(const double* pExact)
{
    return {static_cast<float>(pExact[0]), static_cast<float>(pExact[1]), static_cast<float>(pExact[2])};
}

// The value n steps of single precision from f.
float Stepped(float f, int n)
{
    for (; n > 0; --n)
    {
        f = std::nextafter(f, INFINITY);
    }
    for (; n < 0; ++n)
    {
        f = std::nextafter(f, -INFINITY);
    }
    return f;
}

double SquaredDistance(const Point& o, const double* pExact)
{
    double d = 0.0;
    for (int k = 0; k < 3; ++k)
    {
        const double e = static_cast<double>(o[k]) - pExact[k];
        d += e * e;
    }
    return d;
}

// The free point nearest the exact one on the first ring of steps around its nearest point
// that has one.
Point FreePointNear(const double* pExact, const std::set<Point>& setTaken)
{
    const Point oCentre = Nearest(pExact);
    for (int nRing = 1;; ++nRing)
    {
        Point oBest = oCentre;
        double dBest = INFINITY;
        for (int i = -nRing; i <= nRing; ++i)
            for (int j = -nRing; j <= nRing; ++j)
                for (int k = -nRing; k <= nRing; ++k)
                {
                    if (std::max({std::abs(i), std::abs(j), std::abs(k)}) != nRing)
                        continue;
                    const Point oCandidate = {Stepped(oCentre[0], i), Stepped(oCentre[1], j), Stepped(oCentre[2], k)};
                    const double dDistance = SquaredDistance(oCandidate, pExact);
                    if (dDistance < dBest && setTaken.count(oCandidate) == 0)
                    {
                        dBest = dDistance;
                        oBest = oCandidate;
                    }
                }
        if (dBest < INFINITY)
            return oBest;
    }
}
} // namespace

SinglePrecisionMesh::SinglePrecisionMesh(const double* pXyz, std::size_t nVertices) : m_vecPoints(nVertices)
{
    std::map<std::array<double, 3>, Point> mapSame;
    std::set<Point> setTaken;
    for (std::size_t v = 0; v < nVertices; ++v)
    {
        const double* pExact = pXyz + 3 * v;
        const auto [itSame, bNew] = mapSame.try_emplace({pExact[0], pExact[1], pExact[2]});
        if (bNew)
        {
            itSame->second = Nearest(pExact);
            if (setTaken.count(itSame->second) != 0)
            {
                itSame->second = FreePointNear(pExact, setTaken);
                ++m_nMoved;
            }
            setTaken.insert(itSame->second);
            for (const float f : itSame->second)
            {
                m_fLargest = std::max(m_fLargest, std::fabs(f));
            }
        }
        m_vecPoints[v] = itSame->second;
    }
}

bool SinglePrecisionMesh::Facet(const std::uint32_t* pCorners, float (&afValues)[12]) const
{
    std::array<Dxf::Corner, 3> aoCorner{};
    for (int c = 0; c < 3; ++c)
    {
        const Point& oPoint = m_vecPoints[pCorners[c]];
        for (int k = 0; k < 3; ++k)
        {
            afValues[3 + 3 * c + k] = oPoint[k];
            aoCorner[c][k] = oPoint[k];
        }
    }
    const bool bArea = Dxf::SpansArea(aoCorner[0], aoCorner[1], aoCorner[2]);
    double n[3] = {0.0, 0.0, 0.0};
    for (int k = 0; k < 3 && bArea; ++k)
    {
        const int i = (k + 1) % 3;
        const int j = (k + 2) % 3;
        n[k] = (aoCorner[1][i] - aoCorner[0][i]) * (aoCorner[2][j] - aoCorner[0][j]) -
               (aoCorner[1][j] - aoCorner[0][j]) * (aoCorner[2][i] - aoCorner[0][i]);
    }
    const double dNorm = std::sqrt(n[0] * n[0] + n[1] * n[1] + n[2] * n[2]);
    for (int k = 0; k < 3; ++k)
    {
        afValues[k] = bArea ? static_cast<float>(n[k] / dNorm) : 0.0f;
    }
    return bArea;
}

double SinglePrecisionMesh::GetLargestStep() const
{
    return static_cast<double>(std::nextafter(m_fLargest, INFINITY) - m_fLargest);
}
} // namespace MscKernel::Mesh
