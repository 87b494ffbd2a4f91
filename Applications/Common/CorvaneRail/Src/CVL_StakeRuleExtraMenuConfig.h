#pragma once
#include "CV_MenuConfig.h"

namespace CVL
{
// The extras menu of the stake-rule method: commands 5021, 5028.
class StakeRuleExtraMenuConfigC : public CV::MenuConfigC
{
public:
    StakeRuleExtraMenuConfigC();
};
} // namespace CVL
