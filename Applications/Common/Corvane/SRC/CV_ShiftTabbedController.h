#pragma once
#include "GUI/TabbedControllerC.h"

namespace CV
{
// The design-shift screen (2031 of the define controller): a horizontal and a vertical
// page, each edit written straight into the selected task. CONT accepts the shift once
// every page's range holds and records the centreline the range belongs to; back gives
// the task the values it had when the screen opened. The add-ons derive their shift
// screens from it: the order of its virtual operations is an interface between libraries.
class ShiftTabbedControllerC : public GUI::TabbedControllerC
{
public:
    ShiftTabbedControllerC();
    ~ShiftTabbedControllerC() override;

    void Setup() override;
    void OnControllerDeactivated(long lExitCode) override;
    void OnF1Pressed() override;

    // The pages; each owns its dialog.
    virtual GUI::ControllerC* CreateHorizShiftController();
    virtual GUI::ControllerC* CreateVertShiftController();
};
} // namespace CV
