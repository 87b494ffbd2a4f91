/*
 * Scans, trims and parses text of files and turns 8-bit names into wide strings. The ParseNumber
 * overloads that return an optional lead to the one with the reference parameter, which tries the
 * plain decimal reader before the general one. FromFileText first settles the encoding and then
 * replaces escapes in the decoded text. No function keeps state between calls.
 */
#include "IO_TextFunctions.h"
#include "HAL/WideStrings.h"
#include "LandXml/Writing.h"
#include "UTL/NumberText.h"
#include <algorithm>
#include <cwchar>
#include <cwctype>

namespace IO
{
namespace
{
bool IsBlank(wchar_t c)
{
    return c == L' ' || c == L'\t' || c == L'\r' || c == L'\n';
}
} // namespace

bool EndsWith(const StringC& str, const wchar_t* pszSuffix, const bool& bIgnoreCase)
{
    const size_t nSuffix = pszSuffix != nullptr ? std::wcslen(pszSuffix) : 0;
    // A string shorter than the suffix must leave here, or the tail pointer below would lie before
    // its first character.
    if (str.Length() < nSuffix)
    {
        return false;
    }
    // With 10 characters and a suffix of 4 the comparison starts at index 6 and runs to the
    // terminator, so equality means the whole tail matches.
    const wchar_t* pszTail = str.GetWStr() + (str.Length() - nSuffix);
    return (bIgnoreCase ? HAL::CompareWNoCase(pszTail, pszSuffix) : HAL::CompareW(pszTail, pszSuffix)) == 0;
}

const char* SkipDigits(const char* psz)
{
    // The terminator is no digit, so it ends the scan. The range test takes any char value,
    // negative ones included, which isdigit does not.
    while (psz != nullptr && *psz >= '0' && *psz <= '9')
    {
        ++psz;
    }
    return psz;
}

const char* SkipSpaces(const char* psz)
{
    while (psz != nullptr && *psz == ' ')
    {
        ++psz;
    }
    return psz;
}

const wchar_t* SkipWhitespace(const wchar_t* psz)
{
    while (psz != nullptr && IsBlank(*psz))
    {
        ++psz;
    }
    return psz;
}

void TrimRight(wchar_t* psz)
{
    if (psz == nullptr)
    {
        return;
    }
    // Testing n before psz[n - 1] keeps the index from going below zero when the text is all
    // blanks; such a text ends up empty.
    for (size_t n = std::wcslen(psz); n > 0 && IsBlank(psz[n - 1]); --n)
    {
        psz[n - 1] = L'\0';
    }
}

std::optional<std::string> FormatFixed(double dValue, int nDecimals)
{
    return LandXml::FormatFixed(dValue, nDecimals);
}

std::optional<double> ParseNumber(const std::wstring& strText)
{
    std::string strNarrow;
    strNarrow.reserve(strText.size());
    for (const wchar_t c : strText)
    {
        // Without this test the cast below could make digits out of other characters: U+0131 cut
        // to its low byte is 0x31, the digit 1.
        if (c > 0x7F)
        {
            return std::nullopt;
        }
        strNarrow += static_cast<char>(c);
    }
    return ParseNumber(std::string_view(strNarrow));
}

std::optional<double> ParseNumber(std::string_view strText)
{
    double dValue = 0.0;
    if (!ParseNumber(strText, dValue))
    {
        return std::nullopt;
    }
    return dValue;
}

bool ParseNumber(std::string_view strText, double& dValue)
{
    // Most numbers of a file are plain decimals; the rest take the full conversion.
    const std::string_view strNumber = UTL::TrimmedBlanks(strText);
    // The promise that dValue keeps its value on failure holds as long as ReadPlainDecimal leaves
    // it alone when it returns false.
    if (UTL::ReadPlainDecimal(strNumber, dValue))
    {
        return true;
    }
    const std::optional<double> oValue = UTL::ReadNumber(strNumber);
    if (oValue)
    {
        dValue = *oValue;
    }
    return oValue.has_value();
}

std::optional<long> ParseInteger(std::string_view strText)
{
    return UTL::ReadInteger(UTL::TrimmedBlanks(strText));
}

namespace
{
// Windows-1252 at 0x80 to 0x9F; the rest of the code page is ISO-8859-1.
constexpr wchar_t WINDOWS_1252_HIGH[32] = {
    0x20AC, 0xFFFD, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0xFFFD, 0x017D, 0xFFFD, 0xFFFD, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0xFFFD, 0x017E, 0x0178};

std::wstring FromWindows1252(std::string_view strText)
{
    std::wstring strWide;
    strWide.reserve(strText.size());
    for (const char c : strText)
    {
        const unsigned char b = static_cast<unsigned char>(c);
        // Byte 0x80 takes entry 0 of the table (0x20AC) and 0xE9 stays U+00E9. Bytes the table has
        // no character for become U+FFFD. The unsigned copy matters, since a negative char would
        // miss the range and widen to a wrong value.
        strWide += b >= 0x80 && b < 0xA0 ? WINDOWS_1252_HIGH[b - 0x80] : static_cast<wchar_t>(b);
    }
    return strWide;
}

// Each "\U+XXXX" (four hexadecimal digits) becomes its character.
std::wstring ReplaceUnicodeEscapes(const std::wstring& strText)
{
    std::wstring strResult;
    for (size_t i = 0; i < strText.size(); ++i)
    {
        // The length is tested before the digits are looked at, so the iterators never pass the
        // end. An escape cut short, such as "\U+12", is copied as it stands.
        if (strText.compare(i, 3, L"\\U+") == 0 && i + 7 <= strText.size() &&
            std::all_of(strText.begin() + i + 3, strText.begin() + i + 7, [](wchar_t c) { return std::iswxdigit(c); }))
        {
            strResult += static_cast<wchar_t>(std::wcstoul(strText.substr(i + 3, 4).c_str(), nullptr, 16));
            // An escape has seven characters: six are skipped here and the seventh by the loop.
            // The result is not scanned again, so a character made from an escape cannot begin
            // another one.
            i += 6;
        }
        else
        {
            strResult += strText[i];
        }
    }
    return strResult;
}
} // namespace

StringC FromFileText(std::string_view strText)
{
    // Most points of a section file have no name, and most names of a design are plain
    // ASCII without an escape: the same characters wide.
    if (strText.empty())
    {
        return StringC();
    }
    // A backslash rules out the short way because it may begin an escape.
    if (std::all_of(strText.begin(), strText.end(), [](char c) { return c != '\\' && static_cast<unsigned char>(c) < 0x80; }))
    {
        return StringC(std::wstring(strText.begin(), strText.end()));
    }
    const std::string strNarrow(strText);
    // A lone 0xE9 followed by a plain letter is not well-formed UTF-8, so such a name is read as
    // Windows-1252. Escapes are replaced after this step and so work in both encodings.
    const StringC strWide = StringC::IsUtf8(strNarrow) ? StringC::FromUtf8(strNarrow) : StringC(FromWindows1252(strText));
    return StringC(ReplaceUnicodeEscapes(strWide.Std()));
}
} // namespace IO
