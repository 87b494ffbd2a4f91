#include "REF_GPS_Models.h"

#include "REF_RefLineModel.h"
#include "UTL/Report.h"

namespace REF::GPS
{
namespace
{
ConfigModelC* GpsSettingsOf(const RefLineModelC* poRefLineModel)
{
    auto* poConfigModel =
        poRefLineModel == nullptr ? nullptr : dynamic_cast<ConfigModelC*>(poRefLineModel->GetConfigModel());
    if (poConfigModel == nullptr)
    {
        UTL_ASSERT_TEXT("0 != poConfigModel");
    }
    return poConfigModel;
}
} // namespace

RefGpsSurveyModelC::RefGpsSurveyModelC(RefLineModelC* poRefLineModel)
    : GBL::SurveyModelC(0), REF::SurveyModelC(poRefLineModel)
{
}

RefGpsSurveyModelC::~RefGpsSurveyModelC() = default;

ConfigModelC* RefGpsSurveyModelC::GetConfigModel() const
{
    return GpsSettingsOf(GetRefLineModel());
}

RefGpsStakeoutModelC::RefGpsStakeoutModelC(RefLineModelC* poRefLineModel)
    : REF::StakeoutModelC(poRefLineModel), STO::GPS::StoGpsStakeoutModelC(GpsSettingsOf(poRefLineModel))
{
}

RefGpsStakeoutModelC::~RefGpsStakeoutModelC() = default;

ConfigModelC* RefGpsStakeoutModelC::GetConfigModel()
{
    return GpsSettingsOf(GetRefLineModel());
}
} // namespace REF::GPS
