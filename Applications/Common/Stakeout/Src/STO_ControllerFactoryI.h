#pragma once

namespace GUI
{
class ApplicationC;
class ControllerC;
} // namespace GUI

namespace STO
{
class ConfigControllerC;
class ConfigModelC;

// What a sensor plug-in registers: the maker of its stake-out controller and of its
// settings controller.
class ControllerFactoryI
{
public:
    virtual ~ControllerFactoryI() = default;
    // A new settings controller of the sensor on the model given (or on one of its own
    // when none is), under the parent given (null when the caller holds it). The caller
    // owns it.
    virtual ConfigControllerC* CreateConfigController(GUI::ControllerC* poParent, ConfigModelC* poConfigModel) = 0;
    // A new stake-out controller of the sensor; the application registers it and owns it.
    virtual GUI::ControllerC* CreateStakeoutController(GUI::ApplicationC* poApplication, ConfigModelC* poConfigModel) = 0;
};
} // namespace STO
