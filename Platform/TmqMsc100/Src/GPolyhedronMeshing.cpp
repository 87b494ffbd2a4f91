// Direct meshing of a cloud and the manifold check.
#include "MscKernel/GCloud.h"
#include "MscKernel/GPolyhedron.h"
#include "MscKernel/KitFault.h"
#include "MscKernel/KitSettings.h"
#include "KitGuard.h"
#include "PlanTriangulation.h"
#include "ProgressRun.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <tuple>

namespace MscKernel::Mesh
{
namespace
{
using namespace Plan;

// One point for each plan cell of side dEdge: the one nearest the cell's middle.
std::vector<std::uint32_t> SampleByCells(const double* pXyz, std::size_t nPoints, double dEdge)
{
    // The first point seeds the minimum, so there must be at least one. MeshOfCloud turns back
    // clouds of fewer than three before it gets here.
    double dMinX = pXyz[0];
    double dMinY = pXyz[1];
    for (std::size_t i = 0; i < nPoints; ++i)
    {
        dMinX = std::min(dMinX, pXyz[3 * i]);
        dMinY = std::min(dMinY, pXyz[3 * i + 1]);
    }
    std::vector<std::tuple<std::int64_t, std::int64_t, double, std::uint32_t>> vecCells;
    vecCells.reserve(nPoints);
    for (std::size_t i = 0; i < nPoints; ++i)
    {
        const double dU = (pXyz[3 * i] - dMinX) / dEdge;
        const double dV = (pXyz[3 * i + 1] - dMinY) / dEdge;
        // Capped before the cast, since turning a double beyond the range of int64 into one is
        // undefined; 4e18 lies below the largest int64, about 9.2e18.
        const double dCellU = std::min(std::floor(dU), 4e18);
        const double dCellV = std::min(std::floor(dV), 4e18);
        // Offset from the middle, in cell sides: with dEdge 2 and the minimum at 0, x = 5 gives dU
        // 2.5, cell 2 and offset 0, the very middle; x = 4 gives offset -0.5, on the border.
        const double dOffU = dU - dCellU - 0.5;
        const double dOffV = dV - dCellV - 0.5;
        vecCells.emplace_back(static_cast<std::int64_t>(dCellU), static_cast<std::int64_t>(dCellV), dOffU * dOffU + dOffV * dOffV,
                              static_cast<std::uint32_t>(i));
    }
    // The tuple's order does the work: the cell comes first, so its points lie together, then the
    // squared offset, so the nearest to the middle leads. Equal offsets go to the lower point
    // index, which keeps the choice the same from run to run.
    std::sort(vecCells.begin(), vecCells.end());
    std::vector<std::uint32_t> vecSample;
    for (std::size_t k = 0; k < vecCells.size(); ++k)
    {
        // A change in either cell number starts a new cell, and only that first entry is taken.
        if (k == 0 || std::get<0>(vecCells[k]) != std::get<0>(vecCells[k - 1]) || std::get<1>(vecCells[k]) != std::get<1>(vecCells[k - 1]))
        {
            vecSample.push_back(std::get<3>(vecCells[k]));
        }
    }
    return vecSample;
}

// Tests only the corners of the face the point was located in, against a squared distance; a point
// at exactly the accuracy counts as near. The infinite vertex is passed over because it has no
// position to measure from.
bool NearAVertex(const Delaunay& oTriangulation, Delaunay::Face_handle hFace, const Point& oPoint, double dAccuracy2)
{
    for (int c = 0; c < 3; ++c)
    {
        const Delaunay::Vertex_handle hVertex = hFace->vertex(c);
        if (!oTriangulation.is_infinite(hVertex) && PlanDistance2(hVertex->point(), oPoint) <= dAccuracy2)
        {
            return true;
        }
    }
    return false;
}

// Judges a triangle by its three sides, one too long being enough to drop it. A side just at the
// limit stays: with dMaximum 5 a side of 3 by 4 gives 25, which is not above 25. The face must be
// a finite one, as the points of all its corners are read.
bool WithinLimit(const Delaunay::Face_handle& hFace, double dMaximum)
{
    if (!IsLimit(dMaximum))
    {
        return true;
    }
    for (int c = 0; c < 3; ++c)
    {
        if (PlanDistance2(hFace->vertex(c)->point(), hFace->vertex((c + 1) % 3)->point()) > dMaximum * dMaximum)
        {
            return false;
        }
    }
    return true;
}

// Thins the cloud, triangulates the sample, drops triangles with too long a side and packs the
// vertices still in use into a new mesh. Null means no surface could be formed: fewer than three
// points, or no triangle from those kept.
std::unique_ptr<GPolyhedron> MeshOfCloud(const Cloud::GCloud& oCloud, double dEdge, double dMaximum,
                                         General::Thermometer* poThermometer)
{
    const std::size_t nPoints = oCloud.GetNbPoints();
    const double* pXyz = oCloud.GetCoordinates();
    if (nPoints < 3)
    {
        return nullptr;
    }
    const std::vector<std::uint32_t> vecSample =
        IsLimit(dEdge) ? SampleByCells(pXyz, nPoints, dEdge) : AllIndices(nPoints);
    // Sorted by value, as CGAL sorts what it inserts: each point at hand where it is located.
    std::vector<std::pair<Point, std::uint32_t>> vecOrder;
    vecOrder.reserve(vecSample.size());
    for (std::uint32_t i : vecSample)
    {
        vecOrder.emplace_back(Point(pXyz[3 * i], pXyz[3 * i + 1], pXyz[3 * i + 2]), i);
    }
    using PointOfPair = CGAL::First_of_pair_property_map<std::pair<Point, std::uint32_t>>;
    // Puts points that are close in plan close in the order too, so that each search starting at
    // the last insertion has a short way to go.
    CGAL::spatial_sort(vecOrder.begin(), vecOrder.end(), CGAL::Spatial_sort_traits_adapter_2<Traits, PointOfPair>());
    General::ProgressRun oRun(poThermometer, vecOrder.size());
    const double dAccuracy = General::Util1::AbsoluteAccuracyGet();
    Delaunay oTriangulation;
    Delaunay::Face_handle hHint;
    std::uint32_t nInserted = 0;
    for (std::size_t k = 0; k < vecOrder.size(); ++k)
    {
        const Point& oPoint = vecOrder[k].first;
        Delaunay::Locate_type eType{};
        int nIndex = 0;
        const Delaunay::Face_handle hFace = oTriangulation.locate(oPoint, eType, nIndex, hHint);
        // A point on or too near a vertex is left out, so the one inserted first stands for both,
        // with its own height. The near test waits for dimension 2: before that a face has no
        // three corners to look at.
        if (eType == Delaunay::VERTEX ||
            (oTriangulation.dimension() == 2 && NearAVertex(oTriangulation, hFace, oPoint, dAccuracy * dAccuracy)))
        {
            continue;
        }
        const Delaunay::Vertex_handle hVertex = oTriangulation.insert(oPoint, eType, hFace, nIndex);
        // Numbers run without gaps from 0 in order of insertion, because skipped points take none;
        // the arrays below are indexed by them.
        hVertex->info() = nInserted++;
        hHint = hVertex->face();
        oRun.Step(k);
    }
    // Still below 2 when the points kept all lie on one line in plan, or are fewer than three.
    if (oTriangulation.dimension() < 2)
    {
        return nullptr;
    }
    std::vector<Delaunay::Vertex_handle> vecVertices(nInserted);
    // UINT32_MAX marks a vertex that no kept triangle uses. The 0 set below only says "in use"
    // until the real number replaces it.
    std::vector<std::uint32_t> vecNewIndex(nInserted, UINT32_MAX);
    std::vector<std::uint32_t> vecTriangles;
    vecTriangles.reserve(3 * oTriangulation.number_of_faces());
    for (Delaunay::Finite_faces_iterator itFace = oTriangulation.finite_faces_begin(); itFace != oTriangulation.finite_faces_end(); ++itFace)
    {
        if (!WithinLimit(itFace, dMaximum))
        {
            continue;
        }
        for (int c = 0; c < 3; ++c)
        {
            vecVertices[itFace->vertex(c)->info()] = itFace->vertex(c);
            vecNewIndex[itFace->vertex(c)->info()] = 0;
            vecTriangles.push_back(itFace->vertex(c)->info());
        }
    }
    std::vector<double> vecXyz;
    vecXyz.reserve(3 * static_cast<std::size_t>(nInserted));
    std::uint32_t nKept = 0;
    for (std::uint32_t v = 0; v < nInserted; ++v)
    {
        if (vecNewIndex[v] != UINT32_MAX)
        {
            // Closes the gaps left by unused vertices: if 1 of 0 to 3 is unused, 0, 2 and 3 become
            // 0, 1 and 2, and triangle (0, 2, 3) becomes (0, 1, 2).
            vecNewIndex[v] = nKept++;
            const Point& oPoint = vecVertices[v]->point();
            vecXyz.insert(vecXyz.end(), {oPoint.x(), oPoint.y(), oPoint.z()});
        }
    }
    // Each index here came from a kept triangle, so its vertex was marked and no UINT32_MAX can
    // get through.
    for (std::uint32_t& nIndex : vecTriangles)
    {
        nIndex = vecNewIndex[nIndex];
    }
    auto poMesh = std::make_unique<GPolyhedron>();
    poMesh->Build(vecXyz, vecTriangles);
    oRun.Finish();
    return poMesh;
}
} // namespace

// Returns null for arguments it does not take as well as for a cloud that gives no surface; the
// caller cannot tell these apart. The mesh returned belongs to the caller.
GPolyhedron* GPolyhedron::Direct3DMesh(const Cloud::GCloud& oCloud, double dReserved1, double dReserved2, double dEdge,
                                       int nReserved, double dMaximum, General::Thermometer* poThermometer, void*)
{
    int nResult = 0;
    if (Testing::KitFault::Due("Direct3DMesh", nResult))
    {
        return nullptr;
    }
    // The reserved arguments must be zero. NaN is refused here because it compares false with
    // everything and would slip through the length tests.
    if (dReserved1 != 0.0 || dReserved2 != 0.0 || nReserved != 0 || std::isnan(dEdge) || std::isnan(dMaximum))
    {
        return nullptr;
    }
    return Guarded([&] { return MeshOfCloud(oCloud, dEdge, dMaximum, poThermometer); }).release();
}

// The return value says whether the check ran, not whether the mesh passed: a mesh with defects
// still gives 0, with their number in nDefects. On the early returns nDefects is left as it was.
// Repair is not offered, and asking for it gives 1.
int GPolyhedron::ManifoldCheck(void*, bool bRepair, std::size_t& nDefects) const
{
    int nResult = 0;
    if (Testing::KitFault::Due("ManifoldCheck", nResult))
    {
        return nResult;
    }
    if (bRepair)
    {
        return 1;
    }
    const std::size_t nTriangles = GetNbTriangles();
    const std::uint32_t* pTriangles = m_vecTriangles.data();
    // Each corner of each triangle: its vertex, the two others, its triangle.
    std::vector<std::tuple<std::uint32_t, std::uint32_t, std::uint32_t, std::uint32_t>> vecCorners;
    std::vector<std::uint64_t> vecEdges;
    vecCorners.reserve(3 * nTriangles);
    vecEdges.reserve(3 * nTriangles);
    for (std::size_t t = 0; t < nTriangles; ++t)
    {
        for (int c = 0; c < 3; ++c)
        {
            const std::uint32_t a = pTriangles[3 * t + c];
            const std::uint32_t b = pTriangles[3 * t + (c + 1) % 3];
            const std::uint32_t d = pTriangles[3 * t + (c + 2) % 3];
            vecCorners.emplace_back(a, b, d, static_cast<std::uint32_t>(t));
            // The smaller index goes in the high half, so both directions of an edge give one key:
            // 5-2 and 2-5 are both 2 * 2^32 + 5.
            vecEdges.push_back((std::uint64_t(std::min(a, b)) << 32) | std::max(a, b));
        }
    }
    nDefects = 0;
    std::sort(vecEdges.begin(), vecEdges.end());
    for (std::size_t i = 0; i < vecEdges.size();)
    {
        std::size_t j = i;
        while (j < vecEdges.size() && vecEdges[j] == vecEdges[i])
        {
            ++j;
        }
        // Two triangles on an edge are normal and one is a border, so neither counts. Three or
        // more make one defect, however many there are.
        nDefects += j - i > 2 ? 1 : 0;
        i = j;
    }
    // Around each vertex, triangles sharing an edge at it are one fan.
    std::sort(vecCorners.begin(), vecCorners.end());
    for (std::size_t i = 0; i < vecCorners.size();)
    {
        std::size_t j = i;
        while (j < vecCorners.size() && std::get<0>(vecCorners[j]) == std::get<0>(vecCorners[i]))
        {
            ++j;
        }
        std::vector<std::size_t> vecParent(j - i);
        // Every triangle at the vertex starts as a fan of its own; the loop over neighbours then
        // merges them.
        std::iota(vecParent.begin(), vecParent.end(), std::size_t{0});
        const auto Root = [&vecParent](std::size_t n) {
            while (vecParent[n] != n)
            {
                // Points each node passed at its grandparent, which shortens the path for later
                // searches.
                n = vecParent[n] = vecParent[vecParent[n]];
            }
            return n;
        };
        std::vector<std::pair<std::uint32_t, std::size_t>> vecNeighbours;
        for (std::size_t k = i; k < j; ++k)
        {
            vecNeighbours.emplace_back(std::get<1>(vecCorners[k]), k - i);
            vecNeighbours.emplace_back(std::get<2>(vecCorners[k]), k - i);
        }
        std::sort(vecNeighbours.begin(), vecNeighbours.end());
        for (std::size_t k = 1; k < vecNeighbours.size(); ++k)
        {
            // The same neighbour in two entries means both triangles have the edge from this
            // vertex to it. For vertex 7 with (7,1,2), (7,2,3) and (7,4,5), neighbour 2 joins the
            // first two and the third stays alone: two fans, one defect.
            if (vecNeighbours[k].first == vecNeighbours[k - 1].first)
            {
                vecParent[Root(vecNeighbours[k].second)] = Root(vecNeighbours[k - 1].second);
            }
        }
        std::size_t nFans = 0;
        for (std::size_t k = 0; k < vecParent.size(); ++k)
        {
            nFans += Root(k) == k ? 1 : 0;
        }
        nDefects += nFans > 1 ? 1 : 0;
        i = j;
    }
    return 0;
}
} // namespace MscKernel::Mesh
