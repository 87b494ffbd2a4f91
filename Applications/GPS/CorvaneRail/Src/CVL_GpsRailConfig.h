#pragma once
#include "CVL_RailConfig.h"

namespace CVL
{
// The rail configuration of the GNSS build.
class GpsRailConfigC : public RailConfigC
{
public:
    GpsRailConfigC() = default;
    ~GpsRailConfigC() override = default;

    // The receiver's rail measuring controller, the same for every method.
    GUI::ControllerC* CreateMeasController() override;
};
} // namespace CVL
