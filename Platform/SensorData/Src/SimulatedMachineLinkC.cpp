/*
 * Carries frames between a simulated machine and the total station and keeps a log of both
 * directions. Derived classes build frames and react to received ones, while this class numbers,
 * delays, writes and scans them. Outgoing bytes leave through a send callback, and an optional
 * scheduler delays answers.
 */
#include "SensorData/SimulatedMachineLinkC.h"

#include "Common/DeviceClockC.h"

namespace SensorData
{
// The send and schedule callbacks are kept, so they need not be set again.
void SimulatedMachineLinkC::ResetLink()
{
    m_strPort.clear();
    m_ucNextSeqNo = FIRST_SEQ_NO;
    m_oLastFrame.reset();
    m_strReceived.clear();
    m_voLog.clear();
}

bool SimulatedMachineLinkC::BuildMessage(const std::string& strMessage, const std::vector<std::string>& vstrValues,
                                         uint16_t& unId, std::string& strData, std::string& strError) const
{
    strData.clear();
    // The id form is tried before the name, so text that reads as a hex id is not looked up. It
    // yields a message without data.
    if (MachinePcCodecC::ReadHexId(strMessage, unId))
    {
        if (!vstrValues.empty())
        {
            strError = "a message by its id takes no values";
            return false;
        }
        return true;
    }
    const MachinePcCodecC::MessageS* poMessage = m_pfnFind(strMessage);
    if (poMessage == nullptr)
    {
        strError = "no message " + strMessage;
        return false;
    }
    unId = poMessage->unId;
    return MachinePcCodecC::EncodeData(*poMessage, vstrValues, strData, strError);
}

uint8_t SimulatedMachineLinkC::TakeSeqNo()
{
    const uint8_t ucSeqNo = m_ucNextSeqNo;
    // After 255 the numbers go on at 16, so the wrap skips 0 to 15.
    m_ucNextSeqNo = ucSeqNo == 255 ? 16 : static_cast<uint8_t>(ucSeqNo + 1);
    return ucSeqNo;
}

bool SimulatedMachineLinkC::SendFrame(const std::string& strFrame)
{
    // Kept before writing, so Repeat can send a frame again, with its old sequence number, even if
    // this write fails.
    m_oLastFrame = strFrame;
    return Write(strFrame);
}

void SimulatedMachineLinkC::SendFrameAfter(int64_t llDelayMs, const std::string& strFrame)
{
    // The action holds its own copy of the frame but just a pointer to this object, which must
    // still exist when the scheduler runs it.
    auto fnWrite = [this, strFrame] { SendFrame(strFrame); };
    if (m_fnSchedule)
    {
        m_fnSchedule(DeviceClockC::Instance().GetMilliseconds() + llDelayMs, fnWrite);
    }
    else
    {
        fnWrite();
    }
}

bool SimulatedMachineLinkC::Repeat()
{
    return m_oLastFrame.has_value() && Write(*m_oLastFrame);
}

bool SimulatedMachineLinkC::SendRaw(const std::string& strBytes)
{
    return Write(strBytes);
}

bool SimulatedMachineLinkC::Write(const std::string& strBytes)
{
    if (!IsOn() || !m_fnSend)
    {
        return false;
    }
    // Logged before sending, so the entry is there even if the callback returns false.
    LogSent(strBytes);
    return m_fnSend(strBytes);
}

void SimulatedMachineLinkC::OnReceived(const std::string& strBytes)
{
    // Appending to earlier bytes lets a frame that arrives in pieces be recognised later.
    m_strReceived += strBytes;
    for (MachinePcCodecC::ItemS& oItem : m_pfnScan(m_strReceived, false))
    {
        LogEntryS oEntry;
        oEntry.llMs = DeviceClockC::Instance().GetMilliseconds();
        oEntry.bFromTs = true;
        oEntry.oItem = oItem;
        if (oItem.bFrame)
        {
            // This changes the log's copy, while the handler below gets the frame as scanned.
            AnnotateReceived(oEntry.oItem.oFrame);
        }
        // The entry is stored before the handler runs, so a request precedes an answer that is
        // sent at once.
        m_voLog.push_back(oEntry);
        if (oItem.bFrame && oItem.oFrame.bChecksumValid)
        {
            OnFrameReceived(oItem.oFrame);
        }
    }
}

void SimulatedMachineLinkC::LogSent(std::string strBytes)
{
    for (MachinePcCodecC::ItemS& oItem : m_pfnScan(strBytes, true))
    {
        LogEntryS oEntry;
        oEntry.llMs = DeviceClockC::Instance().GetMilliseconds();
        oEntry.oItem = oItem;
        if (oItem.bFrame)
        {
            OnFrameSent(oItem.oFrame);
        }
        m_voLog.push_back(oEntry);
    }
}

std::vector<SimulatedMachineLinkC::LogEntryS> SimulatedMachineLinkC::TakeLog()
{
    std::vector<LogEntryS> vo;
    vo.swap(m_voLog);
    return vo;
}
} // namespace SensorData
