#pragma once
#include "CVL_SetoutMethod.h"

namespace CVL
{
// Method 102, staking a track with the prism on the track-gauge device.
class StakeRuleMethodC : public RailSetoutMethodI
{
public:
    StakeRuleMethodC();
};
} // namespace CVL
