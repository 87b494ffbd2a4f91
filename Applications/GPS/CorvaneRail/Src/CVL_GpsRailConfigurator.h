#pragma once

namespace CVL
{
// At library load: the rail configuration in the GNSS road library's container, the rail
// configuration model as model 22 and the rail task model as model 23. At unload: models
// 23 and 22 go, and the configuration of 12050.
class GpsRailConfiguratorC
{
public:
    GpsRailConfiguratorC();
    virtual ~GpsRailConfiguratorC();

    GpsRailConfiguratorC(const GpsRailConfiguratorC&) = delete;
    GpsRailConfiguratorC& operator=(const GpsRailConfiguratorC&) = delete;
};
} // namespace CVL
