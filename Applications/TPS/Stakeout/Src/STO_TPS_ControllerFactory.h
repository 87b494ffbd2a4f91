#pragma once
#include "STO_SensorControllerFactory.h"

namespace STO::TPS
{
class TpsConfigControllerC;
class TpsConfigModelC;
class TpsStakeoutControllerC;

// The total station's maker of its stake-out and settings controllers, registered in the
// stake-out framework's registry while the library is loaded. A model of another sensor
// counts as none: the controller made makes its own.
class ControllerFactoryC : public SensorControllerFactoryT<TpsConfigModelC, TpsConfigControllerC, TpsStakeoutControllerC>
{
public:
    // Takes the registry's total-station slot.
    ControllerFactoryC();
    // Empties the slot when it still holds this factory, so that the registry never hands
    // out a factory whose library is gone.
    ~ControllerFactoryC() override;
    ControllerFactoryC(const ControllerFactoryC&) = delete;
    ControllerFactoryC& operator=(const ControllerFactoryC&) = delete;
};
} // namespace STO::TPS
