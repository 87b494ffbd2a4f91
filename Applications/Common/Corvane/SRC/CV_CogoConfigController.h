#pragma once
#include "GUI/ControllerC.h"

namespace CV
{
// The COGO point-id settings screen; OK keeps what the surveyor set.
class CogoConfigControllerC : public GUI::ControllerC
{
public:
    static constexpr long CTL_ID_COGO_ROAD_RAIL_CONFIG = 2041;

    CogoConfigControllerC();
    ~CogoConfigControllerC() override;

    void OnF1Pressed() override;
};
} // namespace CV
