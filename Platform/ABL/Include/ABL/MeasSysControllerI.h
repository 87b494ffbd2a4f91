#pragma once

namespace GUI
{
class ControllerC;
} // namespace GUI

namespace ABL
{
// A controller of one measuring system that hands its task over to the other system's
// controller of the same task: told so, with that controller, when the framework links the
// two (ABL::MeasSysUtilC::SetupMeasSysChange).
class MeasSysControllerI
{
public:
    virtual ~MeasSysControllerI() = default;
    virtual void OnMeasSysEvent(GUI::ControllerC* poOtherController, long lArgument) = 0;
};
} // namespace ABL
