/*
 * Plays the machine PC that answers the total station's commands. Each command gets the next
 * answer queued for its id, or an acknowledgement if none is queued, and an answer may also be
 * silence. The ids of sent frames are remembered by sequence number, so that replies to them can
 * be interpreted in the log.
 */
#include "SensorData/SimulatedMachinePcC.h"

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

SimulatedMachinePcC::SimulatedMachinePcC()
    : SimulatedMachineLinkC([](const std::string& strName) { return MachinePcCodecC::Find(strName); },
                            &MachinePcCodecC::Scan)
{
}

void SimulatedMachinePcC::Reset()
{
    ResetLink();
    m_llDelayMs = DEFAULT_DELAY_MS;
    m_mapReplies.clear();
    m_mapSentIds.clear();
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
    return SendFrame(MachinePcCodecC::BuildFrame(unId, TakeSeqNo(), 0, strData));
}

bool SimulatedMachinePcC::QueueAnswer(const std::string& strCommand, const std::string& strReply,
                                      const std::vector<std::string>& vstrValues, std::string& strError)
{
    const MachinePcCodecC::MessageS* poCommand = MachinePcCodecC::Find(strCommand);
    // The high byte tells the group: 0x1135 masks to 0x1100 and passes, while 0x2113 masks to
    // 0x2100 and is refused.
    if (poCommand == nullptr || (poCommand->unId & 0xFF00) != TS_COMMANDS)
    {
        strError = "no command of the total station " + strCommand;
        return false;
    }
    ReplyS oReply;
    if (strReply == "NONE")
    {
        // NONE queues a deliberate silence, which uses up one turn like any other answer.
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
    // Answers to the same command are given in the order they were queued.
    m_mapReplies[poCommand->unId].push_back(oReply);
    return true;
}

void SimulatedMachinePcC::AnnotateReceived(MachinePcCodecC::FrameS& oFrame)
{
    // Sequence numbers come round again, so the map yields the latest frame sent under that
    // number.
    const auto itCommand = m_mapSentIds.find(oFrame.ucAnswerTo);
    // An empty acknowledgement counts as valid if it answers one of these two commands. The search
    // result is compared with end before it is read.
    if (oFrame.unId == ID_SteerwiseOk && oFrame.strData.empty() && itCommand != m_mapSentIds.end() &&
        (itCommand->second == ID_StopSteerwise || itCommand->second == ID_ShutdownInstrument))
    {
        oFrame.bLayoutValid = true;
    }
}

void SimulatedMachinePcC::OnFrameReceived(const MachinePcCodecC::FrameS& oCommand)
{
    if ((oCommand.unId & 0xFF00) != TS_COMMANDS)
    {
        return;
    }
    ReplyS oReply;
    oReply.unId = ID_MPCOk;
    auto it = m_mapReplies.find(oCommand.unId);
    // The list stays in the map after its last answer is taken, so it must be tested for being
    // empty as well.
    if (it != m_mapReplies.end() && !it->second.empty())
    {
        oReply = it->second.front();
        it->second.erase(it->second.begin());
    }
    if (oReply.bNone)
    {
        return;
    }
    // This covers the default answer and also a queued acknowledgement without data.
    if (oReply.unId == ID_MPCOk && oReply.strData.empty())
    {
        // The acknowledgement carries the header it acknowledges.
        oReply.strData = MachinePcCodecC::BuildFrame(oCommand.unId, oCommand.ucSeqNo, oCommand.ucAnswerTo, "").substr(8, 8);
    }
    SendFrameAfter(m_llDelayMs, MachinePcCodecC::BuildFrame(oReply.unId, TakeSeqNo(), oCommand.ucSeqNo, oReply.strData));
}

void SimulatedMachinePcC::OnFrameSent(const MachinePcCodecC::FrameS& oFrame)
{
    // LogSent calls this before the bytes go out, so the id is known even if the reply arrives
    // during the send call.
    m_mapSentIds[oFrame.ucSeqNo] = oFrame.unId;
}
} // namespace SensorData
