#pragma once
#include "CVN_BaseDistanceCtrl.h"

namespace CVN
{
// The distance from the top of the point to stake, typed by the surveyor.
class DefDistFromTopCtrl : public BaseDistanceCtrl
{
public:
    DefDistFromTopCtrl();
};
} // namespace CVN
