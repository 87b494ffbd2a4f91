#pragma once
#include "GMP/Point3DC.h"
#include "GMP/Polyline2DC.h"
#include "GMP/RefCountPtrC.h"
#include "KRT/ChainageC.h"
#include "KRT/SectionEdgeC.h"
#include "KRT/SectionNodeC.h"
#include <vector>

namespace KRT
{
// A cross section at a chainage: nodes (points across the road) and edges between them.
class SectionC : public virtual GMP::RefCountC
{
public:
    SectionC() = default;
    ~SectionC() override = default;
    virtual bool IsEmpty() const { return m_vecNodes.empty() && m_vecEdges.empty(); }
    // No nodes, no edges, no chainage.
    virtual void Clear();

    const ChainageC& GetChainage() const { return m_oChainage; }
    void SetChainage(const ChainageC& oChainage) { m_oChainage = oChainage; }

    size_t GetNodeCount() const { return m_vecNodes.size(); }
    bool GetNode(size_t nIndex, GMP::RefCountPtrC<SectionNodeC>& spNode) const;
    // False for a null node.
    bool AddNode(const GMP::RefCountPtrC<SectionNodeC>& spNode);
    // False for a null node or an index past the end.
    bool ReplaceNode(size_t nIndex, const GMP::RefCountPtrC<SectionNodeC>& spNode);
    // Ascending offset; nodes without an offset go last, in their order, and the answer is
    // false because they could not be ordered.
    bool SortByOffset();
    // The node nearest to an offset and, when it is valid, a height; -1 without a node with
    // an offset.
    int FindNearestNode(const ValueC& oOffset, const ValueC& oHeight) const;

    size_t GetEdgeCount() const { return m_vecEdges.size(); }
    bool GetEdge(size_t nIndex, GMP::RefCountPtrC<SectionEdgeC>& spEdge) const;
    bool AddEdge(const GMP::RefCountPtrC<SectionEdgeC>& spEdge);
    // The first edge that spans the offset (the surface there); false without one.
    bool FindEdge(double dOffset, GMP::RefCountPtrC<SectionEdgeC>& spEdge) const;
    // The surface edge under or over a point (mode 0, the only one): among the edges that
    // run between two nodes of the layer surface, the one that spans the offset, the
    // nearest in height where several do; beyond the surface's ends its outermost edge on
    // that side. False (and all three null) without such an edge or for an invalid offset.
    bool FindSurfaceEdge(const ValueC& oOffset, const ValueC& oHeight, int nMode, GMP::RefCountPtrC<SectionEdgeC>& spEdge,
                         GMP::RefCountPtrC<SectionNodeC>& spFirst, GMP::RefCountPtrC<SectionNodeC>& spSecond) const;
    // The section searches at a point of the section's plane (x the offset, y the height):
    // mode 0 (the set-out methods) looks only across, the node nearest in offset and the
    // surface edge of FindSurfaceEdge; mode 1 (picking on a drawing) takes the node and the
    // edge nearest to the point in the plane, across only where the point has no height.
    // False (nothing found, a null answer) for another mode, an invalid offset or a section
    // without such a node or edge. The edge search answers the edge's place in the edges.
    bool FindNodeAtPoint(const GMP::Point3DC& oPoint, int nMode, GMP::RefCountPtrC<SectionNodeC>& spNode) const;
    bool FindEdgeAtPoint(const GMP::Point3DC& oPoint, int nMode, GMP::RefCountPtrC<SectionEdgeC>& spEdge, int& nIndex) const;
    // The surface as a chain of lines through the nodes with offset and height, by offset.
    bool GetGeometry(GMP::Polyline2DC& oProfile) const;

private:
    ChainageC m_oChainage;
    std::vector<GMP::RefCountPtrC<SectionNodeC>> m_vecNodes;
    std::vector<GMP::RefCountPtrC<SectionEdgeC>> m_vecEdges;
};
} // namespace KRT
