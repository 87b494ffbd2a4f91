/*
 * Switches the instrument's target lock, with the framework's clock giving the time at which the
 * prism is looked for.
 */
#include "TBL/LockOut.h"

#include "GUI/ClockC.h"
#include "TPI/SimulatedInstrumentC.h"

namespace TBL
{
bool LockOut()
{
    TPI::SimulatedInstrumentC::Instance().SetTargetLock(false);
    return true;
}

bool LockIn()
{
    TPI::SimulatedInstrumentC& oInstrument = TPI::SimulatedInstrumentC::Instance();
    if (!oInstrument.LockIn(GUI::ClockC::Instance().GetMilliseconds()))
    {
        return false;
    }
    // Set only after the prism was taken; a failed attempt leaves the setting as it was.
    oInstrument.SetTargetLock(true);
    return true;
}

bool IsPrismInView()
{
    return TPI::SimulatedInstrumentC::Instance().IsPrismInView(GUI::ClockC::Instance().GetMilliseconds());
}
} // namespace TBL
