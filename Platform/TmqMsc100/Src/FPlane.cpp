/*
 * Turns a bounded plane into a triangle mesh. Discretize makes a unit frame from the normal and
 * the axis, lays a grid of vertices centred on the plane's point and cuts each grid cell into two
 * triangles. It answers 0 when the mesh accepts them and 1 when the input or Build refuses.
 */
#include "MscKernel/FPlane.h"
#include "MscKernel/GPolyhedron.h"

#include <cmath>
#include <cstdint>
#include <vector>

namespace MscKernel::Feature::Surfacic
{
FPlane::FPlane(const Point::GPointDouble& oPoint, const Point::GPointDouble& oNormal, const Point::GPointDouble& oAxis,
               double dExtent1, double dExtent2)
    : m_oPoint(oPoint), m_oNormal(oNormal), m_oAxis(oAxis), m_dExtent1(dExtent1), m_dExtent2(dExtent2)
{
}

int FPlane::Discretize(int nCells, void*, Mesh::GPolyhedron& oMesh) const
{
    const Point::GPointDouble& n = m_oNormal;
    const double dNormal = std::sqrt(n.x * n.x + n.y * n.y + n.z * n.z);
    // The tests are written as !(x > 0.0) so that a NaN is refused too.
    if (nCells < 1 || !(dNormal > 0.0) || !std::isfinite(dNormal) || !(m_dExtent1 > 0.0) || !(m_dExtent2 > 0.0) ||
        !std::isfinite(m_dExtent1) || !std::isfinite(m_dExtent2))
    {
        return 1;
    }
    const double nx = n.x / dNormal, ny = n.y / dNormal, nz = n.z / dNormal;
    // The axis without its part along the normal; the second side completes the frame.
    const double dAlong = m_oAxis.x * nx + m_oAxis.y * ny + m_oAxis.z * nz;
    double ux = m_oAxis.x - dAlong * nx, uy = m_oAxis.y - dAlong * ny, uz = m_oAxis.z - dAlong * nz;
    const double dAxis = std::sqrt(ux * ux + uy * uy + uz * uz);
    if (!(dAxis > 1e-12 * dNormal) || !std::isfinite(dAxis))
    {
        return 1;
    }
    ux /= dAxis;
    uy /= dAxis;
    uz /= dAxis;
    // Normal × first side: of unit length already, and the three directions are right-handed.
    const double vx = ny * uz - nz * uy, vy = nz * ux - nx * uz, vz = nx * uy - ny * ux;
    std::vector<double> vecXyz;
    for (int j = 0; j <= nCells; ++j)
    {
        for (int i = 0; i <= nCells; ++i)
        {
            // Centred on the point: an extent of 10 in two cells gives -5, 0 and 5.
            const double s = m_dExtent1 * (static_cast<double>(i) / nCells - 0.5);
            const double t = m_dExtent2 * (static_cast<double>(j) / nCells - 0.5);
            vecXyz.insert(vecXyz.end(), {m_oPoint.x + s * ux + t * vx, m_oPoint.y + s * uy + t * vy, m_oPoint.z + s * uz + t * vz});
        }
    }
    std::vector<std::uint32_t> vecTriangles;
    // Vertices lie row by row, nCells + 1 to a row: with two cells At(1, 1) is 4.
    const auto At = [nCells](int i, int j) { return static_cast<std::uint32_t>(j * (nCells + 1) + i); };
    for (int j = 0; j < nCells; ++j)
    {
        for (int i = 0; i < nCells; ++i)
        {
            // Both triangles turn from the first side toward the second, so they face along the
            // normal.
            vecTriangles.insert(vecTriangles.end(), {At(i, j), At(i + 1, j), At(i + 1, j + 1)});
            vecTriangles.insert(vecTriangles.end(), {At(i, j), At(i + 1, j + 1), At(i, j + 1)});
        }
    }
    return oMesh.Build(vecXyz, vecTriangles) ? 0 : 1;
}
} // namespace MscKernel::Feature::Surfacic
