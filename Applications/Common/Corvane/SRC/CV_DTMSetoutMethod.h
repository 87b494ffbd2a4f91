#pragma once
#include "CV_RoadSetoutMethod.h"

namespace CV
{
// The check of measured heights against the task's DTM (no stake variant): the DTM's
// height under the position, the fall of the surface there and the point's height
// above it. It has no defined point and draws nothing.
class CheckDTMSetoutMethodC : public RoadSetoutMethodI
{
public:
    CheckDTMSetoutMethodC();

    long OnChainageChanged(bool bReset) override;
    void ComputeActualValues() override;
    void UpdatePlotData() override;
};
} // namespace CV
