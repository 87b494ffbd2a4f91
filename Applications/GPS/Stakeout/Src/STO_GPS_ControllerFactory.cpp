#include "STO_GPS_ControllerFactory.h"

#include "STO_GPS_ConfigController.h"
#include "STO_GPS_ConfigModel.h"
#include "STO_GPS_StakeoutController.h"

namespace STO::GPS
{
namespace
{
// The library's factory, registered while the library is loaded.
const ControllerFactoryC s_oFactory;
} // namespace
} // namespace STO::GPS
