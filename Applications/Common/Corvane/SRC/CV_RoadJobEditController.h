#pragma once
#include "GUI/ControllerC.h"

namespace CV
{
// Edits the properties of the open road job (sub-controller 2027 of the road-job
// management); F1 stores them when the edit dialog lets it close.
class RoadJobEditControllerC : public GUI::ControllerC
{
public:
    RoadJobEditControllerC();
    ~RoadJobEditControllerC() override;

    void OnF1Pressed() override;
};
} // namespace CV
