/*
 * Compares vertices within a tolerance and sorts them by the sign of their offset.
 */
#include "CVE_XSecVertex.h"
#include "CTT/Compare.h"
#include <cmath>

namespace CVE
{
namespace
{
constexpr double VERTEX_TOLERANCE = 0.0001;
}

bool XSecVertexC::IsEqual(const XSecVertexC& oOther) const
{
    return CTT::IsLessEqual(std::fabs(m_dOffset - oOther.m_dOffset), VERTEX_TOLERANCE) &&
           CTT::IsLessEqual(std::fabs(m_dHeight - oOther.m_dHeight), VERTEX_TOLERANCE) && m_strName == oOther.m_strName;
}

bool XSecVertexC::IsCentreLine() const
{
    return CTT::IsEqual(m_dOffset, 0.0);
}

// The centre line is excluded first, so a vertex is never both; callers treat whatever remains as
// right.
bool XSecVertexC::IsLeft() const
{
    return !IsCentreLine() && CTT::IsLessEqual(m_dOffset, 0.0);
}
} // namespace CVE
