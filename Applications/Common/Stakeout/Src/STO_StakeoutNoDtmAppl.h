#pragma once
#include "STO_StakeoutAppl.h"

namespace STO
{
// Stake-out of design points without a DTM (10005). A point chosen before the start (the
// framework's preselection) is staked at once, without job selection.
class StakeoutNoDtmApplC : public StakeoutApplC
{
public:
    static constexpr long DTM_USE = 0;

protected:
    void StartControllers() override;
    // The preselected point becomes the point to stake; the preselection is used once.
    void OnRun() override;
};
} // namespace STO
