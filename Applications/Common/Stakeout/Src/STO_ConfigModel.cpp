/*
 * Holds the stake-out settings in a heap record and tells observers when they are set. Most
 * setters go through Set, which stores the value and then calls Announce, the one place that looks
 * at the notification switch. Settings that belong together share a change id, so an observer has
 * to read the whole group. The display mask is the exception: it is kept as the configuration
 * set's name, outside the record.
 */
#include "STO_ConfigModel.h"

namespace STO
{
// The values of a model that has been neither loaded nor given its defaults. They are not the same
// as those of SetDefaults: the position limit is 0.0 here and 0.02 there, the orientation 7 here
// and 0 there.
struct ConfigRecordS
{
    // Being part of the record, the switch is copied with the settings: a model copied or assigned
    // from a silent one is silent too.
    bool bNotify = true;
    long lUseDisplayMask = NO;
    long lOrientation = 7;
    long lNextPointById = NO;
    long lPosCheck = NO;
    double dPosLimit = 0.0;
    long lHtCheck = NO;
    double dHtLimit = 0.0;
    long lBeep = NO;
    long lBeepDistType = 1;
    double dBeepDist = 0.0;
    long lUseHeightOffset = NO;
    double dHeightOffset = 0.0;
    long lUseDesignHeight = NO;
    long lDtmUse = 0;
    long lBullsEye = YES;
    long lStorePtIdMethod = 0;
    StringC strPrefix = StringC(ConfigModelC::PREFIX_TEXT_MODULE, ConfigModelC::PREFIX_TEXT_TOKEN);
    StringC strOrientPointStake;
    StringC strOrientPointStore;
    StringC strOrientLineStake;
    StringC strOrientLineStore;
};

ConfigModelC::ConfigModelC() : m_poData(new ConfigRecordS())
{
    SetVersionNumber(CONFIG_VERSION);
}

// A copy is a model of its own: the settings are copied, the observers stay behind.
ConfigModelC::ConfigModelC(const ConfigModelC& oOther)
    : UTL::RefCounterC(), ABL::AppConfigModelC(), m_poData(new ConfigRecordS(*oOther.m_poData))
{
    // The base class is default-constructed, so the version has to be set again for the copy.
    SetVersionNumber(CONFIG_VERSION);
    // The name carries the display mask and is not in the record, so it has to be copied
    // separately.
    SetConfigSetName(oOther.GetConfigSetName());
}

ConfigModelC& ConfigModelC::operator=(const ConfigModelC& oOther)
{
    // Assigning replaces the settings without announcing them; observers of this model stay
    // attached.
    if (this != &oOther)
    {
        *m_poData = *oOther.m_poData;
        SetConfigSetName(oOther.GetConfigSetName());
    }
    return *this;
}

ConfigModelC::~ConfigModelC()
{
    delete m_poData;
}

void ConfigModelC::Announce(long lChangeId)
{
    // While the switch is off a change id is dropped, not kept for later.
    if (m_poData->bNotify)
    {
        m_oNotifier.Notify(lChangeId);
    }
}

// Stores first, so that observers read the new value. There is no comparison: setting an equal
// value is announced too, and an observer that reacts by setting something has to check for a
// difference itself, as ConfigMergerC does.
template <typename T> void ConfigModelC::Set(T& field, const T& value, long lChangeId)
{
    field = value;
    Announce(lChangeId);
}

void ConfigModelC::SetDisplayMask(const StringC& strName)
{
    // Unlike Set, this stays silent when the name is the same.
    if (strName == GetConfigSetName())
    {
        return;
    }
    SetConfigSetName(strName);
    Announce(CHG_DisplayMask);
}

StringC ConfigModelC::GetDefaultPrefix()
{
    // Cut to the permitted length, so that a longer text from the text module still gives a prefix
    // of a length that the settings reader accepts.
    return StringC(PREFIX_TEXT_MODULE, PREFIX_TEXT_TOKEN).Mid(0, MAX_PREFIX_CHARS);
}

// Goes through the setters, so each value is announced unless notification is off.
// ConfigControllerC calls this when it has no archive to read from.
void ConfigModelC::SetDefaults()
{
    SetUseDisplayMask(NO);
    SetDisplayMask(StringC());
    SetNextPointById(NO);
    SetPosCheck(NO);
    SetPosLimit(0.02);
    SetHtCheck(NO);
    SetHtLimit(0.02);
    SetUseHeightOffset(NO);
    SetHeightOffset(0.0);
    SetUseDesignHeight(NO);
    SetDtmUse(0);
    SetBullsEyeOption(YES);
    SetStorePtIdMethod(0);
    SetPrefixorSuffixStr(GetDefaultPrefix());
    SetStakeMode(1);
    SetOrientation(0);
    SetOrientPointStake(StringC());
    SetOrientPointStore(StringC());
    SetOrientLineStake(StringC());
    SetOrientLineStore(StringC());
    SetBeep(NO);
    SetBeepDistType(1);
    SetBeepDist(0.5);
    SetBullsEyeOption(YES);
    // The log settings are no fields of ConfigRecordS, and ConfigControllerC does not have them
    // among its archive items.
    SetLogEnabled(false);
    SetLogFileName(StringC());
    SetFormatFileName(StringC());
}

bool ConfigModelC::IsNotifyEnabled() const { return m_poData->bNotify; }
void ConfigModelC::SetNotifyEnabled(bool bEnabled) { m_poData->bNotify = bEnabled; }

long ConfigModelC::GetUseDisplayMask() const { return m_poData->lUseDisplayMask; }
// Shares its id with SetDisplayMask: the switch and the mask name form one group.
void ConfigModelC::SetUseDisplayMask(long lValue) { Set(m_poData->lUseDisplayMask, lValue, CHG_DisplayMask); }
long ConfigModelC::GetOrientation() const { return m_poData->lOrientation; }
void ConfigModelC::SetOrientation(long lKind) { Set(m_poData->lOrientation, lKind, CHG_Orientation); }
long ConfigModelC::GetNextPointById() const { return m_poData->lNextPointById; }
void ConfigModelC::SetNextPointById(long lValue) { Set(m_poData->lNextPointById, lValue, CHG_NextPointById); }
long ConfigModelC::GetPosCheck() const { return m_poData->lPosCheck; }
void ConfigModelC::SetPosCheck(long lValue) { Set(m_poData->lPosCheck, lValue, CHG_PosCheck); }
double ConfigModelC::GetPosLimit() const { return m_poData->dPosLimit; }
// Announced as a change of the check, so whoever follows the position check learns of a new limit
// as well.
void ConfigModelC::SetPosLimit(double dLimit) { Set(m_poData->dPosLimit, dLimit, CHG_PosCheck); }
long ConfigModelC::GetHtCheck() const { return m_poData->lHtCheck; }
void ConfigModelC::SetHtCheck(long lValue) { Set(m_poData->lHtCheck, lValue, CHG_HtCheck); }
double ConfigModelC::GetHtLimit() const { return m_poData->dHtLimit; }
void ConfigModelC::SetHtLimit(double dLimit) { Set(m_poData->dHtLimit, dLimit, CHG_HtCheck); }
long ConfigModelC::GetBeep() const { return m_poData->lBeep; }
void ConfigModelC::SetBeep(long lValue) { Set(m_poData->lBeep, lValue, CHG_Beep); }
long ConfigModelC::GetBeepDistType() const { return m_poData->lBeepDistType; }
void ConfigModelC::SetBeepDistType(long lType) { Set(m_poData->lBeepDistType, lType, CHG_Beep); }
double ConfigModelC::GetBeepDist() const { return m_poData->dBeepDist; }
// Switch, distance type and distance all use CHG_Beep. ConfigMergerC relies on this and compares
// all three on that id; setting them one after the other announces it three times.
void ConfigModelC::SetBeepDist(double dDistance) { Set(m_poData->dBeepDist, dDistance, CHG_Beep); }
long ConfigModelC::GetUseHeightOffset() const { return m_poData->lUseHeightOffset; }
void ConfigModelC::SetUseHeightOffset(long lValue) { Set(m_poData->lUseHeightOffset, lValue, CHG_HeightOffset); }
double ConfigModelC::GetHeightOffset() const { return m_poData->dHeightOffset; }
// Uses the id of the offset's switch, on which ConfigMergerC copies both.
void ConfigModelC::SetHeightOffset(double dOffset) { Set(m_poData->dHeightOffset, dOffset, CHG_HeightOffset); }
long ConfigModelC::GetUseDesignHeight() const { return m_poData->lUseDesignHeight; }
void ConfigModelC::SetUseDesignHeight(long lValue) { Set(m_poData->lUseDesignHeight, lValue, CHG_DesignHeight); }
long ConfigModelC::GetDtmUse() const { return m_poData->lDtmUse; }
void ConfigModelC::SetDtmUse(long lUse) { Set(m_poData->lDtmUse, lUse, CHG_DtmUse); }
long ConfigModelC::GetBullsEyeOption() const { return m_poData->lBullsEye; }
void ConfigModelC::SetBullsEyeOption(long lValue) { Set(m_poData->lBullsEye, lValue, CHG_BullsEye); }
long ConfigModelC::GetStorePtIdMethod() const { return m_poData->lStorePtIdMethod; }
void ConfigModelC::SetStorePtIdMethod(long lMethod) { Set(m_poData->lStorePtIdMethod, lMethod, CHG_StorePtId); }
// Refers to the record's own string, so it shows the new text after the next set; copy it to keep
// the old one.
const StringC& ConfigModelC::GetPrefixorSuffixStr() const { return m_poData->strPrefix; }
// Method and text share CHG_StorePtId, as both decide the id under which a point is stored.
void ConfigModelC::SetPrefixorSuffixStr(const StringC& strText) { Set(m_poData->strPrefix, strText, CHG_StorePtId); }
const StringC& ConfigModelC::GetOrientPointStake() const { return m_poData->strOrientPointStake; }
void ConfigModelC::SetOrientPointStake(const StringC& strId) { Set(m_poData->strOrientPointStake, strId, CHG_OrientPoint); }
const StringC& ConfigModelC::GetOrientPointStore() const { return m_poData->strOrientPointStore; }
// The id does not tell whether the stake or the store point changed; an observer has to read both.
void ConfigModelC::SetOrientPointStore(const StringC& strId) { Set(m_poData->strOrientPointStore, strId, CHG_OrientPoint); }
const StringC& ConfigModelC::GetOrientLineStake() const { return m_poData->strOrientLineStake; }
void ConfigModelC::SetOrientLineStake(const StringC& strName) { Set(m_poData->strOrientLineStake, strName, CHG_OrientLine); }
const StringC& ConfigModelC::GetOrientLineStore() const { return m_poData->strOrientLineStore; }
// As with the points, the stake and the store line share one id.
void ConfigModelC::SetOrientLineStore(const StringC& strName) { Set(m_poData->strOrientLineStore, strName, CHG_OrientLine); }
} // namespace STO
