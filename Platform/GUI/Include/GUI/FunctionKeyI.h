#pragma once
#include "Common/StringC.h"

#include <array>
#include <optional>

namespace GUI
{
class FunctionKeyEventI;

// One function-key definition: its caption, a value handed back to the receiver's owner,
// whether it is enabled, and who handles it (null: the owner of the key bar).
struct FKeyDef
{
    StringC strLable;
    unsigned long ulValue = 0xffff;
    bool bEnabled = true;
    FunctionKeyEventI* poReceiver = nullptr;
};

// A key captioned with a text of a text module (0: the common texts), handled by the
// owner of the key bar.
inline FKeyDef TextKey(long lTextModule, unsigned long ulToken)
{
    FKeyDef oDef;
    oDef.strLable = StringC(lTextModule, ulToken);
    return oDef;
}

// Twelve function-key slots: indices 0-5 = F1-F6, 6-11 = SHIFT F1-SHIFT F6.
class FunctionKeyI
{
public:
    static constexpr unsigned short FKEY_COUNT = 12;

    virtual ~FunctionKeyI() = default;

    // False for an index outside 0-11.
    bool SetFunctionKey(unsigned short unIndex, const FKeyDef& oDef);
    bool GetFunctionKey(unsigned short unIndex, FKeyDef& oDef) const;
    bool HasFunctionKey(unsigned short unIndex) const;
    bool ClearFunctionKey(unsigned short unIndex);
    void ClearFunctionKeys();
    bool EnableFunctionKey(unsigned short unIndex, bool bEnabled);
    // A hidden key keeps its definition but is not there (Get and Has answer false) until
    // it is shown again; false for an index outside 0-11.
    bool ShowFunctionKey(unsigned short unIndex);
    bool HideFunctionKey(unsigned short unIndex);

private:
    std::array<std::optional<FKeyDef>, FKEY_COUNT> m_aoKeys;
    std::array<bool, FKEY_COUNT> m_abHidden{};
};
} // namespace GUI
