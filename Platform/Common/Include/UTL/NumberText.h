#pragma once
#include <optional>
#include <string_view>

namespace UTL
{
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
