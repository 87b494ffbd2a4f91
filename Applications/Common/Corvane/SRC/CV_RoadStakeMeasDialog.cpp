#include "CV_RoadStakeMeasDialog.h"

#include "CV_ConfigContainer.h"
#include "UTL/Report.h"

#include <array>

namespace CV
{
namespace
{
// The crown methods show the cross-slope differences; the others chainage, offset and
// the distance to the tangent point only.
constexpr std::array<long, 8> CROWN_LINES = {3, 1, 4, 2, 7, 8, 2, 10};
constexpr std::array<long, 8> LINES = {3, 1, 4, 1, 1, 1, 10, 0};
constexpr long CROWN_METHOD = 5;
} // namespace

RoadStakeMeasDialogC::RoadStakeMeasDialogC()
{
    SetHelpId(HELP_ID, 0);
}

long RoadStakeMeasDialogC::GetLineId(long lIndex)
{
    const long lMethodId = ConfigContainerC::Instance()->GetActiveSetoutMethodId();
    if (lMethodId < 1 || lMethodId > 8)
    {
        UTL_ASSERT_TEXT("false");
        return 0;
    }
    const std::array<long, 8>& alLines = lMethodId == CROWN_METHOD ? CROWN_LINES : LINES;
    return lIndex >= 1 && lIndex <= static_cast<long>(alLines.size()) ? alLines[lIndex - 1] : 0;
}
} // namespace CV
