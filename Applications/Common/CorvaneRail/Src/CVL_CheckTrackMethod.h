#pragma once
#include "CVL_SetoutMethod.h"

namespace CVL
{
// Method 601, checking a track: the prism on a rail or the track centreline.
class CheckTrackMethodC : public RailSetoutMethodI
{
public:
    CheckTrackMethodC();
};
} // namespace CVL
