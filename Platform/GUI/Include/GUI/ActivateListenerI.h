#pragma once

namespace GUI
{
// Told when the application it is registered with becomes active or inactive.
class ActivateListenerI
{
public:
    virtual ~ActivateListenerI() = default;
    virtual void OnApplicationActivated() = 0;
    virtual void OnApplicationDeactivated() = 0;
};
} // namespace GUI
