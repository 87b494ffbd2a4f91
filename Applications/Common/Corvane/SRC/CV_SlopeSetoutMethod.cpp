#include "CV_SlopeSetoutMethod.h"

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
}

CheckSlopeSetoutMethodC::CheckSlopeSetoutMethodC()
{
    SetInfoPageConfig(new CheckSlopeInfoPageConfigC());
}
} // namespace CV
