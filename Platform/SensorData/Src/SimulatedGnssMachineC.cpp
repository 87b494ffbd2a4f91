/*
 * Plays a machine that takes its position from GNSS and exchanges frames with a total station.
 * Received frames first update the last known sight, then may cause a delayed answer through the
 * link's base class. Positions come either from a fixed point or from the prism callback plus a
 * shift. Sending a target needs both that callback's prism and an earlier valid tracking frame.
 */
#include "SensorData/SimulatedGnssMachineC.h"

#include <cstdio>

namespace SensorData
{
namespace
{
using C = MachinePcCodecC;
constexpr uint16_t ID_GetGpsPosition = 0x1120;
constexpr uint16_t ID_GpsPosition = 0x1220;
constexpr uint16_t ID_GetAccuracy = 0x1135;
constexpr uint16_t ID_Accuracy = 0x1235;
constexpr uint16_t ID_TrackingData = 0x2410;
constexpr uint16_t ID_CalcResection = 0x2150;

std::string Number(double d)
{
    char sz[40];
    // Seventeen significant digits let a double survive the way through text and back unchanged.
    std::snprintf(sz, sizeof sz, "%.17g", d);
    return sz;
}

// A missing parameter and one that holds another type both give 0.0, so callers must check the
// layout first.
double ParamOf(const C::FrameS& oFrame, const char* pszName)
{
    for (const auto& [strName, value] : oFrame.vParams)
    {
        if (strName == pszName)
        {
            if (const auto* pd = std::get_if<double>(&value))
            {
                return *pd;
            }
        }
    }
    return 0.0;
}
} // namespace

SimulatedGnssMachineC& SimulatedGnssMachineC::Instance()
{
    static SimulatedGnssMachineC s_oMachine;
    return s_oMachine;
}

SimulatedGnssMachineC::SimulatedGnssMachineC()
    : SimulatedMachineLinkC([](const std::string& strName) { return GnssMachineCodecC::Find(strName); },
                            &GnssMachineCodecC::Scan)
{
}

// The prism callback survives a reset. The stored coordinates also stay, but are not read while
// the mode is GNSS_None.
void SimulatedGnssMachineC::Reset()
{
    ResetLink();
    m_ucPeer = DEFAULT_PEER;
    m_eGnss = GNSS_None;
    m_oAccuracy.reset();
    m_oLastSight.reset();
}

bool SimulatedGnssMachineC::Send(const std::string& strMessage, const std::vector<std::string>& vstrValues,
                                 std::string& strError)
{
    uint16_t unId = 0;
    std::string strData;
    if (!BuildMessage(strMessage, vstrValues, unId, strData, strError))
    {
        return false;
    }
    // The sequence number is taken after the message was built, so a refused message leaves no
    // gap. The 0 stands where an answer puts the number of its request.
    return SendFrame(GnssMachineCodecC::BuildFrame(unId, TakeSeqNo(), 0, m_ucPeer, strData));
}

void SimulatedGnssMachineC::SetGnssPrism(double dEastShift, double dNorthShift)
{
    m_eGnss = GNSS_Prism;
    // In prism mode this array holds a shift, in fixed mode a position. The height shift is not
    // read.
    m_adGnss = {dEastShift, dNorthShift, 0.0};
}

void SimulatedGnssMachineC::SetGnssFixed(double dEast, double dNorth, double dHeight)
{
    m_eGnss = GNSS_Fixed;
    m_adGnss = {dEast, dNorth, dHeight};
}

std::optional<SimulatedGnssMachineC::PointT> SimulatedGnssMachineC::GnssPosition() const
{
    if (m_eGnss == GNSS_Fixed)
    {
        return m_adGnss;
    }
    const std::optional<PointT> oPrism = m_eGnss == GNSS_Prism && m_fnPrism ? m_fnPrism() : std::nullopt;
    if (!oPrism)
    {
        return std::nullopt;
    }
    // A prism at (100, 200, 5) with shifts 1 and -2 gives (101, 198, 5).
    return PointT{(*oPrism)[0] + m_adGnss[0], (*oPrism)[1] + m_adGnss[1], (*oPrism)[2]};
}

bool SimulatedGnssMachineC::SendTarget(bool bNew, double dEastShift, double dNorthShift, bool b3D,
                                       std::string& strError)
{
    const std::optional<PointT> oPrism = m_fnPrism ? m_fnPrism() : std::nullopt;
    if (!oPrism)
    {
        strError = "GMS TARGET without a prism";
        return false;
    }
    if (!m_oLastSight)
    {
        strError = "GMS TARGET before the total station sent tracking data";
        return false;
    }
    // The order is that of the message's values: new flag, east, north, height, then the last
    // sight's angles and slope distance.
    const std::vector<std::string> vstrValues = {
        bNew ? "1" : "0",
        Number((*oPrism)[0] + dEastShift),
        Number((*oPrism)[1] + dNorthShift),
        Number(b3D ? (*oPrism)[2] : NO_HEIGHT),
        Number((*m_oLastSight)[0]),
        Number((*m_oLastSight)[1]),
        Number((*m_oLastSight)[2])};
    const C::MessageS* poMessage = GnssMachineCodecC::Find(ID_CalcResection);
    return poMessage != nullptr && Send(poMessage->pszName, vstrValues, strError);
}

void SimulatedGnssMachineC::OnFrameReceived(const C::FrameS& oFrame)
{
    NoteTrackingData(oFrame);
    Answer(oFrame);
}

void SimulatedGnssMachineC::NoteTrackingData(const C::FrameS& oFrame)
{
    // A frame with an invalid layout leaves the previous sight standing, as ParamOf would turn its
    // missing values into zeros.
    if (oFrame.unId == ID_TrackingData && oFrame.bLayoutValid)
    {
        m_oLastSight = std::array<double, 3>{ParamOf(oFrame, "Hz"), ParamOf(oFrame, "V"), ParamOf(oFrame, "SlopeDistance")};
    }
}

void SimulatedGnssMachineC::Answer(const C::FrameS& oRequest)
{
    std::string strData;
    uint16_t unAnswer = 0;
    if (oRequest.unId == ID_GetGpsPosition)
    {
        const std::optional<PointT> oPosition = GnssPosition();
        const PointT adAt = oPosition.value_or(PointT{0.0, 0.0, 0.0});
        std::string strError;
        C::EncodeData(*GnssMachineCodecC::Find(ID_GpsPosition),
                      {oPosition ? "1" : "0", Number(adAt[0]), Number(adAt[1]), Number(adAt[2])}, strData, strError);
        unAnswer = ID_GpsPosition;
    }
    else if (oRequest.unId == ID_GetAccuracy && m_oAccuracy)
    {
        std::string strError;
        C::EncodeData(*GnssMachineCodecC::Find(ID_Accuracy), {Number((*m_oAccuracy)[0]), Number((*m_oAccuracy)[1])},
                      strData, strError);
        unAnswer = ID_Accuracy;
    }
    // An accuracy request stays unanswered while no accuracy is set, whereas a position request
    // without a position is answered with flag 0 and zeros.
    if (unAnswer == 0)
    {
        return;
    }
    // The answer goes to the peer that asked, not to m_ucPeer, and takes its sequence number now,
    // before the delay.
    SendFrameAfter(ANSWER_DELAY_MS,
                   GnssMachineCodecC::BuildFrame(unAnswer, TakeSeqNo(), oRequest.ucSeqNo, oRequest.ucPeer, strData));
}
} // namespace SensorData
