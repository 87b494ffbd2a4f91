#pragma once
#include "CV_ElementIdentity.h"
#include "GMP/RefCountPtrC.h"
#include "KRT/CollectionC.h"
#include "KRT/Intersect3DResultC.h"
#include "KRT/Project3DResultC.h"
#include "KRT/SectionC.h"
#include "KRT/SectionEdgeC.h"
#include "KRT/SectionNodeC.h"
#include "KRT/StringlineC.h"

namespace CV
{
struct CrossSectionDataC;
struct CrossSectionNodeDataC;
struct CrossSectionEdgeDataC;

using NodeCollectionT = KRT::CollectionC<GMP::RefCountPtrC<KRT::SectionNodeC>>;
using EdgeCollectionT = KRT::CollectionC<GMP::RefCountPtrC<KRT::SectionEdgeC>>;

// A node of a design cross section: the library node with a display mark and the source
// of its stringline.
class CrossSectionNodeC : public KRT::SectionNodeC
{
public:
    enum MarkE : int
    {
        MARK_NoGeometry = 0,
        MARK_Normal = 1,
        MARK_Selected = 2,
        MARK_Focus = 3,
        // A point a scan measured on the section, no node of the design.
        MARK_Scanned = 4
    };

    // A free point of the section: mark 0, source 0.
    CrossSectionNodeC(const KRT::ValueC& oOffset, const KRT::ValueC& oHeight);
    // The stringline where the projection result found it: the stringline lies at the
    // negated offset of the projected position. The mark is the flag.
    CrossSectionNodeC(const KRT::StringlineC* poStringline, const KRT::Project3DResultC& oResult, int nMark);
    // Where the stringline crosses a plan line (the crossing's position along that line
    // is the offset); without a crossing the node has no values. The mark is the flag.
    CrossSectionNodeC(const KRT::StringlineC* poStringline, const KRT::Intersect3DResultC* poCrossing, int nMark);
    // A point of a stringline (or of none, for a null stringline) with a mark.
    CrossSectionNodeC(const KRT::StringlineC* poStringline, const KRT::ValueC& oOffset, const KRT::ValueC& oHeight,
                      int nMark);
    CrossSectionNodeC(const CrossSectionNodeC& oOther);
    CrossSectionNodeC& operator=(const CrossSectionNodeC& oOther);
    ~CrossSectionNodeC() override;

    int GetMark() const;
    void SetMark(int nMark);
    ElementIdentityC::SourceE GetSource() const;
    void SetSource(ElementIdentityC::SourceE eSource);
    ElementIdentityC GetIdentity() const;
    // Where a crossing node lies along its stringline and the stringline's direction
    // there; invalid for the other nodes.
    KRT::ValueC GetDistance() const;
    KRT::ValueC GetDirection() const;
    using KRT::SectionNodeC::GetDirection;
    using KRT::SectionNodeC::GetDistance;

private:
    // Its id and name.
    void SetStringline(const KRT::StringlineC* poStringline);

    CrossSectionNodeDataC* m_poData;
};

// An edge of a design cross section between two nodes, with a display mark, a colour, a
// highlight and an optional arc radius.
class CrossSectionEdgeC : public KRT::SectionEdgeC
{
public:
    enum MarkE : short
    {
        MARK_Normal = 1,
        MARK_Selected = 2
    };

    CrossSectionEdgeC(const KRT::ValueC& oFromOffset, const KRT::ValueC& oFromHeight);
    CrossSectionEdgeC(const GMP::RefCountPtrC<KRT::SectionNodeC>& spLeft, const GMP::RefCountPtrC<KRT::SectionNodeC>& spRight,
                      short nMark, long lColour, double dRadius);
    CrossSectionEdgeC(const KRT::ValueC& oFromOffset, const KRT::ValueC& oFromHeight, const KRT::ValueC& oToOffset,
                      const KRT::ValueC& oToHeight, short nMark, long lColour, double dRadius);
    CrossSectionEdgeC(const CrossSectionEdgeC& oOther);
    CrossSectionEdgeC& operator=(const CrossSectionEdgeC& oOther);
    ~CrossSectionEdgeC() override;

    // A line, or an arc when the edge has a radius, between the points of its nodes; null
    // without both nodes, for an undefined point or when no arc fits. The caller owns it.
    GMP::CurveC* CreateGeometry() const override;

    GMP::RefCountPtrC<KRT::SectionNodeC> GetLeftNode() const;
    GMP::RefCountPtrC<KRT::SectionNodeC> GetRightNode() const;
    short GetMark() const;
    void SetMark(short nMark);
    double GetRadius() const;
    void SetRadius(double dRadius);
    long GetColour() const;
    void SetColour(long lColour);
    long GetHighlight() const;
    void SetHighlight(long lHighlight);

private:
    CrossSectionEdgeDataC* m_poData;
};

// A design cross section: the library section with additional nodes and edges that its
// users draw into it, and a selection (one node, one edge, a crown of two edges, or all)
// that moves forwards and backwards.
class CrossSectionC : public KRT::SectionC
{
public:
    enum SelectionE : int
    {
        SEL_None = 0,
        SEL_Node = 1,
        SEL_Edge = 2,
        SEL_Crown = 3,
        SEL_All = 4
    };

    CrossSectionC();
    CrossSectionC(const CrossSectionC& oOther);
    CrossSectionC& operator=(const CrossSectionC& oOther);
    ~CrossSectionC() override;

    bool IsEmpty() const override;
    void Clear() override;
    // Edges between neighbouring nodes that lie in the layer surface, on their lines and
    // inside the working corridor.
    virtual void CreateEdges();

    // The section's nodes and edges stay; only the edges of the library section go.
    void ClearEdges();

    void AddAdditionalNode(const GMP::RefCountPtrC<KRT::SectionNodeC>& spNode);
    void AddAdditionalEdge(const GMP::RefCountPtrC<KRT::SectionEdgeC>& spEdge);
    size_t GetAdditionalNodeCount() const;
    size_t GetAdditionalEdgeCount() const;
    bool GetAdditionalNode(size_t nIndex, GMP::RefCountPtrC<KRT::SectionNodeC>& spNode) const;
    bool GetAdditionalEdge(size_t nIndex, GMP::RefCountPtrC<KRT::SectionEdgeC>& spEdge) const;
    void RemoveAllAdditionalNodes();
    void RemoveAllAdditionalEdges();

    size_t FindNodes(const ElementIdentityC& oIdentity, NodeCollectionT& oNodes) const;

    int GetSelectionType() const;
    int GetSelectedIndex() const;
    bool GetSelectedNode(GMP::RefCountPtrC<KRT::SectionNodeC>& spNode) const;
    bool GetSelectedEdge(GMP::RefCountPtrC<KRT::SectionEdgeC>& spEdge) const;
    bool GetSelectedCrownEdges(EdgeCollectionT& oEdges) const;
    bool GetSelectedEdges(EdgeCollectionT& oEdges) const;

    bool SelectNode(const ElementIdentityC& oIdentity);
    bool SelectEdge(std::uint32_t ulLeftId, std::uint32_t ulRightId);
    bool SelectCrown(std::uint32_t ulLeftId, std::uint32_t ulMiddleId, std::uint32_t ulRightId);
    bool SelectAll();
    bool SelectNextNode(bool bHeight);
    bool SelectPrevNode(bool bHeight);
    void ClearSelectionMarks();
    bool IsFirstSelected(bool bVertical) const;
    bool IsLastSelected(bool bVertical) const;

private:
    bool MoveSelection(int nStep, bool bHeight);
    bool SetEdgeSelection(int nIndex);
    bool SetCrownSelection(int nIndex);
    bool HasUsableNode(int nFrom, int nStep, bool bVertical) const;

    CrossSectionDataC* m_poData;
};

// The one node of the identity in the section; null when it has none or several.
GMP::RefCountPtrC<KRT::SectionNodeC> FindSingleNode(const CrossSectionC& oSection, const ElementIdentityC& oIdentity);
// The node's offset when it lies on its line in plan, and then its height when it lies
// on it in the profile too; whatever is not taken stays invalid.
void GetNodeValues(const KRT::SectionNodeC* poNode, KRT::ValueC& oOffset, KRT::ValueC& oHeight);
} // namespace CV
