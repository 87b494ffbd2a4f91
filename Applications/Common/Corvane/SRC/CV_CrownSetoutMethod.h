#pragma once
#include "CV_RoadSetoutMethod.h"

namespace CV
{
// The common base of the crown methods.
class CrownSetoutMethodC : public RoadSetoutMethodI
{
public:
    CrownSetoutMethodC() = default;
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
