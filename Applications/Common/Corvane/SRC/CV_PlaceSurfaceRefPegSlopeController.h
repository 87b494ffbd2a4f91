#pragma once
#include "GUI/ControllerC.h"

namespace CV
{
// The extras command that places a surface reference peg on a slope; F1 keeps the peg.
class PlaceSurfaceRefPegSlopeControllerC : public GUI::ControllerC
{
public:
    PlaceSurfaceRefPegSlopeControllerC();
    ~PlaceSurfaceRefPegSlopeControllerC() override;

    void Setup() override;
    void OnF1Pressed() override;
};
} // namespace CV
