#pragma once
#include "CV_RoadSetoutMethod.h"

namespace CV
{
// The common base of the crown methods.
class CrownSetoutMethodC : public RoadSetoutMethodI
{
public:
    // The family's methods share one kind of set-out model.
    CrownSetoutMethodC();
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
