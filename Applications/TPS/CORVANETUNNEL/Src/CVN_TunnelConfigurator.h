#pragma once

namespace CVN
{
// Built when the library loads: adds the tunnel configuration to the road application's
// configuration container, where it becomes the active one, and registers the tunnel
// models; at unload removes the models and destroys the configuration.
class TunnelConfiguratorC
{
public:
    TunnelConfiguratorC();
    virtual ~TunnelConfiguratorC();

    TunnelConfiguratorC(const TunnelConfiguratorC&) = delete;
    TunnelConfiguratorC& operator=(const TunnelConfiguratorC&) = delete;
};
} // namespace CVN
