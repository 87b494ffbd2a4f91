#pragma once
#include "CV_RoadSetoutMethod.h"

namespace CV
{
// The common base of the cross-slope methods: the straight slope between the task's
// left and right cross-slope lines, one of them the reference (the task's reference
// hinge line). The stake application puts the defined point on the normal at the set
// chainage; both compute the point's values against both lines and the slope.
class XSlopeSetoutMethodC : public RoadSetoutMethodI
{
public:
    // The family's methods share one kind of set-out model.
    XSlopeSetoutMethodC();

    long OnChainageChanged(bool bReset) override;
    void ShowSetoutErrors() override;
    void ComputeActualValues() override;
    void UpdatePlotData() override;

private:
    // Whether the side of the point names another line than item 91 does; then item 91
    // turns, the defined point is computed for the other line and the values once more.
    void FollowSideOfPoint(bool bRight);
};

class StakeXSlopeSetoutMethodC : public XSlopeSetoutMethodC
{
public:
    StakeXSlopeSetoutMethodC();
};

class CheckXSlopeSetoutMethodC : public XSlopeSetoutMethodC
{
public:
    CheckXSlopeSetoutMethodC();
};
} // namespace CV
