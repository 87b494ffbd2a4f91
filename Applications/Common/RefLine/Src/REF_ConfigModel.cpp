/*
 * Holds the reference-line settings and the four info-page layouts, and tells listeners about
 * changes. A layout is a list of indexes into one description table, which SetupInfoDescriptions
 * builds and which must exist before a layout is filled or loaded. Each known task maps to one of
 * four groups, and the tasks of a group share a layout. The methods for single lines and
 * SetInfoPageClear work on the layout of the current task, m_lTask. Setters that notify store the
 * value first, then use the model's own notifier or that of the stake-out base.
 */
#include "REF_ConfigModel.h"

#include "ABL/LineSpace.h"
#include "Common/ConfigSetArchiveC.h"
#include "GUI/ModelC.h"
#include "STO_ConfigModel.h"
#include "UTL/Report.h"

namespace REF
{
namespace
{
// One bit per group, so that a description can name several: GRP_C | GRP_D is 12. A stands for
// measuring to a line, B for measuring with a slope, C for staking to a line and D for staking
// with a slope.
constexpr unsigned short GRP_A = 1;
constexpr unsigned short GRP_B = 2;
constexpr unsigned short GRP_C = 4;
constexpr unsigned short GRP_D = 8;
constexpr unsigned short GRP_ALL = GRP_A | GRP_B | GRP_C | GRP_D;
constexpr long REF_TEXT_MODULE = 10010;

// One row of the built-in table. SetupInfoDescriptions adds the application id, and the row's
// place becomes the index that layouts store.
struct DescriptionRowS
{
    unsigned short usMask;
    ConfigModelC::ItemTypeE eType;
    unsigned short usItemId;
    unsigned short usControl;
    unsigned short usToken;
};

constexpr ConfigModelC::ItemTypeE ABL_T = ConfigModelC::IT_ABL_TYPE;
constexpr ConfigModelC::ItemTypeE USR_T = ConfigModelC::IT_USER_TYPE;
constexpr unsigned short NO_CAP = ConfigModelC::NO_CAPTION;

// The values an info line can show; layouts and the archive store their indexes. The
// defined slope ratio and the northing have captions of their own: the file chooser of the
// module holds tokens 101 to 103.
const DescriptionRowS g_aDescriptions[] = {
    {GRP_ALL, ABL_T, 0, 0, 5618},       {GRP_ALL, ABL_T, 1, 0, 5617},       {GRP_ALL, ABL_T, 150, 0, NO_CAP},
    {GRP_ALL, ABL_T, 321, 0, NO_CAP},   {GRP_ALL, ABL_T, 147, 0, NO_CAP},   {GRP_ALL, ABL_T, 149, 0, NO_CAP},
    {GRP_ALL, ABL_T, 127, 0, NO_CAP},   {GRP_ALL, ABL_T, 128, 0, NO_CAP},   {GRP_C | GRP_D, USR_T, 36, 9, 353},
    {GRP_C | GRP_D, USR_T, 37, 10, 263}, {GRP_C | GRP_D, USR_T, 38, 9, 63},  {GRP_C | GRP_D, USR_T, 39, 9, 68},
    {GRP_A | GRP_B, USR_T, 39, 9, 361}, {GRP_ALL, USR_T, 40, 10, 173},      {GRP_ALL, USR_T, 42, 9, 42},
    {GRP_ALL, USR_T, 20, 9, 41},        {GRP_ALL, USR_T, 41, 9, 327},       {GRP_C | GRP_D, USR_T, 18, 10, 260},
    {GRP_C | GRP_D, USR_T, 19, 9, 56},  {GRP_C | GRP_D, USR_T, 43, 9, 216}, {GRP_ALL, USR_T, 2, 1, 354},
    {GRP_ALL, USR_T, 44, 1, 355},       {GRP_C | GRP_D, USR_T, 45, 15, 356}, {GRP_C | GRP_D, USR_T, 46, 9, 357},
    {GRP_C | GRP_D, USR_T, 47, 9, 234}, {GRP_C | GRP_D, USR_T, 48, 9, 233}, {GRP_ALL, USR_T, 49, 9, 177},
    {GRP_ALL, USR_T, 50, 9, 104},       {GRP_ALL, USR_T, 51, 9, 392},       {GRP_ALL, USR_T, 52, 9, 105},
    {GRP_ALL, ABL_T, 154, 0, NO_CAP},   {GRP_ALL, USR_T, 53, 1, 175},       {GRP_B | GRP_D, USR_T, 54, 27, 98},
    {GRP_B | GRP_D, USR_T, 15, 27, 391}, {GRP_B | GRP_D, USR_T, 55, 9, 117}, {GRP_B | GRP_D, USR_T, 56, 9, 116},
    {GRP_B | GRP_D, USR_T, 57, 9, 107}, {GRP_B | GRP_D, USR_T, 58, 9, 115}, {GRP_B | GRP_D, USR_T, 59, 9, 118},
    {GRP_A | GRP_B, USR_T, 60, 9, 50},  {GRP_A | GRP_B, USR_T, 61, 9, 51},  {GRP_A | GRP_B, USR_T, 62, 9, 110},
    {GRP_A | GRP_B, USR_T, 63, 9, 47},  {GRP_A | GRP_B, USR_T, 64, 9, 267}, {GRP_A | GRP_B, USR_T, 65, 9, 48},
};

// Default layouts name an item by type and id, not by index; SetInfoPageDefault looks the index
// up.
struct LayoutEntryS
{
    ConfigModelC::ItemTypeE eType;
    unsigned short usItemId;
};

// The first lines of each group's default layout; half-height spaces fill the rest.
const std::vector<LayoutEntryS> g_aDefaultA = {{USR_T, 2},  {USR_T, 44}, {ABL_T, 0},  {USR_T, 60},
                                               {USR_T, 61}, {USR_T, 62}, {USR_T, 64}};
const std::vector<LayoutEntryS> g_aDefaultB = {{USR_T, 2},  {USR_T, 44}, {USR_T, 42}, {USR_T, 20},
                                               {USR_T, 57}, {USR_T, 58}, {USR_T, 59}, {USR_T, 15}};
const std::vector<LayoutEntryS> g_aDefaultC = {{USR_T, 2},  {USR_T, 44}, {USR_T, 20}, {USR_T, 36},
                                               {USR_T, 38}, {USR_T, 39}, {USR_T, 49}};
const std::vector<LayoutEntryS> g_aDefaultD = {{USR_T, 2},  {USR_T, 44}, {USR_T, 36}, {USR_T, 38},
                                               {USR_T, 57}, {USR_T, 58}, {USR_T, 59}};

const std::vector<LayoutEntryS>* GetDefaultLayout(unsigned short usGroup)
{
    switch (usGroup)
    {
    case GRP_A: return &g_aDefaultA;
    case GRP_B: return &g_aDefaultB;
    case GRP_C: return &g_aDefaultC;
    case GRP_D: return &g_aDefaultD;
    default: return nullptr;
    }
}

// The tasks that stand for the four groups, in the order the archive keeps their layouts.
const long g_aGroupTasks[] = {ConfigModelC::TSK_MEAS_TO_LINE, ConfigModelC::TSK_MEAS_LINE_SLOPE,
                              ConfigModelC::TSK_STAKE_TO_LINE, ConfigModelC::TSK_STAKE_LINE_SLOPE};

// Reports a wrong length but mends nothing; the callers go on with the layout as it is.
void CheckLayoutLength(const ConfigModelC::InfoPageLayout& vecInfoPageItems)
{
    if (vecInfoPageItems.size() != ConfigModelC::GetInfoPageLineCount())
    {
        UTL_ASSERT_TEXT("vecInfoPageItems.size() == GetInfoPageLineCount()");
    }
}
} // namespace

ConfigModelC::ConfigModelC()
{
    // While this constructor runs, the object is not yet a stake-out model, so the dynamic_cast in
    // NotifyStakeout gives null and the setters reach no stake-out listener.
    SetDefaults();
}

ConfigModelC::~ConfigModelC() = default;

ConfigModelC& ConfigModelC::operator=(const ConfigModelC& other)
{
    if (this == &other)
    {
        return *this;
    }
    // The notifier is not copied and nothing is announced: listeners stay with their own model and
    // do not learn of the new values from here.
    m_bCheckActive = other.m_bCheckActive;
    m_sCheckType = other.m_sCheckType;
    m_dTolerance1 = other.m_dTolerance1;
    m_dTolerance2 = other.m_dTolerance2;
    m_dTolerance3 = other.m_dTolerance3;
    m_dTolerance4 = other.m_dTolerance4;
    m_sInfoPageFlag = other.m_sInfoPageFlag;
    m_strDisplayMaskName = other.m_strDisplayMaskName;
    m_sChainageMode = other.m_sChainageMode;
    m_sGeneralFlag2 = other.m_sGeneralFlag2;
    m_sGeneralFlag3 = other.m_sGeneralFlag3;
    m_sGeneralFlag4 = other.m_sGeneralFlag4;
    m_lHeightMode = other.m_lHeightMode;
    m_sAuxShort1 = other.m_sAuxShort1;
    m_sAuxShort2 = other.m_sAuxShort2;
    m_sAuxShort3 = other.m_sAuxShort3;
    m_dAuxDouble1 = other.m_dAuxDouble1;
    m_dAuxDouble2 = other.m_dAuxDouble2;
    m_lAuxLong1 = other.m_lAuxLong1;
    m_lAuxLong2 = other.m_lAuxLong2;
    std::copy(std::begin(other.m_abDesignFlags), std::end(other.m_abDesignFlags), std::begin(m_abDesignFlags));
    m_lTask = other.m_lTask;
    // Table and layouts are copied together, since the indexes in the layouts count in this table.
    m_vecDescriptions = other.m_vecDescriptions;
    m_vecLayoutA = other.m_vecLayoutA;
    m_vecLayoutB = other.m_vecLayoutB;
    m_vecLayoutC = other.m_vecLayoutC;
    m_vecLayoutD = other.m_vecLayoutD;
    return *this;
}

// Leaves the height mode and the current task as they are.
void ConfigModelC::SetDefaults()
{
    SetInfoPageFlag(1);
    SetDisplayMaskName(StringC());
    SetChainageMode(1);
    // Set before flag 3, whose setter passes on the value of flag 2.
    SetGeneralFlag2(1);
    SetGeneralFlag3(1);
    SetGeneralFlag4(1);

    SetAuxShort1(2);
    SetAuxShort2(0);
    SetAuxShort3(1);
    SetAuxDouble1(20.0);
    SetAuxDouble2(5.0);
    m_lAuxLong1 = 28863550;
    m_dTolerance1 = m_dTolerance2 = m_dTolerance3 = m_dTolerance4 = 0.02;
    m_lAuxLong2 = -1;
    m_bCheckActive = false;
    m_sCheckType = 3;
    SetDesignFlags(false, false, false, false, false, false);

    // The table comes first: SetInfoPageDefault searches it for every item, and with an empty
    // table each line would get index 0.
    SetupInfoDescriptions();
    if (!SetInfoPageDefault(TSK_MEAS_TO_LINE))
    {
        UTL_ASSERT_TEXT("SetInfoPageDefault(TSK_MEAS_TO_LINE)");
    }
    if (!SetInfoPageDefault(TSK_MEAS_LINE_SLOPE))
    {
        UTL_ASSERT_TEXT("SetInfoPageDefault(TSK_MEAS_LINE_SLOPE)");
    }
    if (!SetInfoPageDefault(TSK_STAKE_TO_LINE))
    {
        UTL_ASSERT_TEXT("SetInfoPageDefault(TSK_STAKE_TO_LINE)");
    }
    if (!SetInfoPageDefault(TSK_STAKE_LINE_SLOPE))
    {
        UTL_ASSERT_TEXT("SetInfoPageDefault(TSK_STAKE_LINE_SLOPE)");
    }
}

// Gives a result only for an object that also derives from GUI::ModelC; otherwise the failure is
// reported and null comes back. GetStoConfigModel does the same for the stake-out base.
GUI::ModelC* ConfigModelC::GetModelBase()
{
    GUI::ModelC* poModelBase = dynamic_cast<GUI::ModelC*>(this);
    if (poModelBase == nullptr)
    {
        UTL_ASSERT_TEXT("0 != poModelBase");
    }
    return poModelBase;
}

STO::ConfigModelC* ConfigModelC::GetStoConfigModel()
{
    STO::ConfigModelC* poConfigModel = dynamic_cast<STO::ConfigModelC*>(this);
    if (poConfigModel == nullptr)
    {
        UTL_ASSERT_TEXT("0 != poConfigModel");
    }
    return poConfigModel;
}

void ConfigModelC::NotifyStakeout(long lChangeId, long lValue)
{
    // A model without the stake-out base has nobody to tell.
    if (STO::ConfigModelC* poStoModel = dynamic_cast<STO::ConfigModelC*>(this))
    {
        poStoModel->GetNotifier().Notify(lChangeId, lValue);
    }
}

void ConfigModelC::SetInfoPageFlag(short sFlag)
{
    m_sInfoPageFlag = sFlag;
    // The switch and the mask name share one change id and the value sent is 0, so a listener has
    // to read both from the model.
    m_oNotifier.Notify(CHG_DISPLAY_MASK, 0);
}

void ConfigModelC::SetDisplayMaskName(const StringC& strName)
{
    m_strDisplayMaskName = strName;
    m_oNotifier.Notify(CHG_DISPLAY_MASK, 0);
}

void ConfigModelC::SetChainageMode(short sMode)
{
    m_sChainageMode = sMode;
    m_oNotifier.Notify(CHG_CHAINAGE_MODE, sMode);
}

void ConfigModelC::SetGeneralFlag2(short sFlag)
{
    m_sGeneralFlag2 = sFlag;
    NotifyStakeout(CHG_STAKE_LAYOUT, sFlag);
}

void ConfigModelC::SetGeneralFlag3(short sFlag)
{
    m_sGeneralFlag3 = sFlag;
    // The stake pages choose their layout from option 2; option 3 only refines it.
    NotifyStakeout(CHG_STAKE_LAYOUT, m_sGeneralFlag2);
}

void ConfigModelC::SetHeightMode(long lMode)
{
    m_lHeightMode = lMode;
    m_oNotifier.Notify(CHG_HEIGHT_MODE, lMode);
}

void ConfigModelC::SetAuxShort2(short sValue)
{
    m_sAuxShort2 = sValue;
    m_oNotifier.Notify(CHG_AUX_SHORT2, 0);
}

void ConfigModelC::SetAuxShort3(short sValue)
{
    m_sAuxShort3 = sValue;
    m_oNotifier.Notify(CHG_AUX_SHORT3, 0);
}

void ConfigModelC::SetAuxDouble1(double dValue)
{
    m_dAuxDouble1 = dValue;
    m_oNotifier.Notify(CHG_AUX_DOUBLE1, 0);
}

void ConfigModelC::SetAuxDouble2(double dValue)
{
    m_dAuxDouble2 = dValue;
    m_oNotifier.Notify(CHG_AUX_DOUBLE2, 0);
}

void ConfigModelC::SetAuxLong1(long lValue)
{
    m_lAuxLong1 = lValue;
    m_oNotifier.Notify(CHG_AUX_LONG, 0);
}

void ConfigModelC::SetAuxLong2(long lValue)
{
    m_lAuxLong2 = lValue;
    m_oNotifier.Notify(CHG_AUX_LONG, 0);
}

void ConfigModelC::SetCheckActive(bool bActive)
{
    m_bCheckActive = bActive;
    // CHG_CHECK also comes from SetCheckType, there with the type as its value, so a 1 can mean
    // check on or type 1. A listener has to ask the model which it is.
    NotifyStakeout(CHG_CHECK, bActive ? 1 : 0);
}

void ConfigModelC::SetCheckType(short sType)
{
    m_sCheckType = sType;
    NotifyStakeout(CHG_CHECK, sType);
}

void ConfigModelC::GetDesignFlags(bool* pb1, bool* pb2, bool* pb3, bool* pb4, bool* pb5, bool* pb6) const
{
    bool* apbOut[] = {pb1, pb2, pb3, pb4, pb5, pb6};
    for (size_t n = 0; n < 6; ++n)
    {
        // A caller may pass null for a flag it does not need.
        if (apbOut[n] != nullptr)
        {
            *apbOut[n] = m_abDesignFlags[n];
        }
    }
}

void ConfigModelC::SetDesignFlags(bool b1, bool b2, bool b3, bool b4, bool b5, bool b6)
{
    const bool abIn[] = {b1, b2, b3, b4, b5, b6};
    std::copy(std::begin(abIn), std::end(abIn), std::begin(m_abDesignFlags));
}

// Gives a task's group, or 0 for a task that has none. TSK_STAKE_SEGMENT and TSK_STAKE_TO_LINE
// both give GRP_C, so a line changed for one is changed for the other.
unsigned short ConfigModelC::GetGroupBit(long lTask)
{
    switch (lTask)
    {
    case TSK_MEAS_TO_LINE:
    case TSK_MEAS_SEGMENT:
    case TSK_MEAS_QUICKLINE: return GRP_A;
    case TSK_MEAS_LINE_SLOPE:
    case TSK_MEAS_SEGMENT_SLOPE: return GRP_B;
    case TSK_STAKE_TO_LINE:
    case TSK_GRIDSTAKE_LINE:
    case TSK_STAKE_SEGMENT:
    case TSK_STAKE_QUICKLINE: return GRP_C;
    case TSK_STAKE_LINE_SLOPE:
    case TSK_STAKE_SEGMENT_SLOPE: return GRP_D;
    default: return 0;
    }
}

void ConfigModelC::AddInfoDescription(unsigned short usMask, ItemTypeE eItemType, unsigned short usItemId,
                                      long lApplId, unsigned short usTextToken, unsigned short usInputControlType)
{
    // The values follow the member order of InfoDescription, not the parameter list: the control
    // type goes before the application id and the text token. Appending leaves the earlier indexes
    // as they are; the new entry's index is the former size.
    m_vecDescriptions.push_back({usMask, eItemType, usItemId, usInputControlType, lApplId, usTextToken});
}

bool ConfigModelC::AddInfoDescription(InfoPageLayout& vecInfoPageItems, ItemTypeE eItemType,
                                      unsigned short usItemId) const
{
    // The first row with this type and id wins. User item 39 has two rows, index 11 for groups C
    // and D and index 12 for A and B, so the search gives 11, which suits default layout C, the
    // one that uses it.
    for (size_t n = 0; n < m_vecDescriptions.size(); ++n)
    {
        if (m_vecDescriptions[n].eItemType == eItemType && m_vecDescriptions[n].usItemId == usItemId)
        {
            vecInfoPageItems.push_back(static_cast<unsigned short>(n));
            return true;
        }
    }
    // An unknown item still adds a line, with index 0. This keeps the layout's length and lets the
    // filling loop in SetInfoPageDefault come to its end.
    vecInfoPageItems.push_back(0);
    return false;
}

bool ConfigModelC::GetInfoDescription(unsigned short usIndex, bool& bActive, ItemTypeE& eItemType,
                                      unsigned short& usItemId, unsigned short& usInputControlType, long& lApplId,
                                      unsigned short& usItemTok) const
{
    bActive = false;
    if (usIndex >= m_vecDescriptions.size())
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    const InfoDescription& oDescription = m_vecDescriptions[usIndex];
    eItemType = oDescription.eItemType;
    usItemId = oDescription.usItemId;
    usInputControlType = oDescription.usInputControlType;
    lApplId = oDescription.lApplId;
    usItemTok = oDescription.usTextToken;
    // The description is already filled in at this point, so with an unknown current task the
    // caller gets it together with false and an inactive flag.
    const unsigned short usGroup = GetGroupBit(m_lTask);
    if (usGroup == 0)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    // Index 12, for example, has mask 3 (A and B). In a staking task of group 4 the result is 3 &
    // 4 = 0: the value is inactive, but the answer is still true.
    bActive = (oDescription.usMask & usGroup) != 0;
    return true;
}

ConfigModelC::InfoPageLayout* ConfigModelC::GetInfoPageItems(long lTask)
{
    // The const version does the work. Casting const away is allowed because this method itself
    // runs on a non-const object.
    return const_cast<InfoPageLayout*>(static_cast<const ConfigModelC*>(this)->GetInfoPageItems(lTask));
}

const ConfigModelC::InfoPageLayout* ConfigModelC::GetInfoPageItems(long lTask) const
{
    switch (GetGroupBit(lTask))
    {
    case GRP_A: return &m_vecLayoutA;
    case GRP_B: return &m_vecLayoutB;
    case GRP_C: return &m_vecLayoutC;
    case GRP_D: return &m_vecLayoutD;
    default: UTL_ASSERT_TEXT("false"); return nullptr;
    }
}

bool ConfigModelC::GetInfoPageLineDescription(size_t nLine, unsigned short& unInfoIndex) const
{
    const InfoPageLayout* pvecLayout = GetInfoPageItems(m_lTask);
    if (pvecLayout == nullptr || nLine >= pvecLayout->size())
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    // Written before the range check, so unInfoIndex may hold an unusable index when the answer is
    // false.
    unInfoIndex = (*pvecLayout)[nLine];
    if (unInfoIndex >= m_vecDescriptions.size())
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    return true;
}

bool ConfigModelC::GetInfoPageLineItem(size_t nLine, ItemTypeE& eItemType, unsigned short& usItemId,
                                       unsigned short& usInputControlType, long& lApplId,
                                       unsigned short& usItemTok) const
{
    unsigned short unIndex = 0;
    if (!GetInfoPageLineDescription(nLine, unIndex))
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    const InfoDescription& oDescription = m_vecDescriptions[unIndex];
    eItemType = oDescription.eItemType;
    usItemId = oDescription.usItemId;
    usInputControlType = oDescription.usInputControlType;
    lApplId = oDescription.lApplId;
    usItemTok = oDescription.usTextToken;
    return true;
}

bool ConfigModelC::SetInfoPageLineDescription(size_t nLine, unsigned short unIndex)
{
    InfoPageLayout* pvecLayout = GetInfoPageItems(m_lTask);
    // Only the ranges are checked here. Whether the value belongs to the task's group is told by
    // bActive of GetInfoDescription.
    if (pvecLayout == nullptr || unIndex >= m_vecDescriptions.size() || nLine >= pvecLayout->size())
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    (*pvecLayout)[nLine] = unIndex;
    return true;
}

bool ConfigModelC::SetInfoPageClear()
{
    InfoPageLayout* pvecLayout = GetInfoPageItems(m_lTask);
    if (pvecLayout == nullptr)
    {
        return false;
    }
    pvecLayout->clear();
    // A cleared page has a half-height space in every line and is not an empty list, because
    // LoadInfoPage and the length check count on the full number of lines.
    for (size_t n = 0; n < GetInfoPageLineCount(); ++n)
    {
        if (!AddInfoDescription(*pvecLayout, IT_ABL_TYPE, ABL::SMC_TYP_LineSpaceHalf))
        {
            UTL_ASSERT_TEXT("AddInfoDescription(vecInfoPageItems, IT_ABL_TYPE, ABL::SMC_TYP_LineSpaceHalf)");
        }
    }
    CheckLayoutLength(*pvecLayout);
    return true;
}

bool ConfigModelC::SetInfoPageDefault(long lTask)
{
    InfoPageLayout* pvecLayout = GetInfoPageItems(lTask);
    const std::vector<LayoutEntryS>* pvecDefault = GetDefaultLayout(GetGroupBit(lTask));
    if (pvecLayout == nullptr || pvecDefault == nullptr)
    {
        return false;
    }
    // For group A the seven default items become indexes 20, 21, 0, 39, 40, 41 and 43; half-height
    // spaces then fill the page up to GetInfoPageLineCount().
    pvecLayout->clear();
    for (const LayoutEntryS& oEntry : *pvecDefault)
    {
        if (!AddInfoDescription(*pvecLayout, oEntry.eType, oEntry.usItemId))
        {
            UTL_ASSERT_TEXT("AddInfoDescription(vecInfoPageItems, eItemType, usItemId)");
        }
    }
    while (pvecLayout->size() < GetInfoPageLineCount())
    {
        if (!AddInfoDescription(*pvecLayout, IT_ABL_TYPE, ABL::SMC_TYP_LineSpaceHalf))
        {
            UTL_ASSERT_TEXT("AddInfoDescription(vecInfoPageItems, IT_ABL_TYPE, ABL::SMC_TYP_LineSpaceHalf)");
        }
    }
    CheckLayoutLength(*pvecLayout);
    return true;
}

void ConfigModelC::SetupInfoDescriptions()
{
    // Emptied first, since SetDefaults can run again and a second set of rows would double the
    // table.
    m_vecDescriptions.clear();
    // The row order is part of the archive format: a stored 20 means user item 2 only while that
    // row stays at index 20. New rows therefore belong at the end.
    for (const DescriptionRowS& oRow : g_aDescriptions)
    {
        const long lApplId = oRow.eType == IT_ABL_TYPE ? 0 : REF_TEXT_MODULE;
        AddInfoDescription(oRow.usMask, oRow.eType, oRow.usItemId, lApplId, oRow.usToken, oRow.usControl);
    }
}

bool ConfigModelC::LoadInfoPage(ConfigSetArchiveC& oArchive, long lTask)
{
    InfoPageLayout* pvecLayout = GetInfoPageItems(lTask);
    if (pvecLayout == nullptr)
    {
        return false;
    }
    // The archive holds no line count, so exactly GetInfoPageLineCount() indexes are read. The
    // layout is emptied first and a failed read leaves it short, which is why the controller loads
    // into a spare model.
    pvecLayout->clear();
    bool bRead = true;
    for (size_t n = 0; n < GetInfoPageLineCount() && bRead; ++n)
    {
        unsigned short unIndex = 0;
        bRead = oArchive.ReadUShort(unIndex);
        if (bRead && unIndex >= m_vecDescriptions.size())
        {
            // An index outside the table, such as 45 with the 45 built-in rows, becomes 0 and
            // reading goes on: the value is unusable, but the position in the archive is still
            // right.
            UTL_ASSERT_TEXT("false");
            unIndex = 0;
        }
        if (bRead)
        {
            pvecLayout->push_back(unIndex);
        }
    }
    CheckLayoutLength(*pvecLayout);
    return bRead;
}

bool ConfigModelC::LoadInfoPages(ConfigSetArchiveC& oArchive)
{
    bool bRead = true;
    for (long lTask : g_aGroupTasks)
    {
        // The pages come in the order A, B, C, D; after a failure the remaining ones keep their
        // layouts.
        bRead = bRead && LoadInfoPage(oArchive, lTask);
    }
    return bRead;
}

bool ConfigModelC::StoreInfoPage(ConfigSetArchiveC& oArchive, long lTask) const
{
    const InfoPageLayout* pvecLayout = GetInfoPageItems(lTask);
    if (pvecLayout == nullptr)
    {
        return false;
    }
    // The loop writes as many indexes as the layout has, while LoadInfoPage reads a fixed number;
    // a wrong length would shift every field after it.
    CheckLayoutLength(*pvecLayout);
    bool bWritten = true;
    for (unsigned short unIndex : *pvecLayout)
    {
        bWritten = bWritten && oArchive.WriteUShort(unIndex);
    }
    return bWritten;
}

bool ConfigModelC::StoreInfoPages(ConfigSetArchiveC& oArchive) const
{
    bool bWritten = true;
    for (long lTask : g_aGroupTasks)
    {
        // Keeps the order of LoadInfoPages by going through the same task list, and writes nothing
        // more after a failure.
        bWritten = bWritten && StoreInfoPage(oArchive, lTask);
    }
    return bWritten;
}
} // namespace REF
