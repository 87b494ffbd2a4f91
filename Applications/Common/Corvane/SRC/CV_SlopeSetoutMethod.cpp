#include "CV_SlopeSetoutMethod.h"

#include "CV_ExtraMenuConfig.h"
#include "CV_RoadInfoPageConfig.h"
#include "CV_SlopeModel.h"

namespace CV
{
SlopeSetoutMethodC::SlopeSetoutMethodC()
{
    SetModel(new SlopeModelC());
}

StakeSlopeSetoutMethodC::StakeSlopeSetoutMethodC()
{
    SetInfoPageConfig(new StakeSlopeInfoPageConfigC());
    SetExtrasMenuConfig(new StakeSlopeExtraMenuConfigC());
}

CheckSlopeSetoutMethodC::CheckSlopeSetoutMethodC()
{
    SetInfoPageConfig(new CheckSlopeInfoPageConfigC());
    SetExtrasMenuConfig(new CheckSlopeExtraMenuConfigC());
}
} // namespace CV
