#pragma once
#include "CVL_SetoutMethod.h"

namespace CVL
{
// Method 101, staking a track: the prism on a rail or the track centreline.
class StakeTrackMethodC : public RailSetoutMethodI
{
public:
    StakeTrackMethodC();
};
} // namespace CVL
