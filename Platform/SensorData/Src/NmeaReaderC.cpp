#include "Kesta/NmeaReaderC.h"

#include "GMP/UndefinedValue.h"

#include <cmath>
#include <cstdlib>

namespace Kesta
{
namespace
{
constexpr double RAD_PER_DEG = 3.14159265358979323846 / 180.0;
// Longer than a line of any sentence: a stream without line ends is not held whole.
constexpr size_t MAX_LINE = 256;
constexpr double MAX_ALTITUDE = 1.0e5;
constexpr double MAX_GEOID_SEPARATION = 1.0e3;

std::vector<std::string> Split(const std::string& strBody)
{
    std::vector<std::string> v(1);
    for (const char c : strBody)
    {
        if (c == ',')
        {
            v.emplace_back();
        }
        else
        {
            v.back() += c;
        }
    }
    return v;
}

std::optional<double> Number(const std::string& str)
{
    if (str.empty())
    {
        return std::nullopt;
    }
    char* pszEnd = nullptr;
    const double d = std::strtod(str.c_str(), &pszEnd);
    return *pszEnd == '\0' && std::isfinite(d) ? std::optional<double>(d) : std::nullopt;
}

// "ddmm.mmmm" or "dddmm.mmmm" with its hemisphere, in radians; none beyond the largest
// angle of its kind (90 degrees of latitude, 180 of longitude).
std::optional<double> Angle(const std::string& strValue, const std::string& strHemisphere, char cNegative, char cPositive,
                            double dMaxDegrees)
{
    const std::optional<double> od = Number(strValue);
    if (!od || *od < 0.0 || strHemisphere.size() != 1 || (strHemisphere[0] != cNegative && strHemisphere[0] != cPositive))
    {
        return std::nullopt;
    }
    const double dDegrees = std::floor(*od / 100.0);
    const double dMinutes = *od - dDegrees * 100.0;
    if (dMinutes >= 60.0 || dDegrees + dMinutes / 60.0 > dMaxDegrees)
    {
        return std::nullopt;
    }
    const double dAngle = (dDegrees + dMinutes / 60.0) * RAD_PER_DEG;
    return strHemisphere[0] == cNegative ? -dAngle : dAngle;
}

// "hhmmss.sss" in ms of the day; none beyond the day's last hour, so that no number of a
// field made too long reaches an integer.
std::optional<int64_t> TimeOfDay(const std::string& str)
{
    const std::optional<double> od = Number(str);
    if (!od || str.size() < 6 || *od < 0.0 || *od >= 240000.0)
    {
        return std::nullopt;
    }
    const int64_t llHours = static_cast<int64_t>(*od / 10000.0);
    const int64_t llMinutes = static_cast<int64_t>(*od / 100.0) % 100;
    const double dSeconds = *od - static_cast<double>(llHours * 10000 + llMinutes * 100);
    if (llHours > 23 || llMinutes > 59 || dSeconds >= 61.0)
    {
        return std::nullopt;
    }
    return (llHours * 3600 + llMinutes * 60) * 1000 + static_cast<int64_t>(std::llround(dSeconds * 1000.0));
}

// GGA's altitude or geoid separation in metres; none beyond what a receiver on or above the
// earth can give, so that a number spoilt by noise never becomes a height.
std::optional<double> Height(const std::string& str, double dMaxMetres)
{
    const std::optional<double> od = Number(str);
    return od && std::fabs(*od) <= dMaxMetres ? od : std::nullopt;
}

// GGA's quality indicator, a single digit: none beyond it.
std::optional<long> Quality(const std::string& str)
{
    const std::optional<double> od = Number(str);
    if (!od || *od < 0.0 || *od > 9.0)
    {
        return std::nullopt;
    }
    return static_cast<long>(*od);
}

ReceiverC::FixKindE FixOf(long lQuality)
{
    switch (lQuality)
    {
    case 1:
    case 3: return ReceiverC::FIX_Autonomous;
    case 2:
    case 9: return ReceiverC::FIX_CodeDifferential;
    case 4: return ReceiverC::FIX_Fixed;
    case 5: return ReceiverC::FIX_Float;
    default: return ReceiverC::FIX_None;
    }
}

bool ChecksumHolds(const std::string& strBody, const std::string& strHex)
{
    unsigned char ucSum = 0;
    for (const char c : strBody)
    {
        ucSum ^= static_cast<unsigned char>(c);
    }
    char* pszEnd = nullptr;
    const unsigned long ulGiven = std::strtoul(strHex.c_str(), &pszEnd, 16);
    return strHex.size() == 2 && *pszEnd == '\0' && ulGiven == ucSum;
}
} // namespace

std::vector<NmeaReaderC::TimedEpochS> NmeaReaderC::Take(const std::string& strBytes)
{
    std::vector<TimedEpochS> vEpochs;
    for (const char c : strBytes)
    {
        if (c == '\n' || c == '\r')
        {
            TakeLine(m_strPartial, vEpochs);
            m_strPartial.clear();
        }
        else if (m_strPartial.size() < MAX_LINE)
        {
            m_strPartial += c;
        }
    }
    return vEpochs;
}

std::vector<NmeaReaderC::TimedEpochS> NmeaReaderC::Pause()
{
    std::vector<TimedEpochS> vEpochs;
    Complete(vEpochs);
    return vEpochs;
}

std::vector<NmeaReaderC::TimedEpochS> NmeaReaderC::Finish()
{
    std::vector<TimedEpochS> vEpochs;
    TakeLine(m_strPartial, vEpochs);
    m_strPartial.clear();
    Complete(vEpochs);
    m_oGather = GatherS();
    return vEpochs;
}

void NmeaReaderC::TakeLine(const std::string& strLine, std::vector<TimedEpochS>& vEpochs)
{
    // Blanks around a sentence are the line's, not the sentence's; a log's "#" lines are its comments.
    const size_t nFirst = strLine.find_first_not_of(" \t");
    if (nFirst == std::string::npos || strLine[nFirst] == '#')
    {
        return;
    }
    const std::string strSentence = strLine.substr(nFirst, strLine.find_last_not_of(" \t") + 1 - nFirst);
    const size_t nStar = strSentence.rfind('*');
    const bool bFramed = (strSentence[0] == '$' || strSentence[0] == '!') && strLine.size() < MAX_LINE &&
                         nStar != std::string::npos;
    if (!bFramed || !ChecksumHolds(strSentence.substr(1, nStar - 1), strSentence.substr(nStar + 1)) ||
        !TakeSentence(Split(strSentence.substr(1, nStar - 1)), vEpochs))
    {
        ++m_ulSkipped;
    }
}

bool NmeaReaderC::TakeSentence(const std::vector<std::string>& vstrFields, std::vector<TimedEpochS>& vEpochs)
{
    const std::string& strAddress = vstrFields[0];
    // A maker's own sentence ("$PSTI", "$PSRFEPE") is sound but none of ours.
    if (!strAddress.empty() && strAddress[0] == 'P')
    {
        return true;
    }
    if (strAddress.size() != 5)
    {
        return false;
    }
    const std::string strType = strAddress.substr(2);
    if (strType != "GGA" && strType != "GST" && strType != "RMC")
    {
        return true;
    }
    if (vstrFields.size() < (strType == "GGA" ? 15U : strType == "GST" ? 9U : 10U) ||
        (!vstrFields[1].empty() && !TimeOfDay(vstrFields[1])))
    {
        return false;
    }
    // A receiver without a solution may not know the time either: nothing to place in an epoch.
    if (vstrFields[1].empty())
    {
        return true;
    }
    if (!MoveTo(vstrFields[1], vEpochs))
    {
        return true;
    }
    if (strType == "GST")
    {
        const std::optional<double> oLat = Number(vstrFields[6]);
        const std::optional<double> oLon = Number(vstrFields[7]);
        if (oLat && oLon)
        {
            m_oGather.oPlanSigma = std::hypot(*oLat, *oLon);
        }
        m_oGather.oHeightSigma = Number(vstrFields[8]);
        m_oGather.bGst = true;
        if (m_oGather.oEpoch)
        {
            Complete(vEpochs);
        }
        return true;
    }
    if (strType == "RMC")
    {
        return true;
    }
    ReceiverC::EpochS oEpoch;
    const std::optional<long> oQuality = Quality(vstrFields[6]);
    if (!oQuality)
    {
        return false;
    }
    const std::optional<double> oLat = Angle(vstrFields[2], vstrFields[3], 'S', 'N', 90.0);
    const std::optional<double> oLon = Angle(vstrFields[4], vstrFields[5], 'W', 'E', 180.0);
    const std::optional<double> oAltitude = Height(vstrFields[9], MAX_ALTITUDE);
    const std::optional<double> oSeparation = Height(vstrFields[11], MAX_GEOID_SEPARATION);
    // An empty field is missing; one that is there and cannot be read spoils the sentence.
    if ((!oLat && !vstrFields[2].empty()) || (!oLon && !vstrFields[4].empty()) || (!oAltitude && !vstrFields[9].empty()) ||
        (!oSeparation && !vstrFields[11].empty()))
    {
        return false;
    }
    oEpoch.eFix = FixOf(*oQuality);
    // A solution without its position is none: the fix is lost. Without its altitude (a 2D
    // fix) the position has no height.
    if (oEpoch.eFix != ReceiverC::FIX_None && oLat && oLon)
    {
        oEpoch.oPhaseCentre = SensorData::PositionC(
            *oLon, *oLat, oAltitude ? *oAltitude + oSeparation.value_or(0.0) : GMP::UNDEFINED_DOUBLE,
            oAltitude ? 3 : 2, SensorData::PositionC::CK_Geodetic);
        oEpoch.oPhaseCentre.SetGeodeticDatum(SensorData::PositionC::GD_Global);
        oEpoch.oPhaseCentre.SetHeightKind(oAltitude ? SensorData::PositionC::HK_Ellipsoidal : SensorData::PositionC::HK_None);
    }
    else
    {
        oEpoch.eFix = ReceiverC::FIX_None;
    }
    m_oGather.oEpoch = oEpoch;
    if (m_oGather.bGst)
    {
        Complete(vEpochs);
    }
    return true;
}

bool NmeaReaderC::MoveTo(const std::string& strTime, std::vector<TimedEpochS>& vEpochs)
{
    if (strTime == m_oGather.strTime)
    {
        return !m_oGather.bComplete;
    }
    Complete(vEpochs);
    m_oGather = GatherS();
    m_oGather.strTime = strTime;
    return true;
}

void NmeaReaderC::Complete(std::vector<TimedEpochS>& vEpochs)
{
    if (!m_oGather.oEpoch || m_oGather.bComplete)
    {
        return;
    }
    m_oGather.bComplete = true;
    TimedEpochS oTimed;
    oTimed.ulSkipped = m_ulSkipped;
    oTimed.llUtcMs = *TimeOfDay(m_oGather.strTime);
    oTimed.oEpoch = *m_oGather.oEpoch;
    ReceiverC::EpochS& oEpoch = oTimed.oEpoch;
    if (oEpoch.eFix != ReceiverC::FIX_None)
    {
        if (m_oGather.oPlanSigma && m_oGather.oHeightSigma)
        {
            oEpoch.dPlanQuality = *m_oGather.oPlanSigma;
            oEpoch.dHeightQuality = *m_oGather.oHeightSigma;
            oEpoch.d3DQuality = std::hypot(oEpoch.dPlanQuality, oEpoch.dHeightQuality);
        }
        else
        {
            ReceiverC::SetQualities(oEpoch, ReceiverC::DefaultQuality(oEpoch.eFix));
        }
    }
    vEpochs.push_back(oTimed);
}
} // namespace Kesta
