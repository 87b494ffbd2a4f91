/*
 * Changes the sub-pixel mode as soon as the instrument's automation is idle, by a first try and
 * then by timed retries. Set stores the request and tries at once; if that fails, it starts the
 * timer, whose ticks reach Retry through the owner's callback. Success and giving up both end in
 * the same step, which closes the application if the request asks for it.
 */
#include "STW_SubPixelSwitch.h"

#include "CPI/ResultCodes.h"
#include "STW_TimerTicks.h"
#include "TBL/LockOut.h"
#include "TPI/SensorC.h"
#include "UTL/Report.h"

namespace STW
{
namespace
{
constexpr int nAUTOMATION_Idle = 1;

void LockOut()
{
    if (!TBL::LockOut())
    {
        UTL_ASSERT_TEXT("TBL::LockOut()");
    }
}
} // namespace

SubPixelSwitchC::SubPixelSwitchC(UTL::LogLevelE nLogLevel, std::function<void()> fnTick,
                                 std::function<bool(long)> fnShutdown)
    : m_nLogLevel(nLogLevel), m_fnTick(std::move(fnTick)), m_fnShutdown(std::move(fnShutdown))
{
    m_oTimer.GetSubject().Attach(&m_oTickCommand);
}

SubPixelSwitchC::~SubPixelSwitchC()
{
    // The tick command is destroyed before the timer, as it is declared after it, so it is stopped
    // and detached while both still exist.
    m_oTimer.Stop();
    m_oTickCommand.DetachAll();
}

void SubPixelSwitchC::Set(const RequestS& oRequest)
{
    m_oRequest = oRequest;
    if (TrySwitch())
    {
        EndAfterSwitch();
        return;
    }
    // A failed try locks the prism tracking out, to let the automation become idle before the next
    // tick.
    LockOut();
    m_oTimer.Start(TimerTicks(lPERIOD_MS), TimerTicks(lPERIOD_MS));
}

bool SubPixelSwitchC::TrySwitch()
{
    const int nAutomation = TPI::Sensor()->GetAutomationState();
    UTL_LOG(m_nLogLevel, "SetSubPixel AutomationState=%d\n", nAutomation);
    if (nAutomation != nAUTOMATION_Idle)
    {
        return false;
    }
    const int nRetCode = TPI::Sensor()->SetSubPixel(m_oRequest.m_bValue);
    UTL_LOG(m_nLogLevel, "SetSubPixel(%d) RetCode=%d\n", m_oRequest.m_bValue ? 1 : 0, nRetCode);
    // An idle automation is not enough: a refused switch also counts as a failed try and leads to
    // a retry.
    return nRetCode == CPI::RC_OK;
}

void SubPixelSwitchC::EndAfterSwitch()
{
    // The shutdown callback is called only when the request asks for it; a plain switch ends here
    // without effect.
    if (m_oRequest.m_bShutdownAfter && !m_fnShutdown(m_oRequest.m_lExitCode))
    {
        UTL_ASSERT_TEXT("Shutdown(m_oSubPixelSwitch.m_lExitCode)");
    }
}

void SubPixelSwitchC::OnTick(long, long)
{
    m_fnTick();
}

void SubPixelSwitchC::Retry()
{
    // With a count starting at 0, the first ten ticks each try once and the eleventh gives up,
    // about 2.2 seconds after Set. Together with the try in Set that makes eleven tries.
    if (m_oRequest.m_nAttempts >= nRETRIES)
    {
        // The mode stays as it was; a close does not wait for it any longer.
        m_oTimer.Stop();
        EndAfterSwitch();
        return;
    }
    if (TrySwitch())
    {
        // The timer is stopped before the shutdown callback runs, so that no further tick retries
        // a finished request.
        m_oTimer.Stop();
        EndAfterSwitch();
        return;
    }
    // The lock-out is repeated after each failed try, and only then is the try counted.
    LockOut();
    ++m_oRequest.m_nAttempts;
}
} // namespace STW
