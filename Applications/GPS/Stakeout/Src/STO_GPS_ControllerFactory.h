#pragma once
#include "STO_SensorControllerFactory.h"

namespace STO::GPS
{
class GpsConfigControllerC;
class StoGpsConfigModelC;
class GpsStakeoutControllerC;

// The receiver's maker of its stake-out and settings controllers, registered in the
// stake-out framework's registry while the library is loaded. A model of another sensor
// counts as none: the controller made makes its own.
class ControllerFactoryC : public SensorControllerFactoryT<StoGpsConfigModelC, GpsConfigControllerC, GpsStakeoutControllerC>
{
public:
    // Takes the registry's GNSS slot.
    ControllerFactoryC();
    // Empties the slot when it still holds this factory, so that the registry never hands
    // out a factory whose library is gone.
    ~ControllerFactoryC() override;
    ControllerFactoryC(const ControllerFactoryC&) = delete;
    ControllerFactoryC& operator=(const ControllerFactoryC&) = delete;
};
} // namespace STO::GPS
