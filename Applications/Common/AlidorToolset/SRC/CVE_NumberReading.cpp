/*
 * Reads blank-separated decimal numbers independently of the process locale. ForEachToken cuts the
 * text, and ReadToken converts each piece, first by a quick exact path for plain decimals and
 * otherwise by std::from_chars. The public readers differ in how many tokens they accept, and a
 * single bad token makes the whole reading fail.
 */
#include "CVE_NumberReading.h"
#include <charconv>
#include <cstdint>
#include <iterator>
#include <cmath>
#include <cwctype>
#include <string>

namespace CVE
{
namespace
{
// Numbers up to this length are read without taking memory.
constexpr size_t SHORT_TOKEN = 128;

// 1e22 is the largest power of ten that a double holds exactly, so the table must not be extended.
constexpr double EXACT_POWERS_OF_TEN[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                          1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
// Below this a whole number and every one up to ten times it plus nine are exact doubles.
constexpr std::uint64_t MOST_DIGITS_VALUE = ((std::uint64_t{1} << 53) - 10) / 10;

// A plain decimal number (sign, digits, one point) whose digits make an exact double: one
// division by an exact power of ten rounds it as the full conversion does. Empty for every
// other token, which the full conversion reads.
std::optional<double> ReadPlainDecimal(const wchar_t* pBegin, const wchar_t* pEnd)
{
    const wchar_t* p = pBegin;
    const bool bNegative = p != pEnd && *p == L'-';
    if (p != pEnd && (*p == L'-' || *p == L'+'))
    {
        ++p;
    }
    std::uint64_t nDigits = 0;
    size_t nFraction = 0;
    bool bPoint = false;
    bool bAnyDigit = false;
    for (; p != pEnd; ++p)
    {
        if (*p >= L'0' && *p <= L'9')
        {
            // Tested before the digit is taken in: the value must stay exact after times ten plus
            // nine, and the count of decimals must stay a valid index, 22 at most. Fifteen
            // significant digits always pass; a sixteenth passes only while the value before it is
            // at most 900719925474098.
            if (nDigits > MOST_DIGITS_VALUE || nFraction + 1 >= std::size(EXACT_POWERS_OF_TEN))
            {
                return std::nullopt;
            }
            nDigits = nDigits * 10 + static_cast<std::uint64_t>(*p - L'0');
            nFraction += bPoint ? 1 : 0;
            bAnyDigit = true;
        }
        else if (*p == L'.' && !bPoint)
        {
            bPoint = true;
        }
        else
        {
            return std::nullopt;
        }
    }
    if (!bAnyDigit)
    {
        return std::nullopt;
    }
    // "-12.50" arrives here as 1250 with two decimals: 1250 / 100 = 12.5, then negated. Applying
    // the sign last also keeps the minus of "-0".
    const double dValue = static_cast<double>(nDigits) / EXACT_POWERS_OF_TEN[nFraction];
    return bNegative ? -dValue : dValue;
}

std::optional<double> ReadToken(const wchar_t* pBegin, const wchar_t* pEnd)
{
    if (const std::optional<double> oPlain = ReadPlainDecimal(pBegin, pEnd))
    {
        return oPlain;
    }
    char aShort[SHORT_TOKEN];
    std::string strLong;
    char* aNarrow = aShort;
    if (static_cast<size_t>(pEnd - pBegin) > SHORT_TOKEN)
    {
        strLong.resize(static_cast<size_t>(pEnd - pBegin));
        aNarrow = strLong.data();
    }
    size_t nLength = 0;
    for (const wchar_t* p = pBegin; p != pEnd; ++p)
    {
        // Must precede the narrowing, which could turn a foreign character into a digit: U+0131
        // cut to its low byte would read as '1'.
        if (*p > 0x7F)
        {
            return std::nullopt;
        }
        aNarrow[nLength++] = static_cast<char>(*p);
    }
    const char* pFirst = aNarrow;
    const char* pLast = aNarrow + nLength;
    // std::from_chars takes no leading plus, so "+1e3" is read from the 1 on.
    if (pFirst != pLast && *pFirst == '+')
    {
        ++pFirst;
    }
    double dValue = 0.0;
    const auto oResult = std::from_chars(pFirst, pLast, dValue);
    // The end pointer rejects trailing characters as in "12abc"; the finite test rejects "inf" and
    // "nan", which std::from_chars accepts.
    if (oResult.ec != std::errc() || oResult.ptr != pLast || !std::isfinite(dValue))
    {
        return std::nullopt;
    }
    return dValue;
}

bool IsSeparator(wchar_t c)
{
    return c == L' ' || (c < 0x80 ? (c >= L'\t' && c <= L'\r') : std::iswspace(c) != 0);
}

// Calls oRead with the bounds of every blank-separated token until it answers false; false
// then.
template <class F>
bool ForEachToken(const wchar_t* pszText, F oRead)
{
    const wchar_t* p = pszText;
    while (p != nullptr && *p != L'\0')
    {
        if (IsSeparator(*p))
        {
            ++p;
            continue;
        }
        const wchar_t* pBegin = p;
        while (*p != L'\0' && !IsSeparator(*p))
        {
            ++p;
        }
        if (!oRead(pBegin, p))
        {
            return false;
        }
    }
    return true;
}
} // namespace

std::optional<double> ReadNumber(const wchar_t* pszText)
{
    std::optional<double> oNumber;
    size_t nTokens = 0;
    ForEachToken(pszText, [&](const wchar_t* pBegin, const wchar_t* pEnd) {
        // A second token clears the number already read and stops the walk, so "12 13" gives no
        // number rather than 12. Null or blank text has no token and gives none either.
        oNumber = ++nTokens == 1 ? ReadToken(pBegin, pEnd) : std::nullopt;
        return nTokens == 1;
    });
    return oNumber;
}

std::optional<std::vector<double>> ReadNumberList(const wchar_t* pszText)
{
    // Null or blank text yields an empty list, which counts as read and differs from the empty
    // optional of a bad token.
    std::vector<double> vecNumbers;
    const bool bRead = ForEachToken(pszText, [&](const wchar_t* pBegin, const wchar_t* pEnd) {
        const std::optional<double> oValue = ReadToken(pBegin, pEnd);
        if (oValue)
        {
            vecNumbers.push_back(*oValue);
        }
        return oValue.has_value();
    });
    if (!bRead)
    {
        return std::nullopt;
    }
    return vecNumbers;
}

bool ReadPointText(const wchar_t* pszText, double& dFirst, double& dSecond)
{
    const std::optional<std::vector<double>> oNumbers = ReadNumberList(pszText);
    // The outputs are assigned only after this test, so a failed reading leaves the caller's
    // values untouched.
    if (!oNumbers || oNumbers->size() < 2 || oNumbers->size() > 3)
    {
        return false;
    }
    dFirst = (*oNumbers)[0];
    dSecond = (*oNumbers)[1];
    return true;
}
} // namespace CVE
