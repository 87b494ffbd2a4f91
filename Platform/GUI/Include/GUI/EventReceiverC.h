#pragma once
#include <functional>

namespace GUI
{
// Hears one framework event by its id (a timer's ticks, a serial port's data) and calls a
// member of its owner for each. Events are delivered on the GUI thread through the
// framework's event queue, one at a time, never re-entrantly.
class EventReceiverC
{
public:
    template <class OwnerT>
    EventReceiverC(void (OwnerT::*pfnMember)(), OwnerT* poOwner) : m_fnCallback([poOwner, pfnMember] { (poOwner->*pfnMember)(); })
    {
    }
    ~EventReceiverC();
    EventReceiverC(const EventReceiverC&) = delete;
    EventReceiverC& operator=(const EventReceiverC&) = delete;

    // Hears that event from now on, and no other it heard before.
    void Connect(long lEventId);
    void Disconnect();
    bool IsConnected() const { return m_lEventId != NO_EVENT; }

    // A new event id, clear of the framework's own events and of every id handed out.
    static long NewEventId();
    // Calls every receiver connected to the id now; the sources of events (timers,
    // ports) call this from the work they queued.
    static void Deliver(long lEventId);

private:
    static constexpr long NO_EVENT = -1;
    std::function<void()> m_fnCallback;
    long m_lEventId = NO_EVENT;
};
} // namespace GUI
