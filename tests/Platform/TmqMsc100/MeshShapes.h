#pragma once
// Meshes of known surfaces, with their measures known in closed form.
#include "MscKernel/GPolyhedron.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace MeshShapes
{
using MscKernel::Mesh::GPolyhedron;

struct Arrays
{
    std::vector<double> vecXyz;
    std::vector<std::uint32_t> vecTriangles;
};

inline std::unique_ptr<GPolyhedron> Make(const Arrays& oArrays)
{
    auto poMesh = std::make_unique<GPolyhedron>();
    poMesh->Build(oArrays.vecXyz, oArrays.vecTriangles);
    return poMesh;
}

// A height field over [x0, x0 + n·step] × [y0, y0 + n·step], counter-clockwise from above;
// bKeep says which cells stay (none removed when empty).
inline Arrays Grid(int n, double dStep, const std::function<double(double, double)>& fnZ, double x0 = 0.0, double y0 = 0.0,
                   const std::function<bool(int, int)>& fnKeep = {})
{
    Arrays o;
    for (int j = 0; j <= n; ++j)
    {
        for (int i = 0; i <= n; ++i)
        {
            const double x = x0 + i * dStep;
            const double y = y0 + j * dStep;
            o.vecXyz.insert(o.vecXyz.end(), {x, y, fnZ(x, y)});
        }
    }
    const auto At = [n](int i, int j) { return static_cast<std::uint32_t>(j * (n + 1) + i); };
    for (int j = 0; j < n; ++j)
    {
        for (int i = 0; i < n; ++i)
        {
            if (fnKeep && !fnKeep(i, j))
            {
                continue;
            }
            o.vecTriangles.insert(o.vecTriangles.end(), {At(i, j), At(i + 1, j), At(i + 1, j + 1)});
            o.vecTriangles.insert(o.vecTriangles.end(), {At(i, j), At(i + 1, j + 1), At(i, j + 1)});
        }
    }
    return o;
}

// A square pyramid over [-a, a]² with its apex at height h, open at its base, each base
// side cut into k edges: its border is straight runs of vertices.
inline Arrays OpenPyramid(double a, double h, int k, double z0 = 0.0)
{
    Arrays o;
    o.vecXyz = {0.0, 0.0, z0 + h};
    const double adCorner[4][2] = {{-a, -a}, {a, -a}, {a, a}, {-a, a}};
    for (int s = 0; s < 4; ++s)
    {
        for (int i = 0; i < k; ++i)
        {
            const double f = static_cast<double>(i) / k;
            const double* p = adCorner[s];
            const double* q = adCorner[(s + 1) % 4];
            o.vecXyz.insert(o.vecXyz.end(), {p[0] + f * (q[0] - p[0]), p[1] + f * (q[1] - p[1]), z0});
        }
    }
    const auto nBorder = static_cast<std::uint32_t>(4 * k);
    for (std::uint32_t i = 0; i < nBorder; ++i)
    {
        o.vecTriangles.insert(o.vecTriangles.end(), {0u, 1 + i, 1 + (i + 1) % nBorder});
    }
    return o;
}

// The unit cube scaled by a, triangles counter-clockwise seen from outside.
inline Arrays Cube(double a)
{
    Arrays o;
    for (int c = 0; c < 8; ++c)
    {
        o.vecXyz.insert(o.vecXyz.end(), {a * (c & 1), a * ((c >> 1) & 1), a * ((c >> 2) & 1)});
    }
    o.vecTriangles = {0, 2, 1, 1, 2, 3, 4, 5, 6, 5, 7, 6, 0, 1, 4, 1, 5, 4,
                      2, 6, 3, 3, 6, 7, 0, 4, 2, 2, 4, 6, 1, 3, 5, 3, 7, 5};
    return o;
}

// Both meshes' arrays in one, apart.
inline Arrays Joined(Arrays oFirst, const Arrays& oSecond)
{
    const auto nOffset = static_cast<std::uint32_t>(oFirst.vecXyz.size() / 3);
    oFirst.vecXyz.insert(oFirst.vecXyz.end(), oSecond.vecXyz.begin(), oSecond.vecXyz.end());
    for (std::uint32_t v : oSecond.vecTriangles)
    {
        oFirst.vecTriangles.push_back(v + nOffset);
    }
    return oFirst;
}
} // namespace MeshShapes
