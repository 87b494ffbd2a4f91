#include "UTL/NumberText.h"

#include <charconv>
#include <cmath>

namespace UTL
{
namespace
{
// The digits of the text once a plus before them is taken off; none for a plus before a
// sign, which is no number.
std::optional<std::string_view> Unsigned(std::string_view str)
{
    if (str.empty() || str[0] != '+')
        return str;
    str.remove_prefix(1);
    if (!str.empty() && str[0] == '-')
        return std::nullopt;
    return str;
}
} // namespace

std::optional<double> ReadNumber(std::string_view str)
{
    // The figures of design files are mostly plain decimals, read without the full conversion.
    if (double dPlain = 0.0; ReadPlainDecimal(str, dPlain))
    {
        return dPlain;
    }
    // The reader takes no leading plus, which a typed or written number may carry.
    const std::optional<std::string_view> oDigits = Unsigned(str);
    if (!oDigits)
    {
        return std::nullopt;
    }
    const char* pBegin = oDigits->data();
    const char* pEnd = pBegin + oDigits->size();
    double d = 0.0;
    // Taken whole, the text is a decimal number or the word of an infinity or a NaN, which
    // are not finite: nothing else need be looked for, and every number of a design file
    // passes here.
    const auto oResult = std::from_chars(pBegin, pEnd, d);
    if (oResult.ec != std::errc() || oResult.ptr != pEnd || !std::isfinite(d))
    {
        return std::nullopt;
    }
    return d;
}

std::optional<long> ReadInteger(std::string_view str)
{
    const std::optional<std::string_view> oDigits = Unsigned(str);
    if (!oDigits || oDigits->empty())
    {
        return std::nullopt;
    }
    long n = 0;
    const char* pEnd = oDigits->data() + oDigits->size();
    const auto oResult = std::from_chars(oDigits->data(), pEnd, n);
    if (oResult.ec != std::errc() || oResult.ptr != pEnd)
    {
        return std::nullopt;
    }
    return n;
}

std::string_view TrimmedBlanks(std::string_view str)
{
    const auto IsBlank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!str.empty() && IsBlank(str.front()))
    {
        str.remove_prefix(1);
    }
    while (!str.empty() && IsBlank(str.back()))
    {
        str.remove_suffix(1);
    }
    return str;
}
} // namespace UTL
