// Volumes between two meshes seen as height fields along a direction.
#include "KitGuard.h"
#include "ProgressRun.h"

#include "MscKernel/GPolyhedron.h"
#include "MscKernel/KitFault.h"

#include <CGAL/box_intersection_d.h>

#include <array>
#include <cmath>
#include <vector>

namespace MscKernel::Mesh
{
namespace
{
// A point in the direction's frame: u, v across it, w along it.
struct Uvw
{
    double u, v, w;
};

// Three perpendicular unit axes and an origin. From undoes To only because the axes are
// orthonormal. Subtracting the origin first keeps the working coordinates small when the mesh lies
// far from zero.
struct Frame
{
    double adU[3], adV[3], adW[3];
    double adOrigin[3];
    Uvw To(const double* p) const
    {
        const double x = p[0] - adOrigin[0], y = p[1] - adOrigin[1], z = p[2] - adOrigin[2];
        return {x * adU[0] + y * adU[1] + z * adU[2], x * adV[0] + y * adV[1] + z * adV[2], x * adW[0] + y * adW[1] + z * adW[2]};
    }
    Point::GPointDouble From(double u, double v, double w) const
    {
        return {adOrigin[0] + u * adU[0] + v * adV[0] + w * adW[0], adOrigin[1] + u * adU[1] + v * adV[1] + w * adW[1],
                adOrigin[2] + u * adU[2] + v * adV[2] + w * adW[2]};
    }
};

bool MakeFrame(const Point::GPointDouble& d, const double* pOrigin, Frame& oFrame)
{
    const double dNorm = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
    // Refuses a zero, NaN or infinite direction before oFrame is written.
    if (!(dNorm > 0.0) || !std::isfinite(dNorm))
    {
        return false;
    }
    const double w[3] = {d.x / dNorm, d.y / dNorm, d.z / dNorm};
    // u: the axis least along w, made normal to it; v = w × u.
    double a[3] = {0.0, 0.0, 0.0};
    // The axis with the smallest component of w cannot be parallel to w, so dU below is never
    // zero. For w = (0, 0.6, 0.8) this picks x, giving u = (1, 0, 0) and v = (0, 0.8, -0.6).
    a[std::fabs(w[0]) <= std::fabs(w[1]) && std::fabs(w[0]) <= std::fabs(w[2]) ? 0 : (std::fabs(w[1]) <= std::fabs(w[2]) ? 1 : 2)] = 1.0;
    const double dAlong = a[0] * w[0] + a[1] * w[1] + a[2] * w[2];
    double u[3] = {a[0] - dAlong * w[0], a[1] - dAlong * w[1], a[2] - dAlong * w[2]};
    const double dU = std::sqrt(u[0] * u[0] + u[1] * u[1] + u[2] * u[2]);
    for (double& c : u)
    {
        c /= dU;
    }
    // Along the vertical the frame is the plan itself.
    if (w[0] == 0.0 && w[1] == 0.0 && w[2] > 0.0)
    {
        u[0] = 1.0, u[1] = 0.0, u[2] = 0.0;
    }
    // The order of the cross product makes u, v, w right-handed, so counter-clockwise in (u, v)
    // means facing along w.
    const double v[3] = {w[1] * u[2] - w[2] * u[1], w[2] * u[0] - w[0] * u[2], w[0] * u[1] - w[1] * u[0]};
    for (int i = 0; i < 3; ++i)
    {
        oFrame.adU[i] = u[i];
        oFrame.adV[i] = v[i];
        oFrame.adW[i] = w[i];
        oFrame.adOrigin[i] = pOrigin[i];
    }
    return true;
}

// A triangle across the direction, counter-clockwise in (u, v), with the plane of its w.
struct Facet
{
    std::array<Uvw, 3> aoCorner;
    double dW0, dWu, dWv; // w = dW0 + dWu·u + dWv·v
    double W(double u, double v) const { return dW0 + dWu * u + dWv * v; }
};

// The usable triangles of one mesh and what was noticed on the way: their total area across the
// direction, whether some faced along it or against it, and whether some stood edge-on and were
// left out.
struct Facets
{
    std::vector<Facet> vecFacets;
    double dArea = 0.0;
    bool bUp = false;
    bool bDown = false;
    bool bStanding = false;
};

Facets FacetsOf(const GPolyhedron& oMesh, const Frame& oFrame)
{
    Facets o;
    const double* pXyz = oMesh.GetVertices();
    const std::uint32_t* pTriangles = oMesh.GetTriangles();
    for (std::size_t t = 0; t < oMesh.GetNbTriangles(); ++t)
    {
        Facet f{};
        for (int c = 0; c < 3; ++c)
        {
            f.aoCorner[c] = oFrame.To(pXyz + 3 * std::size_t(pTriangles[3 * t + c]));
        }
        const Uvw& a = f.aoCorner[0];
        const Uvw& b = f.aoCorner[1];
        const Uvw& c = f.aoCorner[2];
        // Twice the signed area in (u, v): positive when the triangle faces along the direction.
        const double dTwice = (b.u - a.u) * (c.v - a.v) - (b.v - a.v) * (c.u - a.u);
        const double dScale = std::fabs(b.u - a.u) + std::fabs(b.v - a.v) + std::fabs(c.u - a.u) + std::fabs(c.v - a.v);
        // Edge-on triangles have no single w per (u, v) and would make dDet vanish. The limit
        // scales with the square of the triangle's size, so the unit of length does not matter; a
        // triangle shrunk to a point also ends here.
        if (!(std::fabs(dTwice) > 1e-12 * dScale * dScale))
        {
            o.bStanding = true;
            continue;
        }
        (dTwice > 0.0 ? o.bUp : o.bDown) = true;
        if (dTwice < 0.0)
        {
            // Swapping two corners reverses the winding. Overlap and Integrate rely on every facet
            // being counter-clockwise, while bUp and bDown keep the original facing.
            std::swap(f.aoCorner[1], f.aoCorner[2]);
        }
        const Uvw& p = f.aoCorner[0];
        const Uvw& q = f.aoCorner[1];
        const Uvw& r = f.aoCorner[2];
        // Cramer's rule for the plane through the three corners. Corners (0,0,1), (1,0,3) and
        // (0,1,1) give dWu = 2, dWv = 0 and dW0 = 1.
        const double dDet = (q.u - p.u) * (r.v - p.v) - (q.v - p.v) * (r.u - p.u);
        f.dWu = ((q.w - p.w) * (r.v - p.v) - (q.v - p.v) * (r.w - p.w)) / dDet;
        f.dWv = ((q.u - p.u) * (r.w - p.w) - (q.w - p.w) * (r.u - p.u)) / dDet;
        f.dW0 = p.w - f.dWu * p.u - f.dWv * p.v;
        o.dArea += std::fabs(dTwice) / 2.0;
        o.vecFacets.push_back(f);
    }
    return o;
}

using Polygon = std::vector<std::array<double, 2>>;

// The part of the polygon where a·u + b·v + c ≥ 0.
Polygon ClipHalf(const Polygon& vecIn, double a, double b, double c)
{
    // Walks the edges p→q, keeps corners on the wanted side or on the line itself, and adds a
    // point where an edge crosses it. An empty polygon gives an empty one.
    Polygon vecOut;
    for (std::size_t i = 0; i < vecIn.size(); ++i)
    {
        const auto& p = vecIn[i];
        const auto& q = vecIn[(i + 1) % vecIn.size()];
        const double fp = a * p[0] + b * p[1] + c;
        const double fq = a * q[0] + b * q[1] + c;
        if (fp >= 0.0)
        {
            vecOut.push_back(p);
        }
        if ((fp >= 0.0) != (fq >= 0.0))
        {
            // The two values lie on different sides, so the divisor is not zero. With fp = 2 and
            // fq = -1 the crossing lies 2/3 of the way to q.
            const double s = fp / (fp - fq);
            vecOut.push_back({p[0] + s * (q[0] - p[0]), p[1] + s * (q[1] - p[1])});
        }
    }
    return vecOut;
}

// The overlap of two counter-clockwise triangles in (u, v).
Polygon Overlap(const Facet& oA, const Facet& oB)
{
    Polygon vecPolygon;
    for (const Uvw& c : oA.aoCorner)
    {
        vecPolygon.push_back({c.u, c.v});
    }
    // Cuts the first triangle by each edge of the second. Clipping a convex polygon keeps it
    // convex and counter-clockwise, which is why the callers may split the result into a fan from
    // its first corner. Fewer than three points means no overlap.
    for (int e = 0; e < 3 && vecPolygon.size() >= 3; ++e)
    {
        const Uvw& p = oB.aoCorner[e];
        const Uvw& q = oB.aoCorner[(e + 1) % 3];
        // Left of p→q.
        vecPolygon = ClipHalf(vecPolygon, -(q.v - p.v), q.u - p.u, (q.v - p.v) * p.u - (q.u - p.u) * p.v);
    }
    return vecPolygon;
}

// Sums of one side's volume: ∫d, and ∫d·u, ∫d·v, ∫d·w of the middle between both meshes.
struct Moments
{
    // dU, dV and dW are weighted by volume, so dividing them by dVolume gives the centroid.
    double dVolume = 0.0, dU = 0.0, dV = 0.0, dW = 0.0;
};

// Integrates d = sign·(wB − wA) over a polygon where it is not negative; the edge-midpoint
// rule is exact for the quadratic moments.
void Integrate(const Polygon& vecPolygon, const Facet& oA, const Facet& oB, double dSign, Moments& oMoments)
{
    for (std::size_t i = 1; i + 1 < vecPolygon.size(); ++i)
    {
        const std::array<double, 2> aoT[3] = {vecPolygon[0], vecPolygon[i], vecPolygon[i + 1]};
        const double dArea = ((aoT[1][0] - aoT[0][0]) * (aoT[2][1] - aoT[0][1]) - (aoT[1][1] - aoT[0][1]) * (aoT[2][0] - aoT[0][0])) / 2.0;
        // Fan triangles without area, such as those from repeated corners, add nothing and are
        // passed over.
        if (!(dArea > 0.0))
        {
            continue;
        }
        for (int e = 0; e < 3; ++e)
        {
            // Each edge midpoint stands for a third of the area. On a triangle of area 0.5 with
            // gaps 0, 0 and 3 at its corners, the midpoints give 0, 1.5 and 1.5, so the volume is
            // 0.5 / 3 × 3 = 0.5.
            const double u = (aoT[e][0] + aoT[(e + 1) % 3][0]) / 2.0;
            const double v = (aoT[e][1] + aoT[(e + 1) % 3][1]) / 2.0;
            const double wA = oA.W(u, v);
            const double wB = oB.W(u, v);
            const double d = dSign * (wB - wA);
            const double dWeight = dArea / 3.0;
            oMoments.dVolume += dWeight * d;
            oMoments.dU += dWeight * d * u;
            oMoments.dV += dWeight * d * v;
            oMoments.dW += dWeight * d * (wA + wB) / 2.0;
        }
    }
}

using Box = CGAL::Box_intersection_d::Box_with_handle_d<double, 2, const Facet*, CGAL::Box_intersection_d::ID_EXPLICIT>;

std::vector<Box> BoxesOf(const std::vector<Facet>& vecFacets)
{
    std::vector<Box> vecBoxes;
    vecBoxes.reserve(vecFacets.size());
    for (const Facet& f : vecFacets)
    {
        double adLow[2] = {f.aoCorner[0].u, f.aoCorner[0].v};
        double adHigh[2] = {adLow[0], adLow[1]};
        for (const Uvw& c : f.aoCorner)
        {
            adLow[0] = std::min(adLow[0], c.u);
            adLow[1] = std::min(adLow[1], c.v);
            adHigh[0] = std::max(adHigh[0], c.u);
            adHigh[1] = std::max(adHigh[1], c.v);
        }
        // The box keeps the facet's address, so the facet vector must neither grow nor go away
        // while the boxes are in use.
        vecBoxes.emplace_back(CGAL::Bbox_2(adLow[0], adLow[1], adHigh[0], adHigh[1]), &f);
    }
    return vecBoxes;
}

bool AllFinite(const GPolyhedron& oMesh)
{
    for (std::size_t i = 0; i < 3 * oMesh.GetNbVertices(); ++i)
    {
        if (!std::isfinite(oMesh.GetVertices()[i]))
        {
            return false;
        }
    }
    return true;
}

Point::GPointDouble CentroidOr(const Moments& o, const Frame& oFrame, const Point::GPointDouble& oEmpty)
{
    // A side without volume has no centroid; testing first avoids a division by zero.
    if (!(o.dVolume > 0.0))
    {
        return oEmpty;
    }
    return oFrame.From(o.dU / o.dVolume, o.dV / o.dVolume, o.dW / o.dVolume);
}
} // namespace

// Returns 0 when all went well, 1 for a mesh without triangles or no overlap, 2 for an absent or
// unusable direction, 3 for a mesh facing both ways, 4 for coordinates that are not finite, 6 when
// the first mesh is not wholly covered and 7 when edge-on triangles were left out. With 6 and 7
// the volumes and points are still filled in; with 1 to 4 they stay as they were.
int GPolyhedron::Cubature(const GPolyhedron& oFirst, const GPolyhedron& oSecond, double& dV1, double& dV2,
                          Point::GPointDouble& oP1, Point::GPointDouble& oP2, float& fReserved,
                          General::Thermometer* poThermometer, void*, const Point::GPointDouble* poDirection)
{
    int nResult = 0;
    if (Testing::KitFault::Due("Cubature", nResult))
    {
        return nResult;
    }
    // This comes before MakeFrame, which reads the first vertex of oFirst as the origin.
    if (oFirst.GetNbTriangles() == 0 || oSecond.GetNbTriangles() == 0)
    {
        return 1;
    }
    Frame oFrame{};
    if (poDirection == nullptr || !MakeFrame(*poDirection, oFirst.GetVertices(), oFrame))
    {
        return 2;
    }
    if (!AllFinite(oFirst) || !AllFinite(oSecond))
    {
        return 4;
    }
    return Guarded([&] {
        const Facets oA = FacetsOf(oFirst, oFrame);
        const Facets oB = FacetsOf(oSecond, oFrame);
        // Facing both ways means the mesh may fold over itself, so there may be two heights at one
        // (u, v). A mesh facing wholly against the direction is accepted, since FacetsOf has
        // turned its triangles.
        if ((oA.bUp && oA.bDown) || (oB.bUp && oB.bDown))
        {
            return 3;
        }
        std::vector<Box> vecA = BoxesOf(oA.vecFacets);
        std::vector<Box> vecB = BoxesOf(oB.vecFacets);
        Moments oBelow; // the first mesh below the second
        Moments oAbove;
        double dOverlap = 0.0;
        std::size_t nPairs = 0;
        General::ProgressRun oRun(poThermometer, vecA.size() + vecB.size());
        // CGAL reports the pairs whose bounding boxes meet, which need not mean the triangles do;
        // Overlap decides that. It may reorder the boxes, so a facet is found through its handle
        // and not by position.
        CGAL::box_intersection_d(vecA.begin(), vecA.end(), vecB.begin(), vecB.end(), [&](const Box& oBoxA, const Box& oBoxB) {
            const Facet& fA = *oBoxA.handle();
            const Facet& fB = *oBoxB.handle();
            const Polygon vecPolygon = Overlap(fA, fB);
            oRun.Step(++nPairs);
            if (vecPolygon.size() < 3)
            {
                return;
            }
            for (std::size_t i = 1; i + 1 < vecPolygon.size(); ++i)
            {
                dOverlap += ((vecPolygon[i][0] - vecPolygon[0][0]) * (vecPolygon[i + 1][1] - vecPolygon[0][1]) -
                             (vecPolygon[i][1] - vecPolygon[0][1]) * (vecPolygon[i + 1][0] - vecPolygon[0][0])) /
                            2.0;
            }
            // d = wB − wA is linear: its sides of the zero line.
            const double c = fB.dW0 - fA.dW0;
            const double a = fB.dWu - fA.dWu;
            const double b = fB.dWv - fA.dWv;
            // Cutting along the zero line keeps the two sides apart, so volume above never cancels
            // volume below. Where both planes coincide, both calls keep the whole polygon and add
            // zero.
            Integrate(ClipHalf(vecPolygon, a, b, c), fA, fB, 1.0, oBelow);
            Integrate(ClipHalf(vecPolygon, -a, -b, -c), fA, fB, -1.0, oAbove);
        });
        // Meshes that only touch along an edge share no area and count as not overlapping.
        if (!(dOverlap > 0.0))
        {
            return 1;
        }
        oRun.Finish();
        const double* pSecond = oSecond.GetVertices();
        // Stands in for the centroid of a side that has no volume.
        const Point::GPointDouble oOnSecond{pSecond[0], pSecond[1], pSecond[2]};
        dV1 = oBelow.dVolume;
        dV2 = oAbove.dVolume;
        oP1 = CentroidOr(oBelow, oFrame, oOnSecond);
        oP2 = CentroidOr(oAbove, oFrame, oOnSecond);
        fReserved = 0.0f;
        // The tolerance absorbs rounding in the summed areas: for an area of 100, an overlap below
        // 99.9999999 counts as incomplete. Only the first mesh must be covered; the second may
        // reach beyond it. This result takes precedence over 7.
        if (dOverlap < oA.dArea * (1.0 - 1e-9))
        {
            return 6;
        }
        return oA.bStanding || oB.bStanding ? 7 : 0;
    });
}
} // namespace MscKernel::Mesh
