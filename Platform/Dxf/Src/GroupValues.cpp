#include "Dxf/GroupValues.h"

#include "UTL/NumberText.h"

#include <algorithm>
#include <limits>

namespace Dxf
{
namespace
{
// Digits that no int overflows with.
constexpr size_t SHORT_CODE_DIGITS = 9;

// A code of a few digits between blanks, as nearly every code line is, added up without the
// rules of any whole number: code lines are half the lines of a file. None for other text.
std::optional<int> ShortCode(std::string_view strLine)
{
    const std::string_view strDigits = UTL::TrimmedBlanks(strLine);
    if (strDigits.empty() || strDigits.size() > SHORT_CODE_DIGITS ||
        !std::all_of(strDigits.begin(), strDigits.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    int nCode = 0;
    for (const char c : strDigits)
        nCode = nCode * 10 + (c - '0');
    return nCode;
}
} // namespace

bool IsBinary(std::string_view strFirstLine)
{
    return strFirstLine.starts_with("AutoCAD Binary DXF");
}

std::optional<int> GroupCode(std::string_view strLine)
{
    if (const std::optional<int> oShort = ShortCode(strLine))
        return oShort;
    const std::optional<long> oCode = IntegerValue(strLine);
    if (!oCode || *oCode < std::numeric_limits<int>::min() || *oCode > std::numeric_limits<int>::max())
        return std::nullopt;
    return static_cast<int>(*oCode);
}

std::optional<long> IntegerValue(std::string_view strValue)
{
    return UTL::ReadInteger(UTL::TrimmedBlanks(strValue));
}

std::optional<double> RealValue(std::string_view strValue)
{
    return UTL::ReadNumber(UTL::TrimmedBlanks(strValue));
}
} // namespace Dxf
