#pragma once
#include <optional>
#include <string>

namespace UTL
{
// A finite number written in full in the C locale's form ("1.5", "-2", "+3", "1e3"),
// whatever locale the process runs in; blanks, hexadecimal, infinities and NaN are no
// numbers here.
std::optional<double> ReadNumber(const std::string& str);
} // namespace UTL
