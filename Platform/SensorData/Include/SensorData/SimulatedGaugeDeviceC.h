#pragma once
#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <string>

namespace SensorData
{
// The track-gauge device the host simulates, one a run, on a serial port it is told: a
// trolley across the rails that measures what the world sets, exactly. It speaks the
// protocol of one of the device families: RLM sends a reading every 250 ms while its port
// is open, RLM absolute answers each poll at once with its raw values, Tracktelo sends
// from its start command to its stop command every 250 ms. Numbers are written in the
// shortest decimal form that reads back as the same double.
class SimulatedGaugeDeviceC
{
public:
    enum ProtocolE
    {
        PRO_None,
        PRO_Rlm,
        PRO_RlmAbsolute,
        PRO_Tracktelo
    };
    // The raw values of RLM absolute: V2 = zero - (gauge - width) * scale, INC in
    // milliradians of the inclination plus the bias.
    struct CalibrationS
    {
        double dZero = 10000.0;
        double dScale = 10.0;
        double dWidthMm = 1435.0;
        double dBiasDeg = 0.0;
    };
    static constexpr long PERIOD_MS = 250;
    static constexpr size_t KEPT_WRITES = 8;
    static constexpr const char* DEFAULT_PORT = "RS232";

    static SimulatedGaugeDeviceC& Instance();
    // No device, and the world's defaults, as a run starts.
    void Reset();

    // How the device reaches its port: what it sends (false when the port takes nothing).
    void SetSender(std::function<bool(const std::string& strBytes)> fnSend) { m_fnSend = std::move(fnSend); }
    // A device of that protocol on the port, which is closed; nothing written to it yet.
    void SetProtocol(ProtocolE eProtocol, const std::string& strPort);
    ProtocolE GetProtocol() const { return m_eProtocol; }
    const std::string& GetPort() const { return m_strPort; }
    // The port's side: opened or closed by the application, and what the application wrote.
    void OnPortOpenChanged(bool bOpen);
    void OnReceived(const std::string& strBytes);
    bool IsPortOpen() const { return m_bPortOpen; }

    // What it measures: cant is the right rail's height minus the left's as the device
    // faces; the distance travelled only for Tracktelo's eight-field lines.
    void SetTrack(double dGaugeMm, double dCantMm, std::optional<double> oDistanceM);
    // The height of the device's axis above the gauge line, so that
    // inclination = asin(cant / (gauge + head)).
    void SetHead(double dHeadMm) { m_dHeadMm = dHeadMm; }
    void SetReflector(double dOffsetMm, double dHeightMm);
    void SetCalibration(const CalibrationS& oCalibration) { m_oCalibration = oCalibration; }
    // Turned end for end on the spot: cant and inclination change sign.
    void Turn() { m_bTurned = !m_bTurned; }
    void SetSilent(bool bSilent) { m_bSilent = bSilent; }
    // One chunk now, as the device would send it.
    bool SendRaw(const std::string& strBytes);

    double GetGaugeMm() const { return m_dGaugeMm; }
    // As the device faces now.
    double GetCantMm() const { return m_bTurned ? -m_dCantMm : m_dCantMm; }
    const std::optional<double>& GetDistanceM() const { return m_oDistanceM; }
    bool IsSilent() const { return m_bSilent; }
    bool IsSending() const { return m_bSending; }
    // The application's last writes, oldest first.
    const std::deque<std::string>& GetWrites() const { return m_vstrWrites; }

    // The lines as the device writes them now.
    std::string RlmLine() const;
    std::string RlmAbsoluteAnswer() const;
    std::string TrackteloLine() const;
    // A Tracktelo frame of those fields (each closed by ";") ending in its pad digit and
    // check character: the first pad whose check is printable and neither separator.
    static std::string TrackteloFrame(const std::string& strFields);
    // The shortest decimal form that reads back as the same double.
    static std::string Number(double dValue);

private:
    SimulatedGaugeDeviceC();
    ~SimulatedGaugeDeviceC();
    double InclinationDeg() const;
    void SchedulePeriod(int64_t llDueMs);
    void OnPeriod(int64_t llDueMs);
    void StopSending();
    void UpdateSending();
    void Send(const std::string& strBytes);
    void TakeCommand(const std::string& strCommand);

    ProtocolE m_eProtocol = PRO_None;
    std::string m_strPort = DEFAULT_PORT;
    bool m_bPortOpen = false;
    bool m_bStarted = false;
    double m_dGaugeMm = 1435.0;
    double m_dCantMm = 0.0;
    std::optional<double> m_oDistanceM;
    double m_dHeadMm = 65.0;
    double m_dReflectorOffsetMm = 120.0;
    double m_dReflectorHeightMm = 480.0;
    CalibrationS m_oCalibration;
    bool m_bTurned = false;
    bool m_bSilent = false;
    std::string m_strPending;
    std::deque<std::string> m_vstrWrites;
    std::function<bool(const std::string&)> m_fnSend;
    bool m_bSending = false;
};
} // namespace SensorData
