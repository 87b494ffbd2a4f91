/*
 * Builds the two GNSS measuring models on a reference-line model. Neither keeps its own pointer to
 * the settings: GetConfigModel looks them up through the line's model at each call.
 */
#include "REF_GPS_Models.h"

#include "REF_RefLineModel.h"

namespace REF::GPS
{
RefGpsSurveyModelC::RefGpsSurveyModelC(RefLineModelC* poRefLineModel)
    : GBL::SurveyModelC(0), REF::SurveyModelC(poRefLineModel)
{
}

RefGpsSurveyModelC::~RefGpsSurveyModelC() = default;

ConfigModelC* RefGpsSurveyModelC::GetConfigModel() const
{
    return RefLineModelC::SensorConfigModelOf<ConfigModelC>(GetRefLineModel());
}

// The settings come from the parameter, as GetConfigModel() must not be called before the bases
// are built.
RefGpsStakeoutModelC::RefGpsStakeoutModelC(RefLineModelC* poRefLineModel)
    : REF::StakeoutModelC(poRefLineModel),
      STO::GPS::StoGpsStakeoutModelC(RefLineModelC::SensorConfigModelOf<ConfigModelC>(poRefLineModel))
{
}

RefGpsStakeoutModelC::~RefGpsStakeoutModelC() = default;

ConfigModelC* RefGpsStakeoutModelC::GetConfigModel()
{
    return RefLineModelC::SensorConfigModelOf<ConfigModelC>(GetRefLineModel());
}
} // namespace REF::GPS
