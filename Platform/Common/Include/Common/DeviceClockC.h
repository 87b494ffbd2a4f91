#pragma once
#include <cstdint>
#include <functional>

// The time and the timed work of the thread the simulated devices run on. The framework
// above serves both from its own clock and queue, so that the host's virtual clock drives
// the devices as it drives the screens; the devices see only this.
class DeviceClockC
{
public:
    using NowF = std::function<int64_t()>;
    using PostAtF = std::function<void(const void* poOwner, int64_t llDueMs, std::function<void()> fnWork)>;
    using CancelF = std::function<void(const void* poOwner)>;

    static DeviceClockC& Instance();

    void Serve(NowF fnNow, PostAtF fnPostAt, CancelF fnCancel);
    // Milliseconds since an arbitrary start; never goes back. 0 until served.
    int64_t GetMilliseconds() const;
    // Work for when the clock reaches that time; work falling due at one time runs in
    // the order it was posted.
    void PostAt(const void* poOwner, int64_t llDueMs, std::function<void()> fnWork);
    // Drops the owner's timed work.
    void Cancel(const void* poOwner);

private:
    DeviceClockC() = default;

    NowF m_fnNow;
    PostAtF m_fnPostAt;
    CancelF m_fnCancel;
};
