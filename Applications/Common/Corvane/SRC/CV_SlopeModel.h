#pragma once
#include "CV_SetoutModel.h"

namespace CV
{
// The set-out model of the slope and manual-slope methods.
class SlopeModelC : public SetoutModelC
{
public:
    SlopeModelC();

    // Nothing is stored yet for this method family.
    bool StorePointResults(const ODM::DbObjectC& oPoint) override;
    bool StoreApplSettings() override;
    void SetMethodName(DbHeaderAccessorC& oAccessor) override;
};
} // namespace CV
