#pragma once
#include "CVL_SetoutMethod.h"

namespace CVL
{
// The frame of the rails-position check: the rails come from the gauge device alone, so
// a defined chainage has no design point to stake.
class RailsPositRuleMethodI : public RailSetoutMethodI
{
public:
    // The plot's cross section emptied, the reflector on the centreline (item 53 is 0),
    // then the measured rails and the reflector's node: no position on the design.
    void UpdatePosition() override;
    // 2: no design point.
    long OnChainageChanged(bool bReset) override;
    // The measured rails, the lower rail's height and the cant's difference to the design.
    void ComputeActualValues() override;
    // One node at the reflector's height.
    void UpdatePlotData() override;
};
} // namespace CVL
