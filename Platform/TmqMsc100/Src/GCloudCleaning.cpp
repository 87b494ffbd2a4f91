// Cleaning a cloud: its clusters, the chaining of a boundary and the selection inside it.
#include "MscKernel/GCloud.h"
#include "MscKernel/KitExceptions.h"
#include "MscKernel/KitFault.h"
#include "MscKernel/KitSettings.h"
#include "KitGuard.h"
#include "ProgressRun.h"

#include <CGAL/Simple_cartesian.h>
#include <CGAL/Spatial_sort_traits_adapter_3.h>
#include <CGAL/spatial_sort.h>
#include <CGAL/cluster_point_set.h>
#include <CGAL/property_map.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <memory>
#include <numeric>

namespace MscKernel::Cloud
{
namespace
{
using Testing::KitFault;

// cluster_point_set asks for a solver it uses only for what this kit never asks of it.
struct NoSolver
{
    using FT = double;
    using Vector = int;
    using Matrix = int;
    static FT solve(const Matrix&, Vector&) { return 0.0; }
};

// The cluster of each point, numbered in the order of each cluster's first point.
std::vector<std::size_t> ClusterOf(const double* pXyz, std::size_t nPoints, double dDistance,
                                   General::Thermometer* poThermometer)
{
    using Kernel = CGAL::Simple_cartesian<double>;
    std::vector<Kernel::Point_3> vecPoints;
    vecPoints.reserve(nPoints);
    for (std::size_t i = 0; i < nPoints; ++i)
    {
        vecPoints.emplace_back(pXyz[3 * i], pXyz[3 * i + 1], pXyz[3 * i + 2]);
    }
    // Indices are sorted, not points, so vecCluster can be filled by each point's place in the
    // cloud, whatever order the walk takes.
    std::vector<std::size_t> vecIndices(nPoints);
    std::iota(vecIndices.begin(), vecIndices.end(), std::size_t{0});
    // Walked in space's order, a scan's neighbours are at hand in memory; the clusters are
    // numbered again in the order of their first point in the cloud afterwards.
    using Map = CGAL::Pointer_property_map<Kernel::Point_3>::type;
    CGAL::spatial_sort(vecIndices.begin(), vecIndices.end(),
                       CGAL::Spatial_sort_traits_adapter_3<Kernel, Map>(CGAL::make_property_map(vecPoints)));
    std::vector<std::size_t> vecCluster(nPoints);
    // CGAL's walk is one call: the escape is tested before it and after it. (Its callback
    // is not used: this CGAL keeps it by a reference to a copy that is gone by then.)
    General::ProgressRun oRun(poThermometer, nPoints);
    CGAL::cluster_point_set(vecIndices, CGAL::make_property_map(vecCluster),
                            CGAL::parameters::point_map(CGAL::make_property_map(vecPoints))
                                .neighbor_radius(dDistance)
                                .svd_traits(NoSolver())
                                .geom_traits(Kernel()));
    oRun.Finish();
    // One entry a point is enough, as there are no more clusters than points; SIZE_MAX marks a
    // cluster not met yet. Labels 2, 0, 2, 1 become 0, 1, 0, 2.
    std::vector<std::size_t> vecNumber(nPoints, SIZE_MAX);
    std::size_t nNext = 0;
    for (std::size_t& nCluster : vecCluster)
    {
        if (vecNumber[nCluster] == SIZE_MAX)
        {
            vecNumber[nCluster] = nNext++;
        }
        nCluster = vecNumber[nCluster];
    }
    return vecCluster;
}

// The corner of the bounding box that fnPick chooses, axis by axis (0, 0, 0 for no point).
template <typename Pick>
Point::GPointDouble Corner(const double* pXyz, std::size_t nPoints, Pick fnPick)
{
    std::array<double, 3> adCorner{};
    for (std::size_t i = 0; i < nPoints; ++i)
    {
        for (int a = 0; a < 3; ++a)
        {
            // The first point sets the start, so the zeros do not take part: the lowest of 5 and 9
            // is 5, not 0.
            adCorner[a] = i == 0 ? pXyz[a] : fnPick(adCorner[a], pXyz[3 * i + a]);
        }
    }
    return {adCorner[0], adCorner[1], adCorner[2]};
}

// Compares axis by axis, so the reach is a box and not a ball: two points can differ by the full
// accuracy on all three axes and still be the same.
bool SamePoint(const double* pA, const double* pB, double dAccuracy)
{
    return std::fabs(pA[0] - pB[0]) <= dAccuracy && std::fabs(pA[1] - pB[1]) <= dAccuracy &&
           std::fabs(pA[2] - pB[2]) <= dAccuracy;
}

// A polygon in the plane across the projection direction, its edges bucketed by rows so
// that a point meets only the edges that span its row.
class PlanPolygon
{
public:
    // Builds everything Contains needs, in a fixed order: the axes first, since Project uses them,
    // then the plan vertices without repeats, and the rows last, from the vertices that remain.
    // Call CanSelect before Contains, for an unusable polygon has no rows to look in.
    PlanPolygon(const PolyLine::GMultiLine& oPolygon, const Math::GVector3& oDirection, double dAccuracy)
        : m_dAccuracy(dAccuracy)
    {
        MakeAxes(oDirection);
        for (std::size_t i = 0; i < oPolygon.GetNbVertices(); ++i)
        {
            const Point::GPointDouble oVertex = oPolygon.GetVertex(i);
            const std::array<double, 2> adPlan = Project(oVertex.x, oVertex.y, oVertex.z);
            if (m_vecPlan.empty() || std::fabs(adPlan[0] - m_vecPlan.back()[0]) > dAccuracy ||
                std::fabs(adPlan[1] - m_vecPlan.back()[1]) > dAccuracy)
            {
                m_vecPlan.push_back(adPlan);
            }
        }
        // The edges close the ring by themselves, so a last vertex that repeats the first would
        // only add an edge of no use. The loop goes on because several end vertices may lie on the
        // first.
        while (m_vecPlan.size() > 1 && std::fabs(m_vecPlan.front()[0] - m_vecPlan.back()[0]) <= dAccuracy &&
               std::fabs(m_vecPlan.front()[1] - m_vecPlan.back()[1]) <= dAccuracy)
        {
            m_vecPlan.pop_back();
        }
        MakeRows();
    }

    // At least three vertices and an area: the polygon can tell inside from outside.
    bool CanSelect() const { return m_bUsable; }

    std::array<double, 2> Project(double dX, double dY, double dZ) const
    {
        // Two dot products: the part of the point along the projection direction drops out.
        return {dX * m_adU[0] + dY * m_adU[1] + dZ * m_adU[2], dX * m_adV[0] + dY * m_adV[1] + dZ * m_adV[2]};
    }

    // Casts a ray from the point toward greater u and flips the answer at each crossed edge, so an
    // odd count means inside. Both halves of a bow-tie are inside; an area that the outline
    // encloses twice is outside. A point within the accuracy of an edge is inside whatever the
    // count.
    bool Contains(const std::array<double, 2>& adPoint) const
    {
        if (adPoint[1] < m_dMinV - m_dAccuracy || adPoint[1] > m_dMaxV + m_dAccuracy)
        {
            return false;
        }
        // A point just beyond the lowest or highest v still gets the first or last row, where the
        // edge near it is filed.
        const auto nRow = RowOf(adPoint[1]);
        bool bInside = false;
        for (std::uint32_t nEdge : m_vecRows[nRow])
        {
            const std::array<double, 2>& adA = m_vecPlan[nEdge];
            const std::array<double, 2>& adB = m_vecPlan[(nEdge + 1) % m_vecPlan.size()];
            if (NearSegment(adPoint, adA, adB))
            {
                return true;
            }
            // Half-open in v: a vertex on the ray counts once.
            if ((adA[1] > adPoint[1]) != (adB[1] > adPoint[1]))
            {
                // The u at which the edge crosses the point's v. The ends lie on different sides
                // of it, so the divisor is not zero. On the edge from (0, 0) to (4, 4), v = 1
                // gives u = 1, which counts for a point at u = 0.5 but not at u = 2.
                const double dU = adA[0] + (adPoint[1] - adA[1]) / (adB[1] - adA[1]) * (adB[0] - adA[0]);
                if (dU > adPoint[0])
                {
                    bInside = !bInside;
                }
            }
        }
        return bInside;
    }

private:
    void MakeAxes(const Math::GVector3& oDirection)
    {
        const double dLength = std::sqrt(oDirection.x * oDirection.x + oDirection.y * oDirection.y + oDirection.z * oDirection.z);
        // A direction without length or with a value that is not finite spans no plan; the flag
        // later makes the polygon unusable.
        if (!std::isfinite(dLength) || dLength == 0.0)
        {
            m_bDirection = false;
            return;
        }
        const std::array<double, 3> adW{oDirection.x / dLength, oDirection.y / dLength, oDirection.z / dLength};
        if (adW[0] == 0.0 && adW[1] == 0.0)
        {
            // Along z the plan is x and y themselves, as the survey's plan is.
            m_adU = {1.0, 0.0, 0.0};
            // The sign follows the direction, so that U × V points along it, as in the general
            // case.
            m_adV = {0.0, adW[2] > 0.0 ? 1.0 : -1.0, 0.0};
            return;
        }
        // The help axis must not be near parallel to the direction, or the cross product would
        // shrink toward zero. Direction (1, 0, 0) takes z as help and gives U = (0, 1, 0) and V =
        // (0, 0, 1).
        const std::array<double, 3> adHelp = std::fabs(adW[2]) < 0.9 ? std::array<double, 3>{0.0, 0.0, 1.0} : std::array<double, 3>{1.0, 0.0, 0.0};
        m_adU = Normalised(Cross(adHelp, adW));
        // Needs no normalising: both factors have unit length and stand at right angles.
        m_adV = Cross(adW, m_adU);
    }
    static std::array<double, 3> Cross(const std::array<double, 3>& a, const std::array<double, 3>& b)
    {
        return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
    }
    // The vector must not be zero, as its length is the divisor.
    static std::array<double, 3> Normalised(const std::array<double, 3>& a)
    {
        const double d = std::sqrt(a[0] * a[0] + a[1] * a[1] + a[2] * a[2]);
        return {a[0] / d, a[1] / d, a[2] / d};
    }

    // Finds the range in v, decides whether the polygon is usable and files each edge under the
    // rows it touches. It reads m_bDirection and m_vecPlan, so both must be final by then.
    void MakeRows()
    {
        bool bArea = false;
        m_dMinV = HUGE_VAL;
        m_dMaxV = -HUGE_VAL;
        bool bFinite = m_bDirection;
        for (std::size_t i = 0; i < m_vecPlan.size(); ++i)
        {
            const std::array<double, 2>& adA = m_vecPlan[i];
            // Any vertex off the line of the first two gives an area (a signed sum would not:
            // a bow-tie's halves cancel).
            bArea = bArea || (m_vecPlan.size() >= 2 && (m_vecPlan[1][0] - m_vecPlan[0][0]) * (adA[1] - m_vecPlan[0][1]) !=
                                 (m_vecPlan[1][1] - m_vecPlan[0][1]) * (adA[0] - m_vecPlan[0][0]));
            m_dMinV = std::min(m_dMinV, adA[1]);
            m_dMaxV = std::max(m_dMaxV, adA[1]);
            bFinite = bFinite && std::isfinite(adA[0]) && std::isfinite(adA[1]);
        }
        m_bUsable = bFinite && m_vecPlan.size() >= 3 && bArea;
        if (!m_bUsable)
        {
            return;
        }
        const std::size_t nRows = m_vecPlan.size();
        // As many rows as vertices, all of equal height: four vertices between v = 0 and v = 8
        // give rows 2 high.
        m_dRowHeight = (m_dMaxV - m_dMinV) / static_cast<double>(nRows);
        m_vecRows.assign(nRows, {});
        for (std::size_t i = 0; i < m_vecPlan.size(); ++i)
        {
            const std::array<double, 2>& adA = m_vecPlan[i];
            const std::array<double, 2>& adB = m_vecPlan[(i + 1) % m_vecPlan.size()];
            // The accuracy widens the span, so a point just across a row border still meets the
            // edge it is near to. With rows 2 high from v = 0, an edge from v = 1 to v = 5 goes
            // into rows 0, 1 and 2.
            const std::size_t nFirst = RowOf(std::min(adA[1], adB[1]) - m_dAccuracy);
            const std::size_t nLast = RowOf(std::max(adA[1], adB[1]) + m_dAccuracy);
            for (std::size_t r = nFirst; r <= nLast; ++r)
            {
                m_vecRows[r].push_back(static_cast<std::uint32_t>(i));
            }
        }
    }
    std::size_t RowOf(double dV) const
    {
        // Values at or below the lowest v stop here, since a negative quotient must not be turned
        // into an unsigned number.
        if (!(m_dRowHeight > 0.0) || dV <= m_dMinV)
        {
            return 0;
        }
        // The highest v divides to exactly the number of rows, one past the end, and is held in
        // the last row.
        return std::min(m_vecRows.size() - 1, static_cast<std::size_t>((dV - m_dMinV) / m_dRowHeight));
    }
    // Measures to the nearest place on the segment, not on its endless line. For a = (0, 0), b =
    // (4, 0) and p = (5, 1) the fraction 1.25 is held at 1, so the distance is taken to b and its
    // square is 2.
    bool NearSegment(const std::array<double, 2>& p, const std::array<double, 2>& a, const std::array<double, 2>& b) const
    {
        const double dUx = b[0] - a[0];
        const double dUy = b[1] - a[1];
        const double dLength2 = dUx * dUx + dUy * dUy;
        // A segment without length counts as its first end.
        double dT = dLength2 > 0.0 ? ((p[0] - a[0]) * dUx + (p[1] - a[1]) * dUy) / dLength2 : 0.0;
        dT = std::clamp(dT, 0.0, 1.0);
        const double dX = a[0] + dT * dUx - p[0];
        const double dY = a[1] + dT * dUy - p[1];
        return dX * dX + dY * dY <= m_dAccuracy * m_dAccuracy;
    }

    double m_dAccuracy;
    std::array<double, 3> m_adU{1.0, 0.0, 0.0};
    std::array<double, 3> m_adV{0.0, 1.0, 0.0};
    bool m_bDirection = true;
    bool m_bUsable = false;
    // The vertices in plan; edge i runs from vertex i to the next, and the last edge back to
    // vertex 0.
    std::vector<std::array<double, 2>> m_vecPlan;
    // For each row the numbers of the edges that touch it; an edge may stand in several rows.
    std::vector<std::vector<std::uint32_t>> m_vecRows;
    double m_dMinV = 0.0;
    double m_dMaxV = 0.0;
    double m_dRowHeight = 0.0;
};
} // namespace

// The greatest x, y and z taken separately, so the result need not be a point of the cloud: (1, 5,
// 0) and (4, 2, 0) give (4, 5, 0).
Point::GPointDouble GCloud::GetUpperPoint() const
{
    return Corner(m_vecXyz.data(), GetNbPoints(), [](double a, double b) { return std::max(a, b); });
}

Point::GPointDouble GCloud::GetLowerPoint() const
{
    return Corner(m_vecXyz.data(), GetNbPoints(), [](double a, double b) { return std::min(a, b); });
}

// Splits the cloud into clusters and adds them to oPieces as new clouds, largest first, behind
// what the table already holds. The caller owns the pieces. Points of clusters smaller than
// nSmallest land in no piece. An empty cloud answers 1, success 0.
int GCloud::Explode(Collection::TableSimpleOf<GCloud*>& oPieces, double dDistance, unsigned& nSmallest, void*,
                    General::Thermometer* poThermometer) const
{
    int nResult = 0;
    if (KitFault::Due("ExplodeCloud", nResult))
    {
        return nResult;
    }
    if (!std::isfinite(dDistance) || dDistance < 0.0)
    {
        return 4;
    }
    const std::size_t nPoints = GetNbPoints();
    if (nPoints == 0)
    {
        return 1;
    }
    const std::vector<std::size_t> vecCluster =
        Guarded([this, nPoints, dDistance, poThermometer] { return ClusterOf(m_vecXyz.data(), nPoints, dDistance, poThermometer); });
    // Cluster numbers run from 0 without gaps, so the highest plus one is their count.
    const std::size_t nClusters = *std::max_element(vecCluster.begin(), vecCluster.end()) + 1;
    std::vector<std::size_t> vecSize(nClusters, 0);
    for (std::size_t nCluster : vecCluster)
    {
        ++vecSize[nCluster];
    }
    std::vector<std::size_t> vecOrder(nClusters);
    std::iota(vecOrder.begin(), vecOrder.end(), std::size_t{0});
    // The sort is stable, so clusters of equal size stay in the order of their first points.
    std::stable_sort(vecOrder.begin(), vecOrder.end(), [&vecSize](std::size_t a, std::size_t b) { return vecSize[a] > vecSize[b]; });
    std::size_t nKept = 0;
    while (nKept < nClusters && vecSize[vecOrder[nKept]] >= nSmallest)
    {
        ++nKept;
    }
    // The largest cluster is kept even when it is smaller than nSmallest, so success yields at
    // least one piece.
    nKept = std::max<std::size_t>(nKept, 1);
    // Every piece is made before the table changes: a full memory adds none.
    std::vector<std::unique_ptr<GCloud>> vecMade;
    std::vector<std::size_t> vecPieceOf(nClusters, SIZE_MAX);
    for (std::size_t k = 0; k < nKept; ++k)
    {
        // Sizes 5, 9 and 2 with nSmallest 4 make cluster 1 piece 0 and cluster 0 piece 1; cluster
        // 2 keeps SIZE_MAX and its points are passed over.
        vecPieceOf[vecOrder[k]] = k;
        vecMade.push_back(std::make_unique<GCloud>(m_nType, 0, 0, true, nullptr));
        vecMade.back()->Reserve(vecSize[vecOrder[k]]);
    }
    // One pass over the cloud fills all the pieces, so each keeps its points in their original
    // order.
    for (std::size_t i = 0; i < nPoints; ++i)
    {
        const std::size_t nPiece = vecPieceOf[vecCluster[i]];
        if (nPiece != SIZE_MAX)
        {
            auto& vecXyz = vecMade[nPiece]->m_vecXyz;
            vecXyz.insert(vecXyz.end(), m_vecXyz.begin() + 3 * i, m_vecXyz.begin() + 3 * i + 3);
        }
    }
    // With the room made beforehand, Add does not allocate, so no piece released from its owner
    // can be lost to a failed allocation.
    oPieces.Reserve(oPieces.GetSize() + nKept);
    for (std::unique_ptr<GCloud>& poPiece : vecMade)
    {
        oPieces.Add(poPiece.release());
    }
    return 0;
}

// Joins the points in their stored order into one closed line; it does not look for neighbours.
// Only the one combination of arguments tested below is served, and others, like an empty cloud,
// give null. The caller owns the table and the line in it.
Collection::TableSimpleOf<PolyLine::GMultiLine*>* GCloud::Chain(int nMode, double dTolerance, bool bClosed, int nOptions,
                                                                double dGap) const
{
    int nResult = 0;
    if (KitFault::Due("Chain", nResult))
    {
        return nullptr;
    }
    if (nMode != 1 || dTolerance != 0.0 || !bClosed || nOptions != 0 || dGap != 0.0 || GetNbPoints() == 0)
    {
        return nullptr;
    }
    const double dAccuracy = General::Util1::AbsoluteAccuracyGet();
    std::vector<double> vecXyz;
    for (std::size_t i = 0; i < GetNbPoints(); ++i)
    {
        const double* pPoint = &m_vecXyz[3 * i];
        // Compared with the last point kept, not the last one read, so small steps add up: with an
        // accuracy of 1, x = 0, 0.6 and 1.2 keep 0 and 1.2.
        if (vecXyz.empty() || !SamePoint(pPoint, &vecXyz[vecXyz.size() - 3], dAccuracy))
        {
            vecXyz.insert(vecXyz.end(), pPoint, pPoint + 3);
        }
    }
    // The line is closed by its flag, so end points that repeat the start are dropped; at least
    // one point remains.
    while (vecXyz.size() > 3 && SamePoint(vecXyz.data(), &vecXyz[vecXyz.size() - 3], dAccuracy))
    {
        vecXyz.resize(vecXyz.size() - 3);
    }
    auto poLine = std::make_unique<PolyLine::GMultiLine>();
    poLine->Assign(vecXyz.data(), vecXyz.size() / 3, true);
    auto poTable = std::make_unique<Collection::TableSimpleOf<PolyLine::GMultiLine*>>();
    // Made before the line is released, so that Add needs no memory while nobody owns the line.
    poTable->Reserve(1);
    poTable->Add(poLine.release());
    return poTable.release();
}

// Replaces the target's points with those of this cloud that fall inside the polygon seen along
// oDirection, edges included and in their original order. Selecting nothing still answers 0 and
// leaves the target empty; an unusable polygon, no target or this cloud as target answers 3 and
// changes nothing.
int GCloud::BoxClean(const PolyLine::GMultiLine& oPolygon, const Math::GVector3& oDirection, void*, void*, GCloud* poTarget,
                     void*, void*) const
{
    int nResult = 0;
    if (KitFault::Due("BoxClean", nResult))
    {
        return nResult;
    }
    return Guarded([&]() -> int {
        const PlanPolygon oPlan(oPolygon, oDirection, General::Util1::AbsoluteAccuracyGet());
        if (!oPlan.CanSelect() || poTarget == nullptr || poTarget == this)
        {
            return 3;
        }
        // Indices are gathered first so that the kept array can be reserved at its exact size.
        std::vector<std::uint32_t> vecKept;
        for (std::size_t i = 0; i < GetNbPoints(); ++i)
        {
            if (oPlan.Contains(oPlan.Project(m_vecXyz[3 * i], m_vecXyz[3 * i + 1], m_vecXyz[3 * i + 2])))
            {
                vecKept.push_back(static_cast<std::uint32_t>(i));
            }
        }
        std::vector<double, KitAllocator<double>> vecXyz;
        vecXyz.reserve(3 * vecKept.size());
        for (std::uint32_t i : vecKept)
        {
            vecXyz.insert(vecXyz.end(), m_vecXyz.begin() + 3 * i, m_vecXyz.begin() + 3 * i + 3);
        }
        poTarget->m_vecXyz.swap(vecXyz);
        poTarget->Invalidate();
        return 0;
    });
}
} // namespace MscKernel::Cloud
