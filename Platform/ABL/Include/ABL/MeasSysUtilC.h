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
    // False when neither controller is there; a missing one is left out of the link. With
    // both, the exchange runs once, now: the GNSS controller is told of the total-station
    // controller (ABL::MeasSysControllerI) and links the two as its task needs (a
    // stake-out's total-station controller continues from the GNSS one; the GNSS survey
    // continues from the total-station survey, whose model the application gives its keys
    // and observers); a later change of the measuring system only changes the controller
    // that runs.
    static bool SetupMeasSysChange(GUI::ControllerC* poGpsController, GUI::ControllerC* poTpsController);
};
} // namespace ABL
