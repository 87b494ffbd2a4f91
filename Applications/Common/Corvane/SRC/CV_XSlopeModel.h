#pragma once
#include "CV_SetoutModel.h"

namespace CV
{
// The set-out model of the cross-slope methods.
class XSlopeModelC : public SetoutModelC
{
public:
    XSlopeModelC();

    // Nothing is stored yet for this method family.
    bool StorePointResults(const ODM::DbObjectC& oPoint) override;
    bool StoreApplSettings() override;
    void SetMethodName(DbHeaderAccessorC& oAccessor) override;
};
} // namespace CV
