#pragma once

namespace CVL
{
// Registers the receiver's rail configuration and the rail models with the GNSS road
// build when the library loads, and removes them when it unloads.
class GpsRailConfiguratorC
{
public:
    GpsRailConfiguratorC();
    virtual ~GpsRailConfiguratorC();

    GpsRailConfiguratorC(const GpsRailConfiguratorC&) = delete;
    GpsRailConfiguratorC& operator=(const GpsRailConfiguratorC&) = delete;
};
} // namespace CVL
