#pragma once
#include "GUI/ControllerC.h"

namespace STW
{
class ConfigModelC;

// The Steerwise page of the configuration, with the extended configuration behind it.
class SteerwisePageControllerC : public GUI::ControllerC
{
public:
    static constexpr long CTL_ExtendedConfig = 0;

    explicit SteerwisePageControllerC(ConfigModelC* poModel);
};
} // namespace STW
