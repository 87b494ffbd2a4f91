#pragma once
#include "GMP/CurveC.h"
#include "GMP/RefCountC.h"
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
    ~SectionEdgeC() override = default;
    // A new line in the (offset, height) plane, or null when an end is invalid; the caller
    // holds the first reference.
    virtual GMP::CurveC* CreateGeometry() const;

    ValueC GetFromOffset() const { return m_oFromOffset; }
    ValueC GetFromHeight() const { return m_oFromHeight; }
    ValueC GetToOffset() const { return m_oToOffset; }
    ValueC GetToHeight() const { return m_oToHeight; }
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
};
} // namespace KRT
