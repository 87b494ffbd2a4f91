#pragma once
#include <cstring>

namespace GUI
{
// Hears one framework event by its id (a timer's ticks, a serial port's data) and calls a
// member of its owner for each. Events are delivered on the GUI thread through the
// framework's event queue, one at a time, never re-entrantly.
class EventReceiverC
{
public:
    template <class OwnerT>
    EventReceiverC(void (OwnerT::*pfnMember)(), OwnerT* poOwner) : m_poOwner(poOwner), m_pfnCall(&CallMember<OwnerT>)
    {
        static_assert(sizeof pfnMember <= sizeof m_aMember, "a member pointer of this owner does not fit");
        std::memcpy(m_aMember, &pfnMember, sizeof pfnMember);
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
    // The owner's member is kept as its bytes beside the owner and called through a
    // function made for the owner's class: a device's data events come several times a
    // second, and each reaches its member without a callable object on the heap.
    template <class OwnerT>
    [[gnu::hot]] static void CallMember(EventReceiverC& oReceiver)
    {
        void (OwnerT::*pfnMember)() = nullptr;
        std::memcpy(&pfnMember, oReceiver.m_aMember, sizeof pfnMember);
        (static_cast<OwnerT*>(oReceiver.m_poOwner)->*pfnMember)();
    }

    void* m_poOwner;
    void (*m_pfnCall)(EventReceiverC&);
    alignas(void*) unsigned char m_aMember[2 * sizeof(void*)];
    long m_lEventId = NO_EVENT;
};
} // namespace GUI
