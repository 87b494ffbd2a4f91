#pragma once
#include "CV_RoadConfig.h"

namespace CV
{
// The road configuration of the GNSS build.
class GpsRoadConfigC : public RoadConfigC
{
public:
    GpsRoadConfigC() = default;

    // The GNSS measuring controller.
    GUI::ControllerC* CreateMeasController() override;
};

// The GNSS build's configurator: the road configurator's models, then the GNSS
// configuration in the configuration container. One static object lives from library
// load to unload.
class GpsRoadConfiguratorC : public RoadConfiguratorC
{
public:
    GpsRoadConfiguratorC();
};
} // namespace CV
