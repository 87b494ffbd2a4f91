/*
 * Numbers outgoing messages, keeps the last answer sent on a port and matches replies to requests.
 * The asynchronous calls end in SendAsync, which numbers the message, sends it and keeps it if it
 * is an answer; CheckMsgRepeat later sends that kept answer again. SendSync draws from the same
 * counter but waits for the reply that names its number. All of them share the port's record,
 * which PortOf finds.
 */
#include "FFX_ComSync.h"

#include "UTL/Report.h"

namespace FFX
{
namespace
{
// Every message leaves through the adapter's active port.
constexpr uint16_t unSEND_PORT = 1;
} // namespace

ComSyncC::PortS* ComSyncC::PortOf(uint16_t unPort)
{
    // Ports count from 1 and the array from 0, so port 1 is element 0; a port outside the range
    // gives null, which the callers test.
    if (unPort < 1 || unPort > unPORT_COUNT)
    {
        UTL_ASSERT_TEXT("false");
        return nullptr;
    }
    return &m_aoPorts[unPort - 1];
}

uint8_t ComSyncC::NextSeqNo(uint16_t unPort)
{
    PortS* poPort = PortOf(unPort);
    if (poPort == nullptr)
    {
        return 0;
    }
    // 0 to 15 are never given out, so that an answer's request number is never 0.
    poPort->ucSeqNo = poPort->ucSeqNo == 255 ? ucFIRST_SEQ_NO : static_cast<uint8_t>(poPort->ucSeqNo + 1);
    return poPort->ucSeqNo;
}

bool ComSyncC::SendAsync(ComProtocolC& oMessage, uint16_t unPort)
{
    PortS* poPort = PortOf(unPort);
    if (poPort == nullptr)
    {
        return false;
    }
    // The number is used up even when the send then fails, and it is written into the caller's
    // message.
    oMessage.SetSeqNo(NextSeqNo(unPort));
    ComProtocolC* poSent = &oMessage;
    ComFFXMessageC oFailed;
    // An incomplete message that answers nothing is not replaced. The substitute takes over
    // number, answer number and peer byte, so the requester can still match it.
    if (oMessage.IsIncomplete() && oMessage.GetAnswerSeqNo() != 0)
    {
        oFailed.SetSeqNo(oMessage.GetSeqNo());
        oFailed.SetAnswerSeqNo(oMessage.GetAnswerSeqNo());
        oFailed.SetPeerClass(oMessage.GetPeerClass());
        oFailed.SetMsgId(MID_TPS_E_CmdFailed);
        poSent = &oFailed;
    }
    if (!Send(unPort, *poSent))
    {
        UTL_LOG(UTL::LOG_Info, "SendAsync: Could not send message to COM port: %d\n", unPort);
        return false;
    }
    // Kept only after a successful send, and in the form that went out, so a repeat gets the
    // failed command too if that was sent.
    if (poSent->GetAnswerSeqNo() != 0)
    {
        poPort->oLastAnswer = ComFFXMessageC(*poSent);
        poPort->bHasLastAnswer = true;
    }
    return true;
}

bool ComSyncC::SendAsyncCopy(const ComProtocolC& oMessage, uint16_t unPort)
{
    // SendAsync writes a number into its message, so the caller's const one is copied first.
    ComFFXMessageC oCopy(oMessage);
    return SendAsync(oCopy, unPort);
}

bool ComSyncC::SendAsyncByRole(ComProtocolC& oMessage, uint16_t unRole)
{
    if (unRole >= unROLE_COUNT)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    // The role is checked for its range but does not select the port.
    return SendAsync(oMessage, unSEND_PORT);
}

bool ComSyncC::SendEvent(const ComProtocolC& oMessage, uint16_t unRole)
{
    ComFFXMessageC oCopy(oMessage);
    return SendAsyncByRole(oCopy, unRole);
}

bool ComSyncC::CheckMsgRepeat(uint16_t unPort, const ComProtocolC& oReceived)
{
    PortS* poPort = PortOf(unPort);
    // A message numbered 0 is never a repeat and leaves the last received number as it was.
    if (poPort == nullptr || oReceived.GetSeqNo() == 0)
    {
        return false;
    }
    bool bRepeat = false;
    if (oReceived.GetSeqNo() == poPort->unLastReceived && poPort->bHasLastAnswer)
    {
        UTL_LOG(UTL::LOG_Info, "CheckMsgRepeat: Repeat message\n");
        // Goes directly to Send, so the kept answer takes no new number.
        if (!Send(unPort, poPort->oLastAnswer))
        {
            UTL_LOG(UTL::LOG_Info, "CheckMsgRepeat: Could not send message to COM port: %d\n", unPort);
        }
        // Stays true even if the resend failed, so the command is not carried out a second time.
        bRepeat = true;
    }
    poPort->unLastReceived = oReceived.GetSeqNo();
    return bRepeat;
}

bool ComSyncC::SendSync(ComProtocolC& oMessage, ComProtocolC& oAnswer, unsigned long ulTimeoutMs, int /*nFourth*/,
                        uint16_t unPort)
{
    if (PortOf(unPort) == nullptr)
    {
        return false;
    }
    oMessage.SetSeqNo(NextSeqNo(unPort));
    UTL_LOG(UTL::LOG_Debug, "SendSync: Sending message to COM port: %d\n", unPort);
    // Set before the send, and cleared on each way out below.
    SetBusy(true);
    if (!Send(unPort, oMessage))
    {
        UTL_LOG(UTL::LOG_Info, "SendSync: Could not send message to COM port: %d\n", unPort);
        SetBusy(false);
        return false;
    }
    const uint8_t ucSeqNo = oMessage.GetSeqNo();
    const bool bAnswered = WaitForAnswer(oAnswer, ulTimeoutMs, [ucSeqNo](const STW::ComProtocolC& oReceived) {
        // As the numbers given out are never 0, a message that answers nothing cannot match.
        return oReceived.GetAnswerSeqNo() == ucSeqNo;
    });
    SetBusy(false);
    if (!bAnswered)
    {
        // Leaves nothing in oAnswer that could be mistaken for the reply.
        oAnswer.Init();
    }
    return bAnswered;
}

bool ComSyncC::SendSyncByRole(ComProtocolC& oMessage, ComProtocolC& oAnswer, unsigned long ulTimeoutMs, int nFourth,
                              uint16_t unRole)
{
    if (unRole >= unROLE_COUNT)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    const uint16_t unPort = GetLink(unRole);
    // A role not heard yet has link 0 and fails here, before PortOf would report a bad port.
    return unPort != 0 && SendSync(oMessage, oAnswer, ulTimeoutMs, nFourth, unPort);
}
} // namespace FFX
