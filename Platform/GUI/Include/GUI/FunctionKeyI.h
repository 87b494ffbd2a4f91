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

// The function-key slots by their keys.
enum FunctionKeyIndexE : unsigned short
{
    FKEY_F1 = 0,
    FKEY_F2 = 1,
    FKEY_F3 = 2,
    FKEY_F4 = 3,
    FKEY_F5 = 4,
    FKEY_F6 = 5,
    FKEY_SHIFT_F1 = 6,
    FKEY_SHIFT_F2 = 7,
    FKEY_SHIFT_F3 = 8,
    FKEY_SHIFT_F4 = 9,
    FKEY_SHIFT_F5 = 10,
    FKEY_SHIFT_F6 = 11
};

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
