/*
 * Start opens the waiting time, Hold notes a refresh, and the timer's event closes the time and
 * runs one refresh, however often Hold was called.
 */
#include "REF_StakePageCommand.h"

namespace REF
{
StakePageCommandC::StakePageCommandC(RefreshT fnRefresh) : m_fnRefresh(std::move(fnRefresh))
{
    m_oTimer.GetSubject().Attach(this);
}

StakePageCommandC::~StakePageCommandC()
{
    m_oTimer.Stop();
    DetachAll();
}

void StakePageCommandC::Execute(long lEventId, long)
{
    if (lEventId == m_oTimer.GetEventId())
    {
        OnTimer();
    }
}

void StakePageCommandC::Start()
{
    m_bActive = true;
    m_bHeld = false;
    m_oTimer.Start(THROTTLE_MS / GUI::TimerC::TickLength, 0);
}

void StakePageCommandC::OnTimer()
{
    m_oTimer.Stop();
    m_bActive = false;
    if (m_bHeld && m_fnRefresh)
    {
        // Cleared before the call, so that a Hold made during the refresh is kept.
        m_bHeld = false;
        m_fnRefresh();
    }
}
} // namespace REF
