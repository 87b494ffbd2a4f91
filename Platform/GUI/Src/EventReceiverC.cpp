#include "GUI/EventReceiverC.h"

#include <algorithm>
#include <iterator>
#include <map>
#include <vector>

namespace GUI
{
namespace
{
std::multimap<long, EventReceiverC*>& Receivers()
{
    // Never destroyed: receivers of objects that live as long as their library go after
    // every other static.
    static auto* s_poReceivers = new std::multimap<long, EventReceiverC*>();
    return *s_poReceivers;
}

// The receiver of the id delivered last while it was the id's only one: a device's data
// events come one after another to one receiver, which is then called without a walk of
// the map. Any connection or disconnection forgets it.
struct LastDeliveryS
{
    long lEventId = -1;
    EventReceiverC* poReceiver = nullptr;
};
LastDeliveryS& LastDelivery()
{
    static LastDeliveryS s_oLast;
    return s_oLast;
}

void Remove(long lEventId, EventReceiverC* poReceiver)
{
    LastDelivery() = LastDeliveryS();
    auto [itFirst, itEnd] = Receivers().equal_range(lEventId);
    for (auto it = itFirst; it != itEnd; ++it)
    {
        if (it->second == poReceiver)
        {
            Receivers().erase(it);
            return;
        }
    }
}
} // namespace

EventReceiverC::~EventReceiverC()
{
    Disconnect();
}

void EventReceiverC::Connect(long lEventId)
{
    Disconnect();
    m_lEventId = lEventId;
    LastDelivery() = LastDeliveryS();
    Receivers().emplace(lEventId, this);
}

void EventReceiverC::Disconnect()
{
    if (IsConnected())
    {
        Remove(m_lEventId, this);
        m_lEventId = NO_EVENT;
    }
}

long EventReceiverC::NewEventId()
{
    // Clear of the ids of the framework's other events.
    static long s_lNext = 0x7000;
    return s_lNext++;
}

[[gnu::hot]] void EventReceiverC::Deliver(long lEventId)
{
    const LastDeliveryS& oLast = LastDelivery();
    if (oLast.poReceiver != nullptr && oLast.lEventId == lEventId)
    {
        oLast.poReceiver->m_pfnCall(*oLast.poReceiver);
        return;
    }
    // A callback may connect or disconnect receivers, itself too: each receiver heard at
    // the start is called while it is still connected to the id.
    auto [itFirst, itEnd] = Receivers().equal_range(lEventId);
    // Most events have one receiver: nothing ran before it that could have let it go.
    if (itFirst != itEnd && std::next(itFirst) == itEnd)
    {
        LastDelivery() = LastDeliveryS{lEventId, itFirst->second};
        itFirst->second->m_pfnCall(*itFirst->second);
        return;
    }
    std::vector<EventReceiverC*> vpoReceivers;
    for (auto it = itFirst; it != itEnd; ++it)
    {
        vpoReceivers.push_back(it->second);
    }
    for (EventReceiverC* poReceiver : vpoReceivers)
    {
        auto [itStill, itStillEnd] = Receivers().equal_range(lEventId);
        const bool bConnected =
            std::any_of(itStill, itStillEnd, [poReceiver](const auto& oEntry) { return oEntry.second == poReceiver; });
        if (bConnected)
        {
            poReceiver->m_pfnCall(*poReceiver);
        }
    }
}
} // namespace GUI
