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

    // The face lies at the chainage of the station's projection onto the task's centreline
    // (item 338); without a projection it has none.
    void UpdateFaceChainage();
};
} // namespace CVN
