#pragma once
#include "CVN_TunnelSetoutMethod.h"

namespace CVN
{
// Method 51, the face stake-out: the holes of the drilling pattern on the tunnel face, and
// the jumbo's guidance to them.
class StakeFaceMethodC : public TunnelSetoutMethodI
{
public:
    StakeFaceMethodC();
};
} // namespace CVN
