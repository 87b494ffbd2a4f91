#pragma once
#include "STO_ConfigModel.h"

namespace STO::GPS
{
// The receiver's stake-out settings: the framework's ones and the stake mode (0 a
// direction and a distance, 1 in/out and left/right).
class StoGpsConfigModelC : public ConfigModelC
{
public:
    StoGpsConfigModelC();
    StoGpsConfigModelC(const StoGpsConfigModelC& oOther);
    StoGpsConfigModelC& operator=(const StoGpsConfigModelC& oOther);
    ~StoGpsConfigModelC() override;

    long GetStakeMode() const override;
    // Announces the stake mode alone: the receiver's bull's-eye does not turn with it.
    void SetStakeMode(long lMode) override;

    long* GetStakeModeData() { return m_plStakeMode; }

private:
    long* m_plStakeMode;
};
} // namespace STO::GPS
