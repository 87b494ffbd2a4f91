#include "GUI/ComboLineNumberInputC.h"

#include "GUI/DistanceUnit.h"
#include "GUI/InfoMessage.h"

#include <cerrno>
#include <cmath>
#include <cwchar>
#include <limits>
#include <string>

namespace GUI
{
namespace
{
// "Enter a value from %s to %s." of the common texts.
constexpr unsigned long TOK_RANGE_REFUSED = 10890;
} // namespace

ComboLineNumberInputC::ComboLineNumberInputC(unsigned short unDecimals, bool bInteger, bool bLength)
    : ComboLineInputC(false), m_bInteger(bInteger), m_bLength(bLength && !bInteger), m_unDecimals(bInteger ? 0 : unDecimals),
      m_dMin(std::numeric_limits<double>::lowest()), m_dMax(std::numeric_limits<double>::max())
{
}

bool ComboLineNumberInputC::IsAcceptable(double dValue) const
{
    return std::isfinite(dValue) && IsWithinRange(dValue) && (!m_bInteger || dValue == std::trunc(dValue));
}

bool ComboLineNumberInputC::SetValue(double dValue)
{
    if (!IsAcceptable(dValue))
    {
        return false;
    }
    m_dValue = dValue;
    m_bEmpty = false;
    return true;
}

bool ComboLineNumberInputC::SetDecimalPlaces(unsigned short unDecimals)
{
    if (m_bInteger || unDecimals > MAX_DECIMALS)
    {
        return false;
    }
    m_unDecimals = unDecimals;
    return true;
}

bool ComboLineNumberInputC::SetRange(double dMin, double dMax)
{
    if (!(dMin <= dMax))
    {
        return false;
    }
    m_dMin = dMin;
    m_dMax = dMax;
    return true;
}

StringC ComboLineNumberInputC::GetShownText() const
{
    if (m_bEmpty)
    {
        return StringC();
    }
    const StringC strText = StringC::Format(L"%.*f", static_cast<int>(m_unDecimals), ToShown(m_dValue));
    // A value that rounds to nothing shows no sign: a point on the line is not "-0.000" off it.
    const std::wstring& strShown = strText.Std();
    if (!strShown.empty() && strShown[0] == L'-' && strShown.find_first_of(L"123456789") == std::wstring::npos)
    {
        return StringC(strShown.substr(1));
    }
    return strText;
}

double ComboLineNumberInputC::ToShown(double dValue) const
{
    return m_bLength ? ConvertDistance(dValue) : dValue;
}

double ComboLineNumberInputC::FromShown(double dShown) const
{
    return m_bLength ? dShown / ConvertDistance(1.0) : dShown;
}

bool ComboLineNumberInputC::AcceptText(const StringC& strText)
{
    if (strText.IsEmpty())
    {
        m_bEmpty = true;
        return true;
    }
    const wchar_t* pszBegin = strText.GetWStr();
    wchar_t* pszEnd = nullptr;
    errno = 0;
    const double dTyped = std::wcstod(pszBegin, &pszEnd);
    // The whole text must be the number: "12abc" or "1e999" is no value.
    if (pszEnd == pszBegin || *pszEnd != L'\0' || errno == ERANGE)
    {
        return false;
    }
    const double dValue = FromShown(dTyped);
    if (!IsWithinRange(dValue))
    {
        ShowRangeRefused();
        return false;
    }
    return SetValue(dValue);
}

void ComboLineNumberInputC::ShowRangeRefused() const
{
    const int nDecimals = static_cast<int>(m_unDecimals);
    ShowInfoText(StringC::InsertArguments(StringC(0, TOK_RANGE_REFUSED),
                                          {StringC::Format(L"%.*f", nDecimals, ToShown(m_dMin)),
                                           StringC::Format(L"%.*f", nDecimals, ToShown(m_dMax))}));
}
} // namespace GUI
