#pragma once
#include "CVL_RailsPositRuleMethod.h"

namespace CVL
{
// Method 603, checking the position of both rails with the track-gauge device alone.
class CheckRailsPositRuleMethodC : public RailsPositRuleMethodI
{
public:
    CheckRailsPositRuleMethodC();
};
} // namespace CVL
