#include "GUI/ModelC.h"

namespace GUI
{
bool ModelC::DeclareItem(long lId, ValueTypeE eType)
{
    return m_items.emplace(lId, ItemS{eType, std::monostate()}).second;
}

bool ModelC::HasItem(long lId) const
{
    return m_items.count(lId) != 0;
}

template <typename T> bool ModelC::Get(long lId, ValueTypeE eType, T& value) const
{
    const auto it = m_items.find(lId);
    if (it == m_items.end() || it->second.eType != eType || !std::holds_alternative<T>(it->second.value))
    {
        return false;
    }
    value = std::get<T>(it->second.value);
    return true;
}

bool ModelC::Set(long lId, ValueTypeE eType, ValueT value)
{
    const auto it = m_items.find(lId);
    if (it == m_items.end() || it->second.eType != eType)
    {
        return false;
    }
    it->second.value = std::move(value);
    m_bModified = true;
    NotifyChange(lId);
    return true;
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
    const auto it = m_items.find(lId);
    return it == m_items.end() || std::holds_alternative<std::monostate>(it->second.value);
}

bool ModelC::SetItemEmpty(long lId)
{
    const auto it = m_items.find(lId);
    if (it == m_items.end())
    {
        return false;
    }
    it->second.value = std::monostate();
    m_bModified = true;
    NotifyChange(lId);
    return true;
}

void ModelC::NotifyChange(long lItemId)
{
    m_oSubject.Notify(lItemId, 0);
}
} // namespace GUI
