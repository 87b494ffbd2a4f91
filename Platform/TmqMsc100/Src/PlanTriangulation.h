#pragma once
// The plan Delaunay triangulation the kit's 2.5D meshing works on: exact predicates over the
// points' x and y, each vertex keeping its point's z and a number of the kit's, each face a
// flag (part of the mesh or not) and the cloud points that lie in it.
#include <CGAL/Constrained_Delaunay_triangulation_2.h>
#include <CGAL/Delaunay_triangulation_2.h>
#include <CGAL/Exact_predicates_inexact_constructions_kernel.h>
#include <CGAL/Projection_traits_xy_3.h>
#include <CGAL/Spatial_sort_traits_adapter_2.h>
#include <CGAL/Triangulation_face_base_with_info_2.h>
#include <CGAL/Triangulation_vertex_base_with_info_2.h>
#include <CGAL/property_map.h>
#include <CGAL/spatial_sort.h>

#include <cstdint>
#include <numeric>
#include <vector>

namespace MscKernel::Mesh::Plan
{
using Kernel = CGAL::Exact_predicates_inexact_constructions_kernel;
using Traits = CGAL::Projection_traits_xy_3<Kernel>;
using Point = Kernel::Point_3;

struct FaceData
{
    bool bInMesh = false;
    std::vector<std::uint32_t> vecPoints;
};
using VertexBase = CGAL::Triangulation_vertex_base_with_info_2<std::uint32_t, Traits>;
using FaceBase = CGAL::Triangulation_face_base_with_info_2<FaceData, Traits>;
// Direct meshing keeps nothing with its faces.
using Delaunay = CGAL::Delaunay_triangulation_2<
    Traits, CGAL::Triangulation_data_structure_2<VertexBase, CGAL::Triangulation_face_base_2<Traits>>>;
// A mesh that is taken up again keeps its own triangles: its edges are constraints, so that
// the triangulation is the mesh wherever the mesh has triangles, Delaunay or not.
using Constrained = CGAL::Constrained_Delaunay_triangulation_2<
    Traits, CGAL::Triangulation_data_structure_2<VertexBase, CGAL::Constrained_triangulation_face_base_2<Traits, FaceBase>>,
    CGAL::Exact_predicates_tag>;

// The indices of the points in an order along a space-filling curve in plan: consecutive
// points are neighbours, so that each location walks a short way from the one before.
inline std::vector<std::uint32_t> SpatialOrder(const double* pXyz, const std::vector<std::uint32_t>& vecIndices)
{
    std::vector<Kernel::Point_2> vecPlan;
    vecPlan.reserve(vecIndices.size());
    for (std::uint32_t i : vecIndices)
    {
        vecPlan.emplace_back(pXyz[3 * i], pXyz[3 * i + 1]);
    }
    std::vector<std::size_t> vecSorted(vecIndices.size());
    std::iota(vecSorted.begin(), vecSorted.end(), std::size_t{0});
    using Map = CGAL::Pointer_property_map<Kernel::Point_2>::type;
    CGAL::spatial_sort(vecSorted.begin(), vecSorted.end(),
                       CGAL::Spatial_sort_traits_adapter_2<Kernel, Map>(CGAL::make_property_map(vecPlan)));
    std::vector<std::uint32_t> vecOrder;
    vecOrder.reserve(vecSorted.size());
    for (std::size_t nIndex : vecSorted)
    {
        vecOrder.push_back(vecIndices[nIndex]);
    }
    return vecOrder;
}

inline std::vector<std::uint32_t> AllIndices(std::size_t nPoints)
{
    std::vector<std::uint32_t> vecIndices(nPoints);
    std::iota(vecIndices.begin(), vecIndices.end(), 0u);
    return vecIndices;
}

inline double PlanDistance2(const Point& a, const Point& b)
{
    const double dX = a.x() - b.x();
    const double dY = a.y() - b.y();
    return dX * dX + dY * dY;
}

// A value at or above FLT_MAX, or at or below 0, sets no limit.
inline bool IsLimit(double dValue) { return dValue > 0.0 && dValue < 3.40282346638528859812e+38; }
} // namespace MscKernel::Mesh::Plan
