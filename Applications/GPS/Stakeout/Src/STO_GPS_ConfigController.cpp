/*
 * Ties the receiver's settings model to configuration set 1 and gives a first use the north
 * orientation.
 */
#include "STO_GPS_ConfigController.h"

namespace STO::GPS
{
namespace
{
constexpr long ORI_North = 0;
} // namespace

GpsConfigControllerC::GpsConfigControllerC(ConfigModelC* poModel)
{
    TakeSensorModel(poModel, CONFIG_SET);
}

void GpsConfigControllerC::SetFirstUse(StoGpsConfigModelC& oModel)
{
    oModel.SetOrientation(ORI_North);
}
} // namespace STO::GPS
