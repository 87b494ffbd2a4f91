/*
 * Joins the serial link to the message handling. Received data enters through one event method per
 * port, passes OnPortEvent and ends in the derived class's ProcessMsg; outgoing messages are
 * framed in Send.
 */
#include "STW_ComAdapter.h"

#include "STW_ComFrame.h"

namespace STW
{
ComAdapterC::ComAdapterC()
{
    // The order fixes the port numbers: the handler listed first passes 0 to OnPortEvent, the last
    // passes 3.
    m_oLink.Listen<ComAdapterC>(this, {&ComAdapterC::OnPortEventRS232, &ComAdapterC::OnPortEventLX24,
                                       &ComAdapterC::OnPortEventLX25, &ComAdapterC::OnPortEventLX2400});
}

ComAdapterC::~ComAdapterC() = default;

bool ComAdapterC::Send(const ComProtocolC& oMessage)
{
    const ComFrameC oFrame(oMessage);
    uint16_t unCount = 0;
    const uint8_t* pBytes = oFrame.GetBytes(unCount);
    return m_oLink.Write(oMessage, pBytes, unCount);
}

bool ComAdapterC::Receive(ABL::SerialPortC* poPort, ComProtocolC& oMessage)
{
    return m_oLink.Receive(poPort, oMessage);
}

void ComAdapterC::OnPortEventRS232()
{
    OnPortEvent(0);
}

void ComAdapterC::OnPortEventLX24()
{
    OnPortEvent(1);
}

void ComAdapterC::OnPortEventLX25()
{
    OnPortEvent(2);
}

void ComAdapterC::OnPortEventLX2400()
{
    OnPortEvent(3);
}

void ComAdapterC::OnPortEvent(size_t nPort)
{
    ComMessageC oMessage;
    // The lambda captures oMessage by reference, so ProcessMsg sees what ReceiveAll wrote into it.
    m_oLink.ReceiveAll(nPort, oMessage, [this, &oMessage]() { ProcessMsg(oMessage); });
}

bool ComAdapterC::WaitForData(unsigned long ulSeconds)
{
    return m_oLink.WaitForData(ulSeconds);
}
} // namespace STW
