#include "CV_StringlineSetoutMethod.h"

#include "CV_RoadInfoPageConfig.h"

namespace CV
{
StakeStringlineSetoutMethodC::StakeStringlineSetoutMethodC()
{
    SetInfoPageConfig(new StakeStringlineInfoPageConfigC());
}

CheckStringlineSetoutMethodC::CheckStringlineSetoutMethodC()
{
    SetInfoPageConfig(new CheckStringlineInfoPageConfigC());
}

StakeIndivStringlineSetoutMethodC::StakeIndivStringlineSetoutMethodC()
{
    SetInfoPageConfig(new StakeIndivStringlineInfoPageConfigC());
}

CheckIndivStringlineSetoutMethodC::CheckIndivStringlineSetoutMethodC()
{
    SetInfoPageConfig(new CheckIndivStringlineInfoPageConfigC());
}
} // namespace CV
