#include "UTL/NumberText.h"

#include <cctype>
#include <charconv>
#include <cmath>

namespace UTL
{
std::optional<double> ReadNumber(const std::string& str)
{
    for (const char c : str)
    {
        if (!(std::isdigit(static_cast<unsigned char>(c)) || c == '.' || c == '-' || c == '+' || c == 'e' || c == 'E'))
        {
            return std::nullopt;
        }
    }
    // The reader takes no leading plus, which a typed or written number may carry; a sign
    // after it is no number.
    const bool bPlus = !str.empty() && str[0] == '+';
    const char* pBegin = str.data() + (bPlus ? 1 : 0);
    const char* pEnd = str.data() + str.size();
    if (bPlus && pBegin != pEnd && *pBegin == '-')
    {
        return std::nullopt;
    }
    double d = 0.0;
    const auto oResult = std::from_chars(pBegin, pEnd, d);
    if (oResult.ec != std::errc() || oResult.ptr != pEnd || !std::isfinite(d))
    {
        return std::nullopt;
    }
    return d;
}
} // namespace UTL
