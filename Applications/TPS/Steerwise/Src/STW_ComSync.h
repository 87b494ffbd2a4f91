#pragma once
#include "STW_ComAdapter.h"

#include <cstdint>

namespace STW
{
// Numbering on the link: every message sent gets the next number (17 ... 255, 16, ...),
// an answer names its request's number, and a request that comes again with the number
// of the one before gets the same answer again without being carried out twice. Sending
// either goes on at once or waits for the machine PC's answer.
class ComSyncC : public ComAdapterC
{
public:
    static constexpr uint8_t ucFIRST_SEQ_NO = 16;
    static constexpr long MSG_NoAnswer = 6502;

    ComSyncC() = default;

    // An answer that cannot be sent whole goes out as a failed command: every request
    // gets its one answer.
    bool SendAsync(ComMessageC& oMessage);
    // Waits for the message that answers this one; false once the time-out from the send
    // is over, however much else the machine PC sends, or after the fifth reply that was
    // no frame. The machine PC's own messages arriving meanwhile are dropped.
    bool SendSync(ComMessageC& oMessage, ComMessageC& oAnswer, unsigned long ulTimeoutMs);
    // The same until an answer comes or the user no longer wants to send again.
    bool SendSyncRepeat(ComMessageC& oMessage, ComMessageC& oAnswer, unsigned long ulTimeoutMs);
    // True when the request repeats the one before: its kept answer went out again.
    bool CheckMsgRepeat(const ComProtocolC& oReceived);
    bool IsSyncAnswer(const ComProtocolC& oReceived) const;

private:
    void AdvanceSeqNo(ComProtocolC& oMessage);

    uint8_t m_ucSeqNo = ucFIRST_SEQ_NO;
    uint16_t m_unLastReceivedSeqNo = 0;
    ComMessageC m_oLastAnswer;
    bool m_bHasLastAnswer = false;
};
} // namespace STW
