#include "CVL_CheckRailsPositRuleMethod.h"

#include "CVL_CheckRailsModel.h"
#include "CV_InfoPageConfig.h"

namespace CVL
{
CheckRailsPositRuleMethodC::CheckRailsPositRuleMethodC()
{
    SetInfoPageConfig(new CV::InfoPageConfigC(603, 664));
    SetModel(new CheckRailsModelC());
}
} // namespace CVL
