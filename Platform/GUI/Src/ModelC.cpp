/*
 * Stores values by item id, each under the type it was declared with; access with another type
 * fails and changes nothing. Ids from 0 to below PLACED_IDS lie in a vector at the index of their
 * number, the others in a map, and Find hides the difference. A declared item starts empty, held
 * as a monostate, which is not the same as undeclared.
 */
#include "GUI/ModelC.h"

namespace GUI
{
bool ModelC::DeclareItem(long lId, ValueTypeE eType)
{
    if (lId < 0 || lId >= PLACED_IDS)
    {
        // emplace leaves an entry already there alone, so a second declaration returns false and
        // keeps the first type and value.
        return m_mapOtherItems.emplace(lId, ItemS{eType, std::monostate()}).second;
    }
    const auto nPlace = static_cast<size_t>(lId);
    if (nPlace >= m_vecPlacedItems.size())
    {
        // Declaring 5 first makes six places, of which 0 to 4 stay undeclared. Growing may move
        // the items, so a pointer from TextToWrite must not be kept across a declaration.
        m_vecPlacedItems.resize(nPlace + 1);
    }
    if (m_vecPlacedItems[nPlace])
    {
        return false;
    }
    m_vecPlacedItems[nPlace] = ItemS{eType, std::monostate()};
    return true;
}

// Inline, so that each reading and writing of an item finds it without a call of its own.
inline const ModelC::ItemS* ModelC::Find(long lId) const
{
    if (lId >= 0 && lId < PLACED_IDS)
    {
        const auto nPlace = static_cast<size_t>(lId);
        return nPlace < m_vecPlacedItems.size() && m_vecPlacedItems[nPlace] ? &*m_vecPlacedItems[nPlace] : nullptr;
    }
    const auto it = m_mapOtherItems.find(lId);
    return it != m_mapOtherItems.end() ? &it->second : nullptr;
}

inline ModelC::ItemS* ModelC::Find(long lId)
{
    return const_cast<ItemS*>(static_cast<const ModelC*>(this)->Find(lId));
}

bool ModelC::HasItem(long lId) const
{
    return Find(lId) != nullptr;
}

template <typename T> bool ModelC::Get(long lId, ValueTypeE eType, T& value) const
{
    const ItemS* poItem = Find(lId);
    // For an empty item get_if yields null, so the reading fails and the caller's variable keeps
    // its value.
    const T* poValue = poItem != nullptr && poItem->eType == eType ? std::get_if<T>(&poItem->value) : nullptr;
    if (poValue == nullptr)
    {
        return false;
    }
    value = *poValue;
    return true;
}

template <typename T> bool ModelC::Set(long lId, ValueTypeE eType, const T& value)
{
    ItemS* poItem = Find(lId);
    if (poItem == nullptr || poItem->eType != eType)
    {
        return false;
    }
    // A value of the same type is written over the one there, a text into the room it has.
    if (T* poValue = std::get_if<T>(&poItem->value))
    {
        *poValue = value;
    }
    else
    {
        poItem->value = ValueT(std::in_place_type<T>, value);
    }
    // Reached even when the new value equals the old one. The flag is set first, so whoever is
    // notified finds the model already modified.
    m_bModified = true;
    NotifyChange(lId);
    return true;
}

bool ModelC::GetItemVal(long lId, short& nValue) const { return Get(lId, VT_Short, nValue); }
bool ModelC::GetItemVal(long lId, long& lValue) const { return Get(lId, VT_Long, lValue); }
bool ModelC::GetItemVal(long lId, double& dValue) const { return Get(lId, VT_Real, dValue); }
bool ModelC::GetItemVal(long lId, bool& bValue) const { return Get(lId, VT_Boolean, bValue); }
bool ModelC::GetItemVal(long lId, StringC& strValue) const { return Get(lId, VT_String, strValue); }

// An empty item counts as success and leaves bValue as it was, whatever the item's type.
bool ModelC::GetItemValOrKeep(long lId, bool& bValue) const
{
    const ItemS* poItem = Find(lId);
    return poItem != nullptr &&
           (std::holds_alternative<std::monostate>(poItem->value) || Get(lId, VT_Boolean, bValue));
}

bool ModelC::SetItemVal(long lId, short nValue) { return Set(lId, VT_Short, nValue); }
bool ModelC::SetItemVal(long lId, long lValue) { return Set(lId, VT_Long, lValue); }
bool ModelC::SetItemVal(long lId, double dValue) { return Set(lId, VT_Real, dValue); }
bool ModelC::SetItemVal(long lId, bool bValue) { return Set(lId, VT_Boolean, bValue); }
bool ModelC::SetItemVal(long lId, const StringC& strValue) { return Set(lId, VT_String, strValue); }

StringC* ModelC::TextToWrite(long lId)
{
    ItemS* poItem = Find(lId);
    if (poItem == nullptr || poItem->eType != VT_String)
    {
        return nullptr;
    }
    if (StringC* poText = std::get_if<StringC>(&poItem->value))
    {
        return poText;
    }
    // The item stops being empty here, even if the caller writes nothing. Neither the modified
    // flag nor a notification comes with this access, unlike in Set.
    return &poItem->value.emplace<StringC>();
}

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
    m_bModified = true;
    NotifyChange(lId);
    return true;
}
} // namespace GUI
