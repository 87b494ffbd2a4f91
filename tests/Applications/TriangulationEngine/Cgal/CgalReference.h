/*
 * Wraps two CGAL triangulations for the comparison tests: a Delaunay one with a height at each
 * vertex, and a constrained one with a nesting depth at each face. The constrained Build inserts
 * points, then the ring, then floods the faces from outside to set the depths, which InsideArea
 * uses to pick the faces it sums.
 */
#pragma once

// CGAL's Delaunay and constrained Delaunay triangulations with exact predicates, as the
// independent answer that the engine is compared with.
#include <CGAL/Constrained_Delaunay_triangulation_2.h>
#include <CGAL/Constrained_triangulation_face_base_2.h>
#include <CGAL/Delaunay_triangulation_2.h>
#include <CGAL/Exact_predicates_inexact_constructions_kernel.h>
#include <CGAL/Triangulation_face_base_with_info_2.h>
#include <CGAL/Triangulation_vertex_base_with_info_2.h>

#include <list>
#include <utility>
#include <vector>

namespace CgalReference
{
using K = CGAL::Exact_predicates_inexact_constructions_kernel;
using PointT = K::Point_2;

using DelaunayVertexT = CGAL::Triangulation_vertex_base_with_info_2<double, K>;
using DelaunayT = CGAL::Delaunay_triangulation_2<K, CGAL::Triangulation_data_structure_2<DelaunayVertexT>>;

// Number of constraints crossed on the way in from the infinite face: 0 outside, 1 inside a simple
// ring, and -1 while not yet visited.
struct FaceInfoS
{
    int nNesting = -1;
    // In C++ -1 % 2 is -1, so an unvisited face does not count as inside.
    bool IsInside() const { return nNesting % 2 == 1; }
};
using CdtFaceT = CGAL::Constrained_triangulation_face_base_2<K, CGAL::Triangulation_face_base_with_info_2<FaceInfoS, K>>;
using CdtT = CGAL::Constrained_Delaunay_triangulation_2<
    K, CGAL::Triangulation_data_structure_2<CGAL::Triangulation_vertex_base_2<K>, CdtFaceT>, CGAL::Exact_predicates_tag>;

// Points with their heights, inserted in CGAL's spatially sorted order.
inline void Build(DelaunayT& oDelaunay, const std::vector<std::pair<PointT, double>>& vPoints)
{
    oDelaunay.insert(vPoints.begin(), vPoints.end());
}

// Faces reached from outside across an odd number of constraints lie inside the ring.
inline void MarkInside(CdtT& oCdt)
{
    // The infinite faces are reset too, because the flood starts from one of them and would skip
    // it if it still held an old depth.
    for (CdtT::Face_handle f : oCdt.all_face_handles())
    {
        f->info().nNesting = -1;
    }
    std::list<std::pair<CdtT::Face_handle, int>> vSeeds{{oCdt.infinite_face(), 0}};
    while (!vSeeds.empty())
    {
        const auto [fStart, nIndex] = vSeeds.front();
        vSeeds.pop_front();
        // A region is seeded once for each constrained edge leading into it, so later seeds
        // usually find it already marked.
        if (fStart->info().nNesting != -1)
        {
            continue;
        }
        std::list<CdtT::Face_handle> vQueue{fStart};
        while (!vQueue.empty())
        {
            CdtT::Face_handle f = vQueue.front();
            vQueue.pop_front();
            if (f->info().nNesting != -1)
            {
                continue;
            }
            f->info().nNesting = nIndex;
            for (int i = 0; i < 3; ++i)
            {
                CdtT::Face_handle n = f->neighbor(i);
                if (n->info().nNesting != -1)
                {
                    continue;
                }
                if (oCdt.is_constrained(CdtT::Edge(f, i)))
                {
                    // Seeds wait at the back until the current region is flooded, so regions are
                    // taken in order of depth and each gets the smallest number of crossings.
                    vSeeds.push_back({n, nIndex + 1});
                }
                else
                {
                    vQueue.push_back(n);
                }
            }
        }
    }
}

// The constrained triangulation of the points with the closed ring, inside marked.
inline void Build(CdtT& oCdt, const std::vector<PointT>& vPoints, const std::vector<PointT>& vRing)
{
    oCdt.insert(vPoints.begin(), vPoints.end());
    // The last argument closes the ring by also constraining the segment from the last point to
    // the first.
    oCdt.insert_constraint(vRing.begin(), vRing.end(), true);
    // Marking has to come last, since inserting points or constraints changes the faces that carry
    // the depths.
    MarkInside(oCdt);
}

inline double InsideArea(const CdtT& oCdt)
{
    double dArea = 0.0;
    // Only finite faces are summed, as the infinite ones have no area. Before MarkInside has run,
    // every depth is -1 and the result is 0.
    for (CdtT::Finite_faces_iterator f = oCdt.finite_faces_begin(); f != oCdt.finite_faces_end(); ++f)
    {
        if (f->info().IsInside())
        {
            dArea += oCdt.triangle(f).area();
        }
    }
    return dArea;
}
} // namespace CgalReference
