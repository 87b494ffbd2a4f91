/*
 * Runs a periodic timer whose ticks go to the owner's callback, and decides in a separate static
 * step how a lost prism is taken up again. The owner links the two by calling Resume from its
 * callback.
 */
#include "STW_AutoTracking.h"

#include "STW_TimerTicks.h"
#include "TPI/SensorC.h"
#include "UTL/Report.h"

namespace STW
{
AutoTrackingC::AutoTrackingC(long lPeriodMs, std::function<void()> fnTick)
    : m_lPeriodMs(lPeriodMs), m_fnTick(std::move(fnTick))
{
    m_oTimer.GetSubject().Attach(&m_oTickCommand);
}

AutoTrackingC::~AutoTrackingC()
{
    // The command is declared after the timer and so destroyed before it; stopping and detaching
    // first keeps the timer from calling a command that is gone.
    m_oTimer.Stop();
    m_oTickCommand.DetachAll();
}

void AutoTrackingC::Enable(bool bOn)
{
    if (bOn)
    {
        m_oTimer.Start(TimerTicks(m_lPeriodMs), TimerTicks(m_lPeriodMs));
    }
    else
    {
        m_oTimer.Stop();
    }
}

void AutoTrackingC::OnTick(long, long)
{
    m_fnTick();
}

void AutoTrackingC::Resume(const ActionsS& oActions)
{
    if (oActions.fnIsTracking())
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    if (oActions.fnIsSearching())
    {
        return;
    }
    if (TPI::Sensor()->IsLocked())
    {
        oActions.fnRestart();
    }
    else if (oActions.fnCanTakeUp())
    {
        // The direct take-up comes before the search, which is started only when it fails.
        if (oActions.fnTakeUp())
        {
            oActions.fnRestart();
            return;
        }
        oActions.fnSearch();
    }
}
} // namespace STW
