#pragma once
#include "ABLPorts/SerialPortC.h"
#include "GUI/EventReceiverC.h"
#include "STW_ComProtocol.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>

namespace STW
{
// The controller's four serial ports (RS232, LX24, LX25, LX2400) as the one link to a
// machine computer. Whichever port first brings a valid frame carries all traffic from
// then on; until then nothing can be sent. Received bytes wait in a small buffer until
// they form a frame of the message kind the caller decodes.
class SerialLinkC
{
public:
    static constexpr size_t nPORT_COUNT = 4;
    static constexpr unsigned short usPORT_BUFFER = 1024;
    static constexpr int16_t nRECEIVE_BUFFER = 256;

    // The ports are opened whether a machine computer is plugged in yet or not: one
    // plugged in later is heard.
    SerialLinkC();
    ~SerialLinkC();
    SerialLinkC(const SerialLinkC&) = delete;
    SerialLinkC& operator=(const SerialLinkC&) = delete;

    // The owner's hooks, one a port in the order above, hear the ports' data events.
    template <class OwnerT>
    void Listen(OwnerT* poOwner, const std::array<void (OwnerT::*)(), nPORT_COUNT>& apfnHooks)
    {
        for (size_t n = 0; n < nPORT_COUNT; ++n)
        {
            m_apoHooks[n] = std::make_unique<GUI::EventReceiverC>(apfnHooks[n], poOwner);
            m_apoHooks[n]->Connect(m_apoPorts[n]->GetEventId());
        }
    }

    // Writes the message's frame on the active port; a message missing a parameter is not
    // sent, its reader would find the later ones at wrong places.
    bool Write(const ComProtocolC& oMessage, const uint8_t* pFrame, uint16_t unLength);
    // Takes at most one frame out of what the port (null: the active one) brought.
    bool Receive(ABL::SerialPortC* poPort, ComProtocolC& oMessage);
    // Every whole frame that the port of the index brought is handed on now, in the order
    // they came: a command behind another in one chunk would otherwise wait for the
    // machine computer's next bytes. Once one port carries the traffic the others are not
    // listened to; while a request waits for its answer, the wait reads the port itself.
    void ReceiveAll(size_t nPort, ComProtocolC& oMessage, const std::function<void()>& fnProcess);
    // Blocks until the active port has bytes or the seconds are over.
    bool WaitForData(unsigned long ulSeconds);
    // Reads what the active port brings until a frame is the answer, up to the whole
    // seconds of the time-out counted from the call; false when they are over or at the
    // fifth reply that was no frame. Other frames meanwhile are dropped.
    bool WaitForAnswer(ComProtocolC& oAnswer, unsigned long ulTimeoutMs,
                       const std::function<bool(const ComProtocolC& oReceived)>& fnIsAnswer);

    bool HasActivePort() const { return m_poActivePort != nullptr; }
    bool IsBusy() const { return m_bBusy; }
    void SetBusy(bool bBusy) { m_bBusy = bBusy; }

private:
    void ReadInto(ABL::SerialPortC& oPort);
    // Takes the first whole frame of what the buffer holds, without reading the port.
    bool TakeBuffered(ComProtocolC& oMessage);
    // A full buffer without a frame is noise but for a frame whose first bytes came last:
    // they stay, so that the frame is taken once its rest has come.
    void DropNoise();
    bool CouldStartFrame(int16_t nOffset) const;
    // Drops the bytes before the frame that starts at the offset and the frame itself.
    void Consume(int16_t nOffset, const ComProtocolC& oMessage);

    bool m_bBusy = false;
    std::array<std::unique_ptr<GUI::EventReceiverC>, nPORT_COUNT> m_apoHooks;
    std::array<std::unique_ptr<ABL::SerialPortC>, nPORT_COUNT> m_apoPorts;
    ABL::SerialPortC* m_poActivePort = nullptr;
    uint8_t m_aucReceive[nRECEIVE_BUFFER] = {};
    int16_t m_nFill = 0;
};
} // namespace STW
