#include "CVL_CheckRuleMethod.h"

#include "CVL_CheckRuleModel.h"
#include "CVL_CheckRuleExtraMenuConfig.h"
#include "CVL_RailInfoLineConfig.h"

namespace CVL
{
CheckRuleMethodC::CheckRuleMethodC()
{
    SetInfoPageConfig(new RailInfoLineConfigC(602));
    SetExtrasMenuConfig(new CheckRuleExtraMenuConfigC());
    SetModel(new CheckRuleModelC());
}
} // namespace CVL
