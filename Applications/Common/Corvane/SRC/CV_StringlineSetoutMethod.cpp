#include "CV_StringlineSetoutMethod.h"

#include "CV_ExtraMenuConfig.h"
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
    SetExtrasMenuConfig(new StakeStringlineExtraMenuConfigC());
}

CheckStringlineSetoutMethodC::CheckStringlineSetoutMethodC()
{
    SetInfoPageConfig(new CheckStringlineInfoPageConfigC());
    SetExtrasMenuConfig(new CheckStringlineExtraMenuConfigC());
}

StakeIndivStringlineSetoutMethodC::StakeIndivStringlineSetoutMethodC()
{
    SetInfoPageConfig(new StakeIndivStringlineInfoPageConfigC());
    SetExtrasMenuConfig(new StakeStringlineExtraMenuConfigC());
}

CheckIndivStringlineSetoutMethodC::CheckIndivStringlineSetoutMethodC()
{
    SetInfoPageConfig(new CheckIndivStringlineInfoPageConfigC());
    SetExtrasMenuConfig(new CheckStringlineExtraMenuConfigC());
}
} // namespace CV
