#pragma once
#include "STO_StakeoutAppl.h"

namespace STO
{
// Stake-out of design points with their heights from a DTM (10007).
class StakeoutDtmAndPointsApplC : public StakeoutApplC
{
public:
    static constexpr long DTM_USE = 2;

protected:
    void StartControllers() override { StartWithJobSelection(&DTM_USE); }
};
} // namespace STO
