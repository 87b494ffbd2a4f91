#include "CV_XSlopeSetoutMethod.h"

#include "CV_RoadInfoPageConfig.h"

namespace CV
{
StakeXSlopeSetoutMethodC::StakeXSlopeSetoutMethodC()
{
    SetInfoPageConfig(new StakeXSlopeInfoPageConfigC());
}

CheckXSlopeSetoutMethodC::CheckXSlopeSetoutMethodC()
{
    SetInfoPageConfig(new CheckXSlopeInfoPageConfigC());
}
} // namespace CV
