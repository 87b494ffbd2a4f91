#pragma once
#include "CV_ShiftTabbedController.h"

namespace CVL
{
// The design-shift screen of a rail task: the road's screen with pages that check their
// range on the track too.
class ShiftRailTabbedControllerC : public CV::ShiftTabbedControllerC
{
public:
    ShiftRailTabbedControllerC() = default;
    ~ShiftRailTabbedControllerC() override = default;

    GUI::ControllerC* CreateHorizShiftController() override;
    GUI::ControllerC* CreateVertShiftController() override;
};
} // namespace CVL
