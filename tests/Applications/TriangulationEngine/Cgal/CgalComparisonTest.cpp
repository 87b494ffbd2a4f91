/*
 * Compares the engine with CGAL on the same points. The first test matches the Delaunay triangles
 * as sets of corner places, then the areas and, where the triangles are identical, the volumes.
 * The second trims by a star-shaped ring and compares the area left inside with CGAL's marked
 * faces and with the polygon's own area. CGAL gets its coordinates from the engine's node objects,
 * so places can be compared exactly.
 */
#include "CgalReference.h"
#include "TriTestSupport.h"

#include <gtest/gtest.h>

using namespace TriTest;

namespace
{
// At a place given twice the engine keeps the node inserted first; CGAL gets the nodes the
// engine kept, so that both carry the same heights.
std::vector<std::pair<CgalReference::PointT, double>> ToCgal(const std::vector<TRI::NodeC*>& vNodes)
{
    std::vector<std::pair<CgalReference::PointT, double>> v;
    for (const TRI::NodeC* N : vNodes)
    {
        // The height travels as the vertex info, which CgalVolume reads back; CGAL triangulates by
        // x and y alone.
        v.push_back({CgalReference::PointT(N->GetX(), N->GetY()), N->GetZ()});
    }
    return v;
}

std::set<TrianglePlacesT> TriangleSet(const CgalReference::DelaunayT& oDelaunay)
{
    std::set<TrianglePlacesT> oSet;
    for (auto f = oDelaunay.finite_faces_begin(); f != oDelaunay.finite_faces_end(); ++f)
    {
        // A set of places ignores which corner comes first and the turning direction, so both
        // libraries' triangles compare equal whatever their corner order.
        TrianglePlacesT t;
        for (int i = 0; i < 3; ++i)
        {
            t.insert({f->vertex(i)->point().x(), f->vertex(i)->point().y()});
        }
        oSet.insert(t);
    }
    return oSet;
}

double CgalVolume(const CgalReference::DelaunayT& oDelaunay)
{
    double dVolume = 0.0;
    for (auto f = oDelaunay.finite_faces_begin(); f != oDelaunay.finite_faces_end(); ++f)
    {
        const double dHeights = f->vertex(0)->info() + f->vertex(1)->info() + f->vertex(2)->info();
        // The volume down to height 0 is the plan area times the mean corner height: area 2 with
        // heights 3, 4 and 5 gives 2 * 12 / 3 = 8.
        dVolume += oDelaunay.triangle(f).area() * dHeights / 3.0;
    }
    return dVolume;
}

std::vector<XyzS> Star(int nCorners, double dInner, double dOuter)
{
    std::vector<XyzS> v;
    for (int k = 0; k < nCorners; ++k)
    {
        // Equal radii give a convex ring, as in Star(24, 350, 350); otherwise outer and inner
        // corners alternate.
        const double a = 0.1 + 2.0 * M_PI * k / nCorners, r = k % 2 == 0 ? dOuter : dInner;
        v.push_back({Grid(500.0 + r * std::cos(a)), Grid(500.0 + r * std::sin(a)), 100.0});
    }
    return v;
}
} // namespace

TEST(CgalComparison, DelaunayTrianglesAgreeExceptNearlyCocircularOnes)
{
    const struct
    {
        const char* pszName;
        std::vector<XyzS> vPoints;
    } aCases[] = {
        {"uniform", Uniform(3000, 31)}, {"clustered", Clustered(3000, 32)}, {"grid", RegularGrid(25, 2.0)},
        {"circles", OnCircles(5, 36)},  {"stacked", Stacked(500, 33)},
    };
    for (const auto& c : aCases)
    {
        SCOPED_TRACE(c.pszName);
        const NodeSetC oNodes(c.vPoints);
        TRI::DelaunayC oEngine(oNodes.Nodes(), nullptr, nullptr, 3, 0);
        CgalReference::DelaunayT oCgal;
        CgalReference::Build(oCgal, ToCgal(oEngine.GetNodes()));
        // With equal counts, looking up the engine's triangles in CGAL's set is enough, and no
        // search the other way is needed. A failure here ends the whole test, not just this case.
        ASSERT_EQ(oEngine.GetTrigs().size(), oCgal.number_of_faces());
        const std::set<TrianglePlacesT> oReference = TriangleSet(oCgal);
        std::size_t nDiffering = 0;
        for (const TRI::TrigC* t : oEngine.GetTrigs())
        {
            if (!oReference.count({Place(*t->GetN1()), Place(*t->GetN2()), Place(*t->GetN3())}))
            {
                ++nDiffering;
                // Four corners on one circle, such as those of a grid square, allow either
                // diagonal, so a different choice is accepted only there.
                EXPECT_TRUE(IsNearlyCocircular(*t))
                    << "(" << t->GetN1()->GetX() << " " << t->GetN1()->GetY() << ") (" << t->GetN2()->GetX() << " "
                    << t->GetN2()->GetY() << ") (" << t->GetN3()->GetX() << " " << t->GetN3()->GetY() << ")";
            }
        }
        double dArea = 0.0;
        for (auto f = oCgal.finite_faces_begin(); f != oCgal.finite_faces_end(); ++f)
        {
            dArea += oCgal.triangle(f).area();
        }
        EXPECT_NEAR(PlanArea(oEngine), dArea, 1e-9 * dArea);
        // Another diagonal keeps the area but can change the volume. On a unit square with one
        // corner at height 1 and the rest at 0, the diagonal through that corner gives 1/3, the
        // other 1/6.
        if (nDiffering == 0)
        {
            const double dVolume = CgalVolume(oCgal);
            EXPECT_NEAR(oEngine.GetNetVolume(0.0), dVolume, 1e-9 * std::fabs(dVolume));
        }
    }
}

TEST(CgalComparison, AreaInsideTheBoundaryAgrees)
{
    const struct
    {
        const char* pszName;
        std::vector<XyzS> vPoints;
        std::vector<XyzS> vRing;
    } aCases[] = {
        {"uniform convex", Uniform(3000, 41), Star(24, 350, 350)},
        {"uniform concave", Uniform(3000, 42), Star(60, 150, 420)},
        {"clustered concave", Clustered(3000, 43), Star(30, 200, 460)},
        {"grid concave", RegularGrid(40, 25.0), Star(36, 180, 420)},
    };
    for (const auto& c : aCases)
    {
        SCOPED_TRACE(c.pszName);
        std::vector<XyzS> vAll = c.vPoints;
        vAll.insert(vAll.end(), c.vRing.begin(), c.vRing.end());
        const NodeSetC oNodes(vAll), oRing(c.vRing);
        TRI::DelaunayC oDelaunay(oNodes.Nodes(), nullptr, nullptr, 3, 0);
        TRI::ConstrainedC oEngine;
        oEngine = oDelaunay;
        oEngine.ApplyBoundary(oRing.Nodes(), true, nullptr);
        std::vector<CgalReference::PointT> vPoints, vRingPoints;
        // All input nodes are passed, not just those the engine kept: a repeated point adds no
        // vertex in CGAL, and no heights are compared here.
        for (const TRI::NodeC* N : oNodes.Nodes())
        {
            vPoints.emplace_back(N->GetX(), N->GetY());
        }
        for (const TRI::NodeC* N : oRing.Nodes())
        {
            vRingPoints.emplace_back(N->GetX(), N->GetY());
        }
        CgalReference::CdtT oCgal;
        CgalReference::Build(oCgal, vPoints, vRingPoints);
        const double dReference = CgalReference::InsideArea(oCgal);
        EXPECT_NEAR(PlanArea(oEngine), dReference, 1e-9 * dReference);
        // Checks the reference itself, its inside marking included, against the area computed from
        // the ring alone.
        EXPECT_NEAR(dReference, std::fabs(PolygonArea(oRing.Nodes())), 1e-9 * dReference);
    }
}
