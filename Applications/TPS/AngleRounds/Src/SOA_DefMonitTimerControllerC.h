#pragma once
#include "SOA_SeriesControllerC.h"

namespace SOA
{
// A series of sets by a timer: the timer's page (start, end, interval, method), then the
// series' steps, the sets survey waiting for the time of every set.
class DefMonitTimerControllerC : public SeriesControllerC
{
public:
    static constexpr long DLG_DefMonitTimer = 0;
    static constexpr long CTL_SetsSurvey = 40;
    static constexpr long CTL_MeasSummary = 41;
    static constexpr long CTL_Remeasure = 42;
    static constexpr long CTL_CalcSelect = 43;
    static constexpr long CTL_Config = 44;

    explicit DefMonitTimerControllerC(PointsListsModelC* poModel);

    // Every start proposes a start in 30 s and an end in a day.
    void Setup() override;
    void OnF1Pressed() override;
};
} // namespace SOA
