#pragma once
#include "OBS/SubjectC.h"

#include <cstdint>

namespace GUI
{
// A timer of the GUI thread. Its ticks are counted on the framework's clock, so a key
// script's WAIT delivers those that fall due meanwhile, each at its own time; each tick
// is announced on the timer's subject with the timer's event id and delivered to the
// event receivers connected to that id. Times are given in
// ticks of TickLength milliseconds.
class TimerC
{
public:
    // Milliseconds per tick.
    static constexpr long TickLength = 10;

    TimerC();
    virtual ~TimerC();
    TimerC(const TimerC&) = delete;
    TimerC& operator=(const TimerC&) = delete;

    // (Re)starts the timer: the first tick after that many ticks, then one every period;
    // a period of 0 ticks once only.
    void Start(unsigned long ulFirstTicks, unsigned long ulPeriodTicks);
    // Drops the ticks still to come.
    void Stop();
    bool IsRunning() const { return m_bRunning; }
    // The event id of this timer's ticks; each timer has its own.
    long GetEventId() const { return m_lEventId; }
    OBS::SubjectC& GetSubject() { return m_oSubject; }

private:
    void Schedule(int64_t llDueMs);
    void OnDue(int64_t llDueMs);

    long m_lEventId;
    bool m_bRunning = false;
    int64_t m_llPeriodMs = 0;
    OBS::SubjectC m_oSubject;
};
} // namespace GUI
