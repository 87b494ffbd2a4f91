#pragma once
#include "FFX_ComDevice.h"

#include <array>
#include <cstdint>

namespace FFX
{
// Numbering per port: every message sent gets the port's next number (17 ... 255, 16,
// ...); a request that comes again with the number of the one before gets the kept
// answer again without being carried out twice. A request to a peer either goes at once
// or waits for its answer.
class ComSyncC : public ComDeviceC
{
public:
    static constexpr uint8_t ucFIRST_SEQ_NO = 16;

    ComSyncC() = default;

    uint8_t NextSeqNo(uint16_t unPort);
    bool CheckMsgRepeat(uint16_t unPort, const ComProtocolC& oReceived);
    // An answer that cannot be sent whole goes out as a failed command: every command
    // gets its one answer.
    bool SendAsync(ComProtocolC& oMessage, uint16_t unPort);
    bool SendAsyncCopy(const ComProtocolC& oMessage, uint16_t unPort);
    bool SendAsyncByRole(ComProtocolC& oMessage, uint16_t unRole);
    bool SendEvent(const ComProtocolC& oMessage, uint16_t unRole);
    // Sends and waits for the message that answers it, in whole seconds from the send;
    // false once they are over, however much else arrives, or at the fifth reply that was
    // no frame. Other messages arriving meanwhile are dropped.
    bool SendSync(ComProtocolC& oMessage, ComProtocolC& oAnswer, unsigned long ulTimeoutMs, int nFourth,
                  uint16_t unPort);
    bool SendSyncByRole(ComProtocolC& oMessage, ComProtocolC& oAnswer, unsigned long ulTimeoutMs, int nFourth,
                        uint16_t unRole);

private:
    struct PortS
    {
        uint8_t ucSeqNo = ucFIRST_SEQ_NO;
        uint16_t unLastReceived = 0;
        ComFFXMessageC oLastAnswer;
        bool bHasLastAnswer = false;
    };

    PortS* PortOf(uint16_t unPort);

    std::array<PortS, unPORT_COUNT> m_aoPorts;
};
} // namespace FFX
