#include "GUI/TimerC.h"

#include "GUI/AppManagerC.h"
#include "GUI/ClockC.h"
#include "GUI/EventReceiverC.h"

namespace GUI
{
TimerC::TimerC() : m_lEventId(EventReceiverC::NewEventId()) {}

TimerC::~TimerC()
{
    Stop();
}

void TimerC::Start(unsigned long ulFirstTicks, unsigned long ulPeriodTicks)
{
    Stop();
    m_bRunning = true;
    m_llPeriodMs = static_cast<int64_t>(ulPeriodTicks) * TickLength;
    Schedule(ClockC::Instance().GetMilliseconds() + static_cast<int64_t>(ulFirstTicks) * TickLength);
}

void TimerC::Stop()
{
    // A timer that is not running has no ticks queued; a timer that lives as long as its
    // library may be destroyed after the framework's queue.
    if (m_bRunning)
    {
        m_bRunning = false;
        AppManagerC::Instance().Cancel(this);
    }
}

void TimerC::Schedule(int64_t llDueMs)
{
    AppManagerC::Instance().PostAt(this, llDueMs, [this, llDueMs] { OnDue(llDueMs); });
}

void TimerC::OnDue(int64_t llDueMs)
{
    // The next tick is counted from this one's due time, so that late delivery does not
    // make the timer drift; it is queued before the announcement, which may stop it.
    if (m_llPeriodMs > 0)
    {
        Schedule(llDueMs + m_llPeriodMs);
    }
    else
    {
        m_bRunning = false;
    }
    m_oSubject.Notify(m_lEventId, 0);
    EventReceiverC::Deliver(m_lEventId);
}
} // namespace GUI
