#pragma once
#include "CVN_BaseDistanceCtrl.h"

namespace CVN
{
// How far the measured point lies outside the design profile (negative inside).
class ActProfileOffsetCtrl : public BaseDistanceCtrl
{
public:
    ActProfileOffsetCtrl();
};
} // namespace CVN
