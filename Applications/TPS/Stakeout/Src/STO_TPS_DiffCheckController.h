#pragma once
#include "STO_DiffCheckController.h"

namespace STO::TPS
{
class TpsStakeoutModelC;

// The total station's difference check: the framework's keys over the total station's
// page.
class DiffCheckControllerC : public STO::DiffCheckControllerC
{
public:
    explicit DiffCheckControllerC(TpsStakeoutModelC* poModel);
    ~DiffCheckControllerC() override;
};
} // namespace STO::TPS
