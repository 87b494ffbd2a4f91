#include "CVL_CheckRuleMethod.h"

#include "CVL_CheckRuleModel.h"
#include "CVL_CheckRuleExtraMenuConfig.h"
#include "CV_InfoPageConfig.h"

namespace CVL
{
CheckRuleMethodC::CheckRuleMethodC()
{
    SetInfoPageConfig(new CV::InfoPageConfigC(602, 664));
    SetExtrasMenuConfig(new CheckRuleExtraMenuConfigC());
    SetModel(new CheckRuleModelC());
}
} // namespace CVL
