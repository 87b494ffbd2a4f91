#include "SensorData/SimulatedMachinePcC.h"

#include "GUI/ClockC.h"

namespace SensorData
{
namespace
{
constexpr uint16_t ID_MPCOk = 0x2301;
// The total station's commands, which the machine PC answers.
constexpr uint16_t TS_COMMANDS = 0x1100;
// The total station acknowledges these once carried out, without the acknowledged header.
constexpr uint16_t ID_SteerwiseOk = 0x1301;
constexpr uint16_t ID_StopSteerwise = 0x210F;
constexpr uint16_t ID_ShutdownInstrument = 0x2113;
} // namespace

SimulatedMachinePcC& SimulatedMachinePcC::Instance()
{
    static SimulatedMachinePcC s_oMachinePc;
    return s_oMachinePc;
}

void SimulatedMachinePcC::Reset()
{
    m_strPort.clear();
    m_ucNextSeqNo = FIRST_SEQ_NO;
    m_llDelayMs = DEFAULT_DELAY_MS;
    m_oLastFrame.reset();
    m_mapReplies.clear();
    m_mapSentIds.clear();
    m_strReceived.clear();
    m_voLog.clear();
}

bool SimulatedMachinePcC::BuildMessage(const std::string& strMessage, const std::vector<std::string>& vstrValues,
                                       uint16_t& unId, std::string& strData, std::string& strError) const
{
    strData.clear();
    if (MachinePcCodecC::ReadHexId(strMessage, unId))
    {
        if (!vstrValues.empty())
        {
            strError = "a message by its id takes no values";
            return false;
        }
        return true;
    }
    const MachinePcCodecC::MessageS* poMessage = MachinePcCodecC::Find(strMessage);
    if (poMessage == nullptr)
    {
        strError = "no message " + strMessage;
        return false;
    }
    unId = poMessage->unId;
    return MachinePcCodecC::EncodeData(*poMessage, vstrValues, strData, strError);
}

uint8_t SimulatedMachinePcC::TakeSeqNo()
{
    const uint8_t ucSeqNo = m_ucNextSeqNo;
    m_ucNextSeqNo = ucSeqNo == 255 ? 16 : static_cast<uint8_t>(ucSeqNo + 1);
    return ucSeqNo;
}

bool SimulatedMachinePcC::Send(const std::string& strMessage, const std::vector<std::string>& vstrValues,
                               std::string& strError)
{
    uint16_t unId = 0;
    std::string strData;
    if (!BuildMessage(strMessage, vstrValues, unId, strData, strError))
    {
        return false;
    }
    const std::string strFrame = MachinePcCodecC::BuildFrame(unId, TakeSeqNo(), 0, strData);
    m_oLastFrame = strFrame;
    return Write(strFrame);
}

bool SimulatedMachinePcC::Repeat()
{
    return m_oLastFrame.has_value() && Write(*m_oLastFrame);
}

bool SimulatedMachinePcC::SendRaw(const std::string& strBytes)
{
    return Write(strBytes);
}

bool SimulatedMachinePcC::Write(const std::string& strBytes)
{
    if (!IsOn() || !m_fnSend)
    {
        return false;
    }
    Log(false, strBytes);
    return m_fnSend(strBytes);
}

bool SimulatedMachinePcC::QueueAnswer(const std::string& strCommand, const std::string& strReply,
                                      const std::vector<std::string>& vstrValues, std::string& strError)
{
    const MachinePcCodecC::MessageS* poCommand = MachinePcCodecC::Find(strCommand);
    if (poCommand == nullptr || (poCommand->unId & 0xFF00) != TS_COMMANDS)
    {
        strError = "no command of the total station " + strCommand;
        return false;
    }
    ReplyS oReply;
    if (strReply == "NONE")
    {
        oReply.bNone = vstrValues.empty();
        if (!oReply.bNone)
        {
            strError = "NONE takes no values";
            return false;
        }
    }
    else if (!BuildMessage(strReply, vstrValues, oReply.unId, oReply.strData, strError))
    {
        return false;
    }
    m_mapReplies[poCommand->unId].push_back(oReply);
    return true;
}

void SimulatedMachinePcC::OnReceived(const std::string& strBytes)
{
    m_strReceived += strBytes;
    for (MachinePcCodecC::ItemS& oItem : MachinePcCodecC::Scan(m_strReceived, false))
    {
        LogEntryS oEntry;
        oEntry.llMs = GUI::ClockC::Instance().GetMilliseconds();
        oEntry.bFromTs = true;
        oEntry.oItem = oItem;
        MachinePcCodecC::FrameS& oFrame = oEntry.oItem.oFrame;
        const auto itCommand = m_mapSentIds.find(oFrame.ucAnswerTo);
        if (oItem.bFrame && oFrame.unId == ID_SteerwiseOk && oFrame.strData.empty() && itCommand != m_mapSentIds.end() &&
            (itCommand->second == ID_StopSteerwise || itCommand->second == ID_ShutdownInstrument))
        {
            oFrame.bLayoutValid = true;
        }
        m_voLog.push_back(oEntry);
        if (oItem.bFrame && oItem.oFrame.bChecksumValid && (oItem.oFrame.unId & 0xFF00) == TS_COMMANDS)
        {
            Answer(oItem.oFrame);
        }
    }
}

void SimulatedMachinePcC::Answer(const MachinePcCodecC::FrameS& oCommand)
{
    ReplyS oReply;
    oReply.unId = ID_MPCOk;
    auto it = m_mapReplies.find(oCommand.unId);
    if (it != m_mapReplies.end() && !it->second.empty())
    {
        oReply = it->second.front();
        it->second.erase(it->second.begin());
    }
    if (oReply.bNone)
    {
        return;
    }
    if (oReply.unId == ID_MPCOk && oReply.strData.empty())
    {
        // The acknowledgement carries the header it acknowledges.
        oReply.strData = MachinePcCodecC::BuildFrame(oCommand.unId, oCommand.ucSeqNo, oCommand.ucAnswerTo, "").substr(8, 8);
    }
    const std::string strFrame = MachinePcCodecC::BuildFrame(oReply.unId, TakeSeqNo(), oCommand.ucSeqNo, oReply.strData);
    auto fnWrite = [this, strFrame] {
        m_oLastFrame = strFrame;
        Write(strFrame);
    };
    if (m_fnSchedule)
    {
        m_fnSchedule(GUI::ClockC::Instance().GetMilliseconds() + m_llDelayMs, fnWrite);
    }
    else
    {
        fnWrite();
    }
}

void SimulatedMachinePcC::Log(bool bFromTs, std::string strBytes)
{
    for (MachinePcCodecC::ItemS& oItem : MachinePcCodecC::Scan(strBytes, true))
    {
        LogEntryS oEntry;
        oEntry.llMs = GUI::ClockC::Instance().GetMilliseconds();
        oEntry.bFromTs = bFromTs;
        oEntry.oItem = oItem;
        if (!bFromTs && oItem.bFrame)
        {
            m_mapSentIds[oItem.oFrame.ucSeqNo] = oItem.oFrame.unId;
        }
        m_voLog.push_back(oEntry);
    }
}

std::vector<SimulatedMachinePcC::LogEntryS> SimulatedMachinePcC::TakeLog()
{
    std::vector<LogEntryS> vo;
    vo.swap(m_voLog);
    return vo;
}
} // namespace SensorData
