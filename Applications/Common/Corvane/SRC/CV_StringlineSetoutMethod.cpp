#include "CV_StringlineSetoutMethod.h"

#include "CV_RoadInfoPageConfig.h"
#include "CV_StringlineModel.h"

namespace CV
{
StringlineSetoutMethodC::StringlineSetoutMethodC()
{
    SetModel(new StringlineModelC());
}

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
