#include "GUI/ModelC.h"

#include <algorithm>
#include <bit>
#include <cstdint>

namespace GUI
{
namespace
{
constexpr size_t EMPTY_SLOT = SIZE_MAX;
}

size_t ModelC::SlotOf(long lId) const
{
    // Ids are mostly small and consecutive: the product spreads them over the high bits.
    const size_t nMask = m_slots.size() - 1;
    size_t nSlot = static_cast<size_t>((static_cast<std::uint64_t>(lId) * 0x9E3779B97F4A7C15ULL) >> 32) & nMask;
    while (m_slots[nSlot] != EMPTY_SLOT && m_items[m_slots[nSlot]].lId != lId)
    {
        nSlot = (nSlot + 1) & nMask;
    }
    return nSlot;
}

void ModelC::Rehash()
{
    m_slots.assign(std::max<size_t>(16, std::bit_ceil(4 * m_items.size())), EMPTY_SLOT);
    for (size_t i = 0; i < m_items.size(); ++i)
    {
        m_slots[SlotOf(m_items[i].lId)] = i;
    }
}

bool ModelC::DeclareItem(long lId, ValueTypeE eType)
{
    if (HasItem(lId))
    {
        return false;
    }
    m_items.push_back(EntryS{lId, ItemS{eType, std::monostate()}});
    // At most half full, so that a search meets an empty slot soon.
    if (2 * m_items.size() > m_slots.size())
    {
        Rehash();
    }
    else
    {
        m_slots[SlotOf(lId)] = m_items.size() - 1;
    }
    return true;
}

const ModelC::ItemS* ModelC::Find(long lId) const
{
    if (m_slots.empty())
    {
        return nullptr;
    }
    const size_t nItem = m_slots[SlotOf(lId)];
    return nItem != EMPTY_SLOT ? &m_items[nItem].oItem : nullptr;
}

bool ModelC::HasItem(long lId) const
{
    return Find(lId) != nullptr;
}

template <typename T> bool ModelC::Get(long lId, ValueTypeE eType, T& value) const
{
    const ItemS* poItem = Find(lId);
    if (poItem == nullptr || poItem->eType != eType || !std::holds_alternative<T>(poItem->value))
    {
        return false;
    }
    value = std::get<T>(poItem->value);
    return true;
}

template <typename T> bool ModelC::Set(long lId, ValueTypeE eType, const T& value)
{
    ItemS* poItem = Find(lId);
    if (poItem == nullptr || poItem->eType != eType)
    {
        return false;
    }
    if (T* pValue = std::get_if<T>(&poItem->value))
    {
        *pValue = value;
    }
    else
    {
        poItem->value = value;
    }
    Changed(lId);
    return true;
}

void ModelC::Changed(long lId)
{
    m_bModified = true;
    NotifyChange(lId);
}

bool ModelC::GetItemVal(long lId, short& nValue) const { return Get(lId, VT_Short, nValue); }
bool ModelC::GetItemVal(long lId, long& lValue) const { return Get(lId, VT_Long, lValue); }
bool ModelC::GetItemVal(long lId, double& dValue) const { return Get(lId, VT_Real, dValue); }
bool ModelC::GetItemVal(long lId, bool& bValue) const { return Get(lId, VT_Boolean, bValue); }
bool ModelC::GetItemVal(long lId, StringC& strValue) const { return Get(lId, VT_String, strValue); }

bool ModelC::SetItemVal(long lId, short nValue) { return Set(lId, VT_Short, nValue); }
bool ModelC::SetItemVal(long lId, long lValue) { return Set(lId, VT_Long, lValue); }
bool ModelC::SetItemVal(long lId, double dValue) { return Set(lId, VT_Real, dValue); }
bool ModelC::SetItemVal(long lId, bool bValue) { return Set(lId, VT_Boolean, bValue); }
bool ModelC::SetItemVal(long lId, const StringC& strValue) { return Set(lId, VT_String, strValue); }

bool ModelC::IsItemEmpty(long lId) const
{
    const ItemS* poItem = Find(lId);
    return poItem == nullptr || std::holds_alternative<std::monostate>(poItem->value);
}

bool ModelC::SetItemEmpty(long lId)
{
    ItemS* poItem = Find(lId);
    if (poItem == nullptr)
    {
        return false;
    }
    poItem->value = std::monostate();
    Changed(lId);
    return true;
}

void ModelC::NotifyChange(long lItemId)
{
    m_oSubject.Notify(lItemId, 0);
}
} // namespace GUI
