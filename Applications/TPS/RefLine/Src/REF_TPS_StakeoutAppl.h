#pragma once
#include "REF_TPS_RefLineAppl.h"

namespace REF::TPS
{
// Staking out to a reference line with the total station (10012).
class TpsRefLineStakeoutApplC : public TpsRefLineApplC
{
public:
    static constexpr long APP_ID = 10012;

    void Start(long lApplicationId) override;
    // The instrument's survey model inside the stake-out model is the one the framework sees.
    GUI::ModelC* CreateSurveyModel(RefLineModelC* poRefLineModel) override;
};
} // namespace REF::TPS

extern "C" __attribute__((visibility("default"))) int Start10012(int nArg1, int nArg2);
