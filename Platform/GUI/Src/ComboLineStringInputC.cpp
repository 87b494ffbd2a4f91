#include "GUI/ComboLineStringInputC.h"

#include "GUI/InfoMessage.h"

#include <cwctype>
#include <string>

namespace GUI
{
namespace
{
// What a typed text is refused with, in the common texts: the most characters the input
// takes, and a character a file name or a point id cannot hold.
constexpr unsigned long TOK_TOO_LONG = 10918;
constexpr unsigned long TOK_NOT_IN_FILE_NAME = 10919;
constexpr unsigned long TOK_NOT_IN_POINT_ID = 10920;

// A character as the surveyor can read it; one that does not print by its code.
StringC CharacterText(wchar_t c)
{
    if (std::iswcntrl(static_cast<wint_t>(c)) != 0)
    {
        return StringC::Format(L"U+%04X", static_cast<unsigned>(c));
    }
    return StringC(std::wstring(1, c).c_str());
}
} // namespace

bool ComboLineStringInputC::SetString(const StringC& strText)
{
    if (!Fits(strText, m_nMax))
    {
        return false;
    }
    m_strText = strText;
    return true;
}

bool ComboLineStringInputC::AcceptText(const StringC& strText)
{
    // The surveyor reads the rule the text broke: a line that only stays as it was says
    // nothing.
    if (!Fits(strText, m_nMax))
    {
        ShowInfoText(StringC::InsertArguments(StringC(0, TOK_TOO_LONG), {StringC::Format(L"%zu", m_nMax)}));
        return false;
    }
    for (const wchar_t c : strText.Std())
    {
        if (!EditCtrlC::IsAllowedChar(m_eAllowed, c))
        {
            const unsigned long ulRule = m_eAllowed == EditCtrlC::AC_PointId ? TOK_NOT_IN_POINT_ID : TOK_NOT_IN_FILE_NAME;
            ShowInfoText(StringC::InsertArguments(StringC(0, ulRule), {CharacterText(c)}));
            return false;
        }
    }
    return SetString(strText);
}

bool ComboLineStringInputC::SetCharsCountMax(size_t nMax)
{
    if (!Fits(m_strText, nMax))
    {
        return false;
    }
    m_nMax = nMax;
    return true;
}
} // namespace GUI
