#include "CVN_StakeFaceMethod.h"

#include "CVN_StakeModel.h"
#include "CVN_TunnelExtraMenuConfig.h"
#include "CVN_TunnelInfoLineConfig.h"

namespace CVN
{
StakeFaceMethodC::StakeFaceMethodC()
{
    SetInfoPageConfig(new StakeFaceInfoLineConfigC());
    SetExtrasMenuConfig(new StakeFaceExtraMenuConfigC());
    SetModel(new StakeModelC());
}
} // namespace CVN
