#pragma once
#include "CV_RoadSetoutMethod.h"

namespace CV
{
// The common base of the cross-slope methods.
class XSlopeSetoutMethodC : public RoadSetoutMethodI
{
public:
    // The family's methods share one kind of set-out model.
    XSlopeSetoutMethodC();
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
