/*
 * Joins the reference-line stake-out values with the total station's stake-out model; the settings
 * for the second base are looked up in the line model given to the first.
 */
#include "REF_TPS_StakeoutModel.h"

#include "REF_TPS_ConfigModel.h"

#include "REF_RefLineModel.h"

namespace REF::TPS
{
RefTpsStakeoutModelC::RefTpsStakeoutModelC(RefLineModelC* poRefLineModel)
    : REF::StakeoutModelC(poRefLineModel),
      STO::TPS::TpsStakeoutModelC(RefLineModelC::SensorConfigModelOf<ConfigModelC>(poRefLineModel))
{
}

RefTpsStakeoutModelC::~RefTpsStakeoutModelC() = default;

ConfigModelC* RefTpsStakeoutModelC::GetRefTpsConfigModel() const
{
    return RefLineModelC::SensorConfigModelOf<ConfigModelC>(GetRefLineModel());
}
} // namespace REF::TPS
