#include "CVL_StakeOutDlg.h"

#include "CV_RoadStakeMeasDialog.h"

#include <array>

namespace CVL
{
namespace
{
constexpr std::array<long, 8> LINES = {3, 1, 4, 1, 1, 1, 10, 0};
} // namespace

StakeOutDlgC::StakeOutDlgC()
{
    SetHelpId(CV::RoadStakeMeasDialogC::HELP_ID, 0);
}

long StakeOutDlgC::GetLineId(long lIndex)
{
    return lIndex >= 1 && lIndex <= static_cast<long>(LINES.size()) ? LINES[lIndex - 1] : 0;
}
} // namespace CVL
