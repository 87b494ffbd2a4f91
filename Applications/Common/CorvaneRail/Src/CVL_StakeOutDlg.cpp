#include "CVL_StakeOutDlg.h"

#include "CV_ApiGeneralRoutines.h"

#include <array>

namespace CVL
{
namespace
{
constexpr long HELP_ID = 516;
constexpr int QUERY_GNSS = 1;
constexpr long LINE_Gap = 1;
constexpr long LINE_CoordQuality = 9;
} // namespace

StakeOutDlgC::StakeOutDlgC()
{
    SetHelpId(HELP_ID, 0);
}

long StakeOutDlgC::GetLineId(long lIndex)
{
    // The receiver's coordinate quality stands in the line the total station leaves empty.
    const std::array<long, 7> alLines = {3, LINE_Gap, 4, LINE_Gap, LINE_Gap,
                                         CV::QuerySystemState(QUERY_GNSS) ? LINE_CoordQuality : LINE_Gap, 10};
    return lIndex >= 1 && lIndex <= static_cast<long>(alLines.size()) ? alLines[lIndex - 1] : 0;
}
} // namespace CVL
