#pragma once
#include "CV_RoadSetoutMethod.h"

namespace CV
{
// The common base of the layer methods.
class LayerSetoutMethodC : public RoadSetoutMethodI
{
public:
    // The family's methods share one kind of set-out model.
    LayerSetoutMethodC();
};

class StakeLayerSetoutMethodC : public LayerSetoutMethodC
{
public:
    StakeLayerSetoutMethodC();
};

class CheckLayerSetoutMethodC : public LayerSetoutMethodC
{
public:
    CheckLayerSetoutMethodC();
};
} // namespace CV
