#pragma once
#include "CVN_TunnelSetoutModel.h"

namespace CVN
{
// The set-out model of the profile check (method 551): the tunnel values and the check's
// two profile lines.
class CheckModelC : public TunnelSetoutModelC
{
public:
    CheckModelC();

    // The reflector radius when the task applies it, the tunnel values and the centreline
    // values of the stored point, in one transaction: nothing is committed on a failure.
    bool StorePointResults(const ODM::DbObjectC& oPoint) override;
    // "Check Profile".
    void SetMethodName(CV::DbHeaderAccessorC& oAccessor) override;
};
} // namespace CVN
