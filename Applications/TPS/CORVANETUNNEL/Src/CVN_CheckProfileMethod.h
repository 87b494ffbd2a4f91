#pragma once
#include "CVN_TunnelSetoutMethod.h"

namespace CVN
{
// Method 551, the profile check: how far measured points lie from the design profile.
class CheckProfileMethodC : public TunnelSetoutMethodI
{
public:
    CheckProfileMethodC();
};
} // namespace CVN
