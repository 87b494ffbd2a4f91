#pragma once
#include "CV_SetoutMethod.h"
#include "KRT/ChainageC.h"

namespace CV
{
// The base of every road set-out method. A road method works on its own set-out model,
// which it holds from construction on.
class RoadSetoutMethodI : public SetoutMethodI
{
public:
    RoadSetoutMethodI();
    ~RoadSetoutMethodI() override;

    // A method family computes its design for a defined chainage and its own values for
    // a position; until the family's computation exists there is nothing more to do.
    long OnChainageChanged(bool bReset) override;
    void ComputeActualValues() override;
};
} // namespace CV
