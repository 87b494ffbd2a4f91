#include "CVN_StakeDlg.h"

#include <array>

namespace CVN
{
namespace
{
// Chainage, gap, offset, three gaps, the distance to the tangent point.
constexpr std::array<long, 7> LINES = {3, 1, 4, 1, 1, 1, 10};
} // namespace

StakeDlgC::StakeDlgC()
{
    SetHelpId(HELP_ID, 0);
}

long StakeDlgC::GetLineId(long lIndex)
{
    return lIndex >= 1 && lIndex <= static_cast<long>(LINES.size()) ? LINES[lIndex - 1] : 0;
}
} // namespace CVN
