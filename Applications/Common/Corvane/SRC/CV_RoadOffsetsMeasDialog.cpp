/*
 * Chooses which lines of the inherited offsets page appear, and in what order, from the id of the
 * active set-out method.
 */
#include "CV_RoadOffsetsMeasDialog.h"

#include "CV_ConfigContainer.h"
#include "CV_MeasPageRoutines.h"
#include "UTL/Report.h"

#include <vector>

namespace CV
{
namespace
{
constexpr long LINE_DefHosStkRef = 5;

// The lines of each method, by position from 1.
std::vector<long> LinesOfMethod(long lMethodId)
{
    switch (lMethodId)
    {
    case 1:
    case 7: return {3, 5, 6, 7, 8, 9, 10, 11, 12};
    case 3:
    case 5:
    case 501:
    case 503:
    case 505:
    case 508: return {3, 5, 6, 7, 10, 11, 12};
    case 4:
    case 8: return {3, 5, 6, 8, 9, 10, 11, 12};
    case 6:
    case 506: return {3, 6, 4, 5};
    case 504:
    case 509: return {3, 5, 6, 10, 11, 12};
    case 507: return {3, 6};
    default: return {3, 5, 6, 1, 10, 11, 12};
    }
}
} // namespace

RoadOffsetsMeasDialogC::RoadOffsetsMeasDialogC()
{
    SetHelpId(HELP_ID, 0);
}

long RoadOffsetsMeasDialogC::GetCtrlLineId(long lPosition)
{
    const ConfigContainerC* poContainer = ConfigContainerC::Instance();
    if (poContainer->GetActiveObjectWizardModel() == nullptr || poContainer->GetActiveRoadConfigModel() == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return 0;
    }
    const std::vector<long> vlLines = LinesOfMethod(poContainer->GetActiveSetoutMethodId());
    return lPosition >= 1 && lPosition <= static_cast<long>(vlLines.size()) ? vlLines[lPosition - 1] : 0;
}

GUI::BaseCtrlC* RoadOffsetsMeasDialogC::CreateCtrl(long lLineId, unsigned short& unIndentation)
{
    GUI::BaseCtrlC* poCtrl = OffsetsMeasDialogC::CreateCtrl(lLineId, unIndentation);
    if (lLineId == LINE_DefHosStkRef && IsLayerSetoutMethodActive())
    {
        // Set after the base class call, so that it replaces any indentation chosen there.
        unIndentation = 2 * CTRL_LINE_HEIGHT;
    }
    return poCtrl;
}
} // namespace CV
