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

struct FaceInfoS
{
    int nNesting = -1;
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

// The height at a point, interpolated in the face that holds it, the search starting from
// the face found before (rHint, which it updates); 0 outside the triangulation.
inline double LocateHeight(const DelaunayT& oDelaunay, const PointT& oPoint, DelaunayT::Face_handle& rHint)
{
    DelaunayT::Locate_type eType;
    int nIndex = 0;
    const DelaunayT::Face_handle f = oDelaunay.locate(oPoint, eType, nIndex, rHint);
    if (eType == DelaunayT::OUTSIDE_CONVEX_HULL || eType == DelaunayT::OUTSIDE_AFFINE_HULL)
    {
        return 0.0;
    }
    rHint = f;
    const PointT& a = f->vertex(0)->point();
    const PointT& b = f->vertex(1)->point();
    const PointT& c = f->vertex(2)->point();
    const double dArea = (b.x() - a.x()) * (c.y() - a.y()) - (b.y() - a.y()) * (c.x() - a.x());
    const double u = ((b.x() - oPoint.x()) * (c.y() - oPoint.y()) - (b.y() - oPoint.y()) * (c.x() - oPoint.x())) / dArea;
    const double v = ((c.x() - oPoint.x()) * (a.y() - oPoint.y()) - (c.y() - oPoint.y()) * (a.x() - oPoint.x())) / dArea;
    return u * f->vertex(0)->info() + v * f->vertex(1)->info() + (1.0 - u - v) * f->vertex(2)->info();
}

// Faces reached from outside across an odd number of constraints lie inside the ring.
inline void MarkInside(CdtT& oCdt)
{
    for (CdtT::Face_handle f : oCdt.all_face_handles())
    {
        f->info().nNesting = -1;
    }
    std::list<std::pair<CdtT::Face_handle, int>> vSeeds{{oCdt.infinite_face(), 0}};
    while (!vSeeds.empty())
    {
        const auto [fStart, nIndex] = vSeeds.front();
        vSeeds.pop_front();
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
    oCdt.insert_constraint(vRing.begin(), vRing.end(), true);
    MarkInside(oCdt);
}

inline double InsideArea(const CdtT& oCdt)
{
    double dArea = 0.0;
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
