#pragma once
#include "ABL/SerialPortC.h"
#include "GUI/EventReceiverC.h"
#include "STW_ComMessage.h"

#include <array>
#include <cstdint>
#include <memory>

namespace STW
{
// The machine PC's end of the link on the controller's four serial ports. Whichever port
// first brings a valid frame carries all traffic from then on; until then nothing can be
// sent. Received bytes wait in a small buffer until they form a frame.
class ComAdapterC
{
public:
    static constexpr size_t nPORT_COUNT = 4;
    static constexpr unsigned short usPORT_BUFFER = 1024;
    static constexpr int16_t nRECEIVE_BUFFER = 256;

    ComAdapterC();
    virtual ~ComAdapterC();
    ComAdapterC(const ComAdapterC&) = delete;
    ComAdapterC& operator=(const ComAdapterC&) = delete;

    // Writes the message as one frame on the active port; a message missing a parameter is
    // refused, its readers would find the later ones at wrong places.
    virtual bool Send(const ComProtocolC& oMessage);
    // Takes at most one frame out of what the port (null: the active one) brought.
    virtual bool Receive(ABL::SerialPortC* poPort, ComProtocolC& oMessage);
    virtual void OnPortEventRS232();
    virtual void OnPortEventLX24();
    virtual void OnPortEventLX25();
    virtual void OnPortEventLX2400();
    virtual void ProcessMsg(ComMessageC& oMessage) = 0;
    // Blocks until the active port has bytes or the seconds are over.
    virtual bool WaitForData(unsigned long ulSeconds);

    bool HasActivePort() const { return m_poActivePort != nullptr; }

protected:
    bool IsBusy() const { return m_bBusy; }
    void SetBusy(bool bBusy) { m_bBusy = bBusy; }

private:
    void OnPortEvent(size_t nPort);
    void ReadInto(ABL::SerialPortC& oPort);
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
