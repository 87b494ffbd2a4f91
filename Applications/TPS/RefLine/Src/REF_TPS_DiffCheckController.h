#pragma once
#include "STO_DiffCheckController.h"

namespace REF::TPS
{
class RefTpsStakeoutModelC;

// The difference check of staking to the line with the total station: the framework's
// keys (back, store, next point) over the reference line's page.
class RefTpsDiffCheckControllerC : public STO::DiffCheckControllerC
{
public:
    explicit RefTpsDiffCheckControllerC(RefTpsStakeoutModelC* poModel);
    ~RefTpsDiffCheckControllerC() override;
};
} // namespace REF::TPS
