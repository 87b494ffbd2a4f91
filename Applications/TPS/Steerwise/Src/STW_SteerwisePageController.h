#pragma once
#include "GUI/ControllerC.h"

namespace STW
{
class ConfigModelC;

// The Steerwise page of the configuration: F2 (when the machine configuration key is
// switched on) asks and opens the machine configuration, the key without caption (SHIFT
// F2) the extended configuration; the auto-close waits while either is shown.
class SteerwisePageControllerC : public GUI::ControllerC
{
public:
    static constexpr long CTL_ExtendedConfig = 0;
    static constexpr long CTL_MachineConfig = 1;
    static constexpr long PID_Steerwise = 1;

    explicit SteerwisePageControllerC(ConfigModelC* poModel);

    bool TestControllerFlags(unsigned long ulFlag) const override;
    void OnF2Pressed() override;
    void OnShiftF2Pressed() override;
};
} // namespace STW
