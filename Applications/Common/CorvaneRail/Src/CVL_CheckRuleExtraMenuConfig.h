#pragma once
#include "CV_MenuConfig.h"

namespace CVL
{
// The extras menu of the check-rule method: commands 5021.
class CheckRuleExtraMenuConfigC : public CV::MenuConfigC
{
public:
    CheckRuleExtraMenuConfigC();
};
} // namespace CVL
