#pragma once
#include "GUI/ComboLineInputC.h"
#include "GUI/EditCtrlC.h"

#include <cstddef>

namespace GUI
{
// A text input. An empty text is allowed unless the caller says otherwise; the number of
// characters can be limited (0: no limit). A typed text that is too long or holds a
// character outside the allowed set is refused, and the surveyor is told the rule.
class ComboLineStringInputC : public ComboLineInputC
{
public:
    ComboLineStringInputC() : ComboLineInputC(true) {}

    // False, and the text stays, when the text is longer than the limit.
    bool SetString(const StringC& strText);
    const StringC& GetString() const { return m_strText; }
    // False, and the limit stays, when the text shown now is longer than the new limit.
    bool SetCharsCountMax(size_t nMax);
    size_t GetCharsCountMax() const { return m_nMax; }
    // Typed texts with a character outside the set are refused, the information line naming
    // the character ("A file name cannot hold /."); the program may show any.
    void SetAllowedCharsDef(EditCtrlC::AllowedCharsE eAllowed) { m_eAllowed = eAllowed; }
    EditCtrlC::AllowedCharsE GetAllowedCharsDef() const { return m_eAllowed; }

    StringC GetShownText() const override { return m_strText; }
    bool IsEmpty() const override { return m_strText.IsEmpty(); }

protected:
    bool AcceptText(const StringC& strText) override;

private:
    bool Fits(const StringC& strText, size_t nMax) const { return nMax == 0 || strText.Length() <= nMax; }

    StringC m_strText;
    size_t m_nMax = 0;
    EditCtrlC::AllowedCharsE m_eAllowed = EditCtrlC::AC_All;
};
} // namespace GUI
