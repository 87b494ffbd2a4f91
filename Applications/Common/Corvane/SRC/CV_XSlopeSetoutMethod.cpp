#include "CV_XSlopeSetoutMethod.h"

#include "CV_ExtraMenuConfig.h"
#include "CV_RoadInfoPageConfig.h"
#include "CV_XSlopeModel.h"

namespace CV
{
XSlopeSetoutMethodC::XSlopeSetoutMethodC()
{
    SetModel(new XSlopeModelC());
}

StakeXSlopeSetoutMethodC::StakeXSlopeSetoutMethodC()
{
    SetInfoPageConfig(new StakeXSlopeInfoPageConfigC());
    SetExtrasMenuConfig(new StakeXSlopeExtraMenuConfigC());
}

CheckXSlopeSetoutMethodC::CheckXSlopeSetoutMethodC()
{
    SetInfoPageConfig(new CheckXSlopeInfoPageConfigC());
    SetExtrasMenuConfig(new CheckXSlopeExtraMenuConfigC());
}
} // namespace CV
