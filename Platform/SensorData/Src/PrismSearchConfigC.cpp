/*
 * Holds a working copy of the prism search settings apart from the process-wide current ones. Get
 * loads the current settings into the object, the setters change the object alone, and Activate
 * makes its values current.
 */
#include "TPI/PrismSearchConfigC.h"

#include "TPI/SimulatedInstrumentC.h"

namespace TPI
{
namespace
{
struct CurrentS
{
    int nViewMode = 0;
    PrismSearchConfigC::WindowS oWindow;
};

CurrentS& Current()
{
    static CurrentS s_oCurrent;
    return s_oCurrent;
}
} // namespace

bool PrismSearchConfigC::Get()
{
    // A reported failure leaves both the object and the current settings as they were.
    if (SimulatedInstrumentC::Instance().TakeFailure(SimulatedInstrumentC::FAIL_Facade))
    {
        return false;
    }
    m_nTargetViewMode = Current().nViewMode;
    m_oWindow = Current().oWindow;
    return true;
}

bool PrismSearchConfigC::Activate() const
{
    if (SimulatedInstrumentC::Instance().TakeFailure(SimulatedInstrumentC::FAIL_Facade))
    {
        return false;
    }
    Current().nViewMode = m_nTargetViewMode;
    Current().oWindow = m_oWindow;
    return true;
}

bool PrismSearchConfigC::SetTargetViewMode(int nMode)
{
    // Modes 0 and 1 are accepted; a refused value keeps the earlier one.
    if (nMode < 0 || nMode > 1)
    {
        return false;
    }
    m_nTargetViewMode = nMode;
    return true;
}

bool PrismSearchConfigC::SetStrategy(int nStrategy)
{
    if (nStrategy < 0 || nStrategy > 2)
    {
        return false;
    }
    m_oWindow.nStrategy = nStrategy;
    return true;
}

void PrismSearchConfigC::ResetCurrent()
{
    Current() = CurrentS();
}
} // namespace TPI
