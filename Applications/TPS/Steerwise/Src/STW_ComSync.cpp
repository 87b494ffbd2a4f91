/*
 * Numbers outgoing messages and matches answers to requests in both directions. SendAsync sends
 * and keeps the last answer given, which CheckMsgRepeat sends again when a request is repeated.
 * SendSync sends and waits until IsSyncAnswer accepts a message, and SendSyncRepeat wraps it in a
 * question to the user. All sending shares the one counter m_ucSeqNo.
 */
#include "STW_ComSync.h"

#include "ABL/MessageC.h"
#include "GUI/AppManagerC.h"
#include "GUI/MessageDialogC.h"
#include "STW_SteerwiseAppl.h"
#include "UTL/Report.h"

namespace STW
{
namespace
{
constexpr long lAPPL_ID = 10140;
constexpr unsigned long ulTOK_NoAnswer = 33;
constexpr long lBTN_SendAgainOrGiveUp = GUI::MessageDialogC::BTN_Yes + GUI::MessageDialogC::BTN_Ok;

// Asked through the application's boxes, so that the machine PC's stop or shutdown while it
// is open closes it; without the application (it is gone) on its own.
long AskSendAgain()
{
    const ABL::MessageC oAsk(2, ComSyncC::MSG_NoAnswer, lAPPL_ID, ulTOK_NoAnswer, lBTN_SendAgainOrGiveUp, -1);
    auto* poAppl = dynamic_cast<SteerwiseApplC*>(GUI::AppManagerC::Instance().GetApplication(SteerwiseApplC::APP_ID));
    return poAppl != nullptr ? poAppl->ShowMessage(oAsk) : oAsk.Show();
}
} // namespace

void ComSyncC::AdvanceSeqNo(ComProtocolC& oMessage)
{
    // 0 to 15 are never given out, so that an answer's request number is never 0.
    m_ucSeqNo = m_ucSeqNo == 255 ? ucFIRST_SEQ_NO : static_cast<uint8_t>(m_ucSeqNo + 1);
    oMessage.SetSeqNo(m_ucSeqNo);
}

bool ComSyncC::SendAsync(ComMessageC& oMessage)
{
    AdvanceSeqNo(oMessage);
    const ComMessageC* poSent = &oMessage;
    ComMessageC oFailed;
    // The substitute carries the same two numbers, so the machine PC can still match it to its
    // request. An incomplete message that answers nothing is passed to Send unchanged.
    if (oMessage.IsIncomplete() && oMessage.GetAnswerSeqNo() != 0)
    {
        oFailed.SetSeqNo(oMessage.GetSeqNo());
        oFailed.SetAnswerSeqNo(oMessage.GetAnswerSeqNo());
        oFailed.SetMsgId(MID_E_CmdFailed);
        poSent = &oFailed;
    }
    if (!Send(*poSent))
    {
        UTL_LOG(UTL::LOG_Info, "SendAsync: Could not send message to COM port\n");
        return false;
    }
    // Events are not kept, so one sent in between does not displace the answer that a repeated
    // request needs.
    if (poSent->GetAnswerSeqNo() != 0)
    {
        m_oLastAnswer = *poSent;
        m_bHasLastAnswer = true;
    }
    return true;
}

bool ComSyncC::CheckMsgRepeat(const ComProtocolC& oReceived)
{
    bool bRepeat = false;
    if (oReceived.GetSeqNo() == m_unLastReceivedSeqNo && m_bHasLastAnswer)
    {
        UTL_LOG(UTL::LOG_Info, "CheckMsgRepeat: Repeat message\n");
        if (!Send(m_oLastAnswer))
        {
            UTL_LOG(UTL::LOG_Info, "CheckMsgRepeat: Could not send message to COM port\n");
        }
        // Set even if sending again failed: the request was carried out before and must not be
        // carried out twice.
        bRepeat = true;
    }
    m_unLastReceivedSeqNo = oReceived.GetSeqNo();
    return bRepeat;
}

bool ComSyncC::IsSyncAnswer(const ComProtocolC& oReceived) const
{
    // Zero marks a message that answers nothing. Only the number given out last matches.
    return oReceived.GetAnswerSeqNo() != 0 && oReceived.GetAnswerSeqNo() == m_ucSeqNo;
}

bool ComSyncC::SendSync(ComMessageC& oMessage, ComMessageC& oAnswer, unsigned long ulTimeoutMs)
{
    // Must come before the wait, as IsSyncAnswer compares with the number set here.
    AdvanceSeqNo(oMessage);
    SetBusy(true);
    if (!Send(oMessage))
    {
        UTL_LOG(UTL::LOG_Info, "SendSync: Could not send message to COM port\n");
        SetBusy(false);
        return false;
    }
    const bool bAnswered =
        WaitForAnswer(oAnswer, ulTimeoutMs, [this](const ComProtocolC& oReceived) { return IsSyncAnswer(oReceived); });
    SetBusy(false);
    return bAnswered;
}

bool ComSyncC::SendSyncRepeat(ComMessageC& oMessage, ComMessageC& oAnswer, unsigned long ulTimeoutMs)
{
    // Each try gets a new number, so a late answer to an earlier try no longer matches.
    while (!SendSync(oMessage, oAnswer, ulTimeoutMs))
    {
        if (AskSendAgain() != GUI::MessageDialogC::BTN_Yes)
        {
            return false;
        }
    }
    return true;
}
} // namespace STW
