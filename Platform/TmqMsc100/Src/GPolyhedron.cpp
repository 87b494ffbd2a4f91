/*
 * Copies, builds, joins and splits triangle meshes stored as a flat coordinate array and an array
 * of vertex indices, three per triangle. Connectivity is worked out afresh from shared edges
 * whenever pieces are counted, numbered or split off. Methods that replace this mesh's arrays
 * prepare the new contents first, put them in place and then call TrianglesChanged, so that
 * running out of memory during the preparation leaves the old mesh intact.
 */
#include "MscKernel/GPolyhedron.h"
#include "MscKernel/GCloud.h"
#include "MscKernel/KitFault.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <utility>

namespace MscKernel::Mesh
{
namespace
{
template <typename T>
std::vector<T, KitAllocator<T>> ExactCopy(const T* pBegin, std::size_t nCount)
{
    std::vector<T, KitAllocator<T>> vecCopy;
    // Reserving first means a single allocation sized for the count, without growth on the way.
    vecCopy.reserve(nCount);
    vecCopy.assign(pBegin, pBegin + nCount);
    return vecCopy;
}
// The piece of each triangle: triangles sharing an edge are one piece.
std::vector<std::uint32_t> PieceOfTriangles(const std::uint32_t* pTriangles, std::size_t nTriangles)
{
    // A union-find forest in which each triangle starts as its own root. Triangles (0,1,2) and
    // (2,1,3) share edge 1-2 and end as piece 0; a third triangle (3,4,5) touches them only at
    // vertex 3 and stays piece 2.
    std::vector<std::uint32_t> vecParent(nTriangles);
    for (std::size_t t = 0; t < nTriangles; ++t)
    {
        vecParent[t] = static_cast<std::uint32_t>(t);
    }
    const auto Root = [&vecParent](std::uint32_t t) {
        while (vecParent[t] != t)
        {
            // Each visited entry is pointed at its grandparent, which keeps later searches short.
            vecParent[t] = vecParent[vecParent[t]];
            t = vecParent[t];
        }
        return t;
    };
    std::vector<std::pair<std::uint64_t, std::uint32_t>> vecEdges;
    vecEdges.reserve(3 * nTriangles);
    for (std::size_t t = 0; t < nTriangles; ++t)
    {
        for (int e = 0; e < 3; ++e)
        {
            const std::uint32_t a = pTriangles[3 * t + e];
            const std::uint32_t b = pTriangles[3 * t + (e + 1) % 3];
            // The smaller vertex goes in the upper 32 bits, so that edges 3-7 and 7-3 get the same
            // key whichever way each triangle runs.
            vecEdges.emplace_back((std::uint64_t(std::min(a, b)) << 32) | std::max(a, b), static_cast<std::uint32_t>(t));
        }
    }
    std::sort(vecEdges.begin(), vecEdges.end());
    // Sorting has put equal edges side by side. Comparing each with the one before also joins
    // three or more triangles that meet on one edge.
    for (std::size_t i = 1; i < vecEdges.size(); ++i)
    {
        if (vecEdges[i].first == vecEdges[i - 1].first)
        {
            const std::uint32_t a = Root(vecEdges[i].second);
            const std::uint32_t b = Root(vecEdges[i - 1].second);
            // The lower root wins, so a piece is named by its lowest triangle index.
            // GetTrianglePieces and Explode use that name as an index into arrays of one entry per
            // triangle.
            vecParent[std::max(a, b)] = std::min(a, b);
        }
    }
    for (std::size_t t = 0; t < nTriangles; ++t)
    {
        // Entries may still point to an intermediate triangle; this replaces each with its final
        // root.
        vecParent[t] = Root(static_cast<std::uint32_t>(t));
    }
    return vecParent;
}
} // namespace

GPolyhedron& GPolyhedron::operator=(const GPolyhedron& oOther)
{
    int nResult = 0;
    Testing::KitFault::Due("AssignMesh", nResult);
    if (this != &oOther)
    {
        // Both copies exist before either swap, so a failed allocation cannot leave new vertices
        // with old triangles.
        auto vecXyz = ExactCopy(oOther.m_vecXyz.data(), oOther.m_vecXyz.size());
        auto vecTriangles = ExactCopy(oOther.m_vecTriangles.data(), oOther.m_vecTriangles.size());
        m_vecXyz.swap(vecXyz);
        m_vecTriangles.swap(vecTriangles);
        TrianglesChanged();
    }
    return *this;
}

// Checks all input before touching the mesh: on false the previous contents remain. Empty arrays
// pass and give an empty mesh.
bool GPolyhedron::Build(const std::vector<double>& vecXyz, const std::vector<std::uint32_t>& vecTriangles)
{
    if (vecXyz.size() % 3 != 0 || vecTriangles.size() % 3 != 0)
    {
        return false;
    }
    for (std::size_t i = 0; i < vecXyz.size(); i += 3)
    {
        if (!Cloud::GCloud::IsStorable({vecXyz[i], vecXyz[i + 1], vecXyz[i + 2]}))
        {
            return false;
        }
    }
    for (std::uint32_t nIndex : vecTriangles)
    {
        // Twelve coordinates make four vertices, so index 3 is accepted and 4 refused.
        if (nIndex >= vecXyz.size() / 3)
        {
            return false;
        }
    }
    auto vecNewXyz = ExactCopy(vecXyz.data(), vecXyz.size());
    auto vecNewTriangles = ExactCopy(vecTriangles.data(), vecTriangles.size());
    m_vecXyz.swap(vecNewXyz);
    m_vecTriangles.swap(vecNewTriangles);
    TrianglesChanged();
    return true;
}
} // namespace MscKernel::Mesh

namespace MscKernel::Mesh
{
std::size_t GPolyhedron::GetNbPieces() const
{
    std::vector<std::uint32_t> vecPiece = PieceOfTriangles(m_vecTriangles.data(), GetNbTriangles());
    std::sort(vecPiece.begin(), vecPiece.end());
    // Each piece has one root, so the distinct roots are the pieces. An empty mesh gives 0, and
    // vertices used by no triangle do not count.
    return static_cast<std::size_t>(std::unique(vecPiece.begin(), vecPiece.end()) - vecPiece.begin());
}

std::vector<std::uint32_t> GPolyhedron::GetTrianglePieces() const
{
    std::vector<std::uint32_t> vecPiece = PieceOfTriangles(m_vecTriangles.data(), GetNbTriangles());
    // Roots are turned into consecutive numbers in order of first appearance: roots 0, 0, 2, 0, 2
    // become 0, 0, 1, 0, 1. UINT32_MAX marks a root not numbered yet.
    std::vector<std::uint32_t> vecNumber(vecPiece.size(), UINT32_MAX);
    std::uint32_t nNext = 0;
    for (std::uint32_t& nPiece : vecPiece)
    {
        if (vecNumber[nPiece] == UINT32_MAX)
        {
            vecNumber[nPiece] = nNext++;
        }
        nPiece = vecNumber[nPiece];
    }
    return vecPiece;
}

void GPolyhedron::AddCompound(const GPolyhedron& oOther)
{
    int nResult = 0;
    if (Testing::KitFault::Due("AddCompound", nResult))
    {
        return;
    }
    // The added vertices follow the existing ones, so the added indices move up by the old vertex
    // count: with 10 vertices here, index 2 becomes 12. Coinciding vertices are not merged, so
    // meshes that merely touch remain separate pieces.
    const auto nOffset = static_cast<std::uint32_t>(GetNbVertices());
    std::vector<double, KitAllocator<double>> vecXyz;
    vecXyz.reserve(m_vecXyz.size() + oOther.m_vecXyz.size());
    vecXyz.assign(m_vecXyz.begin(), m_vecXyz.end());
    vecXyz.insert(vecXyz.end(), oOther.m_vecXyz.begin(), oOther.m_vecXyz.end());
    std::vector<std::uint32_t, KitAllocator<std::uint32_t>> vecTriangles;
    vecTriangles.reserve(m_vecTriangles.size() + oOther.m_vecTriangles.size());
    vecTriangles.assign(m_vecTriangles.begin(), m_vecTriangles.end());
    for (std::uint32_t nIndex : oOther.m_vecTriangles)
    {
        vecTriangles.push_back(nIndex + nOffset);
    }
    // Nothing is replaced until oOther has been read completely, so a mesh can also be added to
    // itself.
    m_vecXyz.swap(vecXyz);
    m_vecTriangles.swap(vecTriangles);
    TrianglesChanged();
}

// This mesh becomes its own largest piece and is added to the table first; the other pieces follow
// as new meshes. An empty mesh adds only itself.
void GPolyhedron::Explode(Collection::TableSimpleOf<GPolyhedron*>& oPieces)
{
    int nResult = 0;
    if (Testing::KitFault::Due("Explode", nResult))
    {
        return;
    }
    const std::size_t nTriangles = GetNbTriangles();
    const std::vector<std::uint32_t> vecPiece = PieceOfTriangles(m_vecTriangles.data(), nTriangles);
    // The pieces by their first triangle, ordered by decreasing size, the earlier first.
    std::vector<std::vector<std::uint32_t>> vecMembers(nTriangles);
    for (std::size_t t = 0; t < nTriangles; ++t)
    {
        // Triangles are visited in ascending order, so each piece keeps the order they had in the
        // mesh.
        vecMembers[vecPiece[t]].push_back(static_cast<std::uint32_t>(t));
    }
    std::vector<std::uint32_t> vecOrder;
    for (std::size_t t = 0; t < nTriangles; ++t)
    {
        if (!vecMembers[t].empty())
        {
            vecOrder.push_back(static_cast<std::uint32_t>(t));
        }
    }
    std::stable_sort(vecOrder.begin(), vecOrder.end(),
                     [&vecMembers](std::uint32_t a, std::uint32_t b) { return vecMembers[a].size() > vecMembers[b].size(); });
    // Every other piece is built before anything changes, so that a full memory leaves the
    // mesh whole; the largest is made outside the kit and then written over this mesh's own
    // arrays, which hold it, so that the mesh is never in the kit's memory twice.
    std::vector<double> vecMainXyz;
    std::vector<std::uint32_t> vecMainTriangles;
    std::vector<std::unique_ptr<GPolyhedron>> vecMeshes;
    for (std::uint32_t nPiece : vecOrder)
    {
        const std::vector<std::uint32_t>& vecOwn = vecMembers[nPiece];
        // Maps old vertex indices to new ones, given at first use: a piece whose first triangle is
        // (7, 3, 9) starts with (0, 1, 2). A vertex touched by two pieces is copied into both, and
        // one used by no triangle is dropped. The table is made anew for each piece, so the work
        // grows with pieces times vertices.
        std::vector<std::uint32_t> vecNewIndex(GetNbVertices(), UINT32_MAX);
        std::vector<double> vecXyz;
        std::vector<std::uint32_t> vecTriangles;
        vecTriangles.reserve(3 * vecOwn.size());
        for (std::uint32_t t : vecOwn)
        {
            for (int c = 0; c < 3; ++c)
            {
                const std::uint32_t v = m_vecTriangles[3 * t + c];
                if (vecNewIndex[v] == UINT32_MAX)
                {
                    vecNewIndex[v] = static_cast<std::uint32_t>(vecXyz.size() / 3);
                    vecXyz.insert(vecXyz.end(), m_vecXyz.begin() + 3 * v, m_vecXyz.begin() + 3 * v + 3);
                }
                vecTriangles.push_back(vecNewIndex[v]);
            }
        }
        // The first in the order is the largest piece; it waits in ordinary vectors because this
        // mesh's arrays are still being read for the others.
        if (nPiece == vecOrder.front())
        {
            vecMainXyz.swap(vecXyz);
            vecMainTriangles.swap(vecTriangles);
            continue;
        }
        vecMeshes.push_back(std::make_unique<GPolyhedron>());
        vecMeshes.back()->m_vecXyz = ExactCopy(vecXyz.data(), vecXyz.size());
        vecMeshes.back()->m_vecTriangles = ExactCopy(vecTriangles.data(), vecTriangles.size());
    }
    // Room in the table is requested while the mesh is unchanged, so that a failure here comes
    // before the arrays are overwritten.
    oPieces.Reserve(oPieces.GetSize() + vecMeshes.size() + 1);
    if (!vecOrder.empty())
    {
        // Within the arrays' room: nothing is allocated, nothing can fail.
        m_vecXyz.assign(vecMainXyz.begin(), vecMainXyz.end());
        m_vecTriangles.assign(vecMainTriangles.begin(), vecMainTriangles.end());
        // Giving back the room of what went to the other pieces is tried; a full memory keeps it.
        m_vecXyz.shrink_to_fit();
        m_vecTriangles.shrink_to_fit();
        TrianglesChanged();
    }
    oPieces.Add(this);
    for (auto& poMesh : vecMeshes)
    {
        // release gives up ownership, so from here on the pieces belong to whoever holds the
        // table.
        oPieces.Add(poMesh.release());
    }
}
} // namespace MscKernel::Mesh
