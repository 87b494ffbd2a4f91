#pragma once
#include "CV_RoadSetoutMethod.h"

namespace CV
{
// The common base of the layer methods.
class LayerSetoutMethodC : public RoadSetoutMethodI
{
public:
    LayerSetoutMethodC() = default;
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
