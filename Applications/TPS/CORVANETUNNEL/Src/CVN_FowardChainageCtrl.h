#pragma once
#include "CVN_BaseChainageCtrl.h"

namespace CVN
{
// The chainage the scan reaches forward to.
class FowardChainageCtrl : public BaseChainageCtrl
{
public:
    FowardChainageCtrl();
};
} // namespace CVN
