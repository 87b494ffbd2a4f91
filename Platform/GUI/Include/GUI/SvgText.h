#pragma once
#include <string>

namespace GUI
{
// The pieces of the SVG pictures the screen writes of maps and drawings: a number as short
// as it stays exact to six digits, and a text safe inside elements and attributes.
std::string SvgNumber(double dValue);
std::string SvgEscape(const std::string& strText);
} // namespace GUI
