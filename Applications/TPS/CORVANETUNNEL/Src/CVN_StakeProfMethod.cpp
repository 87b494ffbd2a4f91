/*
 * Sets up the profile stake-out by handing its base a newly created info page, extras menu and
 * model.
 */
#include "CVN_StakeProfMethod.h"

#include "CVN_StakeModel.h"
#include "CVN_TunnelExtraMenuConfig.h"
#include "CVN_TunnelInfoLineConfig.h"

namespace CVN
{
StakeProfMethodC::StakeProfMethodC()
{
    SetInfoPageConfig(new StakeProfInfoLineConfigC());
    SetExtrasMenuConfig(new StakeProfileExtraMenuConfigC());
    SetModel(new StakeModelC());
}
} // namespace CVN
