/*
 * Closes as soon as it is activated: with EC_KEY_CONT when the instrument is set up, otherwise
 * with EC_KEY_ESC after a message.
 */
#include "TBL/MeasStartControllerC.h"

#include "GUI/AppC.h"
#include "TBL/MeasurementC.h"
#include "TPI/InstrumentSetupC.h"

namespace TBL
{
bool MeasStartControllerC::IsSetUp()
{
    return TPI::InstrumentSetupC().Get() != nullptr;
}

void MeasStartControllerC::OnControllerActivated()
{
    GUI::ControllerC::OnControllerActivated();
    if (IsSetUp())
    {
        Close(GUI::EC_KEY_CONT);
        return;
    }
    GUI::AppC::ShowMessage(StringC(0, MeasurementC::TXT_NoSetup));
    Close(GUI::EC_KEY_ESC);
}
} // namespace TBL
