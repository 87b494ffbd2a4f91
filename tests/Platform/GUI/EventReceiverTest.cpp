// Event receivers: a member of the owner called for each event of the id connected,
// the timers' ticks among them, and receivers that let go of an id while it is delivered.
#include "GuiTestSupport.h"

#include "GUI/ClockC.h"
#include "GUI/EventReceiverC.h"
#include "GUI/TimerC.h"

#include <memory>
#include <string>
#include <vector>

namespace
{
class OwnerC
{
public:
    OwnerC() : m_oReceiver(&OwnerC::OnEvent, this) {}
    void OnEvent()
    {
        ++m_nCalls;
        if (m_poToDrop != nullptr)
        {
            m_poToDrop->Disconnect();
        }
    }
    GUI::EventReceiverC m_oReceiver;
    GUI::EventReceiverC* m_poToDrop = nullptr;
    int m_nCalls = 0;
};

class EventReceiverTest : public GuiSupport::GuiTest
{
protected:
    void SetUp() override
    {
        GuiTest::SetUp();
        GUI::ClockC::Instance().SetVirtual(true);
    }
};

TEST_F(EventReceiverTest, AReceiverHearsTheIdItIsConnectedToOnly)
{
    const long lFirst = GUI::EventReceiverC::NewEventId();
    const long lSecond = GUI::EventReceiverC::NewEventId();
    EXPECT_NE(lFirst, lSecond);
    OwnerC oOwner;
    GUI::EventReceiverC::Deliver(lFirst);
    EXPECT_EQ(oOwner.m_nCalls, 0) << "not connected";
    oOwner.m_oReceiver.Connect(lFirst);
    GUI::EventReceiverC::Deliver(lFirst);
    GUI::EventReceiverC::Deliver(lSecond);
    EXPECT_EQ(oOwner.m_nCalls, 1);
    // Connecting again moves it to the new id.
    oOwner.m_oReceiver.Connect(lSecond);
    GUI::EventReceiverC::Deliver(lFirst);
    GUI::EventReceiverC::Deliver(lSecond);
    EXPECT_EQ(oOwner.m_nCalls, 2);
    oOwner.m_oReceiver.Disconnect();
    GUI::EventReceiverC::Deliver(lSecond);
    EXPECT_EQ(oOwner.m_nCalls, 2);
    EXPECT_FALSE(oOwner.m_oReceiver.IsConnected());
}

TEST_F(EventReceiverTest, TimerTicksReachTheReceiversOfTheTimersEventId)
{
    GUI::TimerC oTimer;
    OwnerC oOwner;
    oOwner.m_oReceiver.Connect(oTimer.GetEventId());
    oTimer.Start(25, 25);
    Manager().AdvanceClock(100 * GUI::TimerC::TickLength);
    EXPECT_EQ(oOwner.m_nCalls, 4);
}

TEST_F(EventReceiverTest, AReceiverLetGoOfOrGoneDuringADeliveryIsNotCalled)
{
    const long lId = GUI::EventReceiverC::NewEventId();
    OwnerC oFirst;
    OwnerC oSecond;
    oFirst.m_oReceiver.Connect(lId);
    oSecond.m_oReceiver.Connect(lId);
    oFirst.m_poToDrop = &oSecond.m_oReceiver;
    GUI::EventReceiverC::Deliver(lId);
    EXPECT_EQ(oFirst.m_nCalls, 1);
    EXPECT_EQ(oSecond.m_nCalls, 0);
    {
        OwnerC oGone;
        oGone.m_oReceiver.Connect(lId);
    }
    GUI::EventReceiverC::Deliver(lId);
    EXPECT_EQ(oFirst.m_nCalls, 2);
}

// An id's only receiver is found again without a look-up: whoever connects or lets go in
// between is heard as the look-up would have found it.
TEST_F(EventReceiverTest, TheReceiversOfAnIdAreHeardAsTheyCameAndWentBetweenDeliveries)
{
    const long lId = GUI::EventReceiverC::NewEventId();
    const long lOther = GUI::EventReceiverC::NewEventId();
    OwnerC oFirst;
    OwnerC oOther;
    oFirst.m_oReceiver.Connect(lId);
    oOther.m_oReceiver.Connect(lOther);
    GUI::EventReceiverC::Deliver(lId);
    GUI::EventReceiverC::Deliver(lId);
    EXPECT_EQ(oFirst.m_nCalls, 2);
    GUI::EventReceiverC::Deliver(lOther);
    EXPECT_EQ(oOther.m_nCalls, 1);
    {
        OwnerC oSecond;
        oSecond.m_oReceiver.Connect(lId);
        GUI::EventReceiverC::Deliver(lId);
        EXPECT_EQ(oFirst.m_nCalls, 3);
        EXPECT_EQ(oSecond.m_nCalls, 1);
        oFirst.m_oReceiver.Disconnect();
        GUI::EventReceiverC::Deliver(lId);
        GUI::EventReceiverC::Deliver(lId);
        EXPECT_EQ(oFirst.m_nCalls, 3);
        EXPECT_EQ(oSecond.m_nCalls, 3);
    }
    // The only one gone: nobody hears the id.
    GUI::EventReceiverC::Deliver(lId);
    EXPECT_EQ(oFirst.m_nCalls, 3);
    // A receiver that lets go of the id while it hears it is not called for the next.
    oFirst.m_oReceiver.Connect(lId);
    oFirst.m_poToDrop = &oFirst.m_oReceiver;
    GUI::EventReceiverC::Deliver(lId);
    GUI::EventReceiverC::Deliver(lId);
    EXPECT_EQ(oFirst.m_nCalls, 4);
    // Moved to another id, it hears that one only.
    oFirst.m_poToDrop = nullptr;
    oFirst.m_oReceiver.Connect(lOther);
    GUI::EventReceiverC::Deliver(lId);
    GUI::EventReceiverC::Deliver(lOther);
    EXPECT_EQ(oFirst.m_nCalls, 5);
    EXPECT_EQ(oOther.m_nCalls, 2);
}
} // namespace

namespace
{
class DeviceLinkC
{
public:
    DeviceLinkC() : m_oReceiver(&DeviceLinkC::OnData, this) {}
    virtual ~DeviceLinkC() = default;
    virtual void OnData() { m_vstrHeard.push_back("link"); }
    GUI::EventReceiverC m_oReceiver;
    std::vector<std::string> m_vstrHeard;
};

class GaugeLinkC : public DeviceLinkC
{
public:
    void OnData() override { m_vstrHeard.push_back("gauge"); }
};

// A port's data event waits its turn among the queued work as the work that delivered it
// did: in the order posted, dropped with its owner's work, heard by whoever is connected
// when its turn comes; a receiver given a base's virtual member calls the owner's own.
TEST_F(EventReceiverTest, DataEventsTakeTheirTurnAmongQueuedWorkAndReachTheOwnersMember)
{
    const long lId = GUI::EventReceiverC::NewEventId();
    GaugeLinkC oLink;
    std::vector<std::string>& vstrRan = oLink.m_vstrHeard;
    const int nPort = 0;
    const int nGone = 0;
    Manager().Post(&nPort, [&] { vstrRan.push_back("first"); });
    Manager().PostInput(&nPort, lId);
    Manager().PostInput(&nGone, lId);
    Manager().PostInput(&nPort, [&] { vstrRan.push_back("input"); });
    Manager().Post(&nPort, [&] { vstrRan.push_back("last"); });
    Manager().Cancel(&nGone);
    oLink.m_oReceiver.Connect(lId);
    Manager().DispatchEvents();
    EXPECT_EQ(vstrRan, (std::vector<std::string>{"first", "gauge", "input", "last"}));
    // Work queued by the work before it and events alike keep their order.
    vstrRan.clear();
    Manager().Post(&nPort, [&] {
        vstrRan.push_back("outer");
        Manager().PostInput(&nPort, lId);
        Manager().Post(&nPort, [&] { vstrRan.push_back("after"); });
    });
    Manager().DispatchEvents();
    EXPECT_EQ(vstrRan, (std::vector<std::string>{"outer", "gauge", "after"}));
    oLink.m_oReceiver.Disconnect();
    Manager().PostInput(&nPort, lId);
    Manager().DispatchEvents();
    EXPECT_EQ(vstrRan.size(), 3U) << "nobody connected";
}
} // namespace
