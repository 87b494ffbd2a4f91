/*
 * Holds the settings of the reference-line tasks, a list of info item descriptions and four info
 * page layouts. Descriptions go into one list for all tasks, while the layouts are kept apart by
 * task group and looked up by task number. Observers attach to the notifier and tell changes apart
 * by the change ids. The current task starts at 0, so it has to be set before the calls that fall
 * back on it. Pages are loaded and stored through an archive that the caller supplies.
 */
#pragma once
#include "Common/StringC.h"
#include "OBS/SubjectC.h"

#include <vector>

class ConfigSetArchiveC;

namespace GUI
{
class ModelC;
}
namespace STO
{
class ConfigModelC;
}

namespace REF
{
// The settings of the reference-line survey and stake-out applications. The sensor builds'
// configuration models derive from this and from their stake-out configuration model, so
// the platform model and the stake-out settings are reached by cross-casting.
// Yes/no values are 0 = yes, 1 = no, as everywhere in stake-out.
class ConfigModelC
{
public:
    // The numbers are a contract beyond this enum: tasks travel as plain long values, and the code
    // writing the settings record switches on the bare numbers 1 to 11. Renumbering an entry would
    // file its work under another method. 0 is left free and stands for no task.
    enum TaskE
    {
        TSK_MEAS_TO_LINE = 1,
        TSK_STAKE_TO_LINE = 2,
        TSK_GRIDSTAKE_LINE = 3,
        TSK_MEAS_LINE_SLOPE = 4,
        TSK_MEAS_SEGMENT = 5,
        TSK_MEAS_SEGMENT_SLOPE = 6,
        TSK_STAKE_LINE_SLOPE = 7,
        TSK_STAKE_SEGMENT = 8,
        TSK_STAKE_SEGMENT_SLOPE = 9,
        TSK_STAKE_QUICKLINE = 10,
        TSK_MEAS_QUICKLINE = 11
    };
    enum ItemTypeE
    {
        IT_ABL_TYPE = 1,
        IT_USER_TYPE = 2
    };
    // Change ids announced to the observers of the notifiers.
    static constexpr long CHG_DISPLAY_MASK = 5100;
    static constexpr long CHG_HEIGHT_MODE = 5101;
    static constexpr long CHG_CHAINAGE_MODE = 5103;
    static constexpr long CHG_STAKE_LAYOUT = 5106;
    static constexpr long CHG_CHECK = 5107;
    static constexpr long CHG_AUX_LONG = 5128;
    static constexpr long CHG_AUX_SHORT3 = 5130;
    static constexpr long CHG_AUX_DOUBLE1 = 5131;
    static constexpr long CHG_AUX_DOUBLE2 = 5132;
    static constexpr long CHG_AUX_SHORT2 = 5134;
    static constexpr unsigned short NO_CAPTION = 0xFFFF;

    struct InfoDescription
    {
        // Combines the bits that GetGroupBit gives: 5, for instance, is 1 + 4 and means groups A
        // and C. The initial 0 names no group.
        unsigned short usMask = 0;
        ItemTypeE eItemType = IT_ABL_TYPE;
        unsigned short usItemId = 0;
        unsigned short usInputControlType = 0;
        long lApplId = 0;
        unsigned short usTextToken = 0;
    };
    using InfoPageLayout = std::vector<unsigned short>;

    static constexpr size_t GetInfoPageLineCount() { return 16; }

    ConfigModelC();
    // Only construction from another model is barred. To duplicate one, default-construct it and
    // then assign, which leaves the new object with its own notifier. Declaring this also keeps
    // the compiler from adding a move constructor.
    ConfigModelC(const ConfigModelC&) = delete;
    // A virtual function is what makes the class polymorphic, and the dynamic_cast from here to
    // the stake-out model compiles only because of that.
    virtual ~ConfigModelC();
    // Copies every setting and layout; each object keeps its own notifier and observers.
    ConfigModelC& operator=(const ConfigModelC& other);

    virtual void SetDefaults();

    GUI::ModelC* GetModelBase();
    STO::ConfigModelC* GetStoConfigModel();
    OBS::SubjectC& GetNotifier() { return m_oNotifier; }

    short GetInfoPageFlag() const { return m_sInfoPageFlag; }
    void SetInfoPageFlag(short sFlag);
    const StringC& GetDisplayMaskName() const { return m_strDisplayMaskName; }
    void SetDisplayMaskName(const StringC& strName);
    short GetChainageMode() const { return m_sChainageMode; }
    void SetChainageMode(short sMode);
    short GetGeneralFlag2() const { return m_sGeneralFlag2; }
    void SetGeneralFlag2(short sFlag);
    short GetGeneralFlag3() const { return m_sGeneralFlag3; }
    void SetGeneralFlag3(short sFlag);
    short GetGeneralFlag4() const { return m_sGeneralFlag4; }
    // Stores without announcing anything, as do SetAuxShort1 and SetTask. A page that shows one of
    // these values has to refresh itself.
    void SetGeneralFlag4(short sFlag) { m_sGeneralFlag4 = sFlag; }
    long GetHeightMode() const { return m_lHeightMode; }
    void SetHeightMode(long lMode);

    short GetAuxShort1() const { return m_sAuxShort1; }
    void SetAuxShort1(short sValue) { m_sAuxShort1 = sValue; }
    short GetAuxShort2() const { return m_sAuxShort2; }
    void SetAuxShort2(short sValue);
    short GetAuxShort3() const { return m_sAuxShort3; }
    void SetAuxShort3(short sValue);
    double GetAuxDouble1() const { return m_dAuxDouble1; }
    void SetAuxDouble1(double dValue);
    double GetAuxDouble2() const { return m_dAuxDouble2; }
    void SetAuxDouble2(double dValue);
    long GetAuxLong1() const { return m_lAuxLong1; }
    void SetAuxLong1(long lValue);
    long GetAuxLong2() const { return m_lAuxLong2; }
    void SetAuxLong2(long lValue);

    void SetCheckActive(bool bActive);
    void SetCheckType(short sType);
    void GetDesignFlags(bool* pb1, bool* pb2, bool* pb3, bool* pb4, bool* pb5, bool* pb6) const;
    void SetDesignFlags(bool b1, bool b2, bool b3, bool b4, bool b5, bool b6);
    long GetTask() const { return m_lTask; }
    void SetTask(long lTask) { m_lTask = lTask; }

    void AddInfoDescription(unsigned short usMask, ItemTypeE eItemType, unsigned short usItemId, long lApplId,
                            unsigned short usTextToken, unsigned short usInputControlType);
    // Being const, this overload cannot extend the description list; the layout passed in is the
    // only thing it can change. The overload above is the one that registers a description.
    bool AddInfoDescription(InfoPageLayout& vecInfoPageItems, ItemTypeE eItemType, unsigned short usItemId) const;
    // The count is narrowed to the width of the index that GetInfoDescription takes, so the list
    // has to stay below 65536 entries.
    unsigned short GetInfoDescriptionCount() const { return static_cast<unsigned short>(m_vecDescriptions.size()); }
    bool GetInfoDescription(unsigned short usIndex, bool& bActive, ItemTypeE& eItemType, unsigned short& usItemId,
                            unsigned short& usInputControlType, long& lApplId, unsigned short& usItemTok) const;
    // Gives access to a layout through a pointer, so writing through it changes the page without
    // passing any setter. The pointer must not outlive the model.
    InfoPageLayout* GetInfoPageItems(long lTask);
    const InfoPageLayout* GetInfoPageItems(long lTask) const;
    bool GetInfoPageLineDescription(size_t nLine, unsigned short& unInfoIndex) const;
    bool GetInfoPageLineItem(size_t nLine, ItemTypeE& eItemType, unsigned short& usItemId,
                             unsigned short& usInputControlType, long& lApplId, unsigned short& usItemTok) const;
    bool SetInfoPageLineDescription(size_t nLine, unsigned short unIndex);
    bool SetInfoPageClear();
    bool SetInfoPageDefault(long lTask);
    // Uses the current task, which is 0 until SetTask is called.
    bool SetInfoPageDefault() { return SetInfoPageDefault(m_lTask); }
    void SetupInfoDescriptions();
    bool LoadInfoPage(ConfigSetArchiveC& oArchive, long lTask);
    bool LoadInfoPages(ConfigSetArchiveC& oArchive);
    bool StoreInfoPage(ConfigSetArchiveC& oArchive, long lTask) const;
    bool StoreInfoPages(ConfigSetArchiveC& oArchive) const;

    // Read and written directly by the Checks page and the archive code.
    bool m_bCheckActive = false;
    short m_sCheckType = 3;
    // Being public, the check values can be changed without SetCheckActive or SetCheckType, and a
    // direct write tells no observer.
    double m_dTolerance1 = 0.02;
    double m_dTolerance2 = 0.02;
    double m_dTolerance3 = 0.02;
    double m_dTolerance4 = 0.02;

private:
    void NotifyStakeout(long lChangeId, long lValue);
    // The group mask bit of a task (1 = A, 2 = B, 4 = C, 8 = D), 0 for no task.
    static unsigned short GetGroupBit(long lTask);

    short m_sInfoPageFlag = 1;
    StringC m_strDisplayMaskName;
    short m_sChainageMode = 1;
    short m_sGeneralFlag2 = 1;
    short m_sGeneralFlag3 = 1;
    short m_sGeneralFlag4 = 1;
    long m_lHeightMode = 1;
    short m_sAuxShort1 = 2;
    short m_sAuxShort2 = 0;
    short m_sAuxShort3 = 1;
    double m_dAuxDouble1 = 20.0;
    double m_dAuxDouble2 = 5.0;
    long m_lAuxLong1 = 28863550;
    long m_lAuxLong2 = -1;
    // The empty braces clear all six flags; the size matches the six parameters of GetDesignFlags
    // and SetDesignFlags.
    bool m_abDesignFlags[6] = {};
    long m_lTask = 0;
    OBS::SubjectC m_oNotifier;
    std::vector<InfoDescription> m_vecDescriptions;
    InfoPageLayout m_vecLayoutA;
    InfoPageLayout m_vecLayoutB;
    InfoPageLayout m_vecLayoutC;
    InfoPageLayout m_vecLayoutD;
};
} // namespace REF
