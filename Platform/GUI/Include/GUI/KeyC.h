#pragma once
#include "Common/StringC.h"

#include <optional>
#include <string>

namespace GUI
{
// A key press or an input of the key script: a function key (index 0-11, 0 = F1,
// 6 = SHIFT F1), a navigation key, typed text or the choice of a list entry.
class KeyC
{
public:
    enum KindE
    {
        KEY_Function,
        KEY_Esc,
        KEY_Enter,
        KEY_Up,
        KEY_Down,
        KEY_Left,
        KEY_Right,
        KEY_Text,
        KEY_Select
    };

    static KeyC Function(unsigned short unIndex);
    static KeyC Plain(KindE eKind);
    static KeyC Text(const StringC& strText);
    static KeyC Select(long lEntryId);
    // Reads a key command ("F1", "SHIFT F3", "ESC", "TEXT 12.5", "SELECT 4", ...);
    // empty when the line is no key command.
    static std::optional<KeyC> Parse(const std::string& strLine);

    KindE GetKind() const { return m_eKind; }
    unsigned short GetFunctionIndex() const { return m_unIndex; }
    const StringC& GetText() const { return m_strText; }
    long GetEntryId() const { return m_lEntryId; }
    // The command that gives this key, e.g. "SHIFT F2".
    std::string ToString() const;
    static std::string FunctionKeyName(unsigned short unIndex);

private:
    explicit KeyC(KindE eKind) : m_eKind(eKind) {}

    KindE m_eKind;
    unsigned short m_unIndex = 0;
    StringC m_strText;
    long m_lEntryId = 0;
};
} // namespace GUI
