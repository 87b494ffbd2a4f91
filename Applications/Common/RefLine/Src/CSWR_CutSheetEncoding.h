#pragma once
#include <string>
#include <string_view>

namespace CSWR
{
// Cut sheets are 8-bit text (ISO-8859-1): the texts handed in here are already in that form.

// Makes a text fit between the double quotes of an XML attribute or into element content:
// "&", the double quote and "<" become entities, tabs and line ends character references;
// the control characters that XML 1.0 forbids become blanks, so no stored text can make
// the file unreadable.
void EscapeXml(std::string& strText);
// Whether EscapeXml would change the text.
bool NeedsXmlEscaping(std::string_view strText);

// A CSV field as readers of ", "-separated files take it back: a field holding a comma,
// a double quote or a line end goes between double quotes with its quotes doubled; every
// other field stays byte for byte.
std::string QuoteCsvField(const std::string& strField);
} // namespace CSWR
