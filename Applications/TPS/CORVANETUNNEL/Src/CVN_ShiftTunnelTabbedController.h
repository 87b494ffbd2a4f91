#pragma once
#include "CV_ShiftTabbedController.h"

namespace CVN
{
// The design-shift screen of a tunnel task: the road's horizontal and vertical pages with
// the tunnel's two shift types, and a third page with the shift of the design profile,
// offered with every method.
class ShiftTunnelTabbedControllerC : public CV::ShiftTabbedControllerC
{
public:
    ShiftTunnelTabbedControllerC() = default;
    ~ShiftTunnelTabbedControllerC() override = default;

    void Setup() override;
    GUI::ControllerC* CreateHorizShiftController() override;
    GUI::ControllerC* CreateVertShiftController() override;
};
} // namespace CVN
