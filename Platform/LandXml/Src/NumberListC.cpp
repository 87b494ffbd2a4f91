/*
 * Splits text at blanks and turns each word into a double, with the same templates for narrow and
 * wide text. Next moves m_nPos past one word per call and WordNumber converts it. The first word
 * that is not a finite number sets m_bFailed, and from then on Next returns false at once. Since
 * Next also returns false at the end of the text, callers ask Failed to tell the two apart, as
 * AllNumbers and OneNumber do.
 */
#include "LandXml/NumberListC.h"
#include "UTL/NumberText.h"

#include <charconv>
#include <cmath>
#include <cwctype>
#include <string>

namespace LandXml
{
namespace
{
// Numbers up to this length are read without taking memory.
constexpr size_t SHORT_TOKEN = 128;

bool IsSeparator(char c)
{
    return c == ' ' || (c >= '\t' && c <= '\r');
}

bool IsSeparator(wchar_t c)
{
    // Only characters beyond ASCII go to iswspace, whose answer depends on the C locale.
    return c == L' ' || (c < 0x80 ? (c >= L'\t' && c <= L'\r') : std::iswspace(static_cast<wint_t>(c)) != 0);
}

template <class CharT>
std::optional<double> WordNumber(std::basic_string_view<CharT> strWord)
{
    if (double dPlain = 0.0; UTL::ReadPlainDecimal(strWord, dPlain))
        return dPlain;
    char aShort[SHORT_TOKEN];
    std::string strLong;
    char* aNarrow = aShort;
    // A word of exactly 128 characters still fits, as from_chars takes a range and needs no
    // terminating null.
    if (strWord.size() > SHORT_TOKEN)
    {
        strLong.resize(strWord.size());
        aNarrow = strLong.data();
    }
    size_t nLength = 0;
    for (const CharT c : strWord)
    {
        // Checked before narrowing, since the cast would cut U+0131 down to 0x31, the digit '1'.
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
    // The whole word must be used up, so "12abc" fails. The conversion accepts "inf" and "nan",
    // which isfinite then turns away.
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
    // Numbers read before a bad word are dropped with it. Empty text is no failure and gives an
    // empty vector.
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
    // Empty text fails at the first call, "1 2" at the second, and "1 x" only through Failed.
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
    // A view built from a null pointer would be undefined behaviour, so null reads as empty text.
    return pszText != nullptr ? std::wstring_view(pszText) : std::wstring_view();
}
} // namespace LandXml
