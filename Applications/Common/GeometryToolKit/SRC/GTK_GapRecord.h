#pragma once
#include <cstdint>

namespace GTK
{
// Result of a gap check: whether it failed, at which element, by how much, for which
// reference type.
class GtkGapRecordC
{
public:
    bool m_bFailed = false;
    std::uint32_t m_nIndex = 0;
    double m_dGap = 0.0;
    int m_nType = 0;
};
} // namespace GTK
