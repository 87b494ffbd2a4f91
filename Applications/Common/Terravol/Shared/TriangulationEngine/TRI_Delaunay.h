#pragma once

#include "TRI_Triangulation.h"

namespace TRI
{
// The unconstrained Delaunay triangulation of a node set: built from its hull fan, repaired
// until no neighbour's far corner lies inside a triangle's circle; it takes no constraints.
class DelaunayC : public TriangulationC
{
public:
    DelaunayC() = default;
    DelaunayC(const std::vector<NodeC*>& Nodes, std::vector<NodeC*>* pCoincident, EventHandlerI* pHandler,
              int nSearch, int nMethod);
    ~DelaunayC() override;

    DelaunayC& operator=(const TriangulationC& Source) override;
    void Copy(const TriangulationC& Source) override;
    void InsertEdge(NodeC* N1, NodeC* N2, std::deque<EdgeC*>& Edges) override;
    void Triangulate(const std::vector<NodeC*>& Nodes, std::vector<NodeC*>* pCoincident, int nSearch) override;
    void InsertNodeInTriangle(const NodeC& N, TrigC* T) override;
    void InsertNodeOnEdge(const NodeC& N, const EdgeC& E) override;
    virtual DelaunayC& operator=(const DelaunayC& Source);
    virtual void Copy(const DelaunayC& Source);
    virtual void Triangulate(const std::vector<NodeC*>& Nodes, std::vector<NodeC*>* pCoincident, int nSearch,
                             int nMethod);
};
} // namespace TRI
