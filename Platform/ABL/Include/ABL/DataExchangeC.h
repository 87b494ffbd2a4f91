#pragma once
#include "Common/StringC.h"

#include <map>
#include <variant>

namespace ABL
{
// Named values that controllers and models hand each other without knowing each other's
// classes ("StkPntStored", "DtmUse", ...). A value is read back only with the type it was
// set with; a key never set, removed, or set with another type reads as not set.
// The fourteen operations keep one fixed order, which libraries built against it rely on.
class DataExchangeC
{
public:
    DataExchangeC() = default;
    DataExchangeC(const DataExchangeC&) = default;
    DataExchangeC& operator=(const DataExchangeC&) = default;
    virtual ~DataExchangeC() = default;

    virtual void SetValue(const StringC& strKey, double dValue);
    // Pointers are handed over as long values (SetPointer, GetPointer).
    virtual void SetValue(const StringC& strKey, long lValue);
    virtual void SetValue(const StringC& strKey, short nValue);
    virtual void SetValue(const StringC& strKey, const StringC& strValue);
    virtual void RemoveValue(const StringC& strKey);
    virtual void SetValue(const StringC& strKey, bool bValue);
    virtual bool GetValue(const StringC& strKey, double& dValue) const;
    virtual bool GetValue(const StringC& strKey, long& lValue) const;
    virtual bool GetValue(const StringC& strKey, short& nValue) const;
    virtual bool HasValue(const StringC& strKey) const;
    virtual void ClearValues();
    virtual bool GetValue(const StringC& strKey, bool& bValue) const;
    virtual void SetValue(const StringC& strKey, const wchar_t* pszValue);
    virtual bool GetValue(const StringC& strKey, StringC& strValue) const;

    void SetPointer(const StringC& strKey, const void* pValue);
    // Null when not set.
    void* GetPointer(const StringC& strKey) const;

private:
    using ValueT = std::variant<bool, short, long, double, StringC>;
    template <typename T> bool Get(const StringC& strKey, T& value) const;

    std::map<StringC, ValueT> m_values;
};
} // namespace ABL
