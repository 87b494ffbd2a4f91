#pragma once
#include "GUI/ControllerC.h"

namespace CV
{
// The screen on which the user switches the set-out methods on and off (controller
// CTL_ID_METHODS_CONFIG). CONT keeps the choice and ends it, but only while at least one
// method stays on.
class MethodsConfigControllerC : public GUI::ControllerC
{
public:
    MethodsConfigControllerC() = default;

    void Setup() override;
    // Leaving with CONT keeps the boxes' states.
    void OnControllerDeactivated(long lExitCode) override;
    void OnF1Pressed() override;
};
} // namespace CV
