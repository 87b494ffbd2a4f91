#include "CVL_CheckRailsPositRuleMethod.h"

#include "CVL_CheckRailsModel.h"
#include "CVL_RailInfoLineConfig.h"

namespace CVL
{
CheckRailsPositRuleMethodC::CheckRailsPositRuleMethodC()
{
    SetInfoPageConfig(new RailInfoLineConfigC(603));
    SetModel(new CheckRailsModelC());
}
} // namespace CVL
