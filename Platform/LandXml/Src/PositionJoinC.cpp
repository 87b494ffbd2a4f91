/*
 * Compares neighbouring point counts once, in the constructor, so that the queries only look up
 * flags.
 */
#include "LandXml/PositionJoinC.h"

namespace LandXml
{
PositionJoinC::PositionJoinC(const std::vector<size_t>& vecCounts) : m_vecJoinsBefore(vecCounts.size() + 1, false)
{
    for (size_t k = 1; k < vecCounts.size(); ++k)
        m_vecJoinsBefore[k] = vecCounts[k - 1] == vecCounts[k];
}

bool PositionJoinC::JoinsBefore(size_t k) const
{
    return k < m_vecJoinsBefore.size() && m_vecJoinsBefore[k];
}

bool PositionJoinC::GivesLines(size_t k) const
{
    // Counts 5, 5, 3 join only section 1 to section 0, so section 2 gives no lines.
    return JoinsBefore(k) || JoinsBefore(k + 1);
}

std::string PositionJoinC::VertexName(const std::string& strSurface, size_t n)
{
    return strSurface + " " + std::to_string(n + 1);
}
} // namespace LandXml
