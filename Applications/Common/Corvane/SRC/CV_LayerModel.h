#pragma once
#include "CV_SetoutModel.h"

namespace CV
{
// The set-out model of the layer methods.
class LayerModelC : public SetoutModelC
{
public:
    LayerModelC();

    // The layer values of a stored point, the task header and its task type.
    bool StorePointResults(const ODM::DbObjectC& oPoint) override;
    bool StoreApplSettings() override;
    void SetMethodName(DbHeaderAccessorC& oAccessor) override;
};
} // namespace CV
