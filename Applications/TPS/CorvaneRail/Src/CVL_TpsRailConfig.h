#pragma once
#include "CVL_RailConfig.h"

namespace CVL
{
// The rail configuration of the total-station build.
class TpsRailConfigC : public RailConfigC
{
public:
    TpsRailConfigC() = default;
    ~TpsRailConfigC() override = default;

    // The total station's rail measuring controller.
    GUI::ControllerC* CreateMeasController() override;
};

// Registers the total station's rail configuration and the rail models with the road
// build when the library loads, and removes them when it unloads.
class TpsRailConfiguratorC
{
public:
    TpsRailConfiguratorC();
    ~TpsRailConfiguratorC();

    TpsRailConfiguratorC(const TpsRailConfiguratorC&) = delete;
    TpsRailConfiguratorC& operator=(const TpsRailConfiguratorC&) = delete;
};
} // namespace CVL
