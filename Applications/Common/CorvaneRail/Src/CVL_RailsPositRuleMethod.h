#pragma once
#include "CVL_SetoutMethod.h"

namespace CVL
{
// The frame of the rails-position check: the rails come from the gauge device alone, so
// a defined chainage has no design point to stake.
class RailsPositRuleMethodI : public RailSetoutMethodI
{
public:
    // 2: no design point.
    long OnChainageChanged(bool bReset) override;
};
} // namespace CVL
