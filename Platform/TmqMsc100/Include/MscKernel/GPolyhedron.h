#pragma once
#include "MscKernel/KitApi.h"
#include "MscKernel/KitMemory.h"
#include "MscKernel/TableSimpleOf.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace MscKernel::Mesh
{
// A triangle mesh: three doubles a vertex, three 32-bit vertex indices a triangle, each in
// one counted array of exactly its size.
class MSC_KIT_API GPolyhedron : public KitObject
{
public:
    GPolyhedron() = default;
    GPolyhedron(const GPolyhedron&) = delete;
    // Copies vertices and triangles (all or nothing).
    GPolyhedron& operator=(const GPolyhedron& oOther);

    // Replaces the mesh; false, and the mesh unchanged, when an index names no vertex or a
    // coordinate could not be stored in a cloud.
    bool Build(const std::vector<double>& vecXyz, const std::vector<std::uint32_t>& vecTriangles);

    // Appends the other mesh's pieces as they are, without joining vertices (all or nothing).
    void AddCompound(const GPolyhedron& oOther);
    // Splits the mesh into its pieces, its edge-connected parts: the largest (most triangles;
    // the first of equal ones) stays in this mesh, which becomes the table's first entry, and
    // the others follow as new meshes by decreasing size. The caller takes this mesh out of
    // the table and keeps it. Vertices of no triangle belong to no piece.
    void Explode(Collection::TableSimpleOf<GPolyhedron*>& oPieces);

    // The first element count is the triangles', the second the vertices'.
    void GetNbElements(std::size_t& nFirst, std::size_t& nSecond) const
    {
        nFirst = GetNbTriangles();
        nSecond = GetNbVertices();
    }
    std::size_t GetNbTriangles() const { return m_vecTriangles.size() / 3; }
    std::size_t GetNbVertices() const { return m_vecXyz.size() / 3; }
    const double* GetVertices() const { return m_vecXyz.data(); }
    const std::uint32_t* GetTriangles() const { return m_vecTriangles.data(); }

private:
    std::vector<double, KitAllocator<double>> m_vecXyz;
    std::vector<std::uint32_t, KitAllocator<std::uint32_t>> m_vecTriangles;
};
} // namespace MscKernel::Mesh
