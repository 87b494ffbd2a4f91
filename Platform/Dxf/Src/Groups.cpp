/*
 * Appends DXF group records to the caller's string: the integer and real forms turn their value
 * into text and pass it to AppendGroup, which writes both lines.
 */
#include "Dxf/Groups.h"

#include <charconv>

namespace Dxf
{
namespace
{
// Room for any value "%f" gives (the largest double has 309 digits).
constexpr size_t REAL_BUFFER = 512;
} // namespace

void AppendGroup(std::string& strOut, int nCode, std::string_view strValue)
{
    char aCode[16];
    const char* const pCodeEnd = std::to_chars(aCode, aCode + sizeof aCode, nCode).ptr;
    const size_t nDigits = static_cast<size_t>(pCodeEnd - aCode);
    // Code 8 gets two blanks and 62 one; the test keeps the unsigned subtraction from wrapping for
    // codes over three characters.
    strOut.append(nDigits < 3 ? 3 - nDigits : 0, ' ');
    strOut.append(aCode, nDigits);
    strOut += '\n';
    strOut += strValue;
    strOut += '\n';
}

void AppendInteger(std::string& strOut, int nCode, int nValue)
{
    char aValue[16];
    const char* const pEnd = std::to_chars(aValue, aValue + sizeof aValue, nValue).ptr;
    AppendGroup(strOut, nCode, std::string_view(aValue, static_cast<size_t>(pEnd - aValue)));
}

void AppendReal(std::string& strOut, int nCode, double dValue)
{
    char aValue[REAL_BUFFER];
    // to_chars ignores the locale, so 2.5 gives 2.500000 with a point everywhere.
    const auto oResult = std::to_chars(aValue, aValue + sizeof aValue, dValue, std::chars_format::fixed, 6);
    AppendGroup(strOut, nCode, std::string_view(aValue, static_cast<size_t>(oResult.ptr - aValue)));
}
} // namespace Dxf
