#include "GUI/ComboLineStringInputC.h"

#include "GUI/InfoMessage.h"

namespace GUI
{
namespace
{
constexpr unsigned long TOK_CHAR_REFUSED = 10920;

// A control character is shown by its code: as itself it would show nothing.
StringC ShownChar(wchar_t c)
{
    return c < 0x20 || c == 0x7f ? StringC::Format(L"U+%04X", static_cast<unsigned>(c)) : StringC(std::wstring(1, c));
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
    for (const wchar_t c : strText.Std())
    {
        if (!EditCtrlC::IsAllowedChar(m_eAllowed, c))
        {
            ShowInfoText(StringC::InsertArguments(StringC(0, TOK_CHAR_REFUSED), {ShownChar(c)}));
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
