#include "CV_GpsRoadConfig.h"

#include "CV_ConfigContainer.h"
#include "CV_MeasController.h"
#include "UTL/Report.h"

#include <new>

namespace CV
{
GUI::ControllerC* GpsRoadConfigC::CreateMeasController()
{
    return new (std::nothrow) MeasControllerC();
}

GpsRoadConfiguratorC::GpsRoadConfiguratorC()
{
    auto* poConfig = new GpsRoadConfigC();
    if (!ConfigContainerC::Instance()->AddConfig(poConfig))
    {
        UTL_ASSERT_TEXT("false");
        delete poConfig;
    }
}

namespace
{
// Built when the library loads, destroyed when it unloads.
GpsRoadConfiguratorC s_oGpsRoadConfigurator;
} // namespace
} // namespace CV
