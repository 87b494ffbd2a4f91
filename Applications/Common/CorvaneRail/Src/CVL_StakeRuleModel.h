#pragma once
#include "CVL_RailSetoutModel.h"

namespace CVL
{
// The set-out model of staking a track with the gauge device: the rail model with the second and the manual DTM.
class StakeRuleModelC : public RailSetoutModelC
{
public:
    StakeRuleModelC();

    // "StkTrack+Device" as the task type.
    void SetMethodName(CV::DbHeaderAccessorC& oAccessor) override;
};
} // namespace CVL
