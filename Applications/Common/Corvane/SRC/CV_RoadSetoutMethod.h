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

    // The design values of the defined chainage are computed by the method's own model
    // once it has one; until then there is nothing to recompute.
    long OnChainageChanged(bool bUpdate) override;
    // The start chainage of the task on the selected road layer: where its centreline
    // begins. Reported, and the chainage left as it is, without a model or a road layer.
    virtual void ProjectOnLayer(KRT::ChainageC& oChainage);
};
} // namespace CV
