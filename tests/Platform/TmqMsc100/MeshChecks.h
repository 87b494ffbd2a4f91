/*
 * The checks share no state and change nothing: Vertex and Triangle read the mesh's flat arrays,
 * Cross gives the orientation in plan, and the larger checks loop over these. They search the
 * whole mesh by brute force, which suits small test meshes. HullCount works on plain plan points
 * and needs no mesh.
 */
#pragma once
// What a 2.5D mesh must be, checked from its arrays alone: triangles counter-clockwise from
// above, the Delaunay property, the vertical distance of a point from the mesh.
#include "MscKernel/GPolyhedron.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <optional>
#include <set>
#include <vector>

namespace MeshChecks
{
using MscKernel::Mesh::GPolyhedron;

inline std::array<double, 3> Vertex(const GPolyhedron& oMesh, std::uint32_t v)
{
    // Widened before the index is used, because 3 * v in 32 bits would wrap for v above
    // 1,431,655,765. The index itself is not checked.
    const double* p = oMesh.GetVertices() + 3 * static_cast<std::size_t>(v);
    return {p[0], p[1], p[2]};
}

inline std::array<std::array<double, 3>, 3> Triangle(const GPolyhedron& oMesh, std::size_t t)
{
    const std::uint32_t* p = oMesh.GetTriangles() + 3 * t;
    return {Vertex(oMesh, p[0]), Vertex(oMesh, p[1]), Vertex(oMesh, p[2])};
}

// Twice the signed area of a, b and the place in plan, heights ignored: positive when the place
// lies left of the way from a to b. For (0, 0), (1, 0) and (0, 1) it is 1.
inline double Cross(const std::array<double, 3>& a, const std::array<double, 3>& b, double dX, double dY)
{
    return (b[0] - a[0]) * (dY - a[1]) - (b[1] - a[1]) * (dX - a[0]);
}

inline bool AllCounterClockwise(const GPolyhedron& oMesh)
{
    for (std::size_t t = 0; t < oMesh.GetNbTriangles(); ++t)
    {
        const auto aoT = Triangle(oMesh, t);
        // Written as "not greater" so that a triangle of no area, or one with a NaN, fails too.
        if (!(Cross(aoT[0], aoT[1], aoT[2][0], aoT[2][1]) > 0.0))
        {
            return false;
        }
    }
    return true;
}

// No vertex strictly inside a triangle's circumcircle (beyond rounding).
inline bool EmptyCircumcircles(const GPolyhedron& oMesh)
{
    for (std::size_t t = 0; t < oMesh.GetNbTriangles(); ++t)
    {
        const auto aoT = Triangle(oMesh, t);
        const double ax = aoT[0][0], ay = aoT[0][1], bx = aoT[1][0], by = aoT[1][1], cx = aoT[2][0], cy = aoT[2][1];
        // Four times the signed area, so the triangle must not be flat. For (0, 0), (2, 0), (0, 2)
        // d is 8, the centre (1, 1) and r2 is 2.
        const double d = 2.0 * (ax * (by - cy) + bx * (cy - ay) + cx * (ay - by));
        const double ux = ((ax * ax + ay * ay) * (by - cy) + (bx * bx + by * by) * (cy - ay) + (cx * cx + cy * cy) * (ay - by)) / d;
        const double uy = ((ax * ax + ay * ay) * (cx - bx) + (bx * bx + by * by) * (ax - cx) + (cx * cx + cy * cy) * (bx - ax)) / d;
        const double r2 = (ax - ux) * (ax - ux) + (ay - uy) * (ay - uy);
        for (std::size_t v = 0; v < oMesh.GetNbVertices(); ++v)
        {
            const auto p = Vertex(oMesh, static_cast<std::uint32_t>(v));
            // The triangle's own corners lie on the circle; the margin keeps rounding from
            // counting them as inside.
            if ((p[0] - ux) * (p[0] - ux) + (p[1] - uy) * (p[1] - uy) < r2 * (1.0 - 1e-9))
            {
                return false;
            }
        }
    }
    return true;
}

// The mesh's height at a plan place, where a triangle covers it.
inline std::optional<double> HeightAt(const GPolyhedron& oMesh, double dX, double dY)
{
    for (std::size_t t = 0; t < oMesh.GetNbTriangles(); ++t)
    {
        const auto aoT = Triangle(oMesh, t);
        const double dArea = Cross(aoT[0], aoT[1], aoT[2][0], aoT[2][1]);
        // Each weight belongs to the corner opposite the edge used: 1 at that corner, 0 on the
        // edge. Dividing by the signed area makes this hold for clockwise triangles as well.
        const double dW0 = Cross(aoT[1], aoT[2], dX, dY) / dArea;
        const double dW1 = Cross(aoT[2], aoT[0], dX, dY) / dArea;
        const double dW2 = 1.0 - dW0 - dW1;
        // The slack lets places on an edge count as covered; the first triangle found gives the
        // height.
        if (dW0 >= -1e-12 && dW1 >= -1e-12 && dW2 >= -1e-12)
        {
            return dW0 * aoT[0][2] + dW1 * aoT[1][2] + dW2 * aoT[2][2];
        }
    }
    return std::nullopt;
}

// Compares to the bit, without tolerance, so it suits points that the mesh should have taken over
// unchanged.
inline bool HasVertex(const GPolyhedron& oMesh, const std::array<double, 3>& adPoint)
{
    for (std::size_t v = 0; v < oMesh.GetNbVertices(); ++v)
    {
        if (Vertex(oMesh, static_cast<std::uint32_t>(v)) == adPoint)
        {
            return true;
        }
    }
    return false;
}

// The points on the convex hull's border, those on its edges included.
inline std::size_t HullCount(std::vector<std::array<double, 2>> vecPoints)
{
    // Sorted by x, then y, and freed of duplicates, as the two passes below need. The list must
    // not be empty, or size() - 1 wraps, and its points must not all lie on one line.
    std::sort(vecPoints.begin(), vecPoints.end());
    vecPoints.erase(std::unique(vecPoints.begin(), vecPoints.end()), vecPoints.end());
    const auto Turn = [](const std::array<double, 2>& o, const std::array<double, 2>& a, const std::array<double, 2>& b) {
        return (a[0] - o[0]) * (b[1] - o[1]) - (a[1] - o[1]) * (b[0] - o[0]);
    };
    std::vector<std::array<double, 2>> vecHull(2 * vecPoints.size());
    std::size_t k = 0;
    for (std::size_t i = 0; i < vecPoints.size(); ++i)
    {
        // Only a right turn drops a point; a turn of 0 keeps it, which is how points along an edge
        // get counted. A 3 by 3 grid gives 8.
        while (k >= 2 && Turn(vecHull[k - 2], vecHull[k - 1], vecPoints[i]) < 0)
        {
            --k;
        }
        vecHull[k++] = vecPoints[i];
    }
    // The way back along the upper side; t keeps it from removing points of the lower one.
    for (std::size_t i = vecPoints.size() - 1, t = k + 1; i > 0; --i)
    {
        while (k >= t && Turn(vecHull[k - 2], vecHull[k - 1], vecPoints[i - 1]) < 0)
        {
            --k;
        }
        vecHull[k++] = vecPoints[i - 1];
    }
    // The way back ends on the starting point, which is then stored twice.
    return k - 1;
}
} // namespace MeshChecks
