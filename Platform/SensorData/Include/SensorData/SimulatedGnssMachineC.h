#pragma once
#include "SensorData/GnssMachineCodecC.h"
#include "SensorData/SimulatedMachinePcC.h"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace SensorData
{
// The GNSS machine system the host simulates, beside the machine PC, on the serial port
// it is told: it sends the total station's commands and the GNSS side's messages by name
// (numbered 17 ... 255, 16, ..., its peer class in byte 7), repeats its last frame or
// sends any bytes, sends resection targets from the prism's position as GNSS sees it,
// and answers the total station's two requests: its GNSS position and its targets'
// accuracy. It acknowledges none of the total station's events and keeps every frame
// both ways, decoded.
class SimulatedGnssMachineC
{
public:
    static constexpr uint8_t FIRST_SEQ_NO = 17;
    static constexpr uint8_t DEFAULT_PEER = 2;
    static constexpr int64_t ANSWER_DELAY_MS = 20;
    static constexpr double NO_HEIGHT = -9999.0;
    using LogEntryS = SimulatedMachinePcC::LogEntryS;
    using PointT = std::array<double, 3>;

    static SimulatedGnssMachineC& Instance();
    void Reset();

    void SetSender(std::function<bool(const std::string& strBytes)> fnSend) { m_fnSend = std::move(fnSend); }
    void SetScheduler(std::function<void(int64_t llDueMs, std::function<void()> fnWork)> fnSchedule)
    {
        m_fnSchedule = std::move(fnSchedule);
    }
    // Where the prism's reflector is now, in the world; none without a prism.
    void SetPrismSource(std::function<std::optional<PointT>()> fnPrism) { m_fnPrism = std::move(fnPrism); }
    void SetPort(const std::string& strPort) { m_strPort = strPort; }
    const std::string& GetPort() const { return m_strPort; }
    bool IsOn() const { return !m_strPort.empty(); }
    void SetPeerClass(uint8_t ucPeer) { m_ucPeer = ucPeer; }
    uint8_t GetPeerClass() const { return m_ucPeer; }

    // A message by name (without "MID_") or "0x<id>" without data; false with the reason.
    bool Send(const std::string& strMessage, const std::vector<std::string>& vstrValues, std::string& strError);
    void SetNextSeqNo(uint8_t ucSeqNo) { m_ucNextSeqNo = ucSeqNo; }
    bool Repeat();
    bool SendRaw(const std::string& strBytes);
    // A resection target: the prism's reflector now, shifted by (dE, dN), as GNSS position
    // (its height only with b3D) and the angles and slope distance of the last tracking
    // data; false (with the reason) without a prism or before any tracking data.
    bool SendTarget(bool bNew, double dEastShift, double dNorthShift, bool b3D, std::string& strError);
    // What the GNSS position request is answered with: none, the prism shifted, or fixed.
    void SetGnssNone() { m_eGnss = GNSS_None; }
    void SetGnssPrism(double dEastShift, double dNorthShift);
    void SetGnssFixed(double dEast, double dNorth, double dHeight);
    void SetAccuracy(double dPosition, double dHeight) { m_oAccuracy = std::array<double, 2>{dPosition, dHeight}; }

    void OnReceived(const std::string& strBytes);
    std::vector<LogEntryS> TakeLog();

private:
    enum GnssE
    {
        GNSS_None,
        GNSS_Prism,
        GNSS_Fixed
    };
    SimulatedGnssMachineC() = default;
    bool BuildMessage(const std::string& strMessage, const std::vector<std::string>& vstrValues, uint16_t& unId,
                      std::string& strData, std::string& strError) const;
    uint8_t TakeSeqNo();
    bool Write(const std::string& strBytes);
    void Answer(const MachinePcCodecC::FrameS& oRequest);
    void NoteTrackingData(const MachinePcCodecC::FrameS& oFrame);
    void Log(bool bFromTs, std::string strBytes);
    std::optional<PointT> GnssPosition() const;

    std::function<bool(const std::string&)> m_fnSend;
    std::function<void(int64_t, std::function<void()>)> m_fnSchedule;
    std::function<std::optional<PointT>()> m_fnPrism;
    std::string m_strPort;
    uint8_t m_ucPeer = DEFAULT_PEER;
    uint8_t m_ucNextSeqNo = FIRST_SEQ_NO;
    std::optional<std::string> m_oLastFrame;
    std::string m_strReceived;
    std::vector<LogEntryS> m_voLog;
    GnssE m_eGnss = GNSS_None;
    PointT m_adGnss = {0.0, 0.0, 0.0};
    std::optional<std::array<double, 2>> m_oAccuracy;
    // Hz, V and slope distance of the last tracking data.
    std::optional<std::array<double, 3>> m_oLastSight;
};
} // namespace SensorData
