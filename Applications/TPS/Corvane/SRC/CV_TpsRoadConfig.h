#pragma once
#include "CV_RoadConfig.h"

namespace CV
{
// The road configuration of the total-station build.
class TpsRoadConfigC : public RoadConfigC
{
public:
    TpsRoadConfigC() = default;

    // The total-station measuring controller, measuring started.
    GUI::ControllerC* CreateMeasController() override;
};

// The total-station build's configurator: the road configurator's models, then the
// total-station configuration in the configuration container. One static object lives
// from library load to unload.
class TpsRoadConfiguratorC : public RoadConfiguratorC
{
public:
    TpsRoadConfiguratorC();
};
} // namespace CV
