#pragma once
#include "GUI/ControllerC.h"

namespace CV
{
// The slope stake-out methods the settings offer (controller CTL_ID_SLOPE_STAKEOUT_TYPESEL):
// CONT keeps the choice, but only while at least one method stays offered.
class SlopeStakeoutTypesConfigControllerC : public GUI::ControllerC
{
public:
    SlopeStakeoutTypesConfigControllerC() = default;

    void Setup() override;
    void OnControllerDeactivated(long lExitCode) override;
    void OnF1Pressed() override;
};
} // namespace CV
