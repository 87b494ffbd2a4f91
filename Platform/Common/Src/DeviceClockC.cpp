/*
 * Forwards time queries, timed work and cancellation to three functions handed in through Serve
 * and held by one process-wide object. Until Serve has run, the time reads 0 and posted work is
 * dropped.
 */
#include "Common/DeviceClockC.h"

#include <utility>

DeviceClockC& DeviceClockC::Instance()
{
    static DeviceClockC s_oClock;
    return s_oClock;
}

void DeviceClockC::Serve(NowF fnNow, PostAtF fnPostAt, CancelF fnCancel)
{
    m_fnNow = std::move(fnNow);
    m_fnPostAt = std::move(fnPostAt);
    m_fnCancel = std::move(fnCancel);
}

int64_t DeviceClockC::GetMilliseconds() const
{
    return m_fnNow ? m_fnNow() : 0;
}

void DeviceClockC::PostAt(const void* poOwner, int64_t llDueMs, std::function<void()> fnWork)
{
    if (m_fnPostAt)
    {
        m_fnPostAt(poOwner, llDueMs, std::move(fnWork));
    }
}

void DeviceClockC::Cancel(const void* poOwner)
{
    if (m_fnCancel)
    {
        m_fnCancel(poOwner);
    }
}
