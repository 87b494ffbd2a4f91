#pragma once
#include "ABL/ControllerFactoryContainerC.h"

namespace ABL
{
// A library's maker of its controller of a number: registered with the framework's
// controller registry while the library is loaded (a static object of the library), and
// taken out again when it is unloaded. The controller is made with its default arguments.
template <typename ControllerT, long CONTROLLER_ID> class ControllerFactoryC
{
public:
    ControllerFactoryC()
    {
        ControllerFactoryContainerC::Instance()->Register(CONTROLLER_ID,
                                                          [](long, long) -> GUI::ControllerC* { return new ControllerT(); });
    }
    ~ControllerFactoryC() { ControllerFactoryContainerC::Instance()->Unregister(CONTROLLER_ID); }
    ControllerFactoryC(const ControllerFactoryC&) = delete;
    ControllerFactoryC& operator=(const ControllerFactoryC&) = delete;
};
} // namespace ABL
