#include "GUI/ClockC.h"

#include "Common/DeviceClockC.h"
#include "GUI/AppManagerC.h"

#include <chrono>
#include <ctime>
#include <functional>
#include <utility>

namespace GUI
{
namespace
{
// The local time of day at the start of the minute last asked about: local time moves to
// another offset only at a whole minute, and the devices ask several times a second.
struct LocalMinuteS
{
    int64_t llMinute = -1;
    double dStart = 0.0;
};
LocalMinuteS s_oLocalMinute;

// The simulated devices live below the framework: they run on its clock and its queue,
// served from here before the program starts, as every program that moves this clock
// links this file.
[[maybe_unused]] const bool s_bDevicesServed = [] {
    DeviceClockC::Instance().Serve([] { return ClockC::Instance().GetMilliseconds(); },
                                   [](const void* poOwner, int64_t llDueMs, std::function<void()> fnWork) {
                                       AppManagerC::Instance().PostAt(poOwner, llDueMs, std::move(fnWork));
                                   },
                                   [](const void* poOwner) { AppManagerC::Instance().Cancel(poOwner); });
    return true;
}();

// Once a minute: the local time at its start.
[[gnu::cold]] [[gnu::noinline]] void TakeLocalMinute(int64_t llMinute)
{
    const std::time_t tMinute = static_cast<std::time_t>(llMinute * 60);
    std::tm oLocal{};
    localtime_r(&tMinute, &oLocal);
    s_oLocalMinute.llMinute = llMinute;
    s_oLocalMinute.dStart = oLocal.tm_hour * 3600.0 + oLocal.tm_min * 60.0 + oLocal.tm_sec;
}
} // namespace

[[gnu::hot]] ClockC& ClockC::Instance()
{
    static ClockC s_oClock;
    return s_oClock;
}

void ClockC::SetVirtual(bool bVirtual)
{
    m_bVirtual = bVirtual;
}

void ClockC::Advance(int64_t llMilliseconds)
{
    if (m_bVirtual && llMilliseconds > 0)
    {
        m_llVirtualMs += llMilliseconds;
    }
}

[[gnu::hot]] int64_t ClockC::GetMilliseconds() const
{
    if (m_bVirtual)
    {
        return m_llVirtualMs;
    }
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

[[gnu::hot]] double ClockC::GetTimeOfDay() const
{
    constexpr int64_t DAY_MS = 86400LL * 1000;
    if (m_bVirtual)
    {
        return static_cast<double>(m_llVirtualMs % DAY_MS) / 1000.0;
    }
    // The system clock read as the standard clock reads it, without its library's call in
    // between: a device's every reading takes the time of day.
    timespec oNow{};
    clock_gettime(CLOCK_REALTIME, &oNow);
    const int64_t llMs = static_cast<int64_t>(oNow.tv_sec) * 1000 + oNow.tv_nsec / 1000000;
    const int64_t llMinute = llMs / 60000;
    if (llMinute != s_oLocalMinute.llMinute) [[unlikely]]
    {
        TakeLocalMinute(llMinute);
    }
    return s_oLocalMinute.dStart + static_cast<double>(llMs % 60000) / 1000.0;
}

double ClockC::GetUtcSeconds() const
{
    if (m_bVirtual)
    {
        return static_cast<double>(VIRTUAL_DAY_UTC) + GetTimeOfDay();
    }
    using namespace std::chrono;
    return static_cast<double>(duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count()) / 1000.0;
}
} // namespace GUI
