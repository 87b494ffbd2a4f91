#pragma once
#include <cstddef>
#include <string>

namespace UTL
{
// A text of outside input as a message quotes it: control characters escaped as \xNN, and
// cut after nCharacters characters (never inside one) with "..." after it.
std::string Excerpt(const std::string& strText, size_t nCharacters);
} // namespace UTL
