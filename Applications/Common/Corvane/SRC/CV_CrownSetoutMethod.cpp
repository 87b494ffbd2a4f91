#include "CV_CrownSetoutMethod.h"

#include "CV_ExtraMenuConfig.h"
#include "CV_RoadInfoPageConfig.h"
#include "CV_CrownModel.h"

namespace CV
{
CrownSetoutMethodC::CrownSetoutMethodC()
{
    SetModel(new CrownModelC());
}

StakeCrownSetoutMethodC::StakeCrownSetoutMethodC()
{
    SetInfoPageConfig(new StakeCrownInfoPageConfigC());
    SetExtrasMenuConfig(new StakeCrownExtraMenuConfigC());
}

CheckCrownSetoutMethodC::CheckCrownSetoutMethodC()
{
    SetInfoPageConfig(new CheckCrownInfoPageConfigC());
    SetExtrasMenuConfig(new CheckCrownExtraMenuConfigC());
}
} // namespace CV
