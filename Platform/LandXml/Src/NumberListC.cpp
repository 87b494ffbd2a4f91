#include "LandXml/NumberListC.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cwctype>
#include <iterator>
#include <string>

namespace LandXml
{
namespace
{
// Numbers up to this length are read without taking memory.
constexpr size_t SHORT_TOKEN = 128;

constexpr double EXACT_POWERS_OF_TEN[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                          1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
// Below this a whole number and every one up to ten times it plus nine are exact doubles.
constexpr std::uint64_t MOST_DIGITS_VALUE = ((std::uint64_t{1} << 53) - 10) / 10;

bool IsSeparator(char c)
{
    return c == ' ' || (c >= '\t' && c <= '\r');
}

bool IsSeparator(wchar_t c)
{
    return c == L' ' || (c < 0x80 ? (c >= L'\t' && c <= L'\r') : std::iswspace(static_cast<wint_t>(c)) != 0);
}

// A plain decimal number (sign, digits, one point) whose digits make an exact double: one
// division by an exact power of ten rounds it as the full conversion does, and the many
// coordinates of a large file are read at a fraction of its cost. Empty for every other
// word, which the full conversion reads.
template <class CharT>
std::optional<double> PlainDecimal(std::basic_string_view<CharT> strWord)
{
    auto p = strWord.begin();
    const bool bNegative = p != strWord.end() && *p == CharT('-');
    if (p != strWord.end() && (*p == CharT('-') || *p == CharT('+')))
        ++p;
    std::uint64_t nDigits = 0;
    size_t nFraction = 0;
    bool bPoint = false;
    bool bAnyDigit = false;
    for (; p != strWord.end(); ++p)
    {
        if (*p >= CharT('0') && *p <= CharT('9'))
        {
            if (nDigits > MOST_DIGITS_VALUE || nFraction + 1 >= std::size(EXACT_POWERS_OF_TEN))
                return std::nullopt;
            nDigits = nDigits * 10 + static_cast<std::uint64_t>(*p - CharT('0'));
            nFraction += bPoint ? 1 : 0;
            bAnyDigit = true;
        }
        else if (*p == CharT('.') && !bPoint)
            bPoint = true;
        else
            return std::nullopt;
    }
    if (!bAnyDigit)
        return std::nullopt;
    const double dValue = static_cast<double>(nDigits) / EXACT_POWERS_OF_TEN[nFraction];
    return bNegative ? -dValue : dValue;
}

template <class CharT>
std::optional<double> WordNumber(std::basic_string_view<CharT> strWord)
{
    if (const std::optional<double> oPlain = PlainDecimal(strWord))
        return oPlain;
    char aShort[SHORT_TOKEN];
    std::string strLong;
    char* aNarrow = aShort;
    if (strWord.size() > SHORT_TOKEN)
    {
        strLong.resize(strWord.size());
        aNarrow = strLong.data();
    }
    size_t nLength = 0;
    for (const CharT c : strWord)
    {
        if (static_cast<unsigned long>(c) > 0x7F)
            return std::nullopt;
        aNarrow[nLength++] = static_cast<char>(c);
    }
    const char* pFirst = aNarrow;
    const char* pLast = aNarrow + nLength;
    // Some programs write a plus, which the conversion does not take.
    if (pFirst != pLast && *pFirst == '+')
        ++pFirst;
    double dValue = 0.0;
    const auto oResult = std::from_chars(pFirst, pLast, dValue, std::chars_format::general);
    if (oResult.ec != std::errc() || oResult.ptr != pLast || !std::isfinite(dValue))
        return std::nullopt;
    return dValue;
}

template <class CharT>
std::optional<std::vector<double>> AllNumbers(std::basic_string_view<CharT> strText)
{
    std::vector<double> vecNumbers;
    NumberListC<CharT> oList(strText);
    double dValue = 0.0;
    while (oList.Next(dValue))
        vecNumbers.push_back(dValue);
    if (oList.Failed())
        return std::nullopt;
    return vecNumbers;
}

template <class CharT>
std::optional<double> OneNumber(std::basic_string_view<CharT> strText)
{
    NumberListC<CharT> oList(strText);
    double dValue = 0.0;
    double dMore = 0.0;
    if (!oList.Next(dValue) || oList.Next(dMore) || oList.Failed())
        return std::nullopt;
    return dValue;
}
} // namespace

template <class CharT>
bool NumberListC<CharT>::Next(double& dValue)
{
    if (m_bFailed)
        return false;
    while (m_nPos < m_strText.size() && IsSeparator(m_strText[m_nPos]))
        ++m_nPos;
    if (m_nPos == m_strText.size())
        return false;
    const size_t nBegin = m_nPos;
    while (m_nPos < m_strText.size() && !IsSeparator(m_strText[m_nPos]))
        ++m_nPos;
    const std::basic_string_view<CharT> strWord = m_strText.substr(nBegin, m_nPos - nBegin);
    const std::optional<double> oValue = WordNumber(strWord);
    if (!oValue)
    {
        m_bFailed = true;
        m_strFailed = strWord;
        return false;
    }
    dValue = *oValue;
    return true;
}

template class NumberListC<char>;
template class NumberListC<wchar_t>;

std::optional<std::vector<double>> ReadNumbers(std::string_view strText)
{
    return AllNumbers(strText);
}

std::optional<std::vector<double>> ReadNumbers(std::wstring_view strText)
{
    return AllNumbers(strText);
}

std::optional<double> ReadNumber(std::string_view strText)
{
    return OneNumber(strText);
}

std::optional<double> ReadNumber(std::wstring_view strText)
{
    return OneNumber(strText);
}

std::optional<PointS> PointOf(const std::vector<double>& vecNumbers)
{
    if (vecNumbers.size() != 2 && vecNumbers.size() != 3)
        return std::nullopt;
    PointS oPoint{vecNumbers[0], vecNumbers[1], std::nullopt};
    if (vecNumbers.size() == 3)
        oPoint.oHeight = vecNumbers[2];
    return oPoint;
}

std::optional<PointS> ReadPoint(std::wstring_view strText)
{
    const std::optional<std::vector<double>> oNumbers = ReadNumbers(strText);
    return oNumbers ? PointOf(*oNumbers) : std::nullopt;
}

std::wstring_view TextOf(const wchar_t* pszText)
{
    return pszText != nullptr ? std::wstring_view(pszText) : std::wstring_view();
}
} // namespace LandXml
