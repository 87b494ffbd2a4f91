#include "Dxf/GroupValues.h"

#include "UTL/NumberText.h"

#include <charconv>
#include <limits>
#include <string>

namespace Dxf
{
namespace
{
std::string_view Trimmed(std::string_view strText)
{
    const auto IsBlank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!strText.empty() && IsBlank(strText.front()))
        strText.remove_prefix(1);
    while (!strText.empty() && IsBlank(strText.back()))
        strText.remove_suffix(1);
    return strText;
}
} // namespace

bool IsBinary(std::string_view strFirstLine)
{
    return strFirstLine.starts_with("AutoCAD Binary DXF");
}

std::optional<int> GroupCode(std::string_view strLine)
{
    const std::optional<long> oCode = IntegerValue(strLine);
    if (!oCode || *oCode < std::numeric_limits<int>::min() || *oCode > std::numeric_limits<int>::max())
        return std::nullopt;
    return static_cast<int>(*oCode);
}

std::optional<long> IntegerValue(std::string_view strValue)
{
    strValue = Trimmed(strValue);
    if (strValue.size() > 1 && strValue[0] == '+' && strValue[1] != '-')
        strValue.remove_prefix(1);
    long nValue = 0;
    const char* pEnd = strValue.data() + strValue.size();
    const auto oResult = std::from_chars(strValue.data(), pEnd, nValue);
    if (strValue.empty() || oResult.ec != std::errc() || oResult.ptr != pEnd)
        return std::nullopt;
    return nValue;
}

std::optional<double> RealValue(std::string_view strValue)
{
    return UTL::ReadNumber(std::string(Trimmed(strValue)));
}
} // namespace Dxf
