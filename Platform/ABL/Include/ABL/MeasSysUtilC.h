#pragma once

namespace GUI
{
class ControllerC;
} // namespace GUI

namespace ABL
{
// The framework's link between the GNSS and the total-station controller of one task, so
// that either hands over to the other when the measuring system changes.
class MeasSysUtilC
{
public:
    // False when neither controller is there; a missing one is left out of the link.
    static bool SetupMeasSysChange(GUI::ControllerC* poGpsController, GUI::ControllerC* poTpsController);
};
} // namespace ABL
