#pragma once
#include "CV_SetoutModel.h"

namespace CV
{
// The set-out model of the slope and manual-slope methods.
class SlopeModelC : public SetoutModelC
{
public:
    SlopeModelC();

    // The batter's values of a stored point, the slope task's header and its task type.
    bool StorePointResults(const ODM::DbObjectC& oPoint) override;
    bool StoreApplSettings() override;
    void SetMethodName(DbHeaderAccessorC& oAccessor) override;
};
} // namespace CV
