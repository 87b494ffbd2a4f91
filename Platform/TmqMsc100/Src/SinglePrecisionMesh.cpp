#include "SinglePrecisionMesh.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <map>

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

// The points taken, each by the vertex that took it, in a table of open addressing: a
// mesh of millions of vertices finds its points without a node on the heap for each. A slot
// holds the vertex with the upper half of its point's hash, so that a search passes over
// the other points without reading them. Points compare by value: -0 and +0 are one point,
// as a reader takes them.
class TakenPoints
{
public:
    TakenPoints(const std::vector<Point>& vecPoints, std::size_t nVertices)
        : m_vecPoints(vecPoints), m_vecSlots(std::bit_ceil(std::max<std::size_t>(16, 2 * nVertices)), FREE_SLOT),
          m_nMask(m_vecSlots.size() - 1)
    {
    }

    static constexpr std::uint32_t FREE = std::numeric_limits<std::uint32_t>::max();

    // The vertex that took the point, FREE for none.
    std::uint32_t Owner(const Point& oPoint) const
    {
        const std::uint64_t nHash = Hash(oPoint);
        const std::uint64_t nTag = nHash & TAG;
        for (std::size_t i = nHash & m_nMask;; i = (i + 1) & m_nMask)
        {
            const std::uint64_t nSlot = m_vecSlots[i];
            if (nSlot == FREE_SLOT)
            {
                return FREE;
            }
            const auto nOwner = static_cast<std::uint32_t>(nSlot);
            if ((nSlot & TAG) == nTag && m_vecPoints[nOwner] == oPoint)
            {
                return nOwner;
            }
        }
    }
    bool IsTaken(const Point& oPoint) const { return Owner(oPoint) != FREE; }
    // The vertex takes its point, which no other holds.
    void Take(std::uint32_t nVertex)
    {
        const std::uint64_t nHash = Hash(m_vecPoints[nVertex]);
        std::size_t i = nHash & m_nMask;
        while (m_vecSlots[i] != FREE_SLOT)
        {
            i = (i + 1) & m_nMask;
        }
        m_vecSlots[i] = (nHash & TAG) | nVertex;
    }

private:
    static constexpr std::uint64_t TAG = 0xFFFFFFFF00000000ull;
    static constexpr std::uint64_t FREE_SLOT = std::numeric_limits<std::uint64_t>::max();

    // The slot from the lower bits, the tag from the upper.
    static std::uint64_t Hash(const Point& oPoint)
    {
        std::uint64_t nHash = 0;
        for (const float f : oPoint)
        {
            // +0.0f makes -0 into +0.
            nHash = (nHash ^ std::bit_cast<std::uint32_t>(f + 0.0f)) * 0x9E3779B97F4A7C15ull;
        }
        return nHash ^ (nHash >> 29);
    }

    const std::vector<Point>& m_vecPoints;
    std::vector<std::uint64_t> m_vecSlots;
    std::size_t m_nMask;
};

// The free point nearest the exact one on the first ring of steps around its nearest point
// that has one.
Point FreePointNear(const double* pExact, const TakenPoints& oTaken)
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
                    if (dDistance < dBest && !oTaken.IsTaken(oCandidate))
                    {
                        dBest = dDistance;
                        oBest = oCandidate;
                    }
                }
        if (dBest < INFINITY)
            return oBest;
    }
}

bool SameExact(const double* pA, const double* pB)
{
    return pA[0] == pB[0] && pA[1] == pB[1] && pA[2] == pB[2];
}
} // namespace

// Vertices in their order: the first of equal coordinates takes its nearest point, or the
// nearest free one when another took that, and the later ones share it.
SinglePrecisionMesh::SinglePrecisionMesh(const double* pXyz, std::size_t nVertices) : m_vecPoints(nVertices)
{
    TakenPoints oTaken(m_vecPoints, nVertices);
    // Only the vertices that moved need their coordinates looked up: an equal vertex finds
    // the others by the point they share.
    std::map<std::array<double, 3>, Point> mapMoved;
    for (std::size_t v = 0; v < nVertices; ++v)
    {
        const double* pExact = pXyz + 3 * v;
        const Point oNearest = Nearest(pExact);
        const std::uint32_t nOwner = oTaken.Owner(oNearest);
        if (nOwner != TakenPoints::FREE && SameExact(pXyz + 3 * std::size_t(nOwner), pExact))
        {
            m_vecPoints[v] = m_vecPoints[nOwner];
            continue;
        }
        if (nOwner == TakenPoints::FREE)
        {
            m_vecPoints[v] = oNearest;
        }
        else
        {
            const auto [itMoved, bNew] = mapMoved.try_emplace({pExact[0], pExact[1], pExact[2]});
            if (!bNew)
            {
                m_vecPoints[v] = itMoved->second;
                continue;
            }
            itMoved->second = FreePointNear(pExact, oTaken);
            m_vecPoints[v] = itMoved->second;
            ++m_nMoved;
        }
        oTaken.Take(static_cast<std::uint32_t>(v));
        for (const float f : m_vecPoints[v])
        {
            m_fLargest = std::max(m_fLargest, std::fabs(f));
        }
    }
}
double SinglePrecisionMesh::GetLargestStep() const
{
    return static_cast<double>(std::nextafter(m_fLargest, INFINITY) - m_fLargest);
}
} // namespace MscKernel::Mesh
