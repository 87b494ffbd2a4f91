#pragma once
#include "STO_ControllerFactoryContainer.h"
#include "STO_ControllerFactoryI.h"

#include <new>

namespace STO
{
// A sensor plug-in's maker of its settings and stake-out controllers on its own sensor's
// settings model: a model of another sensor counts as none, and the controller made makes
// its own. The factory takes its sensor's slot of the registry (fnGetSlot, fnSetSlot) while
// it lives, and empties the slot only when it still holds this factory, so that the
// registry never hands out a factory whose library is gone.
template <class ConfigModelT, class ConfigControllerT, class StakeoutControllerT,
          ControllerFactoryI* (ControllerFactoryContainerC::*fnGetSlot)() const,
          void (ControllerFactoryContainerC::*fnSetSlot)(ControllerFactoryI*)>
class SensorControllerFactoryT : public ControllerFactoryI
{
public:
    SensorControllerFactoryT() { (ControllerFactoryContainerC::Instance()->*fnSetSlot)(this); }
    ~SensorControllerFactoryT() override
    {
        ControllerFactoryContainerC* poRegistry = ControllerFactoryContainerC::Instance();
        if ((poRegistry->*fnGetSlot)() == this)
            (poRegistry->*fnSetSlot)(nullptr);
    }
    SensorControllerFactoryT(const SensorControllerFactoryT&) = delete;
    SensorControllerFactoryT& operator=(const SensorControllerFactoryT&) = delete;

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
