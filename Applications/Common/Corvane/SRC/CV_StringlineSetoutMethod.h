#pragma once
#include "CV_RoadSetoutMethod.h"

namespace CV
{
// The common base of the stringline methods (a design line, or an individual line of the data job).
class StringlineSetoutMethodC : public RoadSetoutMethodI
{
public:
    // The family's methods share one kind of set-out model.
    StringlineSetoutMethodC();
};

class StakeStringlineSetoutMethodC : public StringlineSetoutMethodC
{
public:
    StakeStringlineSetoutMethodC();
};

class CheckStringlineSetoutMethodC : public StringlineSetoutMethodC
{
public:
    CheckStringlineSetoutMethodC();
};

class StakeIndivStringlineSetoutMethodC : public StringlineSetoutMethodC
{
public:
    StakeIndivStringlineSetoutMethodC();
};

class CheckIndivStringlineSetoutMethodC : public StringlineSetoutMethodC
{
public:
    CheckIndivStringlineSetoutMethodC();
};
} // namespace CV
