#include "CV_ManualSlopeSetoutMethod.h"

#include "CV_ExtraMenuConfig.h"
#include "CV_RoadInfoPageConfig.h"

namespace CV
{
StakeManualSlopeSetoutMethodC::StakeManualSlopeSetoutMethodC()
{
    SetInfoPageConfig(new StakeManualSlopeInfoPageConfigC());
    SetExtrasMenuConfig(new StakeSlopeExtraMenuConfigC());
}

CheckManualSlopeSetoutMethodC::CheckManualSlopeSetoutMethodC()
{
    SetInfoPageConfig(new CheckManualSlopeInfoPageConfigC());
    SetExtrasMenuConfig(new CheckSlopeExtraMenuConfigC());
}

StakeIndivManualSlopeSetoutMethodC::StakeIndivManualSlopeSetoutMethodC()
{
    SetInfoPageConfig(new StakeIndivManualSlopeInfoPageConfigC());
    SetExtrasMenuConfig(new StakeSlopeExtraMenuConfigC());
}

CheckIndivManualSlopeSetoutMethodC::CheckIndivManualSlopeSetoutMethodC()
{
    SetInfoPageConfig(new CheckIndivManualSlopeInfoPageConfigC());
    SetExtrasMenuConfig(new CheckSlopeExtraMenuConfigC());
}
} // namespace CV
