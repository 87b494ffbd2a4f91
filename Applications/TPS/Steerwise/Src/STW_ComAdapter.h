#pragma once
#include "STW_ComMessage.h"
#include "STW_SerialLink.h"

#include <cstdint>

namespace STW
{
// The machine PC's end of the link on the controller's four serial ports. Whichever port
// first brings a valid frame carries all traffic from then on; until then nothing can be
// sent. Received bytes wait in a small buffer until they form a frame.
class ComAdapterC
{
public:
    static constexpr size_t nPORT_COUNT = SerialLinkC::nPORT_COUNT;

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

    bool HasActivePort() const { return m_oLink.HasActivePort(); }

protected:
    bool IsBusy() const { return m_oLink.IsBusy(); }
    void SetBusy(bool bBusy) { m_oLink.SetBusy(bBusy); }
    bool WaitForAnswer(ComProtocolC& oAnswer, unsigned long ulTimeoutMs,
                       const std::function<bool(const ComProtocolC& oReceived)>& fnIsAnswer)
    {
        return m_oLink.WaitForAnswer(oAnswer, ulTimeoutMs, fnIsAnswer);
    }

private:
    void OnPortEvent(size_t nPort);

    SerialLinkC m_oLink;
};
} // namespace STW
