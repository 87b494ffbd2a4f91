#include "CVL_StakeRuleMethod.h"

#include "CVL_StakeRuleModel.h"
#include "CVL_StakeRuleExtraMenuConfig.h"
#include "CV_InfoPageConfig.h"

namespace CVL
{
StakeRuleMethodC::StakeRuleMethodC()
{
    SetInfoPageConfig(new CV::InfoPageConfigC(102, 663));
    SetExtrasMenuConfig(new StakeRuleExtraMenuConfigC());
    SetModel(new StakeRuleModelC());
}
} // namespace CVL
