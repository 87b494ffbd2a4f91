#pragma once
#include "GUI/ModelC.h"

namespace CV
{
// The road model (model 1): the measured position and its conversion for the active
// set-out method. The sensor builds derive from it.
class RoadModelC : public GUI::ModelC
{
public:
    RoadModelC() = default;
    ~RoadModelC() override = default;
};
} // namespace CV
