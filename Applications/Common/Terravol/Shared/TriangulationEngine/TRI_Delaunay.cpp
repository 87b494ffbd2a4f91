/*
 * Builds a Delaunay triangulation from a node set and refuses operations that would not keep it
 * one. Construction and both Triangulate overloads lead to the four-argument one, which drives the
 * base class's steps; copying accepts only another DelaunayC as its source.
 */
#include "TRI_Delaunay.h"

#include "TRI_Error.h"

namespace TRI
{
namespace
{
const DelaunayC& AsDelaunay(const TriangulationC& Source)
{
    const DelaunayC* pDelaunay = dynamic_cast<const DelaunayC*>(&Source);
    if (!pDelaunay)
    {
        throw LogicalErrorC(20006);
    }
    return *pDelaunay;
}
} // namespace

DelaunayC::DelaunayC(const std::vector<NodeC*>& Nodes, std::vector<NodeC*>* pCoincident, EventHandlerI* pHandler,
                     int nSearch, int nMethod)
{
    // Set before the build, so that the handler is already in place while Triangulate runs.
    m_pEventHandler = pHandler;
    Triangulate(Nodes, pCoincident, nSearch, nMethod);
}

DelaunayC::~DelaunayC() = default;

DelaunayC& DelaunayC::operator=(const TriangulationC& Source)
{
    CopyFrom(AsDelaunay(Source));
    return *this;
}

void DelaunayC::Copy(const TriangulationC& Source)
{
    CopyFrom(AsDelaunay(Source));
}

DelaunayC& DelaunayC::operator=(const DelaunayC& Source)
{
    CopyFrom(Source);
    return *this;
}

void DelaunayC::Copy(const DelaunayC& Source)
{
    CopyFrom(Source);
}

void DelaunayC::InsertEdge(NodeC* /*N1*/, NodeC* /*N2*/, std::deque<EdgeC*>& /*Edges*/)
{
    throw LogicalErrorC(20001);
}

void DelaunayC::Triangulate(const std::vector<NodeC*>& Nodes, std::vector<NodeC*>* pCoincident, int nSearch)
{
    Triangulate(Nodes, pCoincident, nSearch, 0);
}

void DelaunayC::Triangulate(const std::vector<NodeC*>& Nodes, std::vector<NodeC*>* pCoincident, int nSearch,
                            int nMethod)
{
    // These two values clear the triangulation before they are refused; any other unknown value
    // throws with the present contents untouched.
    if (nMethod == 1 || nMethod == 2)
    {
        Clear(false);
        throw LogicalErrorC(20011);
    }
    if (nMethod != 0)
    {
        throw RuntimeErrorC(30001);
    }
    std::vector<NodeC*> Inner;
    std::deque<TrigC*> Queue;
    // The fan yields both the nodes left to insert and the queue of triangles to repair. The queue
    // is legalized first, so that insertion starts from a repaired fan.
    BuildHullFan(Nodes, Inner, &Queue);
    Legalize(Queue, false);
    InsertNodes(Inner, pCoincident, nSearch);
}

void DelaunayC::InsertNodeInTriangle(const NodeC& N, TrigC* T)
{
    InsertInTriangle(N, T, false);
}

void DelaunayC::InsertNodeOnEdge(const NodeC& N, const EdgeC& E)
{
    InsertOnEdge(N, E, false);
}
} // namespace TRI
