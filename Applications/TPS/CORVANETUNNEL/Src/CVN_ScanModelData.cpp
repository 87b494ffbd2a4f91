/*
 * Stores the scan items by number and gives each its reset value. Chainages and doubles sit in two
 * maps whose keys are created once by the constructor; the count, the flag and the two line names
 * are plain members chosen by id. Getters and setters find the storage for an id and pass its
 * address to Read or Write, with null for an id that has none. Invalid chainages and doubles are
 * turned into a ResetItem call.
 */
#include "CVN_ScanModelData.h"

namespace CVN
{
namespace
{
constexpr int ITEM_ProfileCount = 314;
constexpr int ITEM_Line1 = 325;
constexpr int ITEM_Line2 = 326;
constexpr int ITEM_UseTempInterval = 344;
constexpr int CHAINAGE_ITEMS[] = {303, 304, 305, 306};
// Doubles with a value after reset; the others are invalid then.
const std::map<int, double> DOUBLE_RESETS = {{307, 0.3}, {319, 6.5}, {345, 0.5}};
// An id in DOUBLE_RESETS must be listed here too, since ResetItem looks up a reset value only
// after finding the id in the map.
constexpr int DOUBLE_ITEMS[] = {307, 308, 309, 311, 312, 315, 316, 317, 318, 319, 345};
constexpr int CONSTRUCTION_RESETS[] = {325, 326, 303, 304, 305, 306, 307, 308, 309, 311, 312, 315, 318, 319, 316, 317, 314, 344, 345};

template <typename T> T* Find(std::map<int, T>& mapItems, int nId)
{
    const auto it = mapItems.find(nId);
    return it == mapItems.end() ? nullptr : &it->second;
}
} // namespace

ScanModelDataC::ScanModelDataC()
{
    // The keys have to exist before the reset loop below: ResetItem finds chainages and doubles by
    // key, and an id without one would fall through to SetoutDataI::ResetItem.
    for (const int nId : CHAINAGE_ITEMS)
        m_mapChainages[nId] = KRT::ChainageC();
    for (const int nId : DOUBLE_ITEMS)
        m_mapDoubles[nId] = KRT::ValueC();
    for (const int nId : CONSTRUCTION_RESETS)
        ResetItem(nId);
}

bool ScanModelDataC::GetChainage(int nId, KRT::ChainageC& oValue) const
{
    return Read(Find(const_cast<ScanModelDataC*>(this)->m_mapChainages, nId), oValue);
}

bool ScanModelDataC::SetChainage(int nId, const KRT::ChainageC& oValue)
{
    if (!oValue.IsValid())
    {
        ResetItem(nId);
        return true;
    }
    return Write(Find(m_mapChainages, nId), oValue);
}

bool ScanModelDataC::GetDouble(int nId, KRT::ValueC& oValue) const
{
    return Read(Find(const_cast<ScanModelDataC*>(this)->m_mapDoubles, nId), oValue);
}

bool ScanModelDataC::SetDouble(int nId, const KRT::ValueC& oValue)
{
    // An invalid value does not always leave the item invalid: 307 goes back to 0.3, while 308,
    // which has no reset value, becomes invalid.
    if (!oValue.IsValid())
    {
        ResetItem(nId);
        return true;
    }
    return Write(Find(m_mapDoubles, nId), oValue);
}

bool ScanModelDataC::GetLong(int nId, long& lValue) const
{
    return Read(nId == ITEM_ProfileCount ? &m_lProfileCount : nullptr, lValue);
}

bool ScanModelDataC::SetLong(int nId, long lValue)
{
    return Write(nId == ITEM_ProfileCount ? &m_lProfileCount : nullptr, lValue);
}

bool ScanModelDataC::GetBool(int nId, bool& bValue) const
{
    // Other ids go to the base class here, unlike in GetLong, which hands Read a null pointer for
    // them.
    return nId == ITEM_UseTempInterval ? Read(&m_bUseTempInterval, bValue) : SetoutDataI::GetBool(nId, bValue);
}

bool ScanModelDataC::SetBool(int nId, bool bValue)
{
    return nId == ITEM_UseTempInterval ? Write(&m_bUseTempInterval, bValue) : SetoutDataI::SetBool(nId, bValue);
}

bool ScanModelDataC::GetStr(int nId, StringC& strValue) const
{
    const StringC* pstrHeld = nId == ITEM_Line1 ? &m_strLine1 : nId == ITEM_Line2 ? &m_strLine2 : nullptr;
    return Read(pstrHeld, strValue);
}

bool ScanModelDataC::SetStr(int nId, const StringC& strValue)
{
    StringC* pstrHeld = nId == ITEM_Line1 ? &m_strLine1 : nId == ITEM_Line2 ? &m_strLine2 : nullptr;
    return Write(pstrHeld, strValue);
}

bool ScanModelDataC::ResetItem(int nId)
{
    if (KRT::ChainageC* poChainage = Find(m_mapChainages, nId))
    {
        *poChainage = KRT::ChainageC();
        return true;
    }
    if (KRT::ValueC* poValue = Find(m_mapDoubles, nId))
    {
        const auto it = DOUBLE_RESETS.find(nId);
        *poValue = it == DOUBLE_RESETS.end() ? KRT::ValueC() : KRT::ValueC(it->second);
        return true;
    }
    switch (nId)
    {
    case ITEM_ProfileCount: m_lProfileCount = 0; return true;
    case ITEM_UseTempInterval: m_bUseTempInterval = false; return true;
    case ITEM_Line1: m_strLine1 = StringC(L"StringLine1"); return true;
    case ITEM_Line2: m_strLine2 = StringC(L"StringLine2"); return true;
    default: return SetoutDataI::ResetItem(nId);
    }
}

// Chainages, distances, intervals, the count and the flag keep their values; clearing those takes
// a ResetItem call for each id, as in the constructor.
void ScanModelDataC::ResetAll()
{
    ResetItem(ITEM_Line1);
    ResetItem(ITEM_Line2);
}
} // namespace CVN
