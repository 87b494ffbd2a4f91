#include "CV_CrownSetoutMethod.h"

#include "CV_RoadInfoPageConfig.h"

namespace CV
{
StakeCrownSetoutMethodC::StakeCrownSetoutMethodC()
{
    SetInfoPageConfig(new StakeCrownInfoPageConfigC());
}

CheckCrownSetoutMethodC::CheckCrownSetoutMethodC()
{
    SetInfoPageConfig(new CheckCrownInfoPageConfigC());
}
} // namespace CV
