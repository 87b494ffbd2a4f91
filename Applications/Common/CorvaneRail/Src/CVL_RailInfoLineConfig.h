#pragma once
#include "CV_InfoPageConfig.h"

namespace CVL
{
// The info page of a rail method: the values it offers (the mask) and its sixteen lines
// until the surveyor chooses others.
class RailInfoLineConfigC : public CV::InfoPageConfigC
{
public:
    // One of the rail methods 101, 102, 601, 602, 603.
    explicit RailInfoLineConfigC(long lMethodId);
};
} // namespace CVL
