#pragma once
#include "REP_Application.h"

namespace REP::GPS
{
// The reference-plane application with the GNSS receiver: measuring to the plane only.
class RepGpsRefPlaneApplC : public RefPlaneApplC
{
public:
    void Start(long lApplicationId) override;

protected:
    GUI::ControllerC* CreateMeasOnPlaneSurveyController() override;
    GUI::ControllerC* CreateScanSettingsController() override { return nullptr; }
    GUI::ControllerC* CreateScanController() override { return nullptr; }
};
} // namespace REP::GPS

extern "C" __attribute__((visibility("default"))) int Start10035(int nArg1, int nArg2);
