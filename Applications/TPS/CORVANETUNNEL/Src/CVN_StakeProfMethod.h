#pragma once
#include "CVN_TunnelSetoutMethod.h"

namespace CVN
{
// Method 52, the profile stake-out: a point on the design profile where the stake definition
// puts it.
class StakeProfMethodC : public TunnelSetoutMethodI
{
public:
    StakeProfMethodC();
};
} // namespace CVN
