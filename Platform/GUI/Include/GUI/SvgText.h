#pragma once
#include <cstddef>
#include <string>
#include <vector>

namespace GUI
{
// The pieces of the SVG pictures the screen writes of maps and drawings: a number as short
// as it stays exact to six digits, and a text safe inside elements and attributes.
std::string SvgNumber(double dValue);
void AppendSvgNumber(std::string& strOut, double dValue);
// The most a number takes, as "-1.23457e-308" does, and room to spare.
constexpr size_t SVG_NUMBER_CHARS = 24;
// The number written at the place, which has room for SVG_NUMBER_CHARS (what follows its end
// among them is overwritten); the end of what it wrote.
char* WriteSvgNumber(char* pAt, double dValue);
std::string SvgEscape(const std::string& strText);
// The lines of a text, a line break ('\n') ending each but the last.
std::vector<std::string> SvgTextLines(const std::string& strText);
// A text element of the class, its baseline at the point, anchored there at its start, its
// middle or its end; the lines after the first of a text with line breaks under it.
std::string SvgTextElement(const char* pszClass, double dX, double dY, const char* pszAnchor, double dFontSize,
                           const std::string& strText);
} // namespace GUI
