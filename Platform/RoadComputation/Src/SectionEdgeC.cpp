/*
 * Represents a straight connection between two places of a cross-section and evaluates it at an
 * offset. The ends may come in either order and any of their values may be invalid, so each
 * evaluation checks what it needs first.
 */
#include "KRT/SectionEdgeC.h"
#include "GMP/LineC.h"
#include <algorithm>

namespace KRT
{
SectionEdgeC::SectionEdgeC(const ValueC& oFromOffset, const ValueC& oFromHeight, const ValueC& oToOffset,
                           const ValueC& oToHeight, int nKind, unsigned long ulFlags, double dValue)
    : m_oFromOffset(oFromOffset), m_oFromHeight(oFromHeight), m_oToOffset(oToOffset), m_oToHeight(oToHeight),
      m_nKind(nKind), m_ulFlags(ulFlags), m_dValue(dValue)
{
}

// The offsets and heights are taken once, here; a node changed later does not move the edge. A
// null node leaves its end invalid.
SectionEdgeC::SectionEdgeC(const GMP::RefCountPtrC<SectionNodeC>& spFrom, const GMP::RefCountPtrC<SectionNodeC>& spTo)
    : m_oFromOffset(spFrom ? spFrom->GetOffset() : ValueC()), m_oFromHeight(spFrom ? spFrom->GetHeight() : ValueC()),
      m_oToOffset(spTo ? spTo->GetOffset() : ValueC()), m_oToHeight(spTo ? spTo->GetHeight() : ValueC()),
      m_spFromNode(spFrom), m_spToNode(spTo)
{
}

// The edge does not keep the line it returns, so the caller has to take it over. Null means a
// missing value or a line that could not be created.
GMP::CurveC* SectionEdgeC::CreateGeometry() const
{
    if (!m_oFromOffset.IsValid() || !m_oFromHeight.IsValid() || !m_oToOffset.IsValid() || !m_oToHeight.IsValid())
    {
        return nullptr;
    }
    auto* poLine = new GMP::LineC;
    if (poLine->Create(GMP::Point3DC(m_oFromOffset.GetDbl(), m_oFromHeight.GetDbl()),
                       GMP::Point3DC(m_oToOffset.GetDbl(), m_oToHeight.GetDbl())) != GMP::GMP_S_OK)
    {
        delete poLine;
        return nullptr;
    }
    return poLine;
}

bool SectionEdgeC::SpansOffset(double dOffset) const
{
    return m_oFromOffset.IsValid() && m_oToOffset.IsValid() &&
           dOffset >= std::min(m_oFromOffset.GetDbl(), m_oToOffset.GetDbl()) &&
           dOffset <= std::max(m_oFromOffset.GetDbl(), m_oToOffset.GetDbl());
}

// Interpolates between the ends without extending past them: from (2, 10) to (6, 12), offset 3
// gives 10 + 2 * (1 / 4) = 10.5, and offset 7 gives an invalid value.
ValueC SectionEdgeC::GetHeightAt(double dOffset) const
{
    if (!SpansOffset(dOffset) || !m_oFromHeight.IsValid() || !m_oToHeight.IsValid())
    {
        return {};
    }
    // A vertical edge has no single height at its offset: the division leaves it invalid.
    const ValueC oWidth = m_oToOffset - m_oFromOffset;
    return m_oFromHeight + (m_oToHeight - m_oFromHeight) * ((ValueC(dOffset) - m_oFromOffset) / oWidth);
}
} // namespace KRT
