#pragma once
#include "CVN_BaseDistanceCtrl.h"

namespace CVN
{
// The measured point's foot on the profile, as a distance along it from its start.
class ActDistAlongProfCtrl : public BaseDistanceCtrl
{
public:
    ActDistAlongProfCtrl();
};
} // namespace CVN
