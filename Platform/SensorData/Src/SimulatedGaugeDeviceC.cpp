#include "SensorData/SimulatedGaugeDeviceC.h"

#include "Common/DeviceClockC.h"

#include <charconv>
#include <cmath>

namespace SensorData
{
namespace
{
constexpr double PI = 3.14159265358979323846;

char XorOf(const std::string& str)
{
    char c = 0;
    for (const char cByte : str)
    {
        c = static_cast<char>(c ^ cByte);
    }
    return c;
}

} // namespace

SimulatedGaugeDeviceC& SimulatedGaugeDeviceC::Instance()
{
    static SimulatedGaugeDeviceC s_oDevice;
    return s_oDevice;
}

SimulatedGaugeDeviceC::SimulatedGaugeDeviceC()
{
    // The queue that will hold the device's periods must outlive the device: asking it to
    // drop work there is none of yet makes it now, before the device.
    DeviceClockC::Instance().Cancel(this);
}

SimulatedGaugeDeviceC::~SimulatedGaugeDeviceC()
{
    StopSending();
}

void SimulatedGaugeDeviceC::Reset()
{
    StopSending();
    m_eProtocol = PRO_None;
    m_strPort = DEFAULT_PORT;
    m_bPortOpen = false;
    m_bStarted = false;
    m_dGaugeMm = 1435.0;
    m_dCantMm = 0.0;
    m_oDistanceM.reset();
    m_dHeadMm = 65.0;
    m_dReflectorOffsetMm = 120.0;
    m_dReflectorHeightMm = 480.0;
    m_oCalibration = CalibrationS();
    m_bTurned = false;
    m_bSilent = false;
    m_strPending.clear();
    m_vstrWrites.clear();
}

void SimulatedGaugeDeviceC::SetProtocol(ProtocolE eProtocol, const std::string& strPort)
{
    m_eProtocol = eProtocol;
    m_strPort = strPort;
    m_bPortOpen = false;
    m_bStarted = false;
    m_strPending.clear();
    m_vstrWrites.clear();
    UpdateSending();
}

void SimulatedGaugeDeviceC::OnPortOpenChanged(bool bOpen)
{
    m_bPortOpen = bOpen;
    if (!bOpen)
    {
        m_bStarted = false;
        m_strPending.clear();
    }
    UpdateSending();
}

void SimulatedGaugeDeviceC::OnReceived(const std::string& strBytes)
{
    m_vstrWrites.push_back(strBytes);
    while (m_vstrWrites.size() > KEPT_WRITES)
    {
        m_vstrWrites.pop_front();
    }
    // Commands end with CR; what comes before the next command (a LF) is no part of it.
    for (const char c : strBytes)
    {
        if (c == '\r')
        {
            TakeCommand(m_strPending);
            m_strPending.clear();
        }
        else if (c != '\n')
        {
            m_strPending += c;
        }
    }
}

void SimulatedGaugeDeviceC::TakeCommand(const std::string& strCommand)
{
    if (m_eProtocol == PRO_RlmAbsolute && strCommand == "C")
    {
        Send(RlmAbsoluteAnswer());
        return;
    }
    if (m_eProtocol != PRO_Tracktelo || strCommand.size() < 3 || strCommand.compare(0, 2, "$;") != 0)
    {
        return;
    }
    // The start and stop commands of the cable and the radio link; I and T are taken and
    // only recorded.
    const char cCommand = strCommand[2];
    if (cCommand == 'A' || cCommand == 'B')
    {
        m_bStarted = true;
    }
    else if (cCommand == 'C' || cCommand == 'c')
    {
        m_bStarted = false;
    }
    UpdateSending();
}

void SimulatedGaugeDeviceC::SetTrack(double dGaugeMm, double dCantMm, std::optional<double> oDistanceM)
{
    m_dGaugeMm = dGaugeMm;
    m_dCantMm = dCantMm;
    m_oDistanceM = oDistanceM;
}

void SimulatedGaugeDeviceC::SetReflector(double dOffsetMm, double dHeightMm)
{
    m_dReflectorOffsetMm = dOffsetMm;
    m_dReflectorHeightMm = dHeightMm;
}

bool SimulatedGaugeDeviceC::SendRaw(const std::string& strBytes)
{
    return m_eProtocol != PRO_None && m_fnSend && m_fnSend(strBytes);
}

double SimulatedGaugeDeviceC::InclinationDeg() const
{
    return std::asin(GetCantMm() / (m_dGaugeMm + m_dHeadMm)) * 180.0 / PI;
}

std::string SimulatedGaugeDeviceC::RlmLine() const
{
    return "R " + Number(InclinationDeg()) + " 0 0 " + Number(m_dGaugeMm) + " 0 " + Number(m_dReflectorOffsetMm) + " " +
           Number(m_dReflectorHeightMm) + " 0\r\n";
}

std::string SimulatedGaugeDeviceC::RlmAbsoluteAnswer() const
{
    const double dInc = (InclinationDeg() + m_oCalibration.dBiasDeg) * PI / 180.0 * 1000.0;
    const double dV2 = m_oCalibration.dZero - (m_dGaugeMm - m_oCalibration.dWidthMm) * m_oCalibration.dScale;
    return "*" + Number(dInc) + ";INC\r*0;POS\r*0;V1\r*" + Number(dV2) + ";V2\r*0;V3\r*12.5;BAT\r*0;ENC\r";
}

std::string SimulatedGaugeDeviceC::TrackteloLine() const
{
    const std::string strTrack = Number(GetCantMm() / 1000.0) + ";" + Number(m_dGaugeMm / 1000.0) + ";";
    return TrackteloFrame(m_oDistanceM ? "$;A;" + Number(*m_oDistanceM) + ";" + strTrack + "0;" : "$;A;0;" + strTrack);
}

std::string SimulatedGaugeDeviceC::TrackteloFrame(const std::string& strFields)
{
    for (char cPad = '0'; cPad <= '9'; ++cPad)
    {
        const std::string strBefore = strFields + cPad + ";";
        const char cCheck = XorOf(strBefore);
        if (cCheck > 0x20 && cCheck < 0x7f && cCheck != ';' && cCheck != '$')
        {
            return strBefore + cCheck + ";\r\n";
        }
    }
    return strFields + "0;?;\r\n";
}

std::string SimulatedGaugeDeviceC::Number(double dValue)
{
    char aBuffer[64];
    const std::to_chars_result oResult = std::to_chars(aBuffer, aBuffer + sizeof aBuffer, dValue, std::chars_format::fixed);
    return std::string(aBuffer, oResult.ptr);
}

void SimulatedGaugeDeviceC::SchedulePeriod(int64_t llDueMs)
{
    DeviceClockC::Instance().PostAt(this, llDueMs, [this, llDueMs] { OnPeriod(llDueMs); });
}

void SimulatedGaugeDeviceC::OnPeriod(int64_t llDueMs)
{
    // The next period is counted from this one's due time, so that late delivery does not
    // make the device drift; it is queued before the line is sent, which may stop it.
    SchedulePeriod(llDueMs + PERIOD_MS);
    if (m_eProtocol == PRO_Rlm)
    {
        Send(RlmLine());
    }
    else if (m_eProtocol == PRO_Tracktelo)
    {
        Send(TrackteloLine());
    }
}

void SimulatedGaugeDeviceC::UpdateSending()
{
    const bool bSends = m_bPortOpen && (m_eProtocol == PRO_Rlm || (m_eProtocol == PRO_Tracktelo && m_bStarted));
    if (!bSends)
    {
        StopSending();
    }
    else if (!m_bSending)
    {
        m_bSending = true;
        SchedulePeriod(DeviceClockC::Instance().GetMilliseconds() + PERIOD_MS);
    }
}

void SimulatedGaugeDeviceC::StopSending()
{
    // A device that is not sending has nothing queued; the device lives as long as its
    // library and may be destroyed after the queue.
    if (m_bSending)
    {
        m_bSending = false;
        DeviceClockC::Instance().Cancel(this);
    }
}

void SimulatedGaugeDeviceC::Send(const std::string& strBytes)
{
    if (!m_bSilent && m_fnSend)
    {
        m_fnSend(strBytes);
    }
}
} // namespace SensorData
