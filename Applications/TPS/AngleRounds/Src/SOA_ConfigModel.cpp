/*
 * Holds the settings of the sets of angles and moves them to and from the configuration-set
 * archive. ReadArchive works in sequence: the version 1 values come first, then the version number
 * decides which later groups follow, and a failed read ends in SetNoArchiveDefaults. The small
 * readers at the top keep two cases apart: a read that fails is passed up as false, while a value
 * outside its range is replaced and reading goes on. WriteArchive writes the same sequence, so
 * both sides have to change together. The timer's values are in days, angles in radians.
 */
#include "SOA_ConfigModel.h"

#include "Common/ConfigSetArchiveC.h"
#include "GUI/ClockC.h"
#include "SOA_Defs.h"
#include "UTL/Report.h"

#include <cmath>
#include <numbers>

namespace SOA
{
namespace
{
constexpr unsigned long TOK_ConfigTitle = 2;
constexpr double SECONDS_PER_DAY = 86400.0;
// One arc second as the configuration has always computed it, in single precision.
const double ARC_SECOND = static_cast<float>(std::numbers::pi / 648000.0);
// With 200 gon being pi, this is 0.005 gon, about 0.0000785 rad or 16 arc seconds.
constexpr double DEFAULT_TOLERANCE = std::numbers::pi * 0.005 / 200.0;
constexpr double DEFAULT_DIST_TOLERANCE = 0.01;
constexpr double DEFAULT_INTERVAL = 1.0 / 24.0;
// An interval of 0 would start the series without end.
constexpr double MIN_INTERVAL = 1.0 / SECONDS_PER_DAY;
const wchar_t* const DEFAULT_TARGET = L"Vorta Round Prism";

// Infinite bounds only mean no limit: an infinite or NaN value is refused even between -INFINITY
// and INFINITY.
bool InRange(double dValue, double dLower, double dUpper)
{
    return std::isfinite(dValue) && dValue >= dLower && dValue <= dUpper;
}

// A double of the archive when it lies in its range, else the value of no archive.
bool ReadChecked(ConfigSetArchiveC& oArchive, double& dItem, double dLower, double dUpper, double dNoArchive)
{
    double dValue = 0.0;
    if (!oArchive.ReadDouble(dValue))
    {
        return false;
    }
    dItem = InRange(dValue, dLower, dUpper) ? dValue : dNoArchive;
    return true;
}

// A stored enumeration when it is one of its values 0..nLast, else 0, its value of no archive.
bool ReadEnum(ConfigSetArchiveC& oArchive, int& eItem, int nLast)
{
    // With nLast 2, a stored 2 is kept while 3 and -1 both become 0, and the answer is still true.
    short nValue = 0;
    if (!oArchive.ReadShort(nValue))
    {
        return false;
    }
    eItem = nValue >= 0 && nValue <= nLast ? nValue : 0;
    return true;
}

bool ReadFlag(ConfigSetArchiveC& oArchive, bool& bItem)
{
    unsigned char ucValue = 0;
    if (!oArchive.ReadUChar(ucValue))
    {
        return false;
    }
    bItem = ucValue != 0;
    return true;
}
} // namespace

ConfigModelC::ConfigModelC()
{
    // The fields have no initialisers of their own, so this call gives them their first values;
    // SetNoArchiveDefaults reads the timer's start and end and relies on that.
    SetConstructorValues();
    SetVersionNumber(CONFIG_VERSION);
    SetApplType(APPL_TYPE);
    SetName(StringC(APPL_TYPE, TOK_ConfigTitle));
    SetConfigNumber(1);
    SetSensorKind(SK_TPS);
}

void ConfigModelC::SetConstructorValues()
{
    m_bUseTolerance = true;
    m_eMeasMethod = MM_A1A2B2B1;
    m_dHzTolerance = ARC_SECOND;
    m_dVTolerance = ARC_SECOND;
    m_dDistTolerance = 0.0;
    m_eStopFor = SF_AllMessages;
    m_eReMeasure = RM_Never;
    m_eTimeOut = TO_NoTimeOut;
    m_bTimerMonitor = false;
    m_dTimerStart = 0.0;
    m_dTimerEnd = 0.0;
    m_dTimerInterval = 0.0;
    m_bUseLearnedAsSet = false;
    m_bSortByAngle = false;
    m_dTargetHeight = 0.0;
    m_strTarget = StringC(DEFAULT_TARGET);
    m_dAddConst = 0.0;
    m_unMeasureMode = 0;
    m_unAvgMaxNrDist = 2;
    m_unTargetAiming = 1;
    m_unLowVisMode = 0;
    m_bPrecAim = false;
    m_unTargetViewMode = 0;
    m_bNewPointOption = true;
    m_unEDMKind = 2;
}

void ConfigModelC::SetNoArchiveDefaults()
{
    // The timer's start and end are never stored; they keep what they are.
    const double dTimerStart = m_dTimerStart;
    const double dTimerEnd = m_dTimerEnd;
    // Resets every field first, so that values of a half-read archive do not survive; the lines
    // below then set those that differ from the constructor's.
    SetConstructorValues();
    m_dTimerStart = dTimerStart;
    m_dTimerEnd = dTimerEnd;
    m_dHzTolerance = DEFAULT_TOLERANCE;
    m_dVTolerance = DEFAULT_TOLERANCE;
    m_dDistTolerance = DEFAULT_DIST_TOLERANCE;
    m_dTimerInterval = DEFAULT_INTERVAL;
    m_unMeasureMode = 1;
    SetConfigSetName(StringC());
}

void ConfigModelC::SetConfigSetName(const StringC& strName)
{
    // Those told read the new name.
    const bool bChanged = !(strName == GetConfigSetName());
    // The comparison has to precede this call, which replaces the name it compares with.
    AppConfigModelC::SetConfigSetName(strName);
    if (bChanged)
    {
        m_oNotifier.Notify(EVT_DisplayMaskChanged, 0);
    }
}

void ConfigModelC::SetTimerDefaults()
{
    const double dNow = GUI::ClockC::Instance().GetUtcSeconds() / SECONDS_PER_DAY;
    // A day divided by 24 and 120 is 30 seconds: with the clock at 43200 s, dNow is 0.5, the start
    // lies at 43230 s and the end at 1.5 days.
    m_dTimerStart = dNow + 1.0 / 24.0 / 120.0;
    m_dTimerEnd = dNow + 1.0;
}

bool ConfigModelC::ReadArchive(ConfigSetArchiveC& oArchive)
{
    bool bRead = ReadVersion1(oArchive);
    unsigned long ulVersion = 0;
    if (bRead && !oArchive.GetVersionNumber(&ulVersion))
    {
        UTL_ASSERT_TEXT("poArchive->GetVersionNumber(&ulVersionNo)");
        // An unreadable version number counts as 0: the version 1 values just read are kept and
        // the later groups are skipped.
        ulVersion = 0;
    }
    // Groups newer than the archive are not touched: after a version 3 archive the interval, the
    // sort order and the target settings are what the model held before.
    if (bRead && ulVersion >= 3)
    {
        bRead = ReadVersion3(oArchive);
    }
    if (bRead && ulVersion >= 4)
    {
        // Any finite interval from one second up passes: a stored 0.5, twelve hours, is kept,
        // while a stored 0 becomes one hour.
        bRead = ReadChecked(oArchive, m_dTimerInterval, MIN_INTERVAL, INFINITY, DEFAULT_INTERVAL);
    }
    if (bRead && ulVersion >= 5)
    {
        bRead = ReadVersion5(oArchive);
    }
    if (!bRead)
    {
        SetNoArchiveDefaults();
    }
    return bRead;
}

bool ConfigModelC::ReadVersion1(ConfigSetArchiveC& oArchive)
{
    StringC strText;
    if (!oArchive.ReadString(strText))
    {
        return false;
    }
    SetConfigSetName(strText);
    short nFlag = 0;
    double dMethod = 0.0;
    if (!oArchive.ReadShort(nFlag) || !oArchive.ReadDouble(dMethod))
    {
        return false;
    }
    m_bUseTolerance = nFlag != 0;
    // Converted only once it is known to be a method: any other double is no integer.
    m_eMeasMethod = InRange(dMethod, MM_A1A2B2B1, MM_NONE) ? static_cast<int>(dMethod) : MM_A1A2B2B1;
    // The angle limit of 0.05 pi is about 0.157 rad or 9 degrees: a stored 0.2 is replaced by
    // DEFAULT_TOLERANCE and reading goes on.
    if (!ReadChecked(oArchive, m_dHzTolerance, 0.0, MAX_ANGLE_TOLERANCE, DEFAULT_TOLERANCE) ||
        !ReadChecked(oArchive, m_dVTolerance, 0.0, MAX_ANGLE_TOLERANCE, DEFAULT_TOLERANCE) ||
        !ReadChecked(oArchive, m_dDistTolerance, 0.0, MAX_DIST_TOLERANCE, DEFAULT_DIST_TOLERANCE))
    {
        return false;
    }
    bool bLog = false;
    if (!ReadFlag(oArchive, bLog) || !oArchive.ReadString(strText))
    {
        return false;
    }
    SetLogEnabled(bLog);
    SetLogFileName(strText);
    if (!oArchive.ReadString(strText))
    {
        return false;
    }
    SetFormatFileName(strText);
    return ReadEnum(oArchive, m_eStopFor, SF_Never) && ReadEnum(oArchive, m_eTimeOut, TO_60sec) &&
           ReadFlag(oArchive, m_bTimerMonitor);
}

bool ConfigModelC::ReadVersion3(ConfigSetArchiveC& oArchive)
{
    return ReadEnum(oArchive, m_eReMeasure, RM_Manual) && ReadFlag(oArchive, m_bUseLearnedAsSet);
}

bool ConfigModelC::ReadVersion5(ConfigSetArchiveC& oArchive)
{
    // The height may be negative: -1.5 is kept, while 250 lies beyond the 100 allowed and becomes
    // 0. The constant has no limits but must be finite.
    if (!ReadFlag(oArchive, m_bSortByAngle) ||
        !ReadChecked(oArchive, m_dTargetHeight, -MAX_TARGET_HEIGHT, MAX_TARGET_HEIGHT, 0.0) ||
        !oArchive.ReadString(m_strTarget) || !ReadChecked(oArchive, m_dAddConst, -INFINITY, INFINITY, 0.0) ||
        !oArchive.ReadUShort(m_unTargetAiming) || !oArchive.ReadUShort(m_unLowVisMode))
    {
        return false;
    }
    bool bViewMode = false;
    if (!ReadFlag(oArchive, bViewMode) || !ReadFlag(oArchive, m_bNewPointOption) ||
        !oArchive.ReadUShort(m_unMeasureMode) || !oArchive.ReadUShort(m_unAvgMaxNrDist) ||
        !ReadFlag(oArchive, m_bPrecAim) || !oArchive.ReadUShort(m_unEDMKind))
    {
        return false;
    }
    // Any stored byte but 0 becomes 1, so a 3 in the archive is written back as 1.
    m_unTargetViewMode = bViewMode ? 1 : 0;
    return true;
}

bool ConfigModelC::WriteArchive(ConfigSetArchiveC& oArchive) const
{
    oArchive.SetVersionNumber(GetConfigVersionNumber());
    // The chain ends at the first value that fails, with those before it already written. Order
    // and width are what ReadArchive expects; the tolerance flag takes a short where the other
    // flags take a byte.
    return oArchive.WriteString(GetConfigSetName()) && oArchive.WriteShort(m_bUseTolerance ? 1 : 0) &&
           oArchive.WriteDouble(m_eMeasMethod) && oArchive.WriteDouble(m_dHzTolerance) &&
           oArchive.WriteDouble(m_dVTolerance) && oArchive.WriteDouble(m_dDistTolerance) &&
           oArchive.WriteUChar(IsLogEnabled() ? 1 : 0) && oArchive.WriteString(GetLogFileName()) &&
           oArchive.WriteString(GetFormatFileName()) && oArchive.WriteShort(static_cast<short>(m_eStopFor)) &&
           oArchive.WriteShort(static_cast<short>(m_eTimeOut)) && oArchive.WriteUChar(m_bTimerMonitor ? 1 : 0) &&
           oArchive.WriteShort(static_cast<short>(m_eReMeasure)) && oArchive.WriteUChar(m_bUseLearnedAsSet ? 1 : 0) &&
           oArchive.WriteDouble(m_dTimerInterval) && oArchive.WriteUChar(m_bSortByAngle ? 1 : 0) &&
           oArchive.WriteDouble(m_dTargetHeight) && oArchive.WriteString(m_strTarget) &&
           oArchive.WriteDouble(m_dAddConst) && oArchive.WriteUShort(m_unTargetAiming) &&
           oArchive.WriteUShort(m_unLowVisMode) && oArchive.WriteUChar(m_unTargetViewMode) &&
           oArchive.WriteUChar(m_bNewPointOption ? 1 : 0) && oArchive.WriteUShort(m_unMeasureMode) &&
           oArchive.WriteUShort(m_unAvgMaxNrDist) && oArchive.WriteUChar(m_bPrecAim ? 1 : 0) &&
           oArchive.WriteUShort(m_unEDMKind);
}
} // namespace SOA
