#pragma once
#include "CVN_BaseDistanceCtrl.h"

namespace CVN
{
// The measured point's foot on the profile, as a distance from the top.
class ActDistFromTopCtrl : public BaseDistanceCtrl
{
public:
    ActDistFromTopCtrl();
};
} // namespace CVN
