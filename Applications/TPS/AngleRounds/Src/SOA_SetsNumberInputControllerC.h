#pragma once
#include "SOA_SeriesControllerC.h"

namespace SOA
{
// A series of sets by number: the number-of-sets page, then the series' steps; SHIFT F2
// the configuration, which is stored before the survey starts.
class SetsNumberInputControllerC : public SeriesControllerC
{
public:
    static constexpr long DLG_SetNumberInput = 0;
    static constexpr long CTL_Config = 40;
    static constexpr long CTL_SetsSurvey = 41;
    static constexpr long CTL_MeasSummary = 42;
    static constexpr long CTL_Remeasure = 43;
    static constexpr long CTL_CalcSelect = 44;

    explicit SetsNumberInputControllerC(PointsListsModelC* poModel);

    void Setup() override;
    void OnF1Pressed() override;
    void OnShiftF2Pressed() override;
};
} // namespace SOA
