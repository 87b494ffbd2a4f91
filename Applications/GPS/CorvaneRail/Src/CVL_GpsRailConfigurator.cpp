#include "CVL_GpsRailConfigurator.h"

#include "CVL_GpsRailConfig.h"
#include "CVL_RailRegistration.h"

namespace CVL
{
GpsRailConfiguratorC::GpsRailConfiguratorC()
{
    RailRegistration::Register(new GpsRailConfigC());
}

GpsRailConfiguratorC::~GpsRailConfiguratorC()
{
    RailRegistration::Unregister();
}

namespace
{
// Built when the library loads, destroyed when it unloads.
GpsRailConfiguratorC s_oGpsRailConfigurator;
} // namespace
} // namespace CVL
