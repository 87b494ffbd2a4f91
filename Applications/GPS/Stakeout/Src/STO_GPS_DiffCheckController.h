#pragma once
#include "STO_DiffCheckController.h"

namespace STO::GPS
{
class StoGpsStakeoutModelC;

// The receiver's difference check: the framework's keys over the receiver's page.
class DiffCheckControllerC : public STO::DiffCheckControllerC
{
public:
    explicit DiffCheckControllerC(StoGpsStakeoutModelC* poModel);
    ~DiffCheckControllerC() override;
};
} // namespace STO::GPS
