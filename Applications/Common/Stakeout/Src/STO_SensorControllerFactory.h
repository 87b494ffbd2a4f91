#pragma once
#include "STO_ControllerFactoryI.h"

#include <new>

namespace STO
{
// A sensor plug-in's maker of its settings and stake-out controllers on its own sensor's
// settings model: a model of another sensor counts as none, and the controller made makes
// its own. The sensor's factory takes its slot of the registry.
template <class ConfigModelT, class ConfigControllerT, class StakeoutControllerT>
class SensorControllerFactoryT : public ControllerFactoryI
{
public:
    ConfigControllerC* CreateConfigController(GUI::ControllerC*, ConfigModelC* poConfigModel) override
    {
        return new (std::nothrow) ConfigControllerT(dynamic_cast<ConfigModelT*>(poConfigModel));
    }
    GUI::ControllerC* CreateStakeoutController(GUI::ApplicationC*, ConfigModelC* poConfigModel) override
    {
        return new (std::nothrow) StakeoutControllerT(dynamic_cast<ConfigModelT*>(poConfigModel), nullptr, true, true);
    }
};
} // namespace STO
