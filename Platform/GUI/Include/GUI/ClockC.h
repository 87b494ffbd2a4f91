#pragma once
#include <cstdint>

namespace GUI
{
// The framework's clock. Real time when a person drives the host; a virtual clock that
// only WAIT moves when a key script does, so that runs are repeatable.
class ClockC
{
public:
    static ClockC& Instance();

    void SetVirtual(bool bVirtual);
    bool IsVirtual() const { return m_bVirtual; }
    // Moves the virtual clock on; ignored by the real clock.
    void Advance(int64_t llMilliseconds);
    // Milliseconds since an arbitrary start; never goes back.
    int64_t GetMilliseconds() const;
    // Seconds since local midnight, wrapping at 86400.
    double GetTimeOfDay() const;
    // Universal time in seconds since 1970-01-01 00:00 UTC. The virtual clock runs on a
    // fixed day, VIRTUAL_DAY_UTC, its time of day taken as universal time.
    double GetUtcSeconds() const;
    // 2026-06-21 00:00 UTC.
    static constexpr int64_t VIRTUAL_DAY_UTC = 1782000000LL;

private:
    ClockC() = default;

    bool m_bVirtual = false;
    // The virtual clock starts at 08:00:00.
    int64_t m_llVirtualMs = 8LL * 3600 * 1000;
};
} // namespace GUI
