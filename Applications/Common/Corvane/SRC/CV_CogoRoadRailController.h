#pragma once
#include "GUI/GControllerC.h"

namespace CV
{
// The COGO tool's frame, started from the extras menu: the function list, a warning when
// the design is shifted or scaled or the method asks for one, then the job selection and
// the alignment information. SHIFT F2 opens the COGO configuration.
class CogoRoadRailControllerC : public GUI::GControllerC
{
public:
    static constexpr long CTL_ID_COGO_ROAD_RAIL_CALCULATE_POINTS = 2039;

    CogoRoadRailControllerC();
    ~CogoRoadRailControllerC() override;

    // Stored results close the whole tool; a step backed out of stays for the next time.
    void OnActiveControllerClosed(long lCtrlId, long lExitCode) override;
    void OnF1Pressed() override;
    void OnShiftF2Pressed() override;

    static bool IsDesignShiftedOrScaled();
};
} // namespace CV
