#include "CV_CrownSetoutMethod.h"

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
}

CheckCrownSetoutMethodC::CheckCrownSetoutMethodC()
{
    SetInfoPageConfig(new CheckCrownInfoPageConfigC());
}
} // namespace CV
