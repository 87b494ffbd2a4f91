#pragma once
#include "SensorData/MachinePcCodecC.h"

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace SensorData
{
// The machine PC the host simulates, one a run, on the serial port it is told: it sends the
// machine PC's messages by name, numbered 17 ... 255, 16, ..., repeats its last frame or
// sends any bytes, and answers each command of the total station after its delay with an
// acknowledgement, or with the answer queued for that command. It keeps every frame both
// ways, decoded, and the bytes that form none, until they are taken.
class SimulatedMachinePcC
{
public:
    static constexpr int64_t DEFAULT_DELAY_MS = 50;
    static constexpr uint8_t FIRST_SEQ_NO = 17;

    struct LogEntryS
    {
        int64_t llMs = 0;
        bool bFromTs = false;
        MachinePcCodecC::ItemS oItem;
    };

    static SimulatedMachinePcC& Instance();
    // Off, numbering from 17, the default delay, nothing queued or kept.
    void Reset();

    // How it reaches its port: what it sends (false when the port takes nothing), and how
    // work is done later (at a time of the clock).
    void SetSender(std::function<bool(const std::string& strBytes)> fnSend) { m_fnSend = std::move(fnSend); }
    void SetScheduler(std::function<void(int64_t llDueMs, std::function<void()> fnWork)> fnSchedule)
    {
        m_fnSchedule = std::move(fnSchedule);
    }
    void SetPort(const std::string& strPort) { m_strPort = strPort; }
    const std::string& GetPort() const { return m_strPort; }
    bool IsOn() const { return !m_strPort.empty(); }

    // A message by name (without "MID_") or "0x<id>" without data; false with the reason.
    bool Send(const std::string& strMessage, const std::vector<std::string>& vstrValues, std::string& strError);
    void SetNextSeqNo(uint8_t ucSeqNo) { m_ucNextSeqNo = ucSeqNo; }
    // The last frame again, byte for byte; false before any.
    bool Repeat();
    bool SendRaw(const std::string& strBytes);
    void SetDelay(int64_t llMs) { m_llDelayMs = llMs; }
    // The next time the total station sends that command it gets this reply (a name, or
    // "0x<id>"), with the values, or none at all for "NONE".
    bool QueueAnswer(const std::string& strCommand, const std::string& strReply, const std::vector<std::string>& vstrValues,
                     std::string& strError);

    // What the total station wrote.
    void OnReceived(const std::string& strBytes);
    // Every frame and noise since the last time, in order.
    std::vector<LogEntryS> TakeLog();

private:
    SimulatedMachinePcC() = default;
    struct ReplyS
    {
        bool bNone = false;
        uint16_t unId = 0;
        std::string strData;
    };
    bool BuildMessage(const std::string& strMessage, const std::vector<std::string>& vstrValues, uint16_t& unId,
                      std::string& strData, std::string& strError) const;
    uint8_t TakeSeqNo();
    bool Write(const std::string& strBytes);
    void Answer(const MachinePcCodecC::FrameS& oCommand);
    void Log(bool bFromTs, std::string strBytes);

    std::function<bool(const std::string&)> m_fnSend;
    std::function<void(int64_t, std::function<void()>)> m_fnSchedule;
    std::string m_strPort;
    uint8_t m_ucNextSeqNo = FIRST_SEQ_NO;
    int64_t m_llDelayMs = DEFAULT_DELAY_MS;
    std::optional<std::string> m_oLastFrame;
    std::map<uint16_t, std::vector<ReplyS>> m_mapReplies;
    // The ids of the frames sent, by their numbers, for the answers that depend on them.
    std::map<uint8_t, uint16_t> m_mapSentIds;
    std::string m_strReceived;
    std::vector<LogEntryS> m_voLog;
};
} // namespace SensorData
