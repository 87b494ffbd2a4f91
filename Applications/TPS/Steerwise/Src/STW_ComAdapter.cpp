#include "STW_ComAdapter.h"

#include "STW_ComFrame.h"
#include "UTL/Report.h"

#include <algorithm>
#include <cstring>

namespace STW
{
namespace
{
constexpr const wchar_t* apszPORT_NAMES[ComAdapterC::nPORT_COUNT] = {L"RS232", L"LX24", L"LX25", L"LX2400"};
constexpr int16_t nFRAME_MIN = unPROT_FRAME_HEAD + unPROT_HEADER_LEN + unPROT_CHECKSUM_LEN;
} // namespace

ComAdapterC::ComAdapterC()
{
    using MemberT = void (ComAdapterC::*)();
    const MemberT apfnHooks[nPORT_COUNT] = {&ComAdapterC::OnPortEventRS232, &ComAdapterC::OnPortEventLX24,
                                            &ComAdapterC::OnPortEventLX25, &ComAdapterC::OnPortEventLX2400};
    for (size_t n = 0; n < nPORT_COUNT; ++n)
    {
        m_apoHooks[n] = std::make_unique<GUI::EventReceiverC>(apfnHooks[n], this);
        m_apoPorts[n] = std::make_unique<ABL::SerialPortC>(usPORT_BUFFER);
        // Open whether a machine PC is plugged in yet or not: one plugged in later is heard.
        m_apoPorts[n]->Open(apszPORT_NAMES[n]);
        m_apoHooks[n]->Connect(m_apoPorts[n]->GetEventId());
    }
}

ComAdapterC::~ComAdapterC()
{
    m_poActivePort = nullptr;
    for (size_t n = 0; n < nPORT_COUNT; ++n)
    {
        m_apoHooks[n]->Disconnect();
        m_apoPorts[n].reset();
    }
}

bool ComAdapterC::Send(const ComProtocolC& oMessage)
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
    const ComFrameC oFrame(oMessage);
    uint16_t unCount = 0;
    const uint8_t* pBytes = oFrame.GetBytes(unCount);
    const bool bWritten = m_poActivePort->Write(reinterpret_cast<const char*>(pBytes), unCount);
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
        nOffset + unPROT_FRAME_HEAD + unPROT_CHECKSUM_LEN + oMessage.GetHeaderLen() + oMessage.GetDataLen();
    const int nLeft = m_nFill - std::min<int>(nConsumed, m_nFill);
    std::memmove(m_aucReceive, m_aucReceive + (m_nFill - nLeft), static_cast<size_t>(nLeft));
    m_nFill = static_cast<int16_t>(nLeft);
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
    UTL_LOG(UTL::LOG_Debug, "Message event received\n");
    ABL::SerialPortC* poPort = m_apoPorts[nPort].get();
    // Once one port carries the traffic the others are not listened to.
    if ((m_poActivePort != nullptr && m_poActivePort != poPort) || m_bBusy)
    {
        return;
    }
    ComMessageC oMessage;
    while (Receive(poPort, oMessage))
    {
        if (m_poActivePort == nullptr)
        {
            m_poActivePort = poPort;
        }
        ProcessMsg(oMessage);
    }
}

bool ComAdapterC::WaitForData(unsigned long ulSeconds)
{
    return m_poActivePort != nullptr && m_poActivePort->WaitForData(ulSeconds);
}
} // namespace STW
