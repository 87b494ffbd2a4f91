/*
 * Keeps values of different types under text keys, so that they can be passed on without a fixed
 * structure. Setting a key again replaces both its value and its type, and reading asks for the
 * exact type that was stored.
 */
#include "ABL/DataExchangeC.h"

#include <cstdint>

namespace ABL
{
// Nothing is converted: a 5 stored as long is not found when read as short or double. On a missing
// key or another type the result is false and the caller's variable keeps its value, so it can be
// preset with a default.
template <typename T> bool DataExchangeC::Get(const StringC& strKey, T& value) const
{
    const auto it = m_values.find(strKey);
    if (it == m_values.end() || !std::holds_alternative<T>(it->second))
    {
        return false;
    }
    value = std::get<T>(it->second);
    return true;
}

void DataExchangeC::SetValue(const StringC& strKey, double dValue)
{
    m_values[strKey] = dValue;
}

void DataExchangeC::SetValue(const StringC& strKey, long lValue)
{
    m_values[strKey] = lValue;
}

void DataExchangeC::SetValue(const StringC& strKey, short nValue)
{
    m_values[strKey] = nValue;
}

void DataExchangeC::SetValue(const StringC& strKey, const StringC& strValue)
{
    m_values[strKey] = strValue;
}

void DataExchangeC::RemoveValue(const StringC& strKey)
{
    m_values.erase(strKey);
}

void DataExchangeC::SetValue(const StringC& strKey, bool bValue)
{
    m_values[strKey] = bValue;
}

bool DataExchangeC::GetValue(const StringC& strKey, double& dValue) const
{
    return Get(strKey, dValue);
}

bool DataExchangeC::GetValue(const StringC& strKey, long& lValue) const
{
    return Get(strKey, lValue);
}

bool DataExchangeC::GetValue(const StringC& strKey, short& nValue) const
{
    return Get(strKey, nValue);
}

bool DataExchangeC::HasValue(const StringC& strKey) const
{
    return m_values.count(strKey) != 0;
}

void DataExchangeC::ClearValues()
{
    m_values.clear();
}

bool DataExchangeC::GetValue(const StringC& strKey, bool& bValue) const
{
    return Get(strKey, bValue);
}

// Without this overload a wide literal would be stored as a bool, because the language prefers the
// built-in conversion from pointer to bool over one that constructs a StringC.
void DataExchangeC::SetValue(const StringC& strKey, const wchar_t* pszValue)
{
    SetValue(strKey, StringC(pszValue));
}

bool DataExchangeC::GetValue(const StringC& strKey, StringC& strValue) const
{
    return Get(strKey, strValue);
}

// Only the address is stored, as a long. The object stays the caller's and must live for as long
// as the pointer is read back.
void DataExchangeC::SetPointer(const StringC& strKey, const void* pValue)
{
    SetValue(strKey, static_cast<long>(reinterpret_cast<intptr_t>(pValue)));
}

// Null is returned for a missing key, for a value that is not a long and for a stored null pointer
// alike.
void* DataExchangeC::GetPointer(const StringC& strKey) const
{
    long lValue = 0;
    return GetValue(strKey, lValue) ? reinterpret_cast<void*>(static_cast<intptr_t>(lValue)) : nullptr;
}
} // namespace ABL
