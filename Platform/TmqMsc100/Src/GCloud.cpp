/*
 * Keeps points as one flat array of x, y, z triples and adds, copies, thins, sorts and measures
 * them. Where an operation replaces the array, it fills the new one aside and swaps it in, so a
 * failed allocation leaves the cloud as it was. The mean neighbour distance is computed on demand
 * and kept; code that adds or replaces points must call Invalidate or carry the matching mean
 * along. Several operations ask KitFault first and, when a fault is due, answer from nResult
 * without doing their work.
 */
#include "MscKernel/GCloud.h"
#include "MscKernel/KitExceptions.h"
#include "MscKernel/KitFault.h"
#include "KitGuard.h"
#include "ProgressRun.h"

#include <CGAL/Orthogonal_k_neighbor_search.h>
#include <CGAL/Search_traits_3.h>
#include <CGAL/Simple_cartesian.h>
#include <CGAL/spatial_sort.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <utility>

namespace MscKernel::Cloud
{
namespace
{
using Testing::KitFault;

// The 21 low bits of n, each moved to every third place: x, y and z interleave to one key.
std::uint64_t SpreadBits(std::uint32_t n)
{
    // Each step halves the groups of bits and moves the upper half away, until two free places
    // follow each bit: 5 (binary 101) becomes 65 (binary 1000001).
    std::uint64_t x = n & 0x1FFFFFu;
    x = (x | x << 32) & 0x1F00000000FFFFull;
    x = (x | x << 16) & 0x1F0000FF0000FFull;
    x = (x | x << 8) & 0x100F00F00F00F00Full;
    x = (x | x << 4) & 0x10C30C30C30C30C3ull;
    x = (x | x << 2) & 0x1249249249249249ull;
    return x;
}

// The points' places along a Z-order curve over their bounding box: neighbours on the
// curve are neighbours in space, so that taking points at even steps along it spreads
// them over the cloud.
std::vector<std::uint32_t> ZOrder(const double* pXyz, std::size_t nPoints)
{
    // Reads the first point unasked, so nPoints must be at least 1; Reduce calls this only for a
    // cloud with points.
    std::array<double, 3> adMin{pXyz[0], pXyz[1], pXyz[2]};
    std::array<double, 3> adMax = adMin;
    for (std::size_t i = 0; i < nPoints; ++i)
    {
        for (int a = 0; a < 3; ++a)
        {
            adMin[a] = std::min(adMin[a], pXyz[3 * i + a]);
            adMax[a] = std::max(adMax[a], pXyz[3 * i + a]);
        }
    }
    // Each point's key with its index: ties keep the points' order, alike on every run.
    std::vector<std::pair<std::uint64_t, std::uint32_t>> vecKeyed(nPoints);
    constexpr double CELLS = 2097151.0; // 21 bits an axis
    for (std::size_t i = 0; i < nPoints; ++i)
    {
        std::uint64_t nKey = 0;
        for (int a = 0; a < 3; ++a)
        {
            const double dExtent = adMax[a] - adMin[a];
            // The lowest value falls in cell 0 and the highest in cell 2097151; with x from 0 to
            // 10, x = 5 gives 1048575. A flat axis takes cell 0, which avoids dividing 0 by 0.
            const auto nCell = dExtent > 0.0 ? static_cast<std::uint32_t>((pXyz[3 * i + a] - adMin[a]) / dExtent * CELLS) : 0u;
            // x takes the highest bit of each group of three, then y, then z.
            nKey |= SpreadBits(nCell) << (2 - a);
        }
        vecKeyed[i] = {nKey, static_cast<std::uint32_t>(i)};
    }
    std::sort(vecKeyed.begin(), vecKeyed.end());
    std::vector<std::uint32_t> vecOrder(nPoints);
    for (std::size_t i = 0; i < nPoints; ++i)
    {
        vecOrder[i] = vecKeyed[i].second;
    }
    return vecOrder;
}
} // namespace

GCloud::GCloud(int nType, int, int, bool, void*) : m_nType(nType) {}

GCloud& GCloud::operator=(const GCloud& oOther)
{
    int nResult = 0;
    KitFault::Due("Assign", nResult);
    if (this != &oOther)
    {
        // The copy is reserved first so that it holds no spare room, and swapped in only when
        // complete. The type is not copied.
        std::vector<double, KitAllocator<double>> vecCopy;
        vecCopy.reserve(oOther.m_vecXyz.size());
        vecCopy.assign(oOther.m_vecXyz.begin(), oOther.m_vecXyz.end());
        m_vecXyz.swap(vecCopy);
        m_dMeanDistance = oOther.m_dMeanDistance;
        m_bMeanKnown = oOther.m_bMeanKnown;
    }
    return *this;
}

void GCloud::SetType(int nType, double, double, void*) { m_nType = nType; }

Point::GPointDouble GCloud::GetPoint(std::size_t nIndex) const
{
    return {m_vecXyz[3 * nIndex], m_vecXyz[3 * nIndex + 1], m_vecXyz[3 * nIndex + 2]};
}

bool GCloud::IsStorable(const Point::GPointDouble& oPoint)
{
    for (double d : {oPoint.x, oPoint.y, oPoint.z})
    {
        // The finite test is needed besides the bound: a NaN compares false with any bound and
        // would pass.
        if (!std::isfinite(d) || std::fabs(d) > COORDINATE_BOUND)
        {
            return false;
        }
    }
    return true;
}

bool GCloud::AddPointInMemory(const Point::GPointDouble& oPoint)
{
    if (!IsStorable(oPoint))
    {
        return false;
    }
    if (m_vecXyz.capacity() < m_vecXyz.size() + 3)
    {
        // Doubling keeps a long run of single adds cheap; the second value serves the empty cloud,
        // whose doubled size is still 0.
        m_vecXyz.reserve(std::max<std::size_t>(m_vecXyz.size() * 2, m_vecXyz.size() + 3));
    }
    m_vecXyz.insert(m_vecXyz.end(), {oPoint.x, oPoint.y, oPoint.z});
    Invalidate();
    return true;
}

void GCloud::Reserve(std::size_t nPoints)
{
    // The count is in points, the capacity in doubles. A smaller request never shrinks the array.
    if (3 * nPoints > m_vecXyz.capacity())
    {
        m_vecXyz.reserve(3 * nPoints);
    }
}

bool GCloud::Append(const GCloud& oSource, General::Thermometer* poThermometer)
{
    int nResult = 0;
    if (KitFault::Due("Append", nResult))
    {
        return nResult != 0;
    }
    // Inserting a vector's own range into itself is not allowed, so a cloud cannot be appended to
    // itself.
    if (&oSource == this)
    {
        return false;
    }
    General::ProgressRun oRun(poThermometer, oSource.GetNbPoints());
    Reserve(GetNbPoints() + oSource.GetNbPoints());
    m_vecXyz.insert(m_vecXyz.end(), oSource.m_vecXyz.begin(), oSource.m_vecXyz.end());
    Invalidate();
    oRun.Finish();
    return true;
}

// Thins the cloud to nCount points spread over its space. The kept points come out in curve order,
// not in the order of this cloud; a count of 0 empties the target, and a count at or above the
// cloud's size copies it whole.
bool GCloud::Reduce(std::size_t nCount, GCloud& oTarget, General::Thermometer* poThermometer) const
{
    int nResult = 0;
    if (KitFault::Due("Reduce", nResult))
    {
        return nResult != 0;
    }
    const std::size_t nPoints = GetNbPoints();
    if (&oTarget == this)
    {
        return false;
    }
    if (nCount >= nPoints)
    {
        oTarget = *this;
        return true;
    }
    General::ProgressRun oRun(poThermometer, nCount);
    std::vector<double, KitAllocator<double>> vecKept;
    vecKept.reserve(3 * nCount);
    if (nCount > 0)
    {
        const std::vector<std::uint32_t> vecOrder = Guarded([this, nPoints] { return ZOrder(m_vecXyz.data(), nPoints); });
        for (std::size_t k = 0; k < nCount; ++k)
        {
            // The middle of each of nCount equal stretches of the curve.
            const std::size_t nIndex = vecOrder[static_cast<std::size_t>((2 * k + 1) * static_cast<long double>(nPoints) / (2 * nCount))];
            vecKept.insert(vecKept.end(), m_vecXyz.begin() + 3 * nIndex, m_vecXyz.begin() + 3 * nIndex + 3);
            oRun.Step(k);
        }
    }
    oTarget.m_vecXyz.swap(vecKept);
    oTarget.Invalidate();
    oRun.Finish();
    return true;
}

// The mean goes with its points, so neither cloud has to measure again; each keeps its own type.
void GCloud::Swap(GCloud& oOther) noexcept
{
    m_vecXyz.swap(oOther.m_vecXyz);
    std::swap(m_dMeanDistance, oOther.m_dMeanDistance);
    std::swap(m_bMeanKnown, oOther.m_bMeanKnown);
}

void GCloud::Sort()
{
    int nResult = 0;
    if (KitFault::Due("Sort", nResult))
    {
        return;
    }
    auto* pBegin = reinterpret_cast<std::array<double, 3>*>(m_vecXyz.data());
    static_assert(sizeof(std::array<double, 3>) == 3 * sizeof(double));
    // Arrays compare element by element: by x, then y, then z. The set of points stays the same,
    // so the known mean stays valid.
    std::sort(pBegin, pBegin + GetNbPoints());
}

bool GCloud::Compact()
{
    int nResult = 0;
    if (KitFault::Due("Compact", nResult))
    {
        return nResult != 0;
    }
    // Old and new arrays exist side by side until the swap, so giving back spare room first takes
    // memory for a full copy.
    if (m_vecXyz.capacity() > m_vecXyz.size())
    {
        std::vector<double, KitAllocator<double>> vecExact;
        vecExact.reserve(m_vecXyz.size());
        vecExact.assign(m_vecXyz.begin(), m_vecXyz.end());
        m_vecXyz.swap(vecExact);
    }
    return true;
}

// The average distance from each point to its nearest other point, 0 for fewer than two points.
// Points at x = 0, 1 and 3 have distances 1, 1 and 2, a mean of 4/3. Though const, the call stores
// its result, so it is not a pure read.
double GCloud::GetMeanDistance(General::Thermometer* poThermometer) const
{
    int nResult = 0;
    if (KitFault::Due("GetMeanDistance", nResult))
    {
        return nResult;
    }
    if (m_bMeanKnown)
    {
        return m_dMeanDistance;
    }
    const std::size_t nPoints = GetNbPoints();
    double dMean = 0.0;
    if (nPoints >= 2)
    {
        dMean = Guarded([this, nPoints, poThermometer] {
            using Kernel = CGAL::Simple_cartesian<double>;
            using Traits = CGAL::Search_traits_3<Kernel>;
            using Search = CGAL::Orthogonal_k_neighbor_search<Traits>;
            std::vector<Kernel::Point_3> vecPoints;
            vecPoints.reserve(nPoints);
            for (std::size_t i = 0; i < nPoints; ++i)
            {
                vecPoints.emplace_back(m_vecXyz[3 * i], m_vecXyz[3 * i + 1], m_vecXyz[3 * i + 2]);
            }
            // Asked in space's order, each search finds its part of the tree at hand in memory.
            CGAL::spatial_sort(vecPoints.begin(), vecPoints.end(), Kernel());
            Search::Tree oTree(vecPoints.begin(), vecPoints.end());
            oTree.build();
            General::ProgressRun oRun(poThermometer, nPoints);
            double dSum = 0.0;
            for (std::size_t i = 0; i < nPoints; ++i)
            {
                // The nearest two: the point itself (or a twin at distance 0) and its neighbour.
                Search oSearch(oTree, vecPoints[i], 2);
                double dFarther = 0.0;
                for (const auto& oFound : oSearch)
                {
                    dFarther = std::max(dFarther, oFound.second);
                }
                // The search gives squared distances, so the root is taken once, after the larger
                // is chosen.
                dSum += std::sqrt(dFarther);
                oRun.Step(i);
            }
            oRun.Finish();
            return dSum / static_cast<double>(nPoints);
        });
    }
    // Stored only after the walk is complete: an exception on the way leaves the mean unknown and
    // the next call starts afresh.
    m_dMeanDistance = dMean;
    m_bMeanKnown = true;
    return dMean;
}
} // namespace MscKernel::Cloud
