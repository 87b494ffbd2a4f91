/*
 * Carries framed messages between a peer and whichever of four serial ports first delivers a valid
 * frame. Bytes from a port are appended to one shared buffer, decoded from there and removed
 * together with anything before the frame. Port events enter through ReceiveAll, which chooses the
 * active port and hands frames to a callback; a synchronous request uses WaitForAnswer on the
 * active port instead. The busy flag keeps the two from reading at the same time, and the owner
 * has to set and clear it around the wait.
 */
#include "STW_SerialLink.h"

#include "GUI/ClockC.h"
#include "UTL/Report.h"

#include <algorithm>
#include <cstring>

namespace STW
{
namespace
{
constexpr const wchar_t* apszPORT_NAMES[SerialLinkC::nPORT_COUNT] = {L"RS232", L"LX24", L"LX25", L"LX2400"};
constexpr int16_t nFRAME_MIN = unPROT_FRAME_HEAD + unPROT_HEADER_LEN + unPROT_CHECKSUM_LEN;
constexpr int nMAX_UNUSABLE_REPLIES = 4;
constexpr int64_t llMS_A_SECOND = 1000;

int64_t Now()
{
    return GUI::ClockC::Instance().GetMilliseconds();
}

// The port waits in whole seconds: what is left of the time is rounded up, so that an
// answer coming just before the end is still heard.
unsigned long SecondsUntil(int64_t llDeadline)
{
    // With 1001 ms left this gives 2 seconds, with 1 ms it gives 1, and past the deadline 0.
    const int64_t llLeft = std::max<int64_t>(llDeadline - Now(), 0);
    return static_cast<unsigned long>((llLeft + llMS_A_SECOND - 1) / llMS_A_SECOND);
}
} // namespace

SerialLinkC::SerialLinkC()
{
    for (size_t n = 0; n < nPORT_COUNT; ++n)
    {
        m_apoPorts[n] = std::make_unique<ABL::SerialPortC>(usPORT_BUFFER);
        m_apoPorts[n]->Open(apszPORT_NAMES[n]);
    }
}

SerialLinkC::~SerialLinkC()
{
    // This pointer does not own its port, so it is cleared before the ports are destroyed.
    m_poActivePort = nullptr;
    for (size_t n = 0; n < nPORT_COUNT; ++n)
    {
        // A hook is empty if Listen was never called; an existing one is disconnected while its
        // port is still alive.
        if (m_apoHooks[n])
        {
            m_apoHooks[n]->Disconnect();
        }
        m_apoPorts[n].reset();
    }
}

bool SerialLinkC::Write(const ComProtocolC& oMessage, const uint8_t* pFrame, uint16_t unLength)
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
    const bool bWritten = m_poActivePort->Write(reinterpret_cast<const char*>(pFrame), unLength);
    if (bWritten)
    {
        UTL_LOG(UTL::LOG_Debug, "Message sent\n");
    }
    return bWritten;
}

bool SerialLinkC::Receive(ABL::SerialPortC* poPort, ComProtocolC& oMessage)
{
    ABL::SerialPortC* poFrom = poPort != nullptr ? poPort : m_poActivePort;
    if (poFrom == nullptr)
    {
        return false;
    }
    ReadInto(*poFrom);
    if (TakeBuffered(oMessage))
    {
        return true;
    }
    // A full buffer leaves no room for the next read, so without this step reception would stall
    // for good.
    if (m_nFill == nRECEIVE_BUFFER)
    {
        DropNoise();
    }
    return false;
}

void SerialLinkC::DropNoise()
{
    int16_t nFrom = 0;
    // If no offset could begin a frame, the scan reaches the end and the buffer is emptied.
    while (nFrom < m_nFill && !CouldStartFrame(nFrom))
    {
        ++nFrom;
    }
    const int16_t nLeft = static_cast<int16_t>(m_nFill - nFrom);
    std::memmove(m_aucReceive, m_aucReceive + nFrom, static_cast<size_t>(nLeft));
    m_nFill = nLeft;
}

bool SerialLinkC::CouldStartFrame(int16_t nOffset) const
{
    const uint8_t* pBytes = m_aucReceive + nOffset;
    const int nCount = m_nFill - nOffset;
    // The second start byte is checked only if it has arrived; a lone first one at the very end is
    // kept.
    if (pBytes[0] != ucPROT_START_1 || (nCount >= 2 && pBytes[1] != ucPROT_START_2))
    {
        return false;
    }
    // The length field occupies bytes 2 and 3, so fewer than four bytes cannot rule a frame out
    // yet.
    if (nCount < 4)
    {
        return true;
    }
    // Its length must reach past the bytes there are (a whole one was no frame) and fit
    // the buffer.
    const int nFrameBytes = ReadLe16(pBytes + 2) + unPROT_CHECKSUM_LEN;
    return nFrameBytes >= nFRAME_MIN && nFrameBytes > nCount && nFrameBytes <= nRECEIVE_BUFFER;
}

bool SerialLinkC::TakeBuffered(ComProtocolC& oMessage)
{
    // A frame that fills the buffer's last byte is taken before a full buffer is given up.
    for (int16_t i = 0; i + nFRAME_MIN <= m_nFill; ++i)
    {
        if (oMessage.Decode(m_aucReceive + i, static_cast<uint16_t>(m_nFill - i)))
        {
            Consume(i, oMessage);
            return true;
        }
    }
    return false;
}

void SerialLinkC::ReadInto(ABL::SerialPortC& oPort)
{
    unsigned short usRead = 0;
    if (oPort.Read(reinterpret_cast<char*>(m_aucReceive + m_nFill), usRead,
                   static_cast<unsigned short>(nRECEIVE_BUFFER - m_nFill)))
    {
        m_nFill = static_cast<int16_t>(m_nFill + usRead);
    }
}

void SerialLinkC::Consume(int16_t nOffset, const ComProtocolC& oMessage)
{
    const int nConsumed =
        nOffset + unPROT_FRAME_HEAD + unPROT_CHECKSUM_LEN + oMessage.GetHeaderLen() + oMessage.GetDataLen();
    // The clamp keeps the remainder from going negative; whatever follows the frame moves to the
    // front for the next decode.
    const int nLeft = m_nFill - std::min<int>(nConsumed, m_nFill);
    std::memmove(m_aucReceive, m_aucReceive + (m_nFill - nLeft), static_cast<size_t>(nLeft));
    m_nFill = static_cast<int16_t>(nLeft);
}

void SerialLinkC::ReceiveAll(size_t nPort, ComProtocolC& oMessage, const std::function<void()>& fnProcess)
{
    UTL_LOG(UTL::LOG_Debug, "Message event received\n");
    ABL::SerialPortC* poPort = m_apoPorts[nPort].get();
    if ((m_poActivePort != nullptr && m_poActivePort != poPort) || m_bBusy)
    {
        return;
    }
    while (Receive(poPort, oMessage))
    {
        // The port is chosen before the callback runs, so that the callback can already write a
        // reply.
        if (m_poActivePort == nullptr)
        {
            m_poActivePort = poPort;
        }
        // The next pass decodes into the same message object, so the callback must take what it
        // needs before returning.
        fnProcess();
    }
}

bool SerialLinkC::WaitForData(unsigned long ulSeconds)
{
    return m_poActivePort != nullptr && m_poActivePort->WaitForData(ulSeconds);
}

bool SerialLinkC::WaitForAnswer(ComProtocolC& oAnswer, unsigned long ulTimeoutMs,
                                const std::function<bool(const ComProtocolC&)>& fnIsAnswer)
{
    // One deadline from the request: a peer that keeps talking without answering would
    // otherwise hold the screen for as long as it talks.
    const int64_t llDeadline = Now() + static_cast<int64_t>(ulTimeoutMs / 1000) * llMS_A_SECOND;
    int nUnusable = 0;
    for (;;)
    {
        // An answer that came in one chunk behind another frame lies in the buffer already:
        // the port brings nothing more for it.
        const bool bBuffered = m_poActivePort != nullptr && TakeBuffered(oAnswer);
        if (!bBuffered && !WaitForData(SecondsUntil(llDeadline)))
        {
            UTL_LOG(UTL::LOG_Info, "SendSync: timeout sendsync!\n");
            return false;
        }
        if (!bBuffered && !Receive(nullptr, oAnswer))
        {
            UTL_LOG(UTL::LOG_Info, "SendSync: Invalid response received for sync message!\n");
            // The count is tested before it is raised, so four unusable replies are tolerated and
            // the fifth ends the wait.
            if (nUnusable == nMAX_UNUSABLE_REPLIES)
            {
                return false;
            }
            ++nUnusable;
        }
        else if (fnIsAnswer(oAnswer))
        {
            return true;
        }
        // Buffered frames skip the wait and its timeout, so the deadline needs its own check in
        // each round.
        if (Now() >= llDeadline)
        {
            UTL_LOG(UTL::LOG_Info, "SendSync: timeout sendsync!\n");
            return false;
        }
    }
}
} // namespace STW
