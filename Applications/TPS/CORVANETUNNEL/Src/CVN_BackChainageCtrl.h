#pragma once
#include "CVN_BaseChainageCtrl.h"

namespace CVN
{
// The chainage the scan reaches back to.
class BackChainageCtrl : public BaseChainageCtrl
{
public:
    BackChainageCtrl();
};
} // namespace CVN
