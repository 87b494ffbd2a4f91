/*
 * Equips method 102 with its info lines, extras menu and model at construction; all other
 * behaviour comes from RailSetoutMethodI.
 */
#include "CVL_StakeRuleMethod.h"

#include "CVL_StakeRuleModel.h"
#include "CVL_StakeRuleExtraMenuConfig.h"
#include "CVL_RailInfoLineConfig.h"

namespace CVL
{
StakeRuleMethodC::StakeRuleMethodC()
{
    SetInfoPageConfig(new RailInfoLineConfigC(102));
    SetExtrasMenuConfig(new StakeRuleExtraMenuConfigC());
    SetModel(new StakeRuleModelC());
}
} // namespace CVL
