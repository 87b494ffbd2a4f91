#include "CV_ManualSlopeSetoutMethod.h"

#include "CV_RoadInfoPageConfig.h"

namespace CV
{
StakeManualSlopeSetoutMethodC::StakeManualSlopeSetoutMethodC()
{
    SetInfoPageConfig(new StakeManualSlopeInfoPageConfigC());
}

CheckManualSlopeSetoutMethodC::CheckManualSlopeSetoutMethodC()
{
    SetInfoPageConfig(new CheckManualSlopeInfoPageConfigC());
}

StakeIndivManualSlopeSetoutMethodC::StakeIndivManualSlopeSetoutMethodC()
{
    SetInfoPageConfig(new StakeIndivManualSlopeInfoPageConfigC());
}

CheckIndivManualSlopeSetoutMethodC::CheckIndivManualSlopeSetoutMethodC()
{
    SetInfoPageConfig(new CheckIndivManualSlopeInfoPageConfigC());
}
} // namespace CV
