/*
 * Stores the stake items in one map per value type, keyed by item id, with the control point in a
 * member of its own. The constructor creates every entry, and from then on the keys decide which
 * ids a type accepts, because the lookups never add one. Getters and setters pass the entry found,
 * or null, to Read and Write. Resets find the type by trying the maps in turn and take the value
 * from the default tables.
 */
#include "CVN_StakeData.h"

#include "MAT/Angle.h"

namespace CVN
{
namespace
{
constexpr int ITEM_StationChainage = 338;
constexpr int ITEM_ControlPoint = 359;
constexpr double ORIENTATION_TOLERANCE_GON = 0.003;

// The items without value by default have no entry here.
const std::map<int, double>& DoubleDefaults()
{
    // Built on first use, the angle conversion included: 0.003 gon is 0.003 * pi / 200, about
    // 0.0000471 radians.
    static const std::map<int, double> s_mapDefaults = {
        {320, 0.0}, {321, 0.0}, {323, 1.0}, {334, 0.0}, {346, 0.0}, {347, 0.0},
        {360, MAT::ConvertAngle(ORIENTATION_TOLERANCE_GON, MAT::AU_Gon, MAT::AU_Radian)}};
    return s_mapDefaults;
}
// The keys of this table and the next also create the map entries in the constructor, so an item
// added here exists at once; ResetAll reaches it only if it is in RESET_ORDER too.
const std::map<int, long> LONG_DEFAULTS = {{322, 1}, {324, 0}, {353, 5}, {357, 0}, {361, 30}};
const std::map<int, const wchar_t*> STRING_DEFAULTS = {{325, L"StringLine1"}, {326, L"StringLine2"}, {356, L""}, {358, L""}};
constexpr int DOUBLE_ITEMS[] = {320, 321, 323, 334, 339, 340, 341, 346, 347, 348, 360};
constexpr int BOOL_ITEMS[] = {349, 350, 351, 354, 355};
constexpr int CHAINAGE_ITEMS[] = {ITEM_StationChainage, 352};
// The order in which everything is reset; the station chainage is only named.
constexpr int RESET_ORDER[] = {338, 320, 334, 321, 341, 325, 326, 322, 323, 339, 340, 324, 346, 347,
                               348, 349, 350, 351, 352, 353, 354, 355, 356, 357, 358, 359, 360, 361};
} // namespace

StakeDataC::StakeDataC()
{
    // Entries start without a value; the reset at the end of the constructor puts in the defaults,
    // such as 1.0 for item 323.
    for (const int nId : DOUBLE_ITEMS)
        m_mapDoubles[nId] = KRT::ValueC();
    for (const int nId : BOOL_ITEMS)
        m_mapBools[nId] = false;
    for (const int nId : CHAINAGE_ITEMS)
        m_mapChainages[nId] = KRT::ChainageC();
    for (const auto& [nId, lDefault] : LONG_DEFAULTS)
        m_mapLongs[nId] = lDefault;
    for (const auto& [nId, pszDefault] : STRING_DEFAULTS)
        m_mapStrings[nId] = StringC(pszDefault);
    // A virtual call within a constructor runs this class's own version, not one from a derived
    // class.
    ResetAll();
}

template <typename T> T* StakeDataC::Find(std::map<int, T>& mapItems, int nId)
{
    // Indexing with brackets would insert an entry for an unknown id and so make it a valid item.
    // The pointer returned stays good, as map entries do not move and none is erased here.
    const auto it = mapItems.find(nId);
    return it == mapItems.end() ? nullptr : &it->second;
}

bool StakeDataC::GetChainage(int nId, KRT::ChainageC& oValue) const
{
    // Find takes a map that is not const, hence the cast; the entry is only read.
    return Read(Find(const_cast<StakeDataC*>(this)->m_mapChainages, nId), oValue);
}

bool StakeDataC::SetChainage(int nId, const KRT::ChainageC& oValue)
{
    // The station chainage has no reset, yet a station that no longer lies on the axis has
    // none: the jumbo's angles must not be taken from where the station stood before.
    if (!oValue.IsValid() && nId != ITEM_StationChainage)
    {
        ResetItem(nId);
        return true;
    }
    // Reached with a valid chainage, or for item 338 also with one that has no value, which then
    // replaces the old station.
    return Write(Find(m_mapChainages, nId), oValue);
}

bool StakeDataC::GetDouble(int nId, KRT::ValueC& oValue) const
{
    return Read(Find(const_cast<StakeDataC*>(this)->m_mapDoubles, nId), oValue);
}

bool StakeDataC::SetDouble(int nId, const KRT::ValueC& oValue) { return Write(Find(m_mapDoubles, nId), oValue); }

bool StakeDataC::GetLong(int nId, long& lValue) const
{
    return Read(Find(const_cast<StakeDataC*>(this)->m_mapLongs, nId), lValue);
}

bool StakeDataC::SetLong(int nId, long lValue) { return Write(Find(m_mapLongs, nId), lValue); }

bool StakeDataC::GetBool(int nId, bool& bValue) const
{
    const bool* pbHeld = Find(const_cast<StakeDataC*>(this)->m_mapBools, nId);
    // Unlike the other types, a bool id that is not held here is passed on to the base class.
    return pbHeld != nullptr ? Read(pbHeld, bValue) : SetoutDataI::GetBool(nId, bValue);
}

bool StakeDataC::SetBool(int nId, bool bValue)
{
    bool* pbHeld = Find(m_mapBools, nId);
    return pbHeld != nullptr ? Write(pbHeld, bValue) : SetoutDataI::SetBool(nId, bValue);
}

bool StakeDataC::GetStr(int nId, StringC& strValue) const
{
    return Read(Find(const_cast<StakeDataC*>(this)->m_mapStrings, nId), strValue);
}

bool StakeDataC::SetStr(int nId, const StringC& strValue) { return Write(Find(m_mapStrings, nId), strValue); }

bool StakeDataC::GetPoint(int nId, GMP::Point3DC& oValue) const
{
    return Read(nId == ITEM_ControlPoint ? &m_oControlPoint : nullptr, oValue);
}

bool StakeDataC::SetPoint(int nId, const GMP::Point3DC& oValue)
{
    return Write(nId == ITEM_ControlPoint ? &m_oControlPoint : nullptr, oValue);
}

bool StakeDataC::ResetItem(int nId)
{
    // This has to come before the map lookups, since 338 is also an entry of the chainage map and
    // would be cleared there.
    if (nId == ITEM_StationChainage)
    {
        return false;
    }
    if (nId == ITEM_ControlPoint)
    {
        m_oControlPoint.SetEmpty();
        return true;
    }
    if (KRT::ValueC* poValue = Find(m_mapDoubles, nId))
    {
        // Item 323 goes back to 1.0, while 339 has no default and ends up without a value.
        const auto it = DoubleDefaults().find(nId);
        *poValue = it == DoubleDefaults().end() ? KRT::ValueC() : KRT::ValueC(it->second);
        return true;
    }
    if (KRT::ChainageC* poChainage = Find(m_mapChainages, nId))
    {
        *poChainage = KRT::ChainageC();
        return true;
    }
    // The map was filled from the same table, so a key found here is sure to have a default and
    // at() cannot throw; the same holds for the strings below.
    if (long* plValue = Find(m_mapLongs, nId))
    {
        *plValue = LONG_DEFAULTS.at(nId);
        return true;
    }
    if (bool* pbValue = Find(m_mapBools, nId))
    {
        *pbValue = false;
        return true;
    }
    if (StringC* pstrValue = Find(m_mapStrings, nId))
    {
        *pstrValue = StringC(STRING_DEFAULTS.at(nId));
        return true;
    }
    return false;
}

void StakeDataC::ResetAll()
{
    for (const int nId : RESET_ORDER)
    {
        // The answer is ignored: item 338 returns false and keeps its chainage through a full
        // reset.
        ResetItem(nId);
    }
}
} // namespace CVN
