#pragma once
#include <optional>
#include <string_view>

namespace Dxf
{
// A file whose first line starts so is a binary DXF file: its groups are no lines of text.
bool IsBinary(std::string_view strFirstLine);
// The group code of a code line: a whole number within the range of int. Every value rule
// here takes blanks around the number and a plus before it, as programs write them.
std::optional<int> GroupCode(std::string_view strLine);
// A group's value as a whole number, or as a finite real in the C locale's form.
std::optional<long> IntegerValue(std::string_view strValue);
std::optional<double> RealValue(std::string_view strValue);
} // namespace Dxf
