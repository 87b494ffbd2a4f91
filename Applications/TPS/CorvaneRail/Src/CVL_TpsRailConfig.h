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

// At library load: the rail configuration in the road library's container (application
// type 12050, then the active one), the rail configuration model as model 22 and the rail
// task model as model 23. At unload: models 23 and 22 go, and the configuration of 12050.
class TpsRailConfiguratorC
{
public:
    TpsRailConfiguratorC();
    ~TpsRailConfiguratorC();

    TpsRailConfiguratorC(const TpsRailConfiguratorC&) = delete;
    TpsRailConfiguratorC& operator=(const TpsRailConfiguratorC&) = delete;
};
} // namespace CVL
