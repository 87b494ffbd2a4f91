#pragma once
#include "CVN_BaseDistanceCtrl.h"

namespace CVN
{
// The distance along the profile of the point to stake, typed by the surveyor.
class DefDistAlongProfCtrl : public BaseDistanceCtrl
{
public:
    DefDistAlongProfCtrl();
};
} // namespace CVN
