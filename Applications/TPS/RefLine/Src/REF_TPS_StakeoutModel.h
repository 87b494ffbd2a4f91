#pragma once
#include "REF_StakeoutModel.h"
#include "STO_TPS_StakeoutModel.h"

namespace REF::TPS
{
class ConfigModelC;

// The measuring model of staking to the line with the total station: the reference-line
// stake-out values beside the total station's stake-out model on the line's settings.
class RefTpsStakeoutModelC : public REF::StakeoutModelC, public STO::TPS::TpsStakeoutModelC
{
public:
    explicit RefTpsStakeoutModelC(RefLineModelC* poRefLineModel);
    ~RefTpsStakeoutModelC() override;

    // Null (reported) when the line's settings are not the total station's.
    ConfigModelC* GetRefTpsConfigModel() const;
};
} // namespace REF::TPS
