#pragma once
#include "ABL/AppConfigModelC.h"
#include "OBS/SubjectC.h"

namespace STO
{
// The two values of every yes/no setting.
constexpr long YES = 0;
constexpr long NO = 1;

struct ConfigRecordS;

// The stake-out settings of an application: display mask, orientation, next point, the
// position and height checks with their limits, the heights used, the approach beep, the
// bull's-eye option and how a stored point's id is made. Every setter announces its
// change id on the model's notifier while notifications are on, also when the value did
// not change. The sensor models add the stake mode.
class ConfigModelC : public ABL::AppConfigModelC
{
public:
    // Change ids announced on the notifier.
    enum ChangeE : long
    {
        CHG_DisplayMask = 5000,
        CHG_StakeMode = 5001,
        CHG_OrientPoint = 5002,
        CHG_OrientLine = 5003,
        CHG_DtmUse = 5004,
        CHG_Orientation = 5005,
        CHG_Beep = 5006,
        CHG_DesignHeight = 5008,
        CHG_StorePtId = 5011,
        CHG_NextPointById = 5014,
        CHG_HeightOffset = 5015,
        CHG_HtCheck = 5016,
        CHG_PosCheck = 5017,
        CHG_BullsEye = 5018
    };
    // The application type and token of the text whose start is the default prefix.
    static constexpr long PREFIX_TEXT_MODULE = 10005;
    static constexpr unsigned long PREFIX_TEXT_TOKEN = 151;
    // The version of the configuration sets the settings are kept in.
    static constexpr unsigned long CONFIG_VERSION = 1;
    // The most point-id characters a prefix or suffix has.
    static constexpr size_t MAX_PREFIX_CHARS = 4;

    ConfigModelC();
    ConfigModelC(const ConfigModelC& oOther);
    ConfigModelC& operator=(const ConfigModelC& oOther);
    ~ConfigModelC() override;

    // Stores a new display-mask name and announces it; the current name changes nothing.
    virtual void SetDisplayMask(const StringC& strName);
    const StringC& GetDisplayMask() const { return GetConfigSetName(); }
    virtual long GetStakeMode() const = 0;
    virtual void SetStakeMode(long lMode) = 0;

    // The values a configuration set without an archive gets, through the setters.
    void SetDefaults() override;
    // The default prefix or suffix: the start of the framework's prefix text.
    static StringC GetDefaultPrefix();

    bool IsNotifyEnabled() const;
    void SetNotifyEnabled(bool bEnabled);
    OBS::SubjectC& GetNotifier() { return m_oNotifier; }

    long GetUseDisplayMask() const;
    void SetUseDisplayMask(long lValue);
    long GetOrientation() const;
    void SetOrientation(long lKind);
    long GetNextPointById() const;
    void SetNextPointById(long lValue);
    long GetPosCheck() const;
    void SetPosCheck(long lValue);
    double GetPosLimit() const;
    void SetPosLimit(double dLimit);
    long GetHtCheck() const;
    void SetHtCheck(long lValue);
    double GetHtLimit() const;
    void SetHtLimit(double dLimit);
    long GetBeep() const;
    void SetBeep(long lValue);
    long GetBeepDistType() const;
    void SetBeepDistType(long lType);
    double GetBeepDist() const;
    void SetBeepDist(double dDistance);
    long GetUseHeightOffset() const;
    void SetUseHeightOffset(long lValue);
    double GetHeightOffset() const;
    void SetHeightOffset(double dOffset);
    long GetUseDesignHeight() const;
    void SetUseDesignHeight(long lValue);
    long GetDtmUse() const;
    void SetDtmUse(long lUse);
    long GetBullsEyeOption() const;
    void SetBullsEyeOption(long lValue);
    long GetStorePtIdMethod() const;
    void SetStorePtIdMethod(long lMethod);
    const StringC& GetPrefixorSuffixStr() const;
    void SetPrefixorSuffixStr(const StringC& strText);
    const StringC& GetOrientPointStake() const;
    void SetOrientPointStake(const StringC& strId);
    const StringC& GetOrientPointStore() const;
    void SetOrientPointStore(const StringC& strId);
    const StringC& GetOrientLineStake() const;
    void SetOrientLineStake(const StringC& strName);
    const StringC& GetOrientLineStore() const;
    void SetOrientLineStore(const StringC& strName);

    ConfigRecordS* GetData() { return m_poData; }
    const ConfigRecordS* GetData() const { return m_poData; }

protected:
    // Announces a change id when notifications are on.
    void Announce(long lChangeId);

private:
    template <typename T> void Set(T& field, const T& value, long lChangeId);

    ConfigRecordS* m_poData;
    OBS::SubjectC m_oNotifier;
};
} // namespace STO
