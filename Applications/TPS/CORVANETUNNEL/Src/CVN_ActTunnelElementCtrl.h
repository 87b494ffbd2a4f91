#pragma once
#include "CVN_BaseIntegerCtrl.h"

namespace CVN
{
// The profile element the measured point lies nearest to; none shows empty.
class ActTunnelElementCtrl : public BaseIntegerCtrl
{
public:
    ActTunnelElementCtrl();
};
} // namespace CVN
