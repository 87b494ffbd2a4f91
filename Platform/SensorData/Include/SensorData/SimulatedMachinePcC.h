#pragma once
#include "SensorData/MachinePcCodecC.h"
#include "SensorData/SimulatedMachineLinkC.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace SensorData
{
// The machine PC the host simulates, one a run, on the serial port it is told: it sends the
// machine PC's messages by name, numbered 17 ... 255, 16, ..., repeats its last frame or
// sends any bytes, and answers each command of the total station after its delay with an
// acknowledgement, or with the answer queued for that command. It keeps every frame both
// ways, decoded, and the bytes that form none, until they are taken.
class SimulatedMachinePcC : public SimulatedMachineLinkC
{
public:
    static constexpr int64_t DEFAULT_DELAY_MS = 50;

    static SimulatedMachinePcC& Instance();
    // Off, numbering from 17, the default delay, nothing queued or kept.
    void Reset();

    // A message by name (without "MID_") or "0x<id>" without data; false with the reason.
    bool Send(const std::string& strMessage, const std::vector<std::string>& vstrValues, std::string& strError);
    void SetDelay(int64_t llMs) { m_llDelayMs = llMs; }
    // The next time the total station sends that command it gets this reply (a name, or
    // "0x<id>"), with the values, or none at all for "NONE".
    bool QueueAnswer(const std::string& strCommand, const std::string& strReply, const std::vector<std::string>& vstrValues,
                     std::string& strError);

private:
    SimulatedMachinePcC();
    struct ReplyS
    {
        bool bNone = false;
        uint16_t unId = 0;
        std::string strData;
    };
    void AnnotateReceived(MachinePcCodecC::FrameS& oFrame) override;
    void OnFrameReceived(const MachinePcCodecC::FrameS& oCommand) override;
    void OnFrameSent(const MachinePcCodecC::FrameS& oFrame) override;

    int64_t m_llDelayMs = DEFAULT_DELAY_MS;
    std::map<uint16_t, std::vector<ReplyS>> m_mapReplies;
    // The ids of the frames sent, by their numbers, for the answers that depend on them.
    std::map<uint8_t, uint16_t> m_mapSentIds;
};
} // namespace SensorData
