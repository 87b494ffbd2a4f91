#include "STO_TPS_ControllerFactory.h"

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
} // namespace STO::TPS
