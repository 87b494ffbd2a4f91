#pragma once
#include "Common/StringC.h"
#include <optional>
#include <string>
#include <string_view>

namespace IO
{
// True when the string ends with the suffix (ignoring case when asked).
bool EndsWith(const StringC& str, const wchar_t* pszSuffix, const bool& bIgnoreCase);
// Past the leading decimal digits, or spaces; null stays null.
const char* SkipDigits(const char* psz);
const char* SkipSpaces(const char* psz);
// Past leading spaces, tabs, carriage returns and line feeds.
const wchar_t* SkipWhitespace(const wchar_t* psz);
// Overwrites trailing spaces, tabs, carriage returns and line feeds with zeros.
void TrimRight(wchar_t* psz);

// Numbers in files are written and read in the C form whatever the process locale:
// fixed with the given decimals as LandXML writes them; nothing for a value that is not finite.
std::optional<std::string> FormatFixed(double dValue, int nDecimals);
// The whole text must be one finite number (surrounding blanks allowed).
std::optional<double> ParseNumber(const std::wstring& strText);
std::optional<double> ParseNumber(std::string_view strText);
// The same through dValue, false (dValue as it was) for a text that is no number. The readers
// take every number of a file here: an optional, which the compiler puts together in memory
// and reads back in one piece, would stall each.
bool ParseNumber(std::string_view strText, double& dValue);
// The whole text must be one decimal integer (surrounding blanks allowed).
std::optional<long> ParseInteger(std::string_view strText);
// A name from an 8-bit design file: UTF-8 when it is well formed, else Windows-1252, the
// code page of the design programs that write no UTF-8; "\U+XXXX" stands for that character.
StringC FromFileText(std::string_view strText);
} // namespace IO
