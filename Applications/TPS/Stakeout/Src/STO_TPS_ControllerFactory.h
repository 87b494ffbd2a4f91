#pragma once
#include "STO_SensorControllerFactory.h"

namespace STO::TPS
{
class TpsConfigControllerC;
class TpsConfigModelC;
class TpsStakeoutControllerC;

// The total station's maker of its stake-out and settings controllers, in the registry's
// total-station slot while the library is loaded. A model of another sensor counts as none:
// the controller made makes its own.
class ControllerFactoryC
    : public SensorControllerFactoryT<TpsConfigModelC, TpsConfigControllerC, TpsStakeoutControllerC,
                                      &ControllerFactoryContainerC::GetTpsFactory,
                                      &ControllerFactoryContainerC::SetTpsFactory>
{
};
} // namespace STO::TPS
