#pragma once
#include "CV_RoadSetoutMethod.h"

namespace CV
{
// The common base of the crown methods: two straight cross slopes that meet at the
// middle crown line, from the left and to the right crown line; one of the outer lines is
// the reference (the task's reference hinge line). The stake application puts the
// defined point on the normal at the set chainage at the staked outer line; both compute
// the point's values against the three lines and both halves.
class CrownSetoutMethodC : public RoadSetoutMethodI
{
public:
    // The family's methods share one kind of set-out model.
    CrownSetoutMethodC();

    long OnChainageChanged(bool bReset) override;
    void ShowSetoutErrors() override;
    void ComputeActualValues() override;
    void UpdatePlotData() override;

private:
    // Item 91 names the half under the point from now on; in the stake application the
    // defined point follows it.
    void FollowSideOfPoint(bool bRight);
};

class StakeCrownSetoutMethodC : public CrownSetoutMethodC
{
public:
    StakeCrownSetoutMethodC();
};

class CheckCrownSetoutMethodC : public CrownSetoutMethodC
{
public:
    CheckCrownSetoutMethodC();
};
} // namespace CV
