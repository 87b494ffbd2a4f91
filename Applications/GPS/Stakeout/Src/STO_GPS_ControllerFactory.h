#pragma once
#include "STO_SensorControllerFactory.h"

namespace STO::GPS
{
class GpsConfigControllerC;
class StoGpsConfigModelC;
class GpsStakeoutControllerC;

// The receiver's maker of its stake-out and settings controllers, in the registry's
// GNSS slot while the library is loaded. A model of another sensor counts as none:
// the controller made makes its own.
class ControllerFactoryC
    : public SensorControllerFactoryT<StoGpsConfigModelC, GpsConfigControllerC, GpsStakeoutControllerC,
                                      &ControllerFactoryContainerC::GetGpsFactory,
                                      &ControllerFactoryContainerC::SetGpsFactory>
{
};
} // namespace STO::GPS
