/*
 * Builds and keeps a cross section whose nodes and edges carry display data on top of the
 * library's section types. Nodes get their place from a projection, a crossing or plain values;
 * CreateEdges then joins neighbouring usable nodes, and CreateGeometry turns an edge into a line
 * or an arc. One selection, held as a type plus an index, is shared by the select, move, query and
 * clear methods, and it is shown by marks set on the node and edge objects themselves. A new
 * selection therefore has to clear the old marks while the old type and index are still stored.
 * Additional nodes and edges live in separate lists that the selection and the searches do not
 * touch.
 */
#include "CV_Crosssection.h"

#include "CV_ApiGeneralRoutines.h"
#include "CV_RoadStringline.h"
#include "GMP/CircularArcC.h"
#include "GMP/LineC.h"
#include "GMP/UndefinedValue.h"
#include "UTL/Report.h"

#include <cmath>
#include <vector>

namespace CV
{
namespace
{
// Read by the library-load initialisers: the radius of a straight edge.
const double s_dDefaultRadius = GMP::GetUndefinedDouble();
// CreateEdges passes this to the edges it builds; being undefined, it makes CreateGeometry return
// a straight line for them.
const double s_dCreatedEdgeRadius = GMP::GetUndefinedDouble();

// Limit used when no valid corridor is set. It is still a limit: a node at offset -10000 is
// inside, one at 10000.5 is outside.
constexpr double NO_WORKING_CORRIDOR = 10000.0;

using NodePtrT = GMP::RefCountPtrC<KRT::SectionNodeC>;
using EdgePtrT = GMP::RefCountPtrC<KRT::SectionEdgeC>;

double WorkingCorridor()
{
    // Read afresh on every call, so a changed corridor takes effect at the next edge creation or
    // selection move. Loops fetch it once beforehand and judge all their nodes by the same value.
    const KRT::ValueC oCorridor = GetWorkingCorridor();
    return oCorridor.IsValid() ? oCorridor.GetDbl() : NO_WORKING_CORRIDOR;
}

bool IsInCorridor(const KRT::SectionNodeC& oNode, double dCorridor)
{
    // The corridor reaches equally far to both sides and includes its border: with 20, offsets
    // from -20 to 20 pass. Validity is tested first so that an invalid offset is rejected without
    // its number being read.
    return oNode.GetOffset().IsValid() && std::fabs(oNode.GetOffset().GetDbl()) <= dCorridor;
}

// A node that may carry an edge.
bool IsEdgeNode(const KRT::SectionNodeC& oNode, double dCorridor)
{
    // Both alignments must be free of any extension state. A node built without a crossing has
    // EXT_Invalid in both and so drops out here.
    return oNode.IsInLayerSurface() && oNode.GetExtStatus(KRT::ALN_Horizontal) == KRT::EXT_None &&
           oNode.GetExtStatus(KRT::ALN_Vertical) == KRT::EXT_None && IsInCorridor(oNode, dCorridor);
}

// A node the selection may move to.
bool IsSelectableNode(const NodePtrT& spNode, bool bHeight, double dCorridor)
{
    // The cast yields null for an empty pointer as well as for a plain library node, so the one
    // null test rejects both before anything is read from the node.
    const auto* poNode = dynamic_cast<const CrossSectionNodeC*>(spNode.Get());
    if (poNode == nullptr || !poNode->IsInLayerSurface() || !IsInCorridor(*poNode, dCorridor) ||
        IsLineUndefined(spNode, bHeight))
    {
        return false;
    }
    // Without bHeight the offset is enough and a node without geometry may be selected; with it
    // the node needs a valid height and a mark other than MARK_NoGeometry.
    return !bHeight || (poNode->GetHeight().IsValid() && poNode->GetMark() != CrossSectionNodeC::MARK_NoGeometry);
}

// A node that counts as a further place for the selection's previous and next keys.
bool IsFurtherNode(const KRT::SectionNodeC& oNode, bool bVertical, double dCorridor)
{
    // The profile state counts only when bVertical is set; the plan state, the layer surface and
    // the corridor are tested either way.
    return oNode.GetExtStatus(KRT::ALN_Horizontal) == KRT::EXT_None && oNode.IsInLayerSurface() &&
           IsInCorridor(oNode, dCorridor) && (!bVertical || oNode.GetExtStatus(KRT::ALN_Vertical) == KRT::EXT_None);
}

void MarkNode(const NodePtrT& spNode, int nMark)
{
    // An empty pointer or a plain library node has no mark to set and is passed over silently, so
    // callers can mark whatever the section returns without testing it.
    if (auto* poNode = dynamic_cast<CrossSectionNodeC*>(spNode.Get()))
    {
        poNode->SetMark(nMark);
    }
}

void MarkEdge(const EdgePtrT& spEdge, short nMark, long lHighlight)
{
    // Mark and highlight are written together, so setting MARK_Normal with 0 removes every trace
    // of a selection from the edge.
    if (auto* poEdge = dynamic_cast<CrossSectionEdgeC*>(spEdge.Get()))
    {
        poEdge->SetMark(nMark);
        poEdge->SetHighlight(lHighlight);
    }
}

CrossSectionEdgeC* AsEdge(const EdgePtrT& spEdge)
{
    // The result is borrowed: it stays valid only while spEdge or the section holds the edge. It
    // is null for an empty pointer or an edge of another kind.
    return dynamic_cast<CrossSectionEdgeC*>(spEdge.Get());
}

// The unique id of an end of an edge; 0 without that node.
std::uint32_t EndId(const CrossSectionEdgeC& oEdge, bool bLeft)
{
    const NodePtrT spNode = bLeft ? oEdge.GetLeftNode() : oEdge.GetRightNode();
    // 0 works as "no node" because SelectEdge and SelectCrown refuse 0 as a search id, so an edge
    // lacking an end cannot match by accident.
    return spNode ? spNode->GetStringlineId() : 0;
}

bool HasNodesOfThisKind(const CrossSectionEdgeC& oEdge)
{
    // Guards the selection setters: both ends must exist and be able to take a mark, otherwise an
    // edge could be selected with only part of it shown.
    return dynamic_cast<CrossSectionNodeC*>(oEdge.GetLeftNode().Get()) != nullptr &&
           dynamic_cast<CrossSectionNodeC*>(oEdge.GetRightNode().Get()) != nullptr;
}
} // namespace

// ---- Node --------------------------------------------------------------------------

struct CrossSectionNodeDataC
{
    int nMark = CrossSectionNodeC::MARK_NoGeometry;
    ElementIdentityC::SourceE eSource = ElementIdentityC::SD_RoadJob;
    // Filled by the crossing constructor alone; the other constructors leave distance and
    // direction invalid.
    KRT::ValueC oDistance;
    KRT::ValueC oDirection;
};

namespace
{
ElementIdentityC::SourceE SourceOf(const KRT::StringlineC* poStringline)
{
    const auto* poRoadStringline = dynamic_cast<const RoadStringlineC*>(poStringline);
    // A null stringline, or one that is not a RoadStringlineC, counts as coming from the road job.
    return poRoadStringline == nullptr ? ElementIdentityC::SD_RoadJob : poRoadStringline->GetSource();
}
} // namespace

void CrossSectionNodeC::SetStringline(const KRT::StringlineC* poStringline)
{
    // A null stringline leaves id, name and key as they are. The source is not set here; the
    // constructors take it from SourceOf.
    if (poStringline != nullptr)
    {
        SetStringlineId(poStringline->GetUniqueId());
        SetName(poStringline->GetStringlineName());
        SetStringlineKey(poStringline);
    }
}

CrossSectionNodeC::CrossSectionNodeC(const KRT::ValueC& oOffset, const KRT::ValueC& oHeight)
    : KRT::SectionNodeC(oOffset, oHeight), m_poData(new CrossSectionNodeDataC())
{
    // The point repeats offset and height as its first two coordinates. CreateGeometry joins nodes
    // by their points, not by their offsets, so a node without this call could not carry a drawn
    // edge.
    SetPoint(GMP::Point3DC(oOffset.GetDbl(), oHeight.GetDbl()));
}

CrossSectionNodeC::CrossSectionNodeC(const KRT::StringlineC* poStringline, const KRT::Project3DResultC& oResult, int nMark)
    : KRT::SectionNodeC(-oResult.GetOffset(KRT::ALN_Horizontal), oResult.GetHeight(), KRT::SP_InLayerSurface),
      m_poData(new CrossSectionNodeDataC{nMark, SourceOf(poStringline), {}, {}})
{
    // Reads the offset back from the base class because the sign was turned there: a projection
    // result of 3.5 gives a node, and a point, at -3.5. The height keeps its sign.
    SetPoint(GMP::Point3DC(GetOffset().GetDbl(), GetHeight().GetDbl()));
    SetExtStatus(KRT::ALN_Horizontal, oResult.GetExtStatus(KRT::ALN_Horizontal));
    SetExtStatus(KRT::ALN_Vertical, oResult.GetExtStatus(KRT::ALN_Vertical));
    SetStringline(poStringline);
}

// With a null crossing the node has no offset or height but still gets the stringline's identity,
// so FindNodes can find it while edge creation leaves it out.
CrossSectionNodeC::CrossSectionNodeC(const KRT::StringlineC* poStringline, const KRT::Intersect3DResultC* poCrossing,
                                     int nMark)
    : KRT::SectionNodeC(poCrossing == nullptr ? KRT::ValueC() : poCrossing->GetOffset(),
                        poCrossing == nullptr ? KRT::ValueC() : poCrossing->GetHeight(), KRT::SP_InLayerSurface),
      m_poData(new CrossSectionNodeDataC{nMark, SourceOf(poStringline), {}, {}})
{
    SetPoint(GMP::Point3DC(GetOffset().GetDbl(), GetHeight().GetDbl()));
    if (poCrossing != nullptr)
    {
        // Kept here for the GetDistance and GetDirection without arguments, which return the plan
        // values. The loop below hands the values of both alignments to the library node as well.
        m_poData->oDistance = poCrossing->GetDistance(KRT::ALN_Horizontal);
        m_poData->oDirection = poCrossing->GetDirection(KRT::ALN_Horizontal);
        SetBasePoint(poCrossing->GetBasePt());
        for (KRT::AlignmentE eAlignment : {KRT::ALN_Horizontal, KRT::ALN_Vertical})
        {
            SetAlignmentValues(eAlignment, poCrossing->GetDistance(eAlignment), poCrossing->GetDirection(eAlignment),
                               poCrossing->GetRadius(eAlignment), poCrossing->GetElementType(eAlignment));
        }
    }
    // Stands outside the null test above so that a missing crossing is recorded as EXT_Invalid;
    // GetNodeValues then returns nothing for this node.
    SetExtStatus(KRT::ALN_Horizontal, poCrossing == nullptr ? KRT::EXT_Invalid : poCrossing->GetState(KRT::ALN_Horizontal));
    SetExtStatus(KRT::ALN_Vertical, poCrossing == nullptr ? KRT::EXT_Invalid : poCrossing->GetState(KRT::ALN_Vertical));
    SetStringline(poStringline);
}

CrossSectionNodeC::CrossSectionNodeC(const KRT::StringlineC* poStringline, const KRT::ValueC& oOffset,
                                     const KRT::ValueC& oHeight, int nMark)
    : KRT::SectionNodeC(oOffset, oHeight), m_poData(new CrossSectionNodeDataC{nMark, SourceOf(poStringline), {}, {}})
{
    // This constructor sets no extension states and passes no layer surface state, unlike the two
    // above; the node keeps what the library node starts with.
    SetPoint(GMP::Point3DC(oOffset.GetDbl(), oHeight.GetDbl()));
    SetStringline(poStringline);
}

// The copy gets its own reference count and its own data block, so marking one node does not
// change the other.
CrossSectionNodeC::CrossSectionNodeC(const CrossSectionNodeC& oOther)
    : GMP::RefCountC(), KRT::SectionNodeC(oOther), m_poData(new CrossSectionNodeDataC(*oOther.m_poData))
{
}

CrossSectionNodeC& CrossSectionNodeC::operator=(const CrossSectionNodeC& oOther)
{
    *m_poData = *oOther.m_poData;
    // The contents of the data block were copied above, not its pointer. Each node thus keeps and
    // later deletes its own block, and assigning a node to itself does no harm.
    KRT::SectionNodeC::operator=(oOther);
    return *this;
}

CrossSectionNodeC::~CrossSectionNodeC()
{
    delete m_poData;
}

int CrossSectionNodeC::GetMark() const { return m_poData->nMark; }
void CrossSectionNodeC::SetMark(int nMark) { m_poData->nMark = nMark; }
ElementIdentityC::SourceE CrossSectionNodeC::GetSource() const { return m_poData->eSource; }
KRT::ValueC CrossSectionNodeC::GetDistance() const { return m_poData->oDistance; }
KRT::ValueC CrossSectionNodeC::GetDirection() const { return m_poData->oDirection; }
void CrossSectionNodeC::SetSource(ElementIdentityC::SourceE eSource) { m_poData->eSource = eSource; }

ElementIdentityC CrossSectionNodeC::GetIdentity() const
{
    // The id alone is not enough to identify a stringline here: the same id under two sources
    // gives two identities, and the searches compare both parts.
    return ElementIdentityC(GetStringlineId(), m_poData->eSource);
}

// ---- Edge --------------------------------------------------------------------------

struct CrossSectionEdgeDataC
{
    short nMark = CrossSectionEdgeC::MARK_Normal;
    // Undefined means straight. For a defined radius the sign chooses the arc's side, so callers
    // must keep it when they copy a radius.
    double dRadius = s_dDefaultRadius;
    long lColour = 0;
    long lHighlight = 0;
};

// With the far end left invalid, the edge has no geometry: CreateGeometry returns null for it.
CrossSectionEdgeC::CrossSectionEdgeC(const KRT::ValueC& oFromOffset, const KRT::ValueC& oFromHeight)
    : KRT::SectionEdgeC(oFromOffset, oFromHeight, KRT::ValueC(), KRT::ValueC()), m_poData(new CrossSectionEdgeDataC())
{
}

CrossSectionEdgeC::CrossSectionEdgeC(const NodePtrT& spLeft, const NodePtrT& spRight, short nMark, long lColour,
                                     double dRadius)
    : KRT::SectionEdgeC(spLeft, spRight), m_poData(new CrossSectionEdgeDataC{nMark, dRadius, lColour, 0})
{
}

CrossSectionEdgeC::CrossSectionEdgeC(const KRT::ValueC& oFromOffset, const KRT::ValueC& oFromHeight,
                                     const KRT::ValueC& oToOffset, const KRT::ValueC& oToHeight, short nMark,
                                     long lColour, double dRadius)
    : KRT::SectionEdgeC(oFromOffset, oFromHeight, oToOffset, oToHeight),
      m_poData(new CrossSectionEdgeDataC{nMark, dRadius, lColour, 0})
{
}

// As with nodes, the copy has its own count and its own mark, colour, radius and highlight.
CrossSectionEdgeC::CrossSectionEdgeC(const CrossSectionEdgeC& oOther)
    : GMP::RefCountC(), KRT::SectionEdgeC(oOther), m_poData(new CrossSectionEdgeDataC(*oOther.m_poData))
{
}

CrossSectionEdgeC& CrossSectionEdgeC::operator=(const CrossSectionEdgeC& oOther)
{
    *m_poData = *oOther.m_poData;
    KRT::SectionEdgeC::operator=(oOther);
    return *this;
}

CrossSectionEdgeC::~CrossSectionEdgeC()
{
    delete m_poData;
}

GMP::CurveC* CrossSectionEdgeC::CreateGeometry() const
{
    // An edge between nodes runs between their points; one given by its ends alone (a
    // tunnel profile's edge, the line to a foot point) between those.
    GMP::Point3DC oLeft;
    GMP::Point3DC oRight;
    // Node points win over stored ends, and both nodes must be there; an edge with just one node
    // falls through to the four end values.
    if (GetFromNode() && GetToNode())
    {
        oLeft = GetFromNode()->GetPoint();
        oRight = GetToNode()->GetPoint();
    }
    else if (GetFromOffset().IsValid() && GetFromHeight().IsValid() && GetToOffset().IsValid() && GetToHeight().IsValid())
    {
        oLeft = GMP::Point3DC(GetFromOffset().GetDbl(), GetFromHeight().GetDbl());
        oRight = GMP::Point3DC(GetToOffset().GetDbl(), GetToHeight().GetDbl());
    }
    // Catches an edge that matched neither case above, whose points are still empty, as well as a
    // node whose own point is empty.
    if (oLeft.IsEmpty() || oRight.IsEmpty())
    {
        return nullptr;
    }
    // Has to come before the arc is built, since the undefined value is a marker and not a usable
    // radius.
    if (GMP::IsUndefined(m_poData->dRadius))
    {
        return new GMP::LineC(oLeft, oRight);
    }
    auto* poArc = new GMP::CircularArcC();
    // Size and side are passed apart: a radius of -25 becomes 25 with false, a radius of 25
    // becomes 25 with true.
    if (poArc->Create(oLeft, oRight, std::fabs(m_poData->dRadius), m_poData->dRadius > 0.0) != GMP::GMP_S_OK)
    {
        // The arc has no owner yet when it cannot be fitted, for example between ends too far
        // apart for the radius, so it is freed here.
        delete poArc;
        return nullptr;
    }
    return poArc;
}

NodePtrT CrossSectionEdgeC::GetLeftNode() const { return GetFromNode(); }
NodePtrT CrossSectionEdgeC::GetRightNode() const { return GetToNode(); }
short CrossSectionEdgeC::GetMark() const { return m_poData->nMark; }
void CrossSectionEdgeC::SetMark(short nMark) { m_poData->nMark = nMark; }
double CrossSectionEdgeC::GetRadius() const { return m_poData->dRadius; }
void CrossSectionEdgeC::SetRadius(double dRadius) { m_poData->dRadius = dRadius; }
long CrossSectionEdgeC::GetColour() const { return m_poData->lColour; }
void CrossSectionEdgeC::SetColour(long lColour) { m_poData->lColour = lColour; }
long CrossSectionEdgeC::GetHighlight() const { return m_poData->lHighlight; }
void CrossSectionEdgeC::SetHighlight(long lHighlight) { m_poData->lHighlight = lHighlight; }

// ---- Section -----------------------------------------------------------------------

struct CrossSectionDataC
{
    // Held apart from the library section's own nodes and edges: GetNode, GetEdge and with them
    // the selection indexes do not count these.
    std::vector<NodePtrT> vecAdditionalNodes;
    std::vector<EdgePtrT> vecAdditionalEdges;
    int nSelectionType = CrossSectionC::SEL_None;
    // Its meaning depends on the type: a node index for SEL_Node, an edge index for SEL_Edge, the
    // first of two consecutive edges for SEL_Crown. For SEL_All it is 0, and with SEL_None it has
    // no meaning.
    int nSelectedIndex = 0;
};

CrossSectionC::CrossSectionC() : m_poData(new CrossSectionDataC())
{
}

// The additional lists copy their smart pointers, so both sections refer to the same additional
// node and edge objects; a mark set on one of those shows in both.
CrossSectionC::CrossSectionC(const CrossSectionC& oOther)
    : GMP::RefCountC(), KRT::SectionC(oOther), m_poData(new CrossSectionDataC(*oOther.m_poData))
{
}

CrossSectionC& CrossSectionC::operator=(const CrossSectionC& oOther)
{
    if (m_poData != oOther.m_poData)
    {
        *m_poData = *oOther.m_poData;
    }
    KRT::SectionC::operator=(oOther);
    return *this;
}

CrossSectionC::~CrossSectionC()
{
    delete m_poData;
}

bool CrossSectionC::IsEmpty() const
{
    // A section holding nothing but additional nodes or edges is not empty.
    return m_poData->vecAdditionalNodes.empty() && m_poData->vecAdditionalEdges.empty() && KRT::SectionC::IsEmpty();
}

void CrossSectionC::Clear()
{
    RemoveAllAdditionalNodes();
    RemoveAllAdditionalEdges();
    // The selection goes with the contents; a kept index could later refer to an unrelated node or
    // edge.
    m_poData->nSelectionType = SEL_None;
    m_poData->nSelectedIndex = 0;
    KRT::SectionC::Clear();
}

void CrossSectionC::CreateEdges()
{
    // Existing edges are not removed here; ClearEdges does that. For n usable nodes the loop adds
    // n - 1 edges, relying on the nodes being stored in the order in which they should be joined.
    const double dCorridor = WorkingCorridor();
    NodePtrT spNodeLft;
    NodePtrT spNodeRgt;
    for (size_t i = 0; GetNode(i, spNodeRgt); ++i)
    {
        if (!spNodeRgt || !IsEdgeNode(*spNodeRgt, dCorridor))
        {
            // The left node is kept when a node is skipped, so the edge spans the gap: if node 1
            // of nodes 0, 1 and 2 is unusable, a single edge joins 0 and 2.
            continue;
        }
        // IsEdgeNode has already checked the offset; the height is checked only here.
        UTL_VERIFY(spNodeRgt->GetOffset().IsValid() && spNodeRgt->GetHeight().IsValid());
        if (spNodeLft)
        {
            // AddEdge is called inside the macro's argument, so the edges depend on UTL_VERIFY
            // evaluating it in every build.
            UTL_VERIFY(AddEdge(EdgePtrT(new CrossSectionEdgeC(spNodeLft, spNodeRgt, CrossSectionEdgeC::MARK_Normal, 0,
                                                              s_dCreatedEdgeRadius))));
        }
        spNodeLft = spNodeRgt;
    }
}

void CrossSectionC::ClearEdges()
{
    // The library section drops nodes and edges together: the nodes go back in their
    // order, the same objects.
    std::vector<NodePtrT> vecNodes(GetNodeCount());
    for (size_t i = 0; i < vecNodes.size(); ++i)
    {
        GetNode(i, vecNodes[i]);
    }
    // Taken before the clearing and set again after it, so the section stays at its place along
    // the road.
    const KRT::ChainageC oChainage = GetChainage();
    // Calls the library's Clear by name. This class's own Clear would also empty the additional
    // lists and drop the selection.
    KRT::SectionC::Clear();
    SetChainage(oChainage);
    for (const NodePtrT& spNode : vecNodes)
    {
        // Adding the same objects in the same order keeps a selected node's index and mark
        // correct. An edge index finds nothing until edges are created again.
        AddNode(spNode);
    }
}

// The pointer is stored untested: a null one counts as an entry, and GetAdditionalNode returns
// true for it.
void CrossSectionC::AddAdditionalNode(const NodePtrT& spNode) { m_poData->vecAdditionalNodes.push_back(spNode); }
void CrossSectionC::AddAdditionalEdge(const EdgePtrT& spEdge) { m_poData->vecAdditionalEdges.push_back(spEdge); }
size_t CrossSectionC::GetAdditionalNodeCount() const { return m_poData->vecAdditionalNodes.size(); }
size_t CrossSectionC::GetAdditionalEdgeCount() const { return m_poData->vecAdditionalEdges.size(); }
void CrossSectionC::RemoveAllAdditionalNodes() { m_poData->vecAdditionalNodes.clear(); }
void CrossSectionC::RemoveAllAdditionalEdges() { m_poData->vecAdditionalEdges.clear(); }

bool CrossSectionC::GetAdditionalNode(size_t nIndex, NodePtrT& spNode) const
{
    // Released first, so a caller who ignores the result gets null and not the node of an earlier
    // call.
    spNode.Release();
    if (nIndex >= m_poData->vecAdditionalNodes.size())
    {
        return false;
    }
    spNode = m_poData->vecAdditionalNodes[nIndex];
    return true;
}

bool CrossSectionC::GetAdditionalEdge(size_t nIndex, EdgePtrT& spEdge) const
{
    spEdge.Release();
    if (nIndex >= m_poData->vecAdditionalEdges.size())
    {
        return false;
    }
    spEdge = m_poData->vecAdditionalEdges[nIndex];
    return true;
}

size_t CrossSectionC::FindNodes(const ElementIdentityC& oIdentity, NodeCollectionT& oNodes) const
{
    oNodes.Clear();
    NodePtrT spNode;
    for (size_t i = 0; GetNode(i, spNode); ++i)
    {
        // Plain library nodes have no source and are left out. Several matches are possible, as
        // one stringline can give more than one node; FindSingleNode builds on the count returned
        // here.
        const auto* poNode = dynamic_cast<const CrossSectionNodeC*>(spNode.Get());
        if (poNode != nullptr && poNode->GetStringlineId() == oIdentity.GetUniqueId() &&
            poNode->GetSource() == oIdentity.GetSource())
        {
            oNodes.AddItem(spNode);
        }
    }
    return oNodes.GetItemCount();
}

int CrossSectionC::GetSelectionType() const { return m_poData->nSelectionType; }
int CrossSectionC::GetSelectedIndex() const { return m_poData->nSelectedIndex; }

bool CrossSectionC::GetSelectedNode(NodePtrT& spNode) const
{
    spNode.Release();
    // The type is tested before the index is used, because the same number would otherwise be read
    // as a node while an edge is selected.
    return m_poData->nSelectionType == SEL_Node && GetNode(static_cast<size_t>(m_poData->nSelectedIndex), spNode);
}

bool CrossSectionC::GetSelectedEdge(EdgePtrT& spEdge) const
{
    spEdge.Release();
    return m_poData->nSelectionType == SEL_Edge && GetEdge(static_cast<size_t>(m_poData->nSelectedIndex), spEdge);
}

bool CrossSectionC::GetSelectedCrownEdges(EdgeCollectionT& oEdges) const
{
    oEdges.Clear();
    EdgePtrT spFirst;
    EdgePtrT spSecond;
    // Both edges are fetched before either is added, so the collection holds two edges or none.
    if (m_poData->nSelectionType != SEL_Crown || !GetEdge(static_cast<size_t>(m_poData->nSelectedIndex), spFirst) ||
        !GetEdge(static_cast<size_t>(m_poData->nSelectedIndex) + 1, spSecond))
    {
        return false;
    }
    oEdges.AddItem(spFirst);
    oEdges.AddItem(spSecond);
    return true;
}

bool CrossSectionC::GetSelectedEdges(EdgeCollectionT& oEdges) const
{
    oEdges.Clear();
    // Returns true for SEL_All even when the section has nodes but no edges; the collection is
    // then empty.
    if (m_poData->nSelectionType != SEL_All)
    {
        return false;
    }
    EdgePtrT spEdge;
    for (size_t i = 0; GetEdge(i, spEdge); ++i)
    {
        oEdges.AddItem(spEdge);
    }
    return true;
}

bool CrossSectionC::SelectNode(const ElementIdentityC& oIdentity)
{
    // All refusals in this method come before the marks are touched, so a failed call leaves the
    // current selection in place.
    if (!oIdentity.IsValid())
    {
        return false;
    }
    int nFound = -1;
    NodePtrT spNode;
    for (size_t i = 0; GetNode(i, spNode); ++i)
    {
        const auto* poNode = dynamic_cast<const CrossSectionNodeC*>(spNode.Get());
        if (poNode == nullptr || poNode->GetStringlineId() != oIdentity.GetUniqueId() ||
            poNode->GetSource() != oIdentity.GetSource())
        {
            continue;
        }
        if (nFound >= 0)
        {
            // An identity found twice is ambiguous and is refused: matches at index 2 and 5 select
            // neither.
            return false;
        }
        nFound = static_cast<int>(i);
    }
    if (nFound < 0)
    {
        return false;
    }
    // Must precede the two assignments below, as it reads the old type and index to find the marks
    // to reset.
    ClearSelectionMarks();
    m_poData->nSelectionType = SEL_Node;
    m_poData->nSelectedIndex = nFound;
    // Fetched again because the search ran on past the match and spNode no longer refers to it.
    GetNode(static_cast<size_t>(nFound), spNode);
    MarkNode(spNode, CrossSectionNodeC::MARK_Focus);
    return true;
}

bool CrossSectionC::SelectEdge(std::uint32_t ulLeftId, std::uint32_t ulRightId)
{
    if (ulLeftId == 0 || ulRightId == 0)
    {
        return false;
    }
    int nFound = -1;
    EdgePtrT spEdge;
    for (size_t i = 0; GetEdge(i, spEdge); ++i)
    {
        const CrossSectionEdgeC* poEdge = AsEdge(spEdge);
        // The ends are compared by side, so swapped ids do not match. Only ids are compared here,
        // not sources.
        if (poEdge == nullptr || EndId(*poEdge, true) != ulLeftId || EndId(*poEdge, false) != ulRightId)
        {
            continue;
        }
        if (nFound >= 0)
        {
            return false;
        }
        nFound = static_cast<int>(i);
    }
    return nFound >= 0 && SetEdgeSelection(nFound);
}

bool CrossSectionC::SelectCrown(std::uint32_t ulLeftId, std::uint32_t ulMiddleId, std::uint32_t ulRightId)
{
    if (ulLeftId == 0 || ulMiddleId == 0 || ulRightId == 0)
    {
        return false;
    }
    int nFound = -1;
    EdgePtrT spFirst;
    EdgePtrT spSecond;
    // The last edge has no follower and cannot start a crown. With edges 11-12, 12-13 and 13-14,
    // the ids 12, 13, 14 match at i = 1, which becomes the stored index.
    for (size_t i = 0; GetEdge(i, spFirst) && GetEdge(i + 1, spSecond); ++i)
    {
        const CrossSectionEdgeC* poFirst = AsEdge(spFirst);
        const CrossSectionEdgeC* poSecond = AsEdge(spSecond);
        if (poFirst == nullptr || poSecond == nullptr || EndId(*poFirst, true) != ulLeftId ||
            EndId(*poFirst, false) != ulMiddleId || EndId(*poSecond, true) != ulMiddleId ||
            EndId(*poSecond, false) != ulRightId)
        {
            continue;
        }
        if (nFound >= 0)
        {
            return false;
        }
        nFound = static_cast<int>(i);
    }
    return nFound >= 0 && SetCrownSelection(nFound);
}

bool CrossSectionC::SetEdgeSelection(int nIndex)
{
    EdgePtrT spEdge;
    // The sign is tested before the cast, since -1 would turn into a huge index. MoveSelection
    // passes -1 when it steps back from the first edge.
    if (nIndex < 0 || !GetEdge(static_cast<size_t>(nIndex), spEdge))
    {
        return false;
    }
    const CrossSectionEdgeC* poEdge = AsEdge(spEdge);
    if (poEdge == nullptr || !HasNodesOfThisKind(*poEdge))
    {
        return false;
    }
    // Everything is checked by now, so a refused index keeps the old selection. Clearing also has
    // to come before marking: neighbouring edges share a node, and clearing afterwards would wipe
    // its new mark.
    ClearSelectionMarks();
    m_poData->nSelectionType = SEL_Edge;
    m_poData->nSelectedIndex = nIndex;
    MarkNode(poEdge->GetLeftNode(), CrossSectionNodeC::MARK_Selected);
    MarkNode(poEdge->GetRightNode(), CrossSectionNodeC::MARK_Selected);
    // A single edge is the one selection that sets the highlight; crown and select-all leave it at
    // 0.
    MarkEdge(spEdge, CrossSectionEdgeC::MARK_Selected, 1);
    return true;
}

bool CrossSectionC::SetCrownSelection(int nIndex)
{
    EdgePtrT spFirst;
    EdgePtrT spSecond;
    if (nIndex < 0 || !GetEdge(static_cast<size_t>(nIndex), spFirst) || !GetEdge(static_cast<size_t>(nIndex) + 1, spSecond))
    {
        return false;
    }
    const CrossSectionEdgeC* poFirst = AsEdge(spFirst);
    const CrossSectionEdgeC* poSecond = AsEdge(spSecond);
    // The second edge's left node is not tested, as the first edge's right node stands for the
    // middle; consecutive edges made by CreateEdges share that node.
    if (poFirst == nullptr || poSecond == nullptr || !HasNodesOfThisKind(*poFirst) ||
        dynamic_cast<CrossSectionNodeC*>(poSecond->GetRightNode().Get()) == nullptr)
    {
        return false;
    }
    ClearSelectionMarks();
    m_poData->nSelectionType = SEL_Crown;
    m_poData->nSelectedIndex = nIndex;
    MarkNode(poFirst->GetLeftNode(), CrossSectionNodeC::MARK_Selected);
    // The middle gets the focus mark, the two outer nodes the plain selected mark.
    MarkNode(poFirst->GetRightNode(), CrossSectionNodeC::MARK_Focus);
    MarkNode(poSecond->GetRightNode(), CrossSectionNodeC::MARK_Selected);
    MarkEdge(spFirst, CrossSectionEdgeC::MARK_Selected, 0);
    MarkEdge(spSecond, CrossSectionEdgeC::MARK_Selected, 0);
    return true;
}

bool CrossSectionC::SelectAll()
{
    ClearSelectionMarks();
    NodePtrT spNode;
    EdgePtrT spEdge;
    for (size_t i = 0; GetNode(i, spNode); ++i)
    {
        MarkNode(spNode, CrossSectionNodeC::MARK_Selected);
    }
    for (size_t i = 0; GetEdge(i, spEdge); ++i)
    {
        MarkEdge(spEdge, CrossSectionEdgeC::MARK_Selected, 0);
    }
    m_poData->nSelectedIndex = 0;
    // For an empty section the type stays SEL_None, as ClearSelectionMarks left it, so false also
    // means that nothing is selected.
    if (GetNodeCount() == 0 && GetEdgeCount() == 0)
    {
        return false;
    }
    m_poData->nSelectionType = SEL_All;
    return true;
}

bool CrossSectionC::SelectNextNode(bool bHeight)
{
    return MoveSelection(1, bHeight);
}

bool CrossSectionC::SelectPrevNode(bool bHeight)
{
    return MoveSelection(-1, bHeight);
}

bool CrossSectionC::MoveSelection(int nStep, bool bHeight)
{
    const int nIndex = m_poData->nSelectedIndex;
    switch (m_poData->nSelectionType)
    {
    case SEL_Node:
    {
        const double dCorridor = WorkingCorridor();
        NodePtrT spNode;
        // A signed index lets the backward search stop at -1. Unusable nodes are stepped over:
        // from 3 backwards, with node 2 unusable, the selection lands on 1. If none is found, the
        // old selection stays.
        for (int i = nIndex + nStep; i >= 0 && GetNode(static_cast<size_t>(i), spNode); i += nStep)
        {
            if (IsSelectableNode(spNode, bHeight, dCorridor))
            {
                ClearSelectionMarks();
                // Needed although the type was already SEL_Node, because ClearSelectionMarks has
                // just reset it.
                m_poData->nSelectionType = SEL_Node;
                m_poData->nSelectedIndex = i;
                MarkNode(spNode, CrossSectionNodeC::MARK_Focus);
                return true;
            }
        }
        return false;
    }
    case SEL_Edge: return SetEdgeSelection(nIndex + nStep);
    // A crown moves by one edge, not two: edges 1 and 2 become 2 and 3.
    case SEL_Crown: return SetCrownSelection(nIndex + nStep);
    default: return false;
    }
}

void CrossSectionC::ClearSelectionMarks()
{
    // Besides resetting marks this ends the selection. The index keeps its old value, which is why
    // MoveSelection and the setters always store type and index together.
    const size_t nIndex = static_cast<size_t>(m_poData->nSelectedIndex);
    NodePtrT spNode;
    EdgePtrT spEdge;
    switch (m_poData->nSelectionType)
    {
    case SEL_Node:
        if (GetNode(nIndex, spNode))
        {
            MarkNode(spNode, CrossSectionNodeC::MARK_Normal);
        }
        break;
    case SEL_Edge:
    case SEL_Crown:
        // Runs once for an edge and twice for a crown: with index 4 it resets edge 4, or edges 4
        // and 5. An edge that cannot be fetched is skipped.
        for (size_t i = nIndex; i <= nIndex + (m_poData->nSelectionType == SEL_Crown ? 1 : 0); ++i)
        {
            if (GetEdge(i, spEdge))
            {
                MarkEdge(spEdge, CrossSectionEdgeC::MARK_Normal, 0);
                if (const CrossSectionEdgeC* poEdge = AsEdge(spEdge))
                {
                    MarkNode(poEdge->GetLeftNode(), CrossSectionNodeC::MARK_Normal);
                    MarkNode(poEdge->GetRightNode(), CrossSectionNodeC::MARK_Normal);
                }
            }
        }
        break;
    case SEL_All:
        for (size_t i = 0; GetNode(i, spNode); ++i)
        {
            MarkNode(spNode, CrossSectionNodeC::MARK_Normal);
        }
        for (size_t i = 0; GetEdge(i, spEdge); ++i)
        {
            MarkEdge(spEdge, CrossSectionEdgeC::MARK_Normal, 0);
        }
        break;
    default: break;
    }
    m_poData->nSelectionType = SEL_None;
}

bool CrossSectionC::HasUsableNode(int nFrom, int nStep, bool bVertical) const
{
    const double dCorridor = WorkingCorridor();
    NodePtrT spNode;
    // Starts at nFrom itself, so callers pass the neighbour of the selected node. A start of -1 or
    // past the last node gives false at once.
    for (int i = nFrom; i >= 0 && GetNode(static_cast<size_t>(i), spNode); i += nStep)
    {
        if (spNode && IsFurtherNode(*spNode, bVertical, dCorridor))
        {
            return true;
        }
    }
    return false;
}

bool CrossSectionC::IsFirstSelected(bool bVertical) const
{
    const int nIndex = m_poData->nSelectedIndex;
    EdgePtrT spEdge;
    switch (m_poData->nSelectionType)
    {
    case SEL_Node: return !HasUsableNode(nIndex - 1, -1, bVertical);
    case SEL_Edge:
    // Testing nIndex first keeps -1 from reaching the cast.
    case SEL_Crown: return nIndex < 1 || !GetEdge(static_cast<size_t>(nIndex - 1), spEdge);
    // With nothing or everything selected there is nowhere to move, so both this method and
    // IsLastSelected return true.
    default: return true;
    }
}

bool CrossSectionC::IsLastSelected(bool bVertical) const
{
    const size_t nIndex = static_cast<size_t>(m_poData->nSelectedIndex);
    EdgePtrT spEdge;
    switch (m_poData->nSelectionType)
    {
    case SEL_Node: return !HasUsableNode(static_cast<int>(nIndex) + 1, 1, bVertical);
    case SEL_Edge: return !GetEdge(nIndex + 1, spEdge);
    // A crown already covers the edges at index and index + 1, so the next one needs index + 2.
    // With four edges, a crown at index 2 is the last.
    case SEL_Crown: return !GetEdge(nIndex + 2, spEdge);
    default: return true;
    }
}

NodePtrT FindSingleNode(const CrossSectionC& oSection, const ElementIdentityC& oIdentity)
{
    NodeCollectionT oNodes;
    NodePtrT spNode;
    // Any count but one leaves the pointer null, so a caller cannot tell a missing node from an
    // ambiguous one.
    if (oSection.FindNodes(oIdentity, oNodes) == 1)
    {
        oNodes.GetItem(0, spNode);
    }
    return spNode;
}

void GetNodeValues(const KRT::SectionNodeC* poNode, KRT::ValueC& oOffset, KRT::ValueC& oHeight)
{
    // Both outputs are reset before the first return, so values from an earlier node cannot
    // survive in reused variables.
    oOffset.SetInvalid();
    oHeight.SetInvalid();
    // The plan state decides over both values: a node off its line in plan returns no height
    // either, even if its profile state is EXT_None.
    if (poNode == nullptr || poNode->GetExtStatus(KRT::ALN_Horizontal) != KRT::EXT_None)
    {
        return;
    }
    oOffset = poNode->GetOffset();
    if (poNode->GetExtStatus(KRT::ALN_Vertical) == KRT::EXT_None)
    {
        oHeight = poNode->GetHeight();
    }
}
} // namespace CV
