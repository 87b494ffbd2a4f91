#pragma once
#include "STO_StakeoutAppl.h"

namespace STO
{
// Stake-out to a DTM only (10006): no design points.
class StakeoutDtmOnlyApplC : public StakeoutApplC
{
public:
    static constexpr long DTM_USE = 1;

protected:
    void StartControllers() override { StartWithJobSelection(&DTM_USE); }
};
} // namespace STO
