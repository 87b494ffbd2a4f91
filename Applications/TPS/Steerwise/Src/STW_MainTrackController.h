#pragma once
#include "GUI/ControllerC.h"

namespace STW
{
class ConfigModelC;

// The main screen of machine guidance. It holds the configuration as its sub-controller,
// which loads the configuration set's items and the extended archive when it is built.
class MainTrackControllerC : public GUI::ControllerC
{
public:
    static constexpr long CTL_Config = 6;

    explicit MainTrackControllerC(ConfigModelC* poConfigModel);
};
} // namespace STW
