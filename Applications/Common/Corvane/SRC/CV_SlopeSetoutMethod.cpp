#include "CV_SlopeSetoutMethod.h"

#include "CV_RoadInfoPageConfig.h"

namespace CV
{
StakeSlopeSetoutMethodC::StakeSlopeSetoutMethodC()
{
    SetInfoPageConfig(new StakeSlopeInfoPageConfigC());
}

CheckSlopeSetoutMethodC::CheckSlopeSetoutMethodC()
{
    SetInfoPageConfig(new CheckSlopeInfoPageConfigC());
}
} // namespace CV
