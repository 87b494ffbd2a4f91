#pragma once
#include "CV_SlopeSetoutMethod.h"

namespace CV
{
// The common base of the manual-slope methods (design slope or individual line): the
// batter runs from the surveyor's hinge on one line at the surveyor's slopes.
class ManualSlopeSetoutMethodC : public SlopeSetoutMethodC
{
public:
    ManualSlopeSetoutMethodC();

    // Keeps the hinge and the warnings: a task change leaves them until the next position.
    void Reset() override;
    void UpdatePlotData() override;
};

class StakeManualSlopeSetoutMethodC : public ManualSlopeSetoutMethodC
{
public:
    StakeManualSlopeSetoutMethodC();
};

class CheckManualSlopeSetoutMethodC : public ManualSlopeSetoutMethodC
{
public:
    CheckManualSlopeSetoutMethodC();
};

class StakeIndivManualSlopeSetoutMethodC : public ManualSlopeSetoutMethodC
{
public:
    StakeIndivManualSlopeSetoutMethodC();
};

class CheckIndivManualSlopeSetoutMethodC : public ManualSlopeSetoutMethodC
{
public:
    CheckIndivManualSlopeSetoutMethodC();
};
} // namespace CV
