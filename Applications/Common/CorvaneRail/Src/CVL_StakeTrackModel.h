#pragma once
#include "CVL_RailSetoutModel.h"

namespace CVL
{
// The set-out model of staking a track: the rail model with the second and the manual DTM.
class StakeTrackModelC : public RailSetoutModelC
{
public:
    StakeTrackModelC();

    // "Stake Track" as the task type.
    void SetMethodName(CV::DbHeaderAccessorC& oAccessor) override;
};
} // namespace CVL
