#pragma once
#include "CV_SetoutModel.h"

namespace CV
{
// The set-out model of the stringline methods.
class StringlineModelC : public SetoutModelC
{
public:
    StringlineModelC();

    // The stored point's stringline record ("CVStringlinePoints", with the shared point
    // fields) and its second-DTM and second-line records, committed together.
    bool StorePointResults(const ODM::DbObjectC& oPoint) override;
    // The task header: the stringline named after the line the application was started
    // with, else after the reference stringline.
    bool StoreApplSettings() override;
    void SetMethodName(DbHeaderAccessorC& oAccessor) override;
};
} // namespace CV
