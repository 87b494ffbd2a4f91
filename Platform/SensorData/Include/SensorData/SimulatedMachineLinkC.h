#pragma once
#include "SensorData/MachinePcCodecC.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace SensorData
{
// What the host's simulated machine computers (the machine PC, the GNSS machine system)
// do alike on their serial port, each with its own codec: messages by name or "0x<id>",
// numbered 17 ... 255, 16, ..., the last frame again or any bytes, frames written at once
// or after a delay, and every frame both ways kept decoded, with the bytes that form none,
// until they are taken.
class SimulatedMachineLinkC
{
public:
    static constexpr uint8_t FIRST_SEQ_NO = 17;

    struct LogEntryS
    {
        int64_t llMs = 0;
        bool bFromTs = false;
        MachinePcCodecC::ItemS oItem;
    };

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

    void SetNextSeqNo(uint8_t ucSeqNo) { m_ucNextSeqNo = ucSeqNo; }
    // The last frame again, byte for byte; false before any.
    bool Repeat();
    bool SendRaw(const std::string& strBytes);
    // What the total station wrote.
    void OnReceived(const std::string& strBytes);
    // Every frame and noise since the last time, in order.
    std::vector<LogEntryS> TakeLog();

protected:
    // The codec's message of a name, and how it cuts a stream into frames.
    using FindT = const MachinePcCodecC::MessageS* (*)(const std::string& strName);
    using ScanT = std::vector<MachinePcCodecC::ItemS> (*)(std::string& strBuffer, bool bFlush);
    SimulatedMachineLinkC(FindT pfnFind, ScanT pfnScan) : m_pfnFind(pfnFind), m_pfnScan(pfnScan) {}
    virtual ~SimulatedMachineLinkC() = default;
    SimulatedMachineLinkC(const SimulatedMachineLinkC&) = delete;
    SimulatedMachineLinkC& operator=(const SimulatedMachineLinkC&) = delete;

    // Off, numbering from 17, nothing kept.
    void ResetLink();
    // The id and data block of a message by name with its values, or of "0x<id>" without
    // data; false with the reason.
    bool BuildMessage(const std::string& strMessage, const std::vector<std::string>& vstrValues, uint16_t& unId,
                      std::string& strData, std::string& strError) const;
    uint8_t TakeSeqNo();
    // Sent now and kept for a repeat.
    bool SendFrame(const std::string& strFrame);
    // Sent and kept for a repeat after the delay, at once without a scheduler.
    void SendFrameAfter(int64_t llDelayMs, const std::string& strFrame);
    // What this side knows of a frame the total station wrote, before it is kept.
    virtual void AnnotateReceived(MachinePcCodecC::FrameS& oFrame) {}
    // A frame the total station wrote with a valid checksum, once kept: the answer.
    virtual void OnFrameReceived(const MachinePcCodecC::FrameS& oFrame) {}
    // A frame this side wrote.
    virtual void OnFrameSent(const MachinePcCodecC::FrameS& oFrame) {}

private:
    bool Write(const std::string& strBytes);
    void LogSent(std::string strBytes);

    FindT m_pfnFind;
    ScanT m_pfnScan;
    std::function<bool(const std::string&)> m_fnSend;
    std::function<void(int64_t, std::function<void()>)> m_fnSchedule;
    std::string m_strPort;
    uint8_t m_ucNextSeqNo = FIRST_SEQ_NO;
    std::optional<std::string> m_oLastFrame;
    std::string m_strReceived;
    std::vector<LogEntryS> m_voLog;
};
} // namespace SensorData
