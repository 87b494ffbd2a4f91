#include "CV_TpsRoadConfig.h"

#include "CV_ConfigContainer.h"
#include "CV_MeasController.h"
#include "UTL/Report.h"

#include <new>

namespace CV
{
GUI::ControllerC* TpsRoadConfigC::CreateMeasController()
{
    return new (std::nothrow) MeasControllerC(true);
}

TpsRoadConfiguratorC::TpsRoadConfiguratorC()
{
    auto* poConfig = new TpsRoadConfigC();
    if (!ConfigContainerC::Instance()->AddConfig(poConfig))
    {
        UTL_ASSERT_TEXT("false");
        delete poConfig;
    }
}

namespace
{
// Built when the library loads, destroyed when it unloads.
TpsRoadConfiguratorC s_oTpsRoadConfigurator;
} // namespace
} // namespace CV
