#pragma once
#include "CV_RoadSetoutMethod.h"

namespace CV
{
// The common base of the slope methods.
class SlopeSetoutMethodC : public RoadSetoutMethodI
{
public:
    // The family's methods share one kind of set-out model.
    SlopeSetoutMethodC();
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
