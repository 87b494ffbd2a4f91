#include "STO_GPS_ControllerFactory.h"

#include "STO_ControllerFactoryContainer.h"
#include "STO_GPS_ConfigController.h"
#include "STO_GPS_ConfigModel.h"
#include "STO_GPS_StakeoutController.h"

#include <new>

namespace STO::GPS
{
namespace
{
// The library's factory, registered while the library is loaded.
const ControllerFactoryC s_oFactory;
} // namespace

ControllerFactoryC::ControllerFactoryC() { ControllerFactoryContainerC::Instance()->SetGpsFactory(this); }

ControllerFactoryC::~ControllerFactoryC()
{
    ControllerFactoryContainerC* poRegistry = ControllerFactoryContainerC::Instance();
    if (poRegistry->GetGpsFactory() == this)
        poRegistry->SetGpsFactory(nullptr);
}

ConfigControllerC* ControllerFactoryC::CreateConfigController(GUI::ControllerC*, ConfigModelC* poConfigModel)
{
    return new (std::nothrow) GpsConfigControllerC(dynamic_cast<StoGpsConfigModelC*>(poConfigModel));
}

GUI::ControllerC* ControllerFactoryC::CreateStakeoutController(GUI::ApplicationC*, ConfigModelC* poConfigModel)
{
    return new (std::nothrow) GpsStakeoutControllerC(dynamic_cast<StoGpsConfigModelC*>(poConfigModel), nullptr, true, true);
}
} // namespace STO::GPS
