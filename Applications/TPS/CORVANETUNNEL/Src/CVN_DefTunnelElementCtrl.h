#pragma once
#include "CVN_BaseIntegerCtrl.h"

namespace CVN
{
// The element of the point to stake, typed by the surveyor.
class DefTunnelElementCtrl : public BaseIntegerCtrl
{
public:
    static constexpr double MIN_ELEMENT = 1.0;
    static constexpr double MAX_ELEMENT = 1000.0;

    DefTunnelElementCtrl();
};
} // namespace CVN
