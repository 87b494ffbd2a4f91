#pragma once
#include "CV_RoadSetoutMethod.h"

namespace CV
{
// The common base of the slope methods.
class SlopeSetoutMethodC : public RoadSetoutMethodI
{
public:
    SlopeSetoutMethodC() = default;
};

class StakeSlopeSetoutMethodC : public SlopeSetoutMethodC
{
public:
    StakeSlopeSetoutMethodC();
};

class CheckSlopeSetoutMethodC : public SlopeSetoutMethodC
{
public:
    CheckSlopeSetoutMethodC();
};
} // namespace CV
