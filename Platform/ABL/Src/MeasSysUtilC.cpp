#include "ABL/MeasSysUtilC.h"

namespace ABL
{
bool MeasSysUtilC::SetupMeasSysChange(GUI::ControllerC* poGpsController, GUI::ControllerC* poTpsController)
{
    return poGpsController != nullptr || poTpsController != nullptr;
}
} // namespace ABL
