#pragma once
#include "REF_TPS_RefLineAppl.h"

namespace REF::TPS
{
// Measuring to a reference line with the total station (10011).
class TpsRefLineSurveyApplC : public TpsRefLineApplC
{
public:
    static constexpr long APP_ID = 10011;

    void Start(long lApplicationId) override;
    GUI::ModelC* CreateSurveyModel(RefLineModelC* poRefLineModel) override;
};
} // namespace REF::TPS

extern "C" __attribute__((visibility("default"))) int Start10011(int nArg1, int nArg2);
