#pragma once
#include "REP_Application.h"

namespace REP::TPS
{
// The reference-plane application with the total station: its model, and the measuring and
// scanning controllers of the instrument as they come.
class RepTpsRefPlaneApplC : public RefPlaneApplC
{
public:
    void Start(long lApplicationId) override;

protected:
    GUI::ControllerC* CreateMeasOnPlaneSurveyController() override;
    GUI::ControllerC* CreateScanSettingsController() override;
    GUI::ControllerC* CreateScanController() override;
};
} // namespace REP::TPS

extern "C" __attribute__((visibility("default"))) int Start10035(int nArg1, int nArg2);
