/*
 * Sets up method 602 on construction: info page and extras menu configurations first, then the
 * check-rule model, with a refusal by SetModel reported by an assertion.
 */
#include "CVL_CheckRuleMethod.h"

#include "CVL_CheckRuleModel.h"
#include "CVL_CheckRuleExtraMenuConfig.h"
#include "CVL_RailInfoLineConfig.h"
#include "UTL/Report.h"

namespace CVL
{
CheckRuleMethodC::CheckRuleMethodC()
{
    SetInfoPageConfig(new RailInfoLineConfigC(602));
    SetExtrasMenuConfig(new CheckRuleExtraMenuConfigC());
    if (!SetModel(new CheckRuleModelC()))
    {
        UTL_ASSERT_TEXT("CheckRuleMethodC::SetModel( new CVL::CheckRuleModelC() )");
    }
}
} // namespace CVL
