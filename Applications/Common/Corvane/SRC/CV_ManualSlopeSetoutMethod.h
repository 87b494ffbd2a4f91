#pragma once
#include "CV_SlopeSetoutMethod.h"

namespace CV
{
// The common base of the manual-slope methods (design slope or individual line).
class ManualSlopeSetoutMethodC : public SlopeSetoutMethodC
{
public:
    ManualSlopeSetoutMethodC() = default;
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
