#include "CVL_TpsRailConfig.h"

#include "CVL_RailRegistration.h"
#include "CVL_TpsRailMeasController.h"
#include "CV_ConfigContainer.h"

#include <new>

namespace CVL
{
GUI::ControllerC* TpsRailConfigC::CreateMeasController()
{
    // The rails-position check measures where the device stands, without the start guard.
    const bool bMeasStart = CV::ConfigContainerC::Instance()->GetActiveSetoutMethodId() != 603;
    return new (std::nothrow) TpsRailMeasControllerC(bMeasStart);
}

TpsRailConfiguratorC::TpsRailConfiguratorC()
{
    RailRegistration::Register(new TpsRailConfigC());
}

TpsRailConfiguratorC::~TpsRailConfiguratorC()
{
    RailRegistration::Unregister();
}

namespace
{
// Built when the library loads, destroyed when it unloads.
TpsRailConfiguratorC s_oTpsRailConfigurator;
} // namespace
} // namespace CVL
