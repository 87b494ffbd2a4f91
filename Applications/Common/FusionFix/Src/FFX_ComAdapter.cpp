#include "FFX_ComAdapter.h"

#include "UTL/Report.h"

#include <algorithm>
#include <cstring>

namespace FFX
{
namespace
{
constexpr const wchar_t* apszPORT_NAMES[ComAdapterC::unPORT_COUNT] = {L"RS232", L"LX24", L"LX25", L"LX2400"};
constexpr int16_t nFRAME_MIN = STW::unPROT_FRAME_HEAD + STW::unPROT_HEADER_LEN + STW::unPROT_CHECKSUM_LEN;
// Every frame reaches the interpreter as coming from port 1, whichever port brought it.
constexpr uint16_t unPROCESS_PORT = 1;
} // namespace

ComAdapterC::ComAdapterC()
{
    using MemberT = void (ComAdapterC::*)();
    const MemberT apfnHooks[unPORT_COUNT] = {&ComAdapterC::OnPortEvent1, &ComAdapterC::OnPortEvent2,
                                             &ComAdapterC::OnPortEvent3, &ComAdapterC::OnPortEvent4};
    for (uint16_t n = 0; n < unPORT_COUNT; ++n)
    {
        m_apoHooks[n] = std::make_unique<GUI::EventReceiverC>(apfnHooks[n], this);
        m_apoPorts[n] = std::make_unique<ABL::SerialPortC>(usPORT_BUFFER);
        // Opened whether a machine system is plugged in yet or not: one plugged in later is heard.
        m_apoPorts[n]->Open(apszPORT_NAMES[n]);
        m_apoHooks[n]->Connect(m_apoPorts[n]->GetEventId());
    }
}

ComAdapterC::~ComAdapterC()
{
    m_poActivePort = nullptr;
    for (uint16_t n = unPORT_COUNT; n > 0; --n)
    {
        m_apoHooks[n - 1]->Disconnect();
        m_apoPorts[n - 1].reset();
    }
}

bool ComAdapterC::Send(uint16_t /*unPort*/, ComProtocolC& oMessage)
{
    if (m_poActivePort == nullptr)
    {
        return false;
    }
    if (oMessage.IsIncomplete())
    {
        UTL_LOG(UTL::LOG_Info, "Send: message 0x%04X lacks a parameter, not sent\n", oMessage.GetMsgId());
        return false;
    }
    uint16_t unLength = 0;
    const uint8_t* pFrame = oMessage.GetFrame(unLength);
    const bool bWritten = m_poActivePort->Write(reinterpret_cast<const char*>(pFrame), unLength);
    if (bWritten)
    {
        UTL_LOG(UTL::LOG_Debug, "Message sent\n");
    }
    return bWritten;
}

bool ComAdapterC::Receive(ABL::SerialPortC* poPort, ComProtocolC& oMessage)
{
    ABL::SerialPortC* poFrom = poPort != nullptr ? poPort : m_poActivePort;
    if (poFrom == nullptr)
    {
        return false;
    }
    ReadInto(*poFrom);
    // A frame that fills the buffer's last byte is taken before a full buffer is given up.
    for (int16_t i = 0; i + nFRAME_MIN <= m_nFill; ++i)
    {
        if (oMessage.Decode(m_aucReceive + i, static_cast<uint16_t>(m_nFill - i)))
        {
            Consume(i, oMessage);
            return true;
        }
    }
    if (m_nFill == nRECEIVE_BUFFER)
    {
        m_nFill = 0;
    }
    return false;
}

void ComAdapterC::ReadInto(ABL::SerialPortC& oPort)
{
    unsigned short usRead = 0;
    if (oPort.Read(reinterpret_cast<char*>(m_aucReceive + m_nFill), usRead,
                   static_cast<unsigned short>(nRECEIVE_BUFFER - m_nFill)))
    {
        m_nFill = static_cast<int16_t>(m_nFill + usRead);
    }
}

void ComAdapterC::Consume(int16_t nOffset, const ComProtocolC& oMessage)
{
    const int nConsumed =
        nOffset + STW::unPROT_FRAME_HEAD + STW::unPROT_CHECKSUM_LEN + oMessage.GetHeaderLen() + oMessage.GetDataLen();
    const int nLeft = m_nFill - std::min<int>(nConsumed, m_nFill);
    std::memmove(m_aucReceive, m_aucReceive + (m_nFill - nLeft), static_cast<size_t>(nLeft));
    m_nFill = static_cast<int16_t>(nLeft);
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
    UTL_LOG(UTL::LOG_Debug, "Message event received\n");
    ABL::SerialPortC* poPort = m_apoPorts[unPortIndex].get();
    // Once one port carries the traffic the others are not listened to; while a request
    // waits for its answer, the wait reads the port itself.
    if ((m_poActivePort != nullptr && m_poActivePort != poPort) || m_bBusy)
    {
        return;
    }
    // Every whole frame that came is handled now: a command behind another in one chunk
    // would otherwise wait for the machine system's next bytes.
    ComFFXMessageC oMessage;
    while (Receive(poPort, oMessage))
    {
        if (m_poActivePort == nullptr)
        {
            m_poActivePort = poPort;
        }
        ProcessMsg(oMessage, unPROCESS_PORT);
    }
}

bool ComAdapterC::WaitForData(unsigned long ulSeconds)
{
    return m_poActivePort != nullptr && m_poActivePort->WaitForData(ulSeconds);
}
} // namespace FFX
