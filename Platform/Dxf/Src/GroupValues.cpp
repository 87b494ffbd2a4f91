#include "Dxf/GroupValues.h"

#include "UTL/NumberText.h"

#include <limits>

namespace Dxf
{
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
    return UTL::ReadInteger(UTL::TrimmedBlanks(strValue));
}

std::optional<double> RealValue(std::string_view strValue)
{
    return UTL::ReadNumber(UTL::TrimmedBlanks(strValue));
}
} // namespace Dxf
