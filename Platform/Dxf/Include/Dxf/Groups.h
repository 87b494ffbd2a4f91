#pragma once
#include <string>
#include <string_view>

namespace Dxf
{
// One group record of a DXF file in its text form, added to the end of strOut: the code
// right-aligned in three columns on a line of its own, the value on the next, each line
// ended by a line feed.
void AppendGroup(std::string& strOut, int nCode, std::string_view strValue);
void AppendInteger(std::string& strOut, int nCode, int nValue);
// A real fixed with six decimals, correctly rounded, as "%f" writes it.
void AppendReal(std::string& strOut, int nCode, double dValue);
} // namespace Dxf
