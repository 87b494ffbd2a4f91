#pragma once
#include "GUI/ModelC.h"

namespace CV
{
// The road configuration model (model 2): the road application's settings.
class RoadConfigModelC : public GUI::ModelC
{
public:
    RoadConfigModelC() = default;
    ~RoadConfigModelC() override = default;
};
} // namespace CV
