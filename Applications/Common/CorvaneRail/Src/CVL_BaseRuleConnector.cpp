#include "CVL_BaseRuleConnector.h"

#include "CVL_GaugeReading.h"
#include "CVL_GeneralRoutines.h"
#include "CVL_RailConfigModel.h"
#include "CVL_RailConfig.h"
#include "CVL_RailSetoutModel.h"
#include "CVL_RailValueItems.h"
#include "CVL_TaskOWizardModel.h"
#include "CV_ConfigContainer.h"
#include "CV_ModelManager.h"
#include "CV_SetoutMethod.h"
#include "CV_SetoutValueItems.h"
#include "GUI/InfoServiceC.h"
#include "GUI/TimerC.h"
#include "ODM/DbApplicationC.h"
#include "UTL/NumberText.h"
#include "UTL/Report.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace CVL
{
namespace
{
constexpr unsigned long TOK_READINGS_STOPPED = 1113;
constexpr long CMD_GAUGE_READING = 5150;
constexpr double SECONDS_PER_DAY = 86400.0;

RailConfigModelC* ActiveRailConfigModel()
{
    return dynamic_cast<RailConfigModelC*>(CV::ModelManagerC::Instance()->GetModel(RailConfigC::MODEL_RailConfiguration));
}

unsigned long Ticks(long lMilliseconds)
{
    return static_cast<unsigned long>(lMilliseconds / GUI::TimerC::TickLength);
}

// How many of the bytes come before the character (all of them without it). The devices'
// lines are short: a plain search keeps the reading clear of the C library's.
[[gnu::hot]] size_t RunLength(const char* pBytes, size_t nLength, char c)
{
    size_t n = 0;
    while (n < nLength && pBytes[n] != c)
    {
        ++n;
    }
    return n;
}

[[gnu::hot]] KRT::ValueC Finite(double dValue)
{
    return std::isfinite(dValue) ? KRT::ValueC(dValue) : KRT::ValueC();
}

KRT::ValueC BaseMinusNominalGauge(const RailConfigModelC* poModel)
{
    if (poModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return KRT::ValueC(0.0);
    }
    double dBase = 0.0;
    double dNominal = 0.0;
    if (!poModel->GetItemVal(RailConfigModelC::MI_dSuperElevationBase, dBase))
    {
        UTL_ASSERT_TEXT("pConfModel->GetItemVal(RailConfigModelC::MI_dSuperElevationBase,dSEBase)");
    }
    if (!poModel->GetItemVal(RailConfigModelC::MI_dNominalGauge, dNominal))
    {
        UTL_ASSERT_TEXT("pConfModel->GetItemVal(RailConfigModelC::MI_dNominalGauge,dNominalGauge)");
    }
    return Finite(dBase - dNominal);
}
} // namespace

BaseRuleConnectorC::BaseRuleConnectorC(int nDeviceModel)
    : m_oPort(PORT_BUFFER_SIZE), m_poReading(std::make_unique<GaugeReadingC>(this)),
      m_oConfigObserver(this, &BaseRuleConnectorC::OnConfigItemChanged)
{
    m_poReading->Reset();
    m_poReading->m_nDeviceModel = nDeviceModel;
    m_strLine.reserve(LINE_SIZE);
}

BaseRuleConnectorC::~BaseRuleConnectorC()
{
    m_poReading->m_oWatchdogTimer.Stop();
    m_poReading->m_oPollTimer.Stop();
}

int BaseRuleConnectorC::GetDeviceModel() const
{
    return m_poReading->m_nDeviceModel;
}

bool BaseRuleConnectorC::OpenPort(const StringC& strPortName)
{
    if (!m_oPort.Open(strPortName))
    {
        return false;
    }
    m_strLine.clear();
    m_bDropping = false;
    // What an earlier connection read is no reading of this one: the watchdog would call
    // it stopped at once, and its travelled distance would move the chainage.
    m_poReading->ClearMeasured();
    m_poReading->m_oPosition = KRT::ValueC();
    m_poReading->m_oPortReceiver.Connect(m_oPort.GetEventId());
    m_poReading->m_oWatchdogReceiver.Connect(m_poReading->m_oWatchdogTimer.GetEventId());
    m_poReading->m_oWatchdogTimer.Start(Ticks(WATCHDOG_PERIOD_MS), Ticks(WATCHDOG_PERIOD_MS));
    return true;
}

bool BaseRuleConnectorC::OpenFirstPort(const wchar_t* const* ppszNames, size_t nNames)
{
    for (size_t n = 0; n < nNames; ++n)
    {
        if (OpenPort(StringC(ppszNames[n])))
        {
            return true;
        }
    }
    return false;
}

void BaseRuleConnectorC::ClosePort()
{
    m_oPort.Close();
    m_poReading->m_oWatchdogTimer.Stop();
    m_poReading->m_oWatchdogReceiver.Disconnect();
}

bool BaseRuleConnectorC::WriteCommand(const std::string& strCommand)
{
    char aBuffer[256];
    const int nLength = std::snprintf(aBuffer, sizeof aBuffer, "%s", strCommand.c_str());
    return nLength >= 0 && static_cast<size_t>(nLength) < sizeof aBuffer &&
           m_oPort.Write(aBuffer, static_cast<unsigned short>(nLength));
}

[[gnu::hot]] void BaseRuleConnectorC::Bind()
{
    BindingS& oBinding = m_oBinding;
    // Every reading goes through here: the lookups below run only after a change.
    if (oBinding.bBound && oBinding.ulRevision == CV::ConfigContainerC::GetRevision() &&
        (oBinding.poMethod == nullptr || oBinding.poMethod->GetModel() == oBinding.poMethodModel)) [[likely]]
    {
        return;
    }
    const CV::ConfigContainerC* poContainer = CV::ConfigContainerC::Instance();
    oBinding.bBound = true;
    oBinding.ulRevision = CV::ConfigContainerC::GetRevision();
    oBinding.poMethod = poContainer->GetActiveSetoutMethod();
    oBinding.poMethodModel = oBinding.poMethod == nullptr ? nullptr : oBinding.poMethod->GetModel();
    oBinding.poModel = dynamic_cast<RailSetoutModelC*>(poContainer->GetActiveSetoutModel());
    oBinding.poTask = dynamic_cast<const TaskObjectWizardModelC*>(poContainer->GetActiveObjectWizardModel());
    // The items' own announcements (the configuration's change subject tells of settings).
    RailConfigModelC* poConfig = ActiveRailConfigModel();
    OBS::SubjectC* poItems = poConfig == nullptr ? nullptr : &static_cast<GUI::ModelC*>(poConfig)->GetSubject();
    if (poConfig != oBinding.poConfig || (poItems != nullptr && !m_oConfigObserver.IsAttachedTo(poItems)))
    {
        m_oConfigObserver.DetachAll();
        if (poItems != nullptr)
        {
            poItems->Attach(&m_oConfigObserver);
        }
        oBinding.poConfig = poConfig;
    }
    oBinding.oBase.reset();
}

void BaseRuleConnectorC::OnConfigItemChanged(long lItemId, long)
{
    if (lItemId == RailConfigModelC::MI_dSuperElevationBase || lItemId == RailConfigModelC::MI_dNominalGauge ||
        lItemId == GUI::ModelC::ITEM_All)
    {
        m_oBinding.oBase.reset();
    }
}

[[gnu::hot]] KRT::ValueC BaseRuleConnectorC::GetReadingBase()
{
    // The readings of one chunk came together, under the binding the chunk began with.
    if (!m_bInChunk)
    {
        Bind();
    }
    if (!m_oBinding.oBase) [[unlikely]]
    {
        m_oBinding.oBase = BaseMinusNominalGauge(m_oBinding.poConfig);
    }
    return *m_oBinding.oBase;
}

void BaseRuleConnectorC::ClearReading()
{
    m_poReading->ClearMeasured();
}

KRT::ValueC BaseRuleConnectorC::GetGauge() const { return m_poReading->m_oGauge; }
KRT::ValueC BaseRuleConnectorC::GetCant() const { return m_poReading->m_oCant; }
KRT::ValueC BaseRuleConnectorC::GetInclination() const { return m_poReading->m_oInclination; }
KRT::ValueC BaseRuleConnectorC::GetPosition() const { return m_poReading->m_oPosition; }
int BaseRuleConnectorC::GetReadingCount() const { return m_poReading->m_nReadingCount; }

KRT::ValueC BaseRuleConnectorC::GetReflectorOffset()
{
    return m_poReading->m_oReflectorOffset;
}

KRT::ValueC BaseRuleConnectorC::GetReflectorHeight()
{
    return m_poReading->m_oReflectorHeight;
}

void BaseRuleConnectorC::SetReflectorOffset(const KRT::ValueC& oOffset)
{
    if (!CanSetReflectorPosition())
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    m_poReading->m_oReflectorOffset = oOffset;
}

void BaseRuleConnectorC::SetReflectorHeight(const KRT::ValueC& oHeight)
{
    if (!CanSetReflectorPosition())
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    m_poReading->m_oReflectorHeight = oHeight;
}

KRT::ValueC BaseRuleConnectorC::GetBaseMinusNominalGauge()
{
    return BaseMinusNominalGauge(ActiveRailConfigModel());
}

KRT::ValueC BaseRuleConnectorC::ComputeCant(const KRT::ValueC& oGauge, const KRT::ValueC& oInclination)
{
    return ComputeCant(oGauge, oInclination, GetBaseMinusNominalGauge());
}

[[gnu::hot]] KRT::ValueC BaseRuleConnectorC::ComputeCant(const KRT::ValueC& oGauge, const KRT::ValueC& oInclination, const KRT::ValueC& oBase)
{
    if (!oGauge.IsValid() || !oInclination.IsValid() || !oBase.IsValid())
    {
        return KRT::ValueC();
    }
    return Finite((oGauge.GetDbl() + oBase.GetDbl()) * std::sin(oInclination.GetDbl()));
}

KRT::ValueC BaseRuleConnectorC::ComputeInclination(const KRT::ValueC& oGauge, const KRT::ValueC& oCant)
{
    return ComputeInclination(oGauge, oCant, GetBaseMinusNominalGauge());
}

[[gnu::hot]] KRT::ValueC BaseRuleConnectorC::ComputeInclination(const KRT::ValueC& oGauge, const KRT::ValueC& oCant, const KRT::ValueC& oBase)
{
    if (!oGauge.IsValid() || !oCant.IsValid() || !oBase.IsValid())
    {
        return KRT::ValueC();
    }
    const double dDivisor = oGauge.GetDbl() + oBase.GetDbl();
    const double dSine = dDivisor == 0.0 ? NAN : oCant.GetDbl() / dDivisor;
    if (!std::isfinite(dSine) || std::fabs(dSine) > 1.0)
    {
        return KRT::ValueC();
    }
    return Finite(std::asin(dSine));
}

[[gnu::hot]] bool BaseRuleConnectorC::CheckXorChecksum(std::string_view strLine)
{
    if (strLine.size() == 1)
    {
        return true;
    }
    if (strLine.empty())
    {
        return false;
    }
    // Eight characters at a time, folded into one at the end; the last word overlaps the
    // one before it, the characters taken already shifted out of it.
    const size_t nChecked = strLine.size() - 1;
    const char* const pLine = strLine.data();
    std::uint64_t ullXor = 0;
    if (nChecked < sizeof ullXor)
    {
        for (size_t n = 0; n < nChecked; ++n)
        {
            ullXor ^= static_cast<unsigned char>(pLine[n]);
        }
    }
    else
    {
        size_t n = 0;
        for (; n + sizeof ullXor <= nChecked; n += sizeof ullXor)
        {
            std::uint64_t ullWord = 0;
            std::memcpy(&ullWord, pLine + n, sizeof ullWord);
            ullXor ^= ullWord;
        }
        if (n < nChecked)
        {
            std::uint64_t ullLast = 0;
            std::memcpy(&ullLast, pLine + nChecked - sizeof ullLast, sizeof ullLast);
            const unsigned uTaken = 8 * static_cast<unsigned>(sizeof ullXor - (nChecked - n));
            ullXor ^= std::endian::native == std::endian::little ? ullLast >> uTaken : ullLast << uTaken;
        }
    }
    ullXor ^= ullXor >> 32;
    ullXor ^= ullXor >> 16;
    ullXor ^= ullXor >> 8;
    return (ullXor & 0xFF) == 0;
}

namespace
{
// Any number the plain decimal does not read. Kept apart from the readings' own path, which
// the devices' plain decimals take.
[[gnu::cold]] bool ReadOtherNumber(std::string_view strField, double& dValue)
{
    // The plain decimals the devices write: from_chars reads them as strtod does, in a
    // fraction of its time, and every line holds three. Anything else (a sign, blanks, a
    // hexadecimal number, a number beyond a double) goes through strtod as it always did.
    const char* pFieldEnd = strField.data() + strField.size();
    const auto oResult = std::from_chars(strField.data(), pFieldEnd, dValue);
    if (!strField.empty() && oResult.ec == std::errc() && oResult.ptr == pFieldEnd)
    {
        return std::isfinite(dValue);
    }
    // strtod needs its text ended: the fields are short, so a buffer on the stack spares
    // a string for each.
    char aText[128];
    const std::string strLong = strField.size() < sizeof aText ? std::string() : std::string(strField);
    const char* pszText = aText;
    if (strLong.empty())
    {
        strField.copy(aText, strField.size());
        aText[strField.size()] = '\0';
    }
    else
    {
        pszText = strLong.c_str();
    }
    char* pszEnd = nullptr;
    dValue = std::strtod(pszText, &pszEnd);
    return !strField.empty() && pszEnd == pszText + strField.size() && std::isfinite(dValue);
}
} // namespace

[[gnu::hot]] bool BaseRuleConnectorC::ReadNumber(std::string_view strField, double& dValue)
{
    return UTL::ReadPlainDecimal(strField, dValue) || ReadOtherNumber(strField, dValue);
}

double BaseRuleConnectorC::ReadLeadingNumber(const char* pszText)
{
    // A whole field of a plain finite decimal reads as strtod reads it, in a fraction of
    // its time; whatever else strtod would make of the text stays strtod's.
    double dValue = 0.0;
    if (ReadNumber(std::string_view(pszText), dValue))
    {
        return dValue;
    }
    return std::strtod(pszText, nullptr);
}

[[gnu::hot]] int BaseRuleConnectorC::SplitFields(std::string_view strLine, char cSeparator, std::string_view* pFields, int nMax)
{
    constexpr size_t MAX_FIELD = 99;
    // One pass over the line up to its NUL: each field's end is found where it is read.
    const char* pField = strLine.data();
    const char* const pLineEnd = pField + strLine.size();
    int nCount = 0;
    while (nCount < nMax)
    {
        const char* pEnd = pField;
        while (pEnd != pLineEnd && *pEnd != '\0' && *pEnd != cSeparator)
        {
            ++pEnd;
        }
        const size_t nLength = static_cast<size_t>(pEnd - pField);
        if (nLength == 0)
        {
            break;
        }
        pFields[nCount++] = std::string_view(pField, std::min(nLength, MAX_FIELD));
        if (nLength > MAX_FIELD || pEnd == pLineEnd || *pEnd == '\0')
        {
            break;
        }
        pField = pEnd + 1;
    }
    return nCount;
}

[[gnu::hot]] int BaseRuleConnectorC::ScanBlankFields(std::string_view strLine, std::string_view* pFields, int nMax)
{
    constexpr size_t MAX_FIELD = 99;
    // The C locale's white space, which the scan's blank takes: the blank, and tab, line
    // feed, vertical tab, form feed and CR, which lie together.
    const auto IsWhiteSpace = [](char c) { return c == ' ' || static_cast<unsigned char>(c - '\t') <= '\r' - '\t'; };
    const char* pAt = strLine.data();
    const char* const pLineEnd = pAt + strLine.size();
    int nCount = 0;
    for (; nCount < nMax; ++nCount)
    {
        // The blank of the scan's pattern takes any run of white space, none too.
        if (nCount > 0)
        {
            while (pAt != pLineEnd && IsWhiteSpace(*pAt))
            {
                ++pAt;
            }
        }
        const char* const pStop = pAt + std::min(MAX_FIELD, static_cast<size_t>(pLineEnd - pAt));
        const char* pEnd = pAt;
        while (pEnd != pStop && *pEnd != '\0' && *pEnd != ' ')
        {
            ++pEnd;
        }
        if (pEnd == pAt)
        {
            break;
        }
        pFields[nCount] = std::string_view(pAt, static_cast<size_t>(pEnd - pAt));
        pAt = pEnd;
    }
    return nCount;
}

[[gnu::hot]] void BaseRuleConnectorC::OnDataReceived()
{
    char aChunk[CHUNK_SIZE];
    unsigned short usLength = 0;
    if (m_oPort.Read(aChunk, usLength, static_cast<unsigned short>(sizeof aChunk)))
    {
        ReceiveChunk(aChunk, usLength);
    }
}

[[gnu::hot]] void BaseRuleConnectorC::ReceiveChunk(const char* pBytes, size_t nLength)
{
    m_bInChunk = AnnouncesNewestOfChunk();
    if (m_bInChunk)
    {
        Bind();
    }
    m_oChunkTime = KRT::ValueC();
    const char cStart = GetLineStart();
    const bool bClearsAtLf = ClearsLineAtLf();
    for (size_t n = 0; n < nLength; ++n)
    {
        const char c = pBytes[n];
        // A line too long for the buffer would be read cut: it goes whole, up to its end.
        if (m_bDropping) [[unlikely]]
        {
            m_bDropping = c != '\r' && c != '\n';
            continue;
        }
        if (m_strLine.empty() && cStart != 0 && c != cStart)
        {
            continue;
        }
        if (c == '\r')
        {
            m_strMsg.swap(m_strLine);
            m_strLine.clear();
            ProcessMsg(m_strMsg);
        }
        else if (c == '\n' && bClearsAtLf)
        {
            m_strLine.clear();
        }
        else if (m_strLine.size() == LINE_SIZE - 1)
        {
            m_strLine.clear();
            m_bDropping = c != '\n';
        }
        else
        {
            // The bytes up to the line's end go on at once, as far as the line takes them.
            const size_t nRoom = std::min(nLength - n, LINE_SIZE - 1 - m_strLine.size());
            size_t nRun = RunLength(pBytes + n, nRoom, '\r');
            if (bClearsAtLf)
            {
                nRun = RunLength(pBytes + n, nRun, '\n');
            }
            // A whole line inside the chunk is read where it lies, without a copy.
            if (m_strLine.empty() && n + nRun < nLength && pBytes[n + nRun] == '\r')
            {
                ProcessMsg(std::string_view(pBytes + n, nRun));
                n += nRun;
                continue;
            }
            m_strLine.append(pBytes + n, nRun);
            n += nRun - 1;
        }
    }
    m_bInChunk = false;
    if (m_bPending && m_oBinding.poModel != nullptr)
    {
        Announce(*m_oBinding.poModel, m_oPending);
    }
    m_bPending = false;
}

void BaseRuleConnectorC::OnPollTimer()
{
    Poll();
}

void BaseRuleConnectorC::OnWatchdogTimer()
{
    const KRT::ValueC& oLast = m_poReading->m_oTimeOfLastReading;
    if (!oLast.IsValid())
    {
        return;
    }
    // Midnight lies between a reading just before it and a tick just after it.
    const double dAge = std::fmod(GetTimeOfDaySeconds() - oLast.GetDbl() + SECONDS_PER_DAY, SECONDS_PER_DAY);
    if (dAge <= STALE_AFTER_S)
    {
        return;
    }
    ClearReading();
    Bind();
    RailSetoutModelC* poModel = m_oBinding.poModel;
    if (poModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
    }
    else
    {
        for (const int nId : {MVI_ActMeasGauge, MVI_ActMeasInclination, MVI_ActMeasCant})
        {
            poModel->ResetItemNotify(nId);
        }
    }
    GUI::InfoServiceC::ShowMessage(StringC(ODM::DbApplicationC::AT_Corvane, TOK_READINGS_STOPPED));
}

[[gnu::hot]] void BaseRuleConnectorC::UpdateSetoutModel()
{
    // Within a chunk the model stays the one active when it came.
    if (!m_bInChunk)
    {
        Bind();
    }
    RailSetoutModelC* poModel = m_oBinding.poModel;
    if (poModel == nullptr) [[unlikely]]
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    GaugeReadingC& oReading = *m_poReading;
    if (oReading.IsComplete())
    {
        // The readings of one chunk came together: they take the time of day once.
        if (!m_bInChunk || !m_oChunkTime.IsValid())
        {
            m_oChunkTime = KRT::ValueC(GetTimeOfDaySeconds());
        }
        oReading.m_oTimeOfLastReading = m_oChunkTime;
        ++oReading.m_nReadingCount;
    }
    // Within a chunk the newest reading waits in place for its announcement.
    AnnouncementS oNow;
    AnnouncementS& oAnnouncement = m_bInChunk ? m_oPending : oNow;
    oAnnouncement.oGauge = oReading.m_oGauge;
    oAnnouncement.oInclination = oReading.m_oInclination;
    oAnnouncement.oCant = oReading.m_oCant;
    oAnnouncement.oPosition = oReading.m_oPosition;
    if (m_bInChunk)
    {
        m_bPending = true;
        return;
    }
    Announce(*poModel, oAnnouncement);
}

[[gnu::hot]] void BaseRuleConnectorC::Announce(RailSetoutModelC& oModel, const AnnouncementS& oAnnouncement)
{
    const std::pair<int, const KRT::ValueC*> aItems[] = {{MVI_ActMeasGauge, &oAnnouncement.oGauge},
                                                         {MVI_ActMeasInclination, &oAnnouncement.oInclination},
                                                         {MVI_ActMeasCant, &oAnnouncement.oCant}};
    for (const auto& [nId, poValue] : aItems)
    {
        if (poValue->IsValid())
        {
            oModel.SetDoubleNotify(nId, *poValue);
        }
        else
        {
            oModel.ResetItemNotify(nId);
        }
    }
    if (oAnnouncement.oPosition.IsValid())
    {
        const TaskObjectWizardModelC* poTask = m_oBinding.poTask;
        if (poTask == nullptr) [[unlikely]]
        {
            UTL_ASSERT_TEXT("false");
            return;
        }
        const KRT::ValueC oRule = poTask->GetRuleChainage();
        const double dPosition = oAnnouncement.oPosition.GetDbl();
        const KRT::ValueC oChainage = !oRule.IsValid()                      ? KRT::ValueC()
                                      : poTask->GetChainageIncrement() == 1 ? KRT::ValueC(oRule.GetDbl() - dPosition)
                                                                            : KRT::ValueC(oRule.GetDbl() + dPosition);
        oModel.SetChainageNotify(CV::MVI_ActSta, KRT::ChainageC(oChainage, 0));
    }
    CV::SetoutMethodI* poMethod = m_oBinding.poMethod;
    if (poMethod == nullptr) [[unlikely]]
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    poMethod->OnCommand(CMD_GAUGE_READING, 0);
}
} // namespace CVL
