#pragma once
#include "CVL_SetoutMethod.h"

namespace CVL
{
// Method 602, checking a track with the prism on the track-gauge device.
class CheckRuleMethodC : public RailSetoutMethodI
{
public:
    CheckRuleMethodC();
};
} // namespace CVL
