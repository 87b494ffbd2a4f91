/*
 * Keeps a cross-section as a list of nodes and a list of edges and finds the one that lies at or
 * nearest to a given place. The lists are filled separately, and nothing here checks that an
 * edge's nodes are also in the node list. Point searches build on the simpler ones:
 * FindNodeAtPoint goes through FindNearestNode and GetNode, FindEdgeAtPoint through
 * FindSurfaceEdge or a distance in the plane. Lookups empty their output pointers first, so a
 * false return never leaves an earlier result behind. Indexes are positions in the lists and hold
 * only until SortByOffset or Clear.
 */
#include "KRT/SectionC.h"
#include "GMP/LineC.h"
#include <algorithm>
#include <cmath>
#include <limits>

namespace KRT
{
void SectionC::Clear()
{
    m_vecNodes.clear();
    m_vecEdges.clear();
    m_oChainage.Reset();
}

bool SectionC::GetNode(size_t nIndex, GMP::RefCountPtrC<SectionNodeC>& spNode) const
{
    spNode.Release();
    if (nIndex >= m_vecNodes.size())
    {
        return false;
    }
    spNode = m_vecNodes[nIndex];
    return true;
}

bool SectionC::AddNode(const GMP::RefCountPtrC<SectionNodeC>& spNode)
{
    // Null is refused here because sorting, searching and GetGeometry dereference each stored node
    // without a check.
    if (!spNode)
    {
        return false;
    }
    m_vecNodes.push_back(spNode);
    return true;
}

// Only the list entry changes: edges built on the old node go on holding that node and the offsets
// they took from it.
bool SectionC::ReplaceNode(size_t nIndex, const GMP::RefCountPtrC<SectionNodeC>& spNode)
{
    if (!spNode || nIndex >= m_vecNodes.size())
    {
        return false;
    }
    m_vecNodes[nIndex] = spNode;
    return true;
}

// Nodes without an offset go to the end, and equal offsets keep their order. The sort is done even
// when the result is false, which says that some node has no offset: 3, invalid, -2 becomes -2, 3,
// invalid and returns false. An empty list returns true.
bool SectionC::SortByOffset()
{
    std::stable_sort(m_vecNodes.begin(), m_vecNodes.end(), [](const auto& spA, const auto& spB) {
        const ValueC oA = spA->GetOffset();
        const ValueC oB = spB->GetOffset();
        if (!oA.IsValid() || !oB.IsValid())
        {
            // Two invalid offsets must compare as equal, or the ordering would break what
            // stable_sort requires.
            return oA.IsValid() && !oB.IsValid();
        }
        return oA.GetDbl() < oB.GetDbl();
    });
    return std::all_of(m_vecNodes.begin(), m_vecNodes.end(), [](const auto& spNode) { return spNode->GetOffset().IsValid(); });
}

// Returns -1 when no node gives a valid distance across. With nodes at (0, 5) and (3, 0), the
// place (1, 0) is nearest to the second, 2 against about 5.1; without a height only the offsets
// count and the first wins, 1 against 2.
int SectionC::FindNearestNode(const ValueC& oOffset, const ValueC& oHeight) const
{
    int nBest = -1;
    double dBest = std::numeric_limits<double>::max();
    for (size_t i = 0; i < m_vecNodes.size(); ++i)
    {
        const ValueC oDelta = m_vecNodes[i]->GetOffset() - oOffset;
        if (!oDelta.IsValid())
        {
            continue;
        }
        const ValueC oRise = m_vecNodes[i]->GetHeight() - oHeight;
        // A node without a height still competes, by its distance across alone.
        const double dDistance = oHeight.IsValid() && oRise.IsValid() ? std::hypot(oDelta.GetDbl(), oRise.GetDbl())
                                                                      : std::fabs(oDelta.GetDbl());
        // Strictly less, so of equally near nodes the first in the list is kept.
        if (dDistance < dBest)
        {
            dBest = dDistance;
            nBest = static_cast<int>(i);
        }
    }
    return nBest;
}

bool SectionC::GetEdge(size_t nIndex, GMP::RefCountPtrC<SectionEdgeC>& spEdge) const
{
    spEdge.Release();
    if (nIndex >= m_vecEdges.size())
    {
        return false;
    }
    spEdge = m_vecEdges[nIndex];
    return true;
}

bool SectionC::AddEdge(const GMP::RefCountPtrC<SectionEdgeC>& spEdge)
{
    if (!spEdge)
    {
        return false;
    }
    m_vecEdges.push_back(spEdge);
    return true;
}

// Both ends of an edge count as spanned, so at a joint of two edges the one added first is
// returned.
bool SectionC::FindEdge(double dOffset, GMP::RefCountPtrC<SectionEdgeC>& spEdge) const
{
    spEdge.Release();
    for (const auto& spCandidate : m_vecEdges)
    {
        if (spCandidate->SpansOffset(dOffset))
        {
            spEdge = spCandidate;
            return true;
        }
    }
    return false;
}

namespace
{
// LowOffset and HighOffset read the offsets unchecked, so an edge has to pass this test before it
// reaches them.
bool IsSurfaceEdge(const SectionEdgeC& oEdge)
{
    const auto& spFrom = oEdge.GetFromNode();
    const auto& spTo = oEdge.GetToNode();
    return spFrom && spTo && spFrom->IsInLayerSurface() && spTo->IsInLayerSurface() && oEdge.GetFromOffset().IsValid() &&
           oEdge.GetToOffset().IsValid();
}

double LowOffset(const SectionEdgeC& oEdge)
{
    return std::min(oEdge.GetFromOffset().GetDbl(), oEdge.GetToOffset().GetDbl());
}

double HighOffset(const SectionEdgeC& oEdge)
{
    return std::max(oEdge.GetFromOffset().GetDbl(), oEdge.GetToOffset().GetDbl());
}

// How far the edge lies above or below the point at its offset; an edge without a height
// there counts as far away.
double HeightGap(const SectionEdgeC& oEdge, double dOffset, const ValueC& oHeight)
{
    const ValueC oGap = (oEdge.GetHeightAt(dOffset) - oHeight).Abs();
    return oGap.IsValid() ? oGap.GetDbl() : std::numeric_limits<double>::max();
}
} // namespace

// Prefers an edge over the offset; beyond the outermost surface edges it falls back to the one on
// that side. With surface edges over -5 to 0 and 2 to 6, offset 8 gives the second edge, but
// offset 1 lies in a hole between them and gives none. Modes other than 0 are refused.
bool SectionC::FindSurfaceEdge(const ValueC& oOffset, const ValueC& oHeight, int nMode, GMP::RefCountPtrC<SectionEdgeC>& spEdge,
                               GMP::RefCountPtrC<SectionNodeC>& spFirst, GMP::RefCountPtrC<SectionNodeC>& spSecond) const
{
    spEdge.Release();
    spFirst.Release();
    spSecond.Release();
    if (nMode != 0 || !oOffset.IsValid())
    {
        return false;
    }
    using EdgePtrT = GMP::RefCountPtrC<SectionEdgeC>;
    const double dOffset = oOffset.GetDbl();
    const EdgePtrT* pspSpanning = nullptr;
    const EdgePtrT* pspLeftmost = nullptr;
    const EdgePtrT* pspRightmost = nullptr;
    for (const EdgePtrT& spCandidate : m_vecEdges)
    {
        if (!IsSurfaceEdge(*spCandidate))
        {
            continue;
        }
        // Where edges lie above each other, the smallest height gap decides. Without a valid
        // oHeight the gaps all come out as the maximum, so the first spanning edge stays.
        if (spCandidate->SpansOffset(dOffset) &&
            (pspSpanning == nullptr || HeightGap(*spCandidate, dOffset, oHeight) < HeightGap(**pspSpanning, dOffset, oHeight)))
        {
            pspSpanning = &spCandidate;
        }
        if (pspLeftmost == nullptr || LowOffset(*spCandidate) < LowOffset(**pspLeftmost))
        {
            pspLeftmost = &spCandidate;
        }
        if (pspRightmost == nullptr || HighOffset(*spCandidate) > HighOffset(**pspRightmost))
        {
            pspRightmost = &spCandidate;
        }
    }
    const EdgePtrT* pspChosen = pspSpanning;
    if (pspChosen == nullptr && pspLeftmost != nullptr && dOffset < LowOffset(**pspLeftmost))
    {
        pspChosen = pspLeftmost;
    }
    else if (pspChosen == nullptr && pspRightmost != nullptr && dOffset > HighOffset(**pspRightmost))
    {
        pspChosen = pspRightmost;
    }
    if (pspChosen == nullptr)
    {
        return false;
    }
    spEdge = *pspChosen;
    spFirst = spEdge->GetFromNode();
    spSecond = spEdge->GetToNode();
    return true;
}

// Joins the points in order of offset, whatever the order of the node list, which stays as it is.
// A node lacking offset or height is passed over and its neighbours are joined directly. Fewer
// than two usable points give an empty profile and false.
bool SectionC::GetGeometry(GMP::Polyline2DC& oProfile) const
{
    oProfile.Clear();
    std::vector<GMP::Point3DC> vecPoints;
    for (const auto& spNode : m_vecNodes)
    {
        if (spNode->GetOffset().IsValid() && spNode->GetHeight().IsValid())
        {
            vecPoints.emplace_back(spNode->GetOffset().GetDbl(), spNode->GetHeight().GetDbl());
        }
    }
    std::stable_sort(vecPoints.begin(), vecPoints.end(), [](const auto& oA, const auto& oB) { return oA.GetX() < oB.GetX(); });
    for (size_t i = 1; i < vecPoints.size(); ++i)
    {
        GMP::LineC oLine;
        if (oLine.Create(vecPoints[i - 1], vecPoints[i]) == GMP::GMP_S_OK)
        {
            oProfile.AddSegment(oLine);
        }
    }
    return !oProfile.IsEmpty();
}

namespace
{
constexpr int SEARCH_Across = 0;
constexpr int SEARCH_Plane = 1;

bool HasOffset(const GMP::Point3DC& oPoint)
{
    // An undefined or non-finite offset would make the distance comparisons of the searches
    // meaningless.
    return !GMP::IsUndefined(oPoint.GetX()) && std::isfinite(oPoint.GetX());
}

ValueC HeightOf(const GMP::Point3DC& oPoint)
{
    return GMP::IsUndefined(oPoint.GetY()) ? ValueC() : ValueC(oPoint.GetY());
}

// How far the point lies from the edge in the plane; across only (0 over the edge) when
// the point or the edge has no height. Max for an edge without both offsets.
double DistanceToEdge(const SectionEdgeC& oEdge, const GMP::Point3DC& oPoint)
{
    if (!oEdge.GetFromOffset().IsValid() || !oEdge.GetToOffset().IsValid())
    {
        return std::numeric_limits<double>::max();
    }
    const double dX = oPoint.GetX();
    const double dX0 = oEdge.GetFromOffset().GetDbl();
    const double dX1 = oEdge.GetToOffset().GetDbl();
    if (GMP::IsUndefined(oPoint.GetY()) || !oEdge.GetFromHeight().IsValid() || !oEdge.GetToHeight().IsValid())
    {
        return oEdge.SpansOffset(dX) ? 0.0 : std::min(std::fabs(dX - dX0), std::fabs(dX - dX1));
    }
    const double dY = oPoint.GetY();
    const double dY0 = oEdge.GetFromHeight().GetDbl();
    const double dY1 = oEdge.GetToHeight().GetDbl();
    const double dLength2 = (dX1 - dX0) * (dX1 - dX0) + (dY1 - dY0) * (dY1 - dY0);
    // The foot's position along the edge, 0 at the from end and 1 at the to end, held to that
    // range so that a point past an end is measured to the end itself. For an edge from (0, 0) to
    // (4, 0) and the point (6, 3), 24 / 16 = 1.5 becomes 1 and the distance is hypot(2, 3), about
    // 3.6. An edge of no length takes 0, which avoids dividing by zero.
    const double dT =
        dLength2 == 0.0 ? 0.0 : std::clamp(((dX - dX0) * (dX1 - dX0) + (dY - dY0) * (dY1 - dY0)) / dLength2, 0.0, 1.0);
    return std::hypot(dX - (dX0 + dT * (dX1 - dX0)), dY - (dY0 + dT * (dY1 - dY0)));
}
} // namespace

bool SectionC::FindNodeAtPoint(const GMP::Point3DC& oPoint, int nMode, GMP::RefCountPtrC<SectionNodeC>& spNode) const
{
    spNode.Release();
    if ((nMode != SEARCH_Across && nMode != SEARCH_Plane) || !HasOffset(oPoint))
    {
        return false;
    }
    // Across mode passes an invalid height on purpose, which makes FindNearestNode compare offsets
    // only.
    const int nIndex = FindNearestNode(ValueC(oPoint.GetX()), nMode == SEARCH_Plane ? HeightOf(oPoint) : ValueC());
    return nIndex >= 0 && GetNode(static_cast<size_t>(nIndex), spNode);
}

// The modes search different sets: across considers surface edges only and may return an outermost
// one for a point beyond it, while plane mode measures every edge that has both offsets. nIndex is
// -1 whenever the result is false.
bool SectionC::FindEdgeAtPoint(const GMP::Point3DC& oPoint, int nMode, GMP::RefCountPtrC<SectionEdgeC>& spEdge,
                               int& nIndex) const
{
    spEdge.Release();
    nIndex = -1;
    if (!HasOffset(oPoint))
    {
        return false;
    }
    if (nMode == SEARCH_Across)
    {
        GMP::RefCountPtrC<SectionNodeC> spFirst;
        GMP::RefCountPtrC<SectionNodeC> spSecond;
        if (!FindSurfaceEdge(ValueC(oPoint.GetX()), HeightOf(oPoint), 0, spEdge, spFirst, spSecond))
        {
            return false;
        }
        // FindSurfaceEdge returns the edge without its position, so that is looked up afterwards;
        // the edge came from this list and is found.
        const auto it = std::find(m_vecEdges.begin(), m_vecEdges.end(), spEdge);
        nIndex = static_cast<int>(it - m_vecEdges.begin());
        return true;
    }
    if (nMode != SEARCH_Plane)
    {
        return false;
    }
    double dBest = std::numeric_limits<double>::max();
    for (size_t i = 0; i < m_vecEdges.size(); ++i)
    {
        const double dDistance = DistanceToEdge(*m_vecEdges[i], oPoint);
        if (dDistance < dBest)
        {
            dBest = dDistance;
            nIndex = static_cast<int>(i);
        }
    }
    // Still -1 when there are no edges or none has both offsets, as their maximum distance never
    // beats the starting value.
    if (nIndex < 0)
    {
        return false;
    }
    spEdge = m_vecEdges[static_cast<size_t>(nIndex)];
    return true;
}
} // namespace KRT
