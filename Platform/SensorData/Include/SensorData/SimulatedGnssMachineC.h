#pragma once
#include "SensorData/GnssMachineCodecC.h"
#include "SensorData/SimulatedMachineLinkC.h"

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
class SimulatedGnssMachineC : public SimulatedMachineLinkC
{
public:
    static constexpr uint8_t DEFAULT_PEER = 2;
    static constexpr int64_t ANSWER_DELAY_MS = 20;
    static constexpr double NO_HEIGHT = -9999.0;
    using PointT = std::array<double, 3>;

    static SimulatedGnssMachineC& Instance();
    void Reset();

    // Where the prism's reflector is now, in the world; none without a prism.
    void SetPrismSource(std::function<std::optional<PointT>()> fnPrism) { m_fnPrism = std::move(fnPrism); }
    void SetPeerClass(uint8_t ucPeer) { m_ucPeer = ucPeer; }
    uint8_t GetPeerClass() const { return m_ucPeer; }

    // A message by name (without "MID_") or "0x<id>" without data; false with the reason.
    bool Send(const std::string& strMessage, const std::vector<std::string>& vstrValues, std::string& strError);
    // A resection target: the prism's reflector now, shifted by (dE, dN), as GNSS position
    // (its height only with b3D) and the angles and slope distance of the last tracking
    // data; false (with the reason) without a prism or before any tracking data.
    bool SendTarget(bool bNew, double dEastShift, double dNorthShift, bool b3D, std::string& strError);
    // What the GNSS position request is answered with: none, the prism shifted, or fixed.
    void SetGnssNone() { m_eGnss = GNSS_None; }
    void SetGnssPrism(double dEastShift, double dNorthShift);
    void SetGnssFixed(double dEast, double dNorth, double dHeight);
    void SetAccuracy(double dPosition, double dHeight) { m_oAccuracy = std::array<double, 2>{dPosition, dHeight}; }

private:
    enum GnssE
    {
        GNSS_None,
        GNSS_Prism,
        GNSS_Fixed
    };
    SimulatedGnssMachineC();
    // The last tracking data noted, the requests answered.
    void OnFrameReceived(const MachinePcCodecC::FrameS& oFrame) override;
    void Answer(const MachinePcCodecC::FrameS& oRequest);
    void NoteTrackingData(const MachinePcCodecC::FrameS& oFrame);
    std::optional<PointT> GnssPosition() const;

    std::function<std::optional<PointT>()> m_fnPrism;
    uint8_t m_ucPeer = DEFAULT_PEER;
    GnssE m_eGnss = GNSS_None;
    PointT m_adGnss = {0.0, 0.0, 0.0};
    std::optional<std::array<double, 2>> m_oAccuracy;
    // Hz, V and slope distance of the last tracking data.
    std::optional<std::array<double, 3>> m_oLastSight;
};
} // namespace SensorData
