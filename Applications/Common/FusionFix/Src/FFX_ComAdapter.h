#pragma once
#include "FFX_ComFFXMessage.h"
#include "STW_SerialLink.h"

#include <cstdint>

namespace FFX
{
// The machine system's end of the link on the controller's four serial ports (1 RS232,
// 2 LX24, 3 LX25, 4 LX2400). The first port that brings a valid frame carries all traffic
// from then on; until then nothing can be sent. Received bytes wait in a small buffer
// until they form a frame.
class ComAdapterC
{
public:
    static constexpr uint16_t unPORT_COUNT = STW::SerialLinkC::nPORT_COUNT;

    ComAdapterC();
    virtual ~ComAdapterC();
    ComAdapterC(const ComAdapterC&) = delete;
    ComAdapterC& operator=(const ComAdapterC&) = delete;

    // Writes the message as one frame on the active port, whatever the port number says;
    // a message missing a parameter is not sent, its reader would misplace the rest.
    virtual bool Send(uint16_t unPort, ComProtocolC& oMessage);
    // Takes at most one frame out of what the port (null: the active one) brought.
    virtual bool Receive(ABL::SerialPortC* poPort, ComProtocolC& oMessage);
    virtual void OnPortEvent1();
    virtual void OnPortEvent2();
    virtual void OnPortEvent3();
    virtual void OnPortEvent4();
    virtual bool RegisterSender(uint16_t unPort, const ComProtocolC& oMessage) = 0;
    virtual bool Route(ComProtocolC& oMessage) = 0;
    virtual void ProcessMsg(ComFFXMessageC& oMessage, uint16_t unPort) = 0;
    // Blocks until the active port has bytes or the seconds are over.
    virtual bool WaitForData(unsigned long ulSeconds);

    bool HasActivePort() const { return m_oLink.HasActivePort(); }

protected:
    void SetBusy(bool bBusy) { m_oLink.SetBusy(bBusy); }
    bool WaitForAnswer(ComProtocolC& oAnswer, unsigned long ulTimeoutMs,
                       const std::function<bool(const STW::ComProtocolC& oReceived)>& fnIsAnswer)
    {
        return m_oLink.WaitForAnswer(oAnswer, ulTimeoutMs, fnIsAnswer);
    }

private:
    void OnPortEvent(uint16_t unPortIndex);

    STW::SerialLinkC m_oLink;
};
} // namespace FFX
