#include "STO_TPS_ControllerFactory.h"

#include "STO_ControllerFactoryContainer.h"
#include "STO_TPS_ConfigController.h"
#include "STO_TPS_ConfigModel.h"
#include "STO_TPS_StakeoutController.h"

#include <new>

namespace STO::TPS
{
namespace
{
// The library's factory, registered while the library is loaded.
const ControllerFactoryC s_oFactory;
} // namespace

ControllerFactoryC::ControllerFactoryC() { ControllerFactoryContainerC::Instance()->SetTpsFactory(this); }

ControllerFactoryC::~ControllerFactoryC()
{
    ControllerFactoryContainerC* poRegistry = ControllerFactoryContainerC::Instance();
    if (poRegistry->GetTpsFactory() == this)
        poRegistry->SetTpsFactory(nullptr);
}

ConfigControllerC* ControllerFactoryC::CreateConfigController(GUI::ControllerC*, ConfigModelC* poConfigModel)
{
    return new (std::nothrow) TpsConfigControllerC(dynamic_cast<TpsConfigModelC*>(poConfigModel));
}

GUI::ControllerC* ControllerFactoryC::CreateStakeoutController(GUI::ApplicationC*, ConfigModelC* poConfigModel)
{
    return new (std::nothrow) TpsStakeoutControllerC(dynamic_cast<TpsConfigModelC*>(poConfigModel), nullptr, true, true);
}
} // namespace STO::TPS
