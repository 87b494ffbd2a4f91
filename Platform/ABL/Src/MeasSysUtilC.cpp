/*
 * Passes the TPS controller to the GPS controller if both exist and the latter supports the
 * exchange; the result only tells whether at least one was given.
 */
#include "ABL/MeasSysUtilC.h"

#include "ABL/MeasSysControllerI.h"
#include "GUI/ControllerC.h"

namespace ABL
{
bool MeasSysUtilC::SetupMeasSysChange(GUI::ControllerC* poGpsController, GUI::ControllerC* poTpsController)
{
    if (poGpsController != nullptr && poTpsController != nullptr)
    {
        if (auto* poExchange = dynamic_cast<MeasSysControllerI*>(poGpsController))
        {
            poExchange->OnMeasSysEvent(poTpsController, 0);
        }
    }
    return poGpsController != nullptr || poTpsController != nullptr;
}
} // namespace ABL
