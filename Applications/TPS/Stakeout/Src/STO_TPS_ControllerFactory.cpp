#include "STO_TPS_ControllerFactory.h"

#include "STO_ControllerFactoryContainer.h"
#include "STO_TPS_ConfigController.h"
#include "STO_TPS_ConfigModel.h"
#include "STO_TPS_StakeoutController.h"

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
} // namespace STO::TPS
