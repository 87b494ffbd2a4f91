/*
 * Ties the controller's four notification handlers to observers and starts the position throttle's
 * clock.
 */
#include "STO_StakeoutControllerData.h"

#include "ABL/SystemInfoObjectC.h"
#include "GUI/ClockC.h"

namespace STO
{
// The last update time starts at construction, not zero, so the throttle interval counts from here
// even before a first position.
StakeoutControllerDataC::StakeoutControllerDataC(StakeoutControllerC* poController, NotifyT pfnTimer,
                                                 NotifyT pfnPosition, NotifyT pfnChange, NotifyT pfnSurveyRecord)
    : oTimerObserver(poController, pfnTimer), oPositionObserver(poController, pfnPosition),
      oChangeObserver(poController, pfnChange), oSurveyRecordObserver(poController, pfnSurveyRecord), llLastUpdateMs(GUI::ClockC::Instance().GetMilliseconds())
{
}

// Defined here because the header only forward-declares SystemInfoObjectC, and the unique_ptr
// needs the complete type to delete it.
StakeoutControllerDataC::~StakeoutControllerDataC() = default;
} // namespace STO
