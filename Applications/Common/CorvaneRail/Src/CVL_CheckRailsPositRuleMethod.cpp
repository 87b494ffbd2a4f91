/*
 * Sets up method 603 on construction: the info page configuration first, then the check-rails
 * model, with a refused model reported by an assertion.
 */
#include "CVL_CheckRailsPositRuleMethod.h"

#include "CVL_CheckRailsModel.h"
#include "CVL_RailInfoLineConfig.h"
#include "UTL/Report.h"

namespace CVL
{
CheckRailsPositRuleMethodC::CheckRailsPositRuleMethodC()
{
    SetInfoPageConfig(new RailInfoLineConfigC(603));
    if (!SetModel(new CheckRailsModelC()))
    {
        UTL_ASSERT_TEXT("CheckRailsPositRuleMethodC::SetModel( new CVL::CheckRailsModelC() )");
    }
}
} // namespace CVL
