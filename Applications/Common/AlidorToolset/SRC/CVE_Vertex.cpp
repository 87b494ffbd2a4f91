/*
 * Computes one row of a cross-section's vertex table: where a vertex lies from the centre line,
 * and how it lies from a reference point before it. SetValues derives the row from a given
 * reference and writes the texts. The three setters that return a bool take edited values in
 * different forms, refuse a change of side, and bring all numeric values back into agreement
 * through SetSegment. They rely on the reference offsets and height already being in the row.
 */
#include "CVE_Vertex.h"

#include "CTT/Compare.h"
#include "CVE_XSecVertex.h"
#include "GUI/ConfigC.h"
#include "GUI/FormatValue.h"

#include <cmath>
#include <numbers>

namespace CVE
{
namespace
{
const StringC NO_SLOPE(L"-----");
constexpr int SLOPE_DECIMALS = 3;
constexpr double ON_CENTRE_LINE = 0.0001;
} // namespace

VertexRowDataC::VertexRowDataC()
{
    Reset();
}

// The row keeps a pointer to the vertex beside the copied values. It counts as not computed until
// SetValues supplies the reference.
VertexRowDataC::VertexRowDataC(XSecVertexC* poVertex)
{
    Reset();
    if (poVertex != nullptr)
    {
        m_strName = poVertex->m_strName;
        m_dCLHOffset = poVertex->m_dOffset;
        m_dCLVOffset = poVertex->m_dHeight;
        m_dHeight = poVertex->m_dWrittenHeight;
        m_poVertex = poVertex;
    }
}

// A new row starts on its reference point, so both positions are equal. The height given belongs
// to the reference, and the setters add the vertical offset to it.
VertexRowDataC::VertexRowDataC(double dOffset, double dCLHeight, double dHeight)
{
    Reset();
    m_dCLHOffset = dOffset;
    m_dCLVOffset = dCLHeight;
    m_dFromCLHOffset = dOffset;
    m_dFromCLVOffset = dCLHeight;
    m_dFromHeight = dHeight;
}

void VertexRowDataC::Reset()
{
    for (StringC* pText : {&m_strName, &m_strHOffset, &m_strVOffset, &m_strSlope, &m_strCLHOffset, &m_strCLVOffset,
                           &m_strLength, &m_strHeight})
    {
        *pText = StringC();
    }
    m_dCLHOffset = m_dCLVOffset = m_dHeight = m_dHOffset = m_dVOffset = 0.0;
    m_dSlope = m_dLength = m_dFromCLHOffset = m_dFromCLVOffset = m_dFromHeight = 0.0;
    m_bNotComputed = true;
    m_nIndex = 0;
    m_poVertex = nullptr;
}

// With the vertex at 5 and -0.1, the reference at 3 and 0 and a reference height of 100, the
// offsets are 2 and -0.1, the length about 2.0025, the height 99.9 and the height of the reference
// point 100.
void VertexRowDataC::SetValues(const StringC& strName, double dFromOffset, double dFromCLHeight, double dRefHeight)
{
    m_strName = strName;
    m_dFromCLHOffset = dFromOffset;
    m_dFromCLVOffset = dFromCLHeight;
    m_dHOffset = m_dCLHOffset - dFromOffset;
    m_dVOffset = m_dCLVOffset - dFromCLHeight;
    // The slope is read from the upward vertical on both sides, as the gradient texts are.
    m_dSlope = std::atan2(std::fabs(m_dHOffset), m_dVOffset);
    m_dLength = std::hypot(m_dHOffset, m_dVOffset);
    // The length takes the sign of the horizontal offset, so a segment running towards smaller
    // offsets is negative.
    if (!CTT::IsGreaterEqual(m_dHOffset, 0.0))
    {
        m_dLength = -m_dLength;
    }
    m_dHeight = m_dCLVOffset + dRefHeight;
    m_dFromHeight = m_dHeight - m_dVOffset;
    m_bNotComputed = false;
    FormatTexts();
}

void VertexRowDataC::FormatTexts()
{
    m_strHOffset = GUI::FormatDistance(m_dHOffset, 0);
    m_strVOffset = GUI::FormatDistance(m_dVOffset, 0);
    m_strLength = GUI::FormatDistance(m_dLength, 0);
    m_strCLHOffset = GUI::FormatDistance(m_dCLHOffset, 0);
    m_strCLVOffset = GUI::FormatDistance(m_dCLVOffset, 0);
    m_strHeight = GUI::FormatDistance(m_dHeight, 0);
    // Straight up or straight down has no finite gradient. Two coincident points also land here,
    // as atan2 of two zeros is 0.
    if (CTT::IsEqual(m_dSlope, 0.0) || CTT::IsEqual(m_dSlope, std::numbers::pi))
    {
        m_strSlope = NO_SLOPE;
        return;
    }
    m_strSlope = GUI::FormatGradient(m_dSlope, GUI::ConfigC::Instance()->GetSlopeForm(), SLOPE_DECIMALS);
}

bool VertexRowDataC::KeepsSide(double dNewOffset) const
{
    // A vertex on the centre line, or laid from it anew, may go to either side.
    if (!CTT::IsGreaterEqual(std::fabs(m_dCLHOffset), ON_CENTRE_LINE))
    {
        return true;
    }
    // Zero is refused as well: from an offset of 3 a move to 0.5 is allowed, one to 0 or -1 is
    // not.
    return m_dCLHOffset > 0.0 ? !CTT::IsLessEqual(dNewOffset, 0.0) : !CTT::IsGreaterEqual(dNewOffset, 0.0);
}

// Refreshes the numbers of the segment, not the texts, which FormatTexts builds.
void VertexRowDataC::SetSegment(double dH, double dV)
{
    m_dHOffset = dH;
    m_dVOffset = dV;
    m_dSlope = std::atan2(std::fabs(dH), dV);
    m_dLength = std::hypot(dH, dV);
    if (!CTT::IsGreaterEqual(dH, 0.0))
    {
        m_dLength = -m_dLength;
    }
    m_bNotComputed = false;
}

// The side is checked before anything is written, so a refused edit leaves the row unchanged. The
// height changes by the same dV as the centre line height, which keeps their difference constant.
bool VertexRowDataC::SetHVOffsets(double dH, double dV)
{
    const double dOffset = m_dFromCLHOffset + dH;
    if (!KeepsSide(dOffset))
    {
        return false;
    }
    m_dCLHOffset = dOffset;
    m_dCLVOffset = m_dFromCLVOffset + dV;
    m_dHeight = m_dFromHeight + dV;
    SetSegment(dH, dV);
    return true;
}

// Works backwards from the absolute position: the segment is the new position less the reference.
bool VertexRowDataC::SetCLOffsets(double dOffset, double dCLHeight)
{
    if (!KeepsSide(dOffset))
    {
        return false;
    }
    const double dV = dCLHeight - m_dFromCLVOffset;
    m_dCLHOffset = dOffset;
    m_dCLVOffset = dCLHeight;
    m_dHeight = m_dFromHeight + dV;
    SetSegment(dOffset - m_dFromCLHOffset, dV);
    return true;
}

bool VertexRowDataC::SetHOffsetHeight(double dH, double dHeight)
{
    const double dOffset = m_dFromCLHOffset + dH;
    if (!KeepsSide(dOffset))
    {
        return false;
    }
    // A height of 101.2 over a reference height of 100 gives a vertical offset of 1.2, which is
    // then added to the reference's centre line height.
    const double dV = dHeight - m_dFromHeight;
    m_dCLHOffset = dOffset;
    m_dCLVOffset = m_dFromCLVOffset + dV;
    m_dHeight = dHeight;
    SetSegment(dH, dV);
    return true;
}
} // namespace CVE
