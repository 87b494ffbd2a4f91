#pragma once
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <optional>
#include <string_view>

namespace UTL
{
namespace NumberText
{
inline constexpr double EXACT_POWERS_OF_TEN[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                                 1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
// Every whole number up to this is an exact double.
inline constexpr std::uint64_t EXACT_WHOLE = std::uint64_t{1} << 53;
// This many decimal digits never overflow the 64 bits they are added up in.
inline constexpr std::size_t SAFE_DIGITS = 19;

// The digits from p on, added up into nValue; p moves past them.
template <class CharT>
std::size_t AddDigits(const CharT*& p, const CharT* pEnd, std::uint64_t& nValue)
{
    const CharT* pFirst = p;
    for (; p != pEnd; ++p)
    {
        // Below '0' the difference wraps above 9: one comparison tells a digit.
        const unsigned nDigit = static_cast<unsigned>(*p - CharT('0'));
        if (nDigit > 9)
        {
            break;
        }
        nValue = nValue * 10 + nDigit;
    }
    return static_cast<std::size_t>(p - pFirst);
}
} // namespace NumberText

// A plain decimal number (sign, digits, one point) whose digits make an exact double: one
// division by an exact power of ten rounds it as the full conversion does, and the many
// coordinates of a large file are read at a fraction of its cost. False for every other
// text, which the full conversion reads. The value is handed back through dValue, not in an
// optional: a call that is not inlined would hand over the optional through memory, in two
// parts read back as one, which stalls the reading of every number.
template <class CharT>
bool ReadPlainDecimal(std::basic_string_view<CharT> str, double& dValue)
{
    const CharT* p = str.data();
    const CharT* pEnd = p + str.size();
    const bool bNegative = p != pEnd && *p == CharT('-');
    if (p != pEnd && (*p == CharT('-') || *p == CharT('+')))
    {
        ++p;
    }
    // The digits are added up before they are counted: the few texts with too many for the
    // shortcut throw their sum away.
    std::uint64_t nDigits = 0;
    const std::size_t nWhole = NumberText::AddDigits(p, pEnd, nDigits);
    std::size_t nFraction = 0;
    if (p != pEnd && *p == CharT('.'))
    {
        ++p;
        nFraction = NumberText::AddDigits(p, pEnd, nDigits);
    }
    if (p != pEnd || nWhole + nFraction == 0 || nWhole + nFraction > NumberText::SAFE_DIGITS ||
        nFraction >= std::size(NumberText::EXACT_POWERS_OF_TEN) || nDigits > NumberText::EXACT_WHOLE)
    {
        return false;
    }
    const double dQuotient = static_cast<double>(nDigits) / NumberText::EXACT_POWERS_OF_TEN[nFraction];
    dValue = bNegative ? -dQuotient : dQuotient;
    return true;
}

// A finite number written in full in the C locale's form ("1.5", "-2", "+3", "1e3"),
// whatever locale the process runs in; blanks, hexadecimal, infinities and NaN are no
// numbers here.
std::optional<double> ReadNumber(std::string_view str);
// A whole number of the range of long written in full ("12", "-3", "+4"), by the same rules.
std::optional<long> ReadInteger(std::string_view str);
// The text without the blanks (spaces, tabs, line ends) around it, as the fields of files
// are read.
std::string_view TrimmedBlanks(std::string_view str);
} // namespace UTL
