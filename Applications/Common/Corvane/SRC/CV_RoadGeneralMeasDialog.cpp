/*
 * Chooses the lines of the general page by position and offers two helpers for the time of day.
 * The line list is made afresh on each call from the active set-out method and task, so it follows
 * a change of either without any stored state.
 */
#include "CV_RoadGeneralMeasDialog.h"

#include "CV_ConfigContainer.h"
#include "GUI/ClockC.h"
#include "UTL/Report.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace CV
{
namespace
{
constexpr double SECONDS_PER_DAY = 86400.0;
constexpr long LINE_Empty = 1;

// The slope methods (slope, manual and individual manual slope, stake and check) have no
// manual design height.
bool IsSlopeSetoutMethod(long lMethodId)
{
    const long alSlopeMethods[] = {2, 4, 8, 502, 504, 509};
    return std::find(std::begin(alSlopeMethods), std::end(alSlopeMethods), lMethodId) != std::end(alSlopeMethods);
}
} // namespace

RoadGeneralMeasDialogC::RoadGeneralMeasDialogC()
{
    SetHelpId(HELP_ID, 0);
}

long RoadGeneralMeasDialogC::GetCtrlLineId(long lPosition)
{
    const ConfigContainerC* poContainer = ConfigContainerC::Instance();
    if (poContainer->GetActiveObjectWizardModel() == nullptr || poContainer->GetActiveRoadConfigModel() == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return 0;
    }
    // A check task defines no chainage: empty lines keep the manual height where it stands.
    std::vector<long> vlLines = {LINE_PointId, LINE_Height};
    if (poContainer->IsCheckSetoutActive())
    {
        vlLines.insert(vlLines.end(), {LINE_Empty, LINE_Empty});
    }
    else
    {
        vlLines.insert(vlLines.end(), {LINE_DefinedChainage, LINE_Increment});
    }
    vlLines.push_back(LINE_Empty);
    if (!IsSlopeSetoutMethod(poContainer->GetActiveSetoutMethodId()))
    {
        vlLines.insert(vlLines.end(), {LINE_UseManualHeight, LINE_ManualHeight});
    }
    // Positions count from 1, and 0 means no line. In a stake task outside the slope methods
    // position 6 is LINE_UseManualHeight; a slope method has only five lines, so the same position
    // gives 0.
    return lPosition >= 1 && lPosition <= static_cast<long>(vlLines.size()) ? vlLines[lPosition - 1] : 0;
}

double GetCurrentTimeSeconds()
{
    return std::floor(GUI::ClockC::Instance().GetTimeOfDay() * 100.0) / 100.0;
}

double GetElapsedSeconds(double dLater, double dEarlier)
{
    const double dElapsed = dLater - dEarlier;
    // From 86390 to 10 the difference is -86380, and adding a day gives 20 seconds. A span of a
    // full day or more cannot be told from a shorter one.
    return dElapsed < 0.0 ? dElapsed + SECONDS_PER_DAY : dElapsed;
}
} // namespace CV
