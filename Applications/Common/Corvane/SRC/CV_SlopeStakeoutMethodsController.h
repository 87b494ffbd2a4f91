#pragma once
#include "GUI/ControllerC.h"

namespace CV
{
// The slope stake-out settings of the task (controller CTL_ID_SLOPE_STAKEOUT_SETTINGS):
// CONT keeps them as the slope defaults, back undoes every edit of the visit; TYPES
// chooses the methods offered.
class SlopeStakeoutMethodsControllerC : public GUI::ControllerC
{
public:
    SlopeStakeoutMethodsControllerC();

    void OnActiveControllerClosed(long lCtrlId, long lExitCode) override;
    void OnControllerDeactivated(long lExitCode) override;
    void OnF1Pressed() override;
    void OnF3Pressed() override;
};
} // namespace CV
