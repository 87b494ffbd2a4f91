#include "CVL_RailbugRLMAbsoluteConector.h"

#include "CVL_GaugeDevicePorts.h"
#include "CVL_GaugeReading.h"
#include "CVL_K700Config.h"
#include "CVL_RailbugAbsoluteMessage.h"
#include "GUI/MessageDialogC.h"
#include "ODM/DbApplicationC.h"
#include "UTL/Report.h"

#include <algorithm>
#include <cmath>

namespace CVL
{
namespace
{
constexpr double PI = 3.14159265358979323846;
constexpr unsigned long TOK_NO_CONFIG_FILE = 1114;
constexpr const char* POLL_COMMAND = "C\r";
constexpr size_t MAX_FIELD = 99;

// The end of a field of 1 to 99 characters that are neither the separator nor a NUL.
[[gnu::hot]] const char* FieldEnd(const char* pAt, const char* pLineEnd, char cSeparator)
{
    const char* const pStop = pAt + std::min(MAX_FIELD, static_cast<size_t>(pLineEnd - pAt));
    const char* pEnd = pAt;
    while (pEnd != pStop && *pEnd != cSeparator && *pEnd != '\0')
    {
        ++pEnd;
    }
    return pEnd;
}

// The line as the C library's scan of "*%99[^;];%99[^;]" reads it: a star, the value up
// to its semicolon, the key after it. The views point into the line; the key's view runs
// to the line's end, since a key is known by its first characters, none of them a
// semicolon or a NUL, and the scan's cut of it would end only after them.
[[gnu::hot]] bool ReadValueAndKey(std::string_view strMsg, std::string_view& strValue, std::string_view& strKey)
{
    const char* pAt = strMsg.data();
    const char* const pLineEnd = pAt + strMsg.size();
    if (pAt == pLineEnd || *pAt != '*')
    {
        return false;
    }
    const char* pValueEnd = FieldEnd(++pAt, pLineEnd, ';');
    if (pValueEnd == pAt || pValueEnd == pLineEnd || *pValueEnd != ';')
    {
        return false;
    }
    strValue = std::string_view(pAt, static_cast<size_t>(pValueEnd - pAt));
    strKey = std::string_view(pValueEnd + 1, static_cast<size_t>(pLineEnd - pValueEnd - 1));
    return true;
}

// What strtod makes of the value's start, as the scanned value was read: a whole plain
// decimal without a copy, anything else from its own NUL-ended text.
[[gnu::hot]] double ReadValue(std::string_view strValue)
{
    double dValue = 0.0;
    if (BaseRuleConnectorC::ReadNumber(strValue, dValue))
    {
        return dValue;
    }
    char aValue[MAX_FIELD + 1];
    strValue.copy(aValue, strValue.size());
    aValue[strValue.size()] = '\0';
    return BaseRuleConnectorC::ReadLeadingNumber(aValue);
}
} // namespace

RailbugRLMAbsoluteConectorC::RailbugRLMAbsoluteConectorC()
    : BaseRuleConnectorC(DEVICE_MODEL), m_poMessage(std::make_unique<RailbugAbsoluteMessageC>()),
      m_poConfig(std::make_unique<K700ConfigC>())
{
}

RailbugRLMAbsoluteConectorC::~RailbugRLMAbsoluteConectorC() = default;

bool RailbugRLMAbsoluteConectorC::Connect()
{
    if (!OpenFirstPort(CABLE_PORTS, std::size(CABLE_PORTS)))
    {
        return false;
    }
    GaugeReadingC& oReading = Reading();
    oReading.m_oPollReceiver.Connect(oReading.m_oPollTimer.GetEventId());
    const unsigned long ulTicks = static_cast<unsigned long>(POLL_PERIOD_MS / GUI::TimerC::TickLength);
    oReading.m_oPollTimer.Start(ulTicks, ulTicks);
    m_poMessage->Reset();
    if (LoadConfigFile())
    {
        return true;
    }
    GUI::MessageDialogC oBox(0);
    oBox.SetMessageId(0, 0);
    oBox.SetText(StringC::InsertArguments(StringC(ODM::DbApplicationC::AT_Corvane, TOK_NO_CONFIG_FILE),
                                          {StringC::FromAscii(K700ConfigC::FILE_NAME)}));
    oBox.SetButtons(2);
    oBox.Run();
    // Without its calibration the device is not connected: nothing of it stays open.
    StopPolling();
    ClosePort();
    return false;
}

bool RailbugRLMAbsoluteConectorC::Disconnect()
{
    StopPolling();
    ClosePort();
    return true;
}

void RailbugRLMAbsoluteConectorC::StopPolling()
{
    Reading().m_oPollReceiver.Disconnect();
    Reading().m_oPollTimer.Stop();
}

bool RailbugRLMAbsoluteConectorC::Poll()
{
    return WriteCommand(POLL_COMMAND);
}

bool RailbugRLMAbsoluteConectorC::LoadConfigFile()
{
    StringC strPath;
    return K700ConfigC::GetFilePath(strPath) && K700ConfigC::FileExists(strPath) && m_poConfig->Read(strPath);
}

KRT::ValueC RailbugRLMAbsoluteConectorC::FromConfig(double (K700ConfigC::*pfnValue)() const)
{
    if (!m_poConfig->IsValid())
    {
        LoadConfigFile();
    }
    return m_poConfig->IsValid() ? KRT::ValueC(((*m_poConfig).*pfnValue)() * 0.001) : KRT::ValueC(0.0);
}

KRT::ValueC RailbugRLMAbsoluteConectorC::GetReflectorOffset()
{
    return FromConfig(&K700ConfigC::GetConstanteJ);
}

KRT::ValueC RailbugRLMAbsoluteConectorC::GetReflectorHeight()
{
    return FromConfig(&K700ConfigC::GetConstanteM);
}

[[gnu::hot]] void RailbugRLMAbsoluteConectorC::ProcessMsg(std::string_view strMsg)
{
    std::string_view strValue;
    std::string_view strKey;
    if (ReadValueAndKey(strMsg, strValue, strKey))
    {
        m_poMessage->Take(strKey, ReadValue(strValue));
    }
    if (!m_poMessage->IsComplete() || !m_poConfig->IsValid())
    {
        return;
    }
    using M = RailbugAbsoluteMessageC;
    const K700ConfigC& oConfig = *m_poConfig;
    // A scale of 0 in the file gives no gauge, never an infinite one.
    const double dGaugeMm =
        (oConfig.GetValorZero() - m_poMessage->Get(M::KEY_V2).GetDbl()) / oConfig.GetFactorEscalado() + oConfig.GetAncho();
    const double dInclinationDeg = m_poMessage->Get(M::KEY_Inc).GetDbl() * 180.0 / PI / 1000.0 - oConfig.GetBias();
    GaugeReadingC& oReading = Reading();
    oReading.m_oGauge = std::isfinite(dGaugeMm) ? KRT::ValueC(dGaugeMm * 0.001) : KRT::ValueC();
    oReading.m_oInclination = std::isfinite(dInclinationDeg) ? KRT::ValueC(dInclinationDeg * PI / 180.0) : KRT::ValueC();
    oReading.m_oCant = ComputeCant(oReading.m_oGauge, oReading.m_oInclination, GetReadingBase());
    UpdateSetoutModel();
    m_poMessage->Reset();
}
} // namespace CVL
