#pragma once
#include "GMP/CurveC.h"
#include "GMP/RefCountC.h"
#include "GMP/RefCountPtrC.h"
#include "KRT/SectionNodeC.h"
#include "KRT/ValueC.h"

namespace KRT
{
// A piece of a cross section between two (offset, height) points, with a kind, flags and a
// value for whoever draws or evaluates it.
class SectionEdgeC : public virtual GMP::RefCountC
{
public:
    SectionEdgeC() = default;
    SectionEdgeC(const ValueC& oFromOffset, const ValueC& oFromHeight, const ValueC& oToOffset, const ValueC& oToHeight,
                 int nKind = 0, unsigned long ulFlags = 0, double dValue = GMP::UNDEFINED_DOUBLE);
    // An edge of the surface between two nodes, its ends theirs (invalid for a null node).
    SectionEdgeC(const GMP::RefCountPtrC<SectionNodeC>& spFrom, const GMP::RefCountPtrC<SectionNodeC>& spTo);
    ~SectionEdgeC() override = default;
    // A new line in the (offset, height) plane, or null when an end is invalid; the caller
    // holds the first reference.
    virtual GMP::CurveC* CreateGeometry() const;

    ValueC GetFromOffset() const { return m_oFromOffset; }
    ValueC GetFromHeight() const { return m_oFromHeight; }
    ValueC GetToOffset() const { return m_oToOffset; }
    ValueC GetToHeight() const { return m_oToHeight; }
    // The nodes the edge runs between; null for an edge drawn between free points.
    const GMP::RefCountPtrC<SectionNodeC>& GetFromNode() const { return m_spFromNode; }
    const GMP::RefCountPtrC<SectionNodeC>& GetToNode() const { return m_spToNode; }
    int GetKind() const { return m_nKind; }
    unsigned long GetFlags() const { return m_ulFlags; }
    double GetValue() const { return m_dValue; }
    // Whether the edge spans the offset (in either direction).
    bool SpansOffset(double dOffset) const;
    // The height at an offset the edge spans, linearly; invalid otherwise and for a
    // vertical edge.
    ValueC GetHeightAt(double dOffset) const;

private:
    ValueC m_oFromOffset;
    ValueC m_oFromHeight;
    ValueC m_oToOffset;
    ValueC m_oToHeight;
    int m_nKind = 0;
    unsigned long m_ulFlags = 0;
    double m_dValue = GMP::UNDEFINED_DOUBLE;
    GMP::RefCountPtrC<SectionNodeC> m_spFromNode;
    GMP::RefCountPtrC<SectionNodeC> m_spToNode;
};
} // namespace KRT
