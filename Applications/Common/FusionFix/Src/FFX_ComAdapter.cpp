#include "FFX_ComAdapter.h"

namespace FFX
{
namespace
{
// Every frame reaches the interpreter as coming from port 1, whichever port brought it.
constexpr uint16_t unPROCESS_PORT = 1;
} // namespace

ComAdapterC::ComAdapterC()
{
    m_oLink.Listen<ComAdapterC>(this, {&ComAdapterC::OnPortEvent1, &ComAdapterC::OnPortEvent2,
                                       &ComAdapterC::OnPortEvent3, &ComAdapterC::OnPortEvent4});
}

ComAdapterC::~ComAdapterC() = default;

bool ComAdapterC::Send(uint16_t /*unPort*/, ComProtocolC& oMessage)
{
    uint16_t unLength = 0;
    const uint8_t* pFrame = oMessage.GetFrame(unLength);
    return m_oLink.Write(oMessage, pFrame, unLength);
}

bool ComAdapterC::Receive(ABL::SerialPortC* poPort, ComProtocolC& oMessage)
{
    return m_oLink.Receive(poPort, oMessage);
}

void ComAdapterC::OnPortEvent1()
{
    OnPortEvent(0);
}

void ComAdapterC::OnPortEvent2()
{
    OnPortEvent(1);
}

void ComAdapterC::OnPortEvent3()
{
    OnPortEvent(2);
}

void ComAdapterC::OnPortEvent4()
{
    OnPortEvent(3);
}

void ComAdapterC::OnPortEvent(uint16_t unPortIndex)
{
    ComFFXMessageC oMessage;
    m_oLink.ReceiveAll(unPortIndex, oMessage, [this, &oMessage]() { ProcessMsg(oMessage, unPROCESS_PORT); });
}

bool ComAdapterC::WaitForData(unsigned long ulSeconds)
{
    return m_oLink.WaitForData(ulSeconds);
}
} // namespace FFX
