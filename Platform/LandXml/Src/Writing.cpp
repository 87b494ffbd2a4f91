#include "LandXml/Writing.h"

#include "Common/StringC.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace LandXml
{
namespace
{
constexpr double POWERS_OF_TEN[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9};
constexpr int MOST_SCALED_DECIMALS = 9;
// Scaled values below this are whole numbers a double and a 64-bit integer hold exactly.
constexpr double MOST_SCALED = 4.0e15;
// Room for the largest double in full with its decimals.
constexpr size_t NUMBER_ROOM = 400;
constexpr const char* REPLACEMENT = "\xEF\xBF\xBD";
// The decimals of the shortest form found directly, below this value.
constexpr int FEW_DECIMALS = 6;
constexpr double MOST_FEW_DECIMALS = 4294967296.0;
// Below this a whole number is written out even where its exponent form is as short.
constexpr double LEAST_WHOLE_IN_EXPONENT = 1e5;

// The whole number nearest dScaled (not negative), when that number is certainly the one to
// which the exact binary value scaled rounds: the product is off by at most half a unit in
// its last place, and a unit is at most dScaled * 2^-52, so a fraction further than that from
// one half rounds alike. False when it may not (near a tie, too large, not finite).
bool RoundScaled(double dScaled, std::uint64_t& ullWhole)
{
    if (!(dScaled < MOST_SCALED))
    {
        return false;
    }
    ullWhole = static_cast<std::uint64_t>(dScaled);
    const double dFraction = dScaled - static_cast<double>(ullWhole);
    if (std::fabs(dFraction - 0.5) <= dScaled * 0x1p-52)
    {
        return false;
    }
    if (dFraction > 0.5)
    {
        ++ullWhole;
    }
    return true;
}

// The fixed form of ullDigits / 10^nDecimals, with its sign.
void AppendDigits(std::string& strOut, std::uint64_t ullDigits, int nDecimals, bool bNegative)
{
    char szDigits[32];
    char* pDigits = szDigits + sizeof(szDigits);
    for (int nWritten = 0; ullDigits > 0 || nWritten <= nDecimals; ++nWritten)
    {
        if (nWritten == nDecimals && nDecimals > 0)
        {
            *--pDigits = '.';
        }
        *--pDigits = static_cast<char>('0' + ullDigits % 10);
        ullDigits /= 10;
    }
    if (bNegative)
    {
        *--pDigits = '-';
    }
    strOut.append(pDigits, szDigits + sizeof(szDigits));
}

// The digits of the fixed form from the whole number nearest |dValue| * 10^nDecimals, where
// RoundScaled can tell it. A file of many thousands of numbers is written without the full
// conversion's cost.
bool AppendScaled(std::string& strOut, double dValue, int nDecimals)
{
    std::uint64_t ullWhole = 0;
    if (nDecimals < 0 || nDecimals > MOST_SCALED_DECIMALS ||
        !RoundScaled(std::fabs(dValue) * POWERS_OF_TEN[nDecimals], ullWhole))
    {
        return false;
    }
    AppendDigits(strOut, ullWhole, nDecimals, std::signbit(dValue));
    return true;
}

// The shortest text of a value of at most six decimals, as std::to_chars writes it, without
// the general conversion: a file of many thousands of surveyed coordinates, kept to the
// millimetre or so, spends most of its time there. False where it cannot tell.
// Below 2^32 the value's neighbouring doubles lie less than 10^-6 apart, so at most one
// decimal of six places reads back as the value: the nearest, m / 10^6, which reads back
// as exactly m divided by 10^6, both exact, in one correctly rounded division. Every
// shorter decimal that reads back is that one without its trailing zeros, so those
// stripped give the shortest digits. The fixed form is the one to_chars writes from a
// thousandth on, and for whole numbers below 10^5.
bool AppendFewDecimals(std::string& strOut, double dValue)
{
    const double dAbs = std::fabs(dValue);
    if (!(dAbs >= 1e-3 && dAbs < MOST_FEW_DECIMALS))
    {
        return false;
    }
    std::uint64_t ullDigits = 0;
    if (!RoundScaled(dAbs * POWERS_OF_TEN[FEW_DECIMALS], ullDigits) ||
        static_cast<double>(ullDigits) / POWERS_OF_TEN[FEW_DECIMALS] != dAbs)
    {
        return false;
    }
    int nDecimals = FEW_DECIMALS;
    while (nDecimals > 0 && ullDigits % 10 == 0)
    {
        ullDigits /= 10;
        --nDecimals;
    }
    if (nDecimals == 0 && dAbs >= LEAST_WHOLE_IN_EXPONENT)
    {
        return false;
    }
    AppendDigits(strOut, ullDigits, nDecimals, dValue < 0.0);
    return true;
}

bool IsAllowedInXml(char32_t c)
{
    return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) || (c >= 0xE000 && c <= 0xFFFD) ||
           (c >= 0x10000 && c <= 0x10FFFF);
}

bool IsHighSurrogate(wchar_t c)
{
    return c >= 0xD800 && c <= 0xDBFF;
}

bool IsLowSurrogate(wchar_t c)
{
    return c >= 0xDC00 && c <= 0xDFFF;
}

const char* EntityOf(wchar_t c, bool bAttribute)
{
    switch (c)
    {
    case L'\'': return "&apos;";
    case L'"': return "&quot;";
    case L'&': return "&amp;";
    case L'<': return "&lt;";
    case L'>': return "&gt;";
    case L'\r': return "&#13;";
    case L'\t': return bAttribute ? "&#9;" : nullptr;
    case L'\n': return bAttribute ? "&#10;" : nullptr;
    default: return nullptr;
    }
}
} // namespace

std::string VersionOf(int nMinor)
{
    return "1." + std::to_string(nMinor);
}

std::string NamespaceOf(int nMinor)
{
    return "http://www.landxml.org/schema/LandXML-" + VersionOf(nMinor);
}

std::string SchemaLocationOf(int nMinor)
{
    return NamespaceOf(nMinor) + " " + NamespaceOf(nMinor) + "/LandXML-" + VersionOf(nMinor) + ".xsd";
}

void AppendFixed(std::string& strOut, double dValue, int nDecimals)
{
    if (AppendScaled(strOut, dValue, nDecimals))
    {
        return;
    }
    char szBuffer[NUMBER_ROOM];
    const std::to_chars_result oResult =
        std::to_chars(szBuffer, szBuffer + sizeof(szBuffer), dValue, std::chars_format::fixed, nDecimals);
    if (oResult.ec == std::errc())
    {
        strOut.append(szBuffer, oResult.ptr);
    }
}

std::optional<std::string> FormatFixed(double dValue, int nDecimals)
{
    if (!std::isfinite(dValue))
    {
        return std::nullopt;
    }
    std::string strText;
    AppendFixed(strText, dValue, nDecimals);
    if (strText.empty())
    {
        return std::nullopt;
    }
    if (strText[0] == '-' && strText.find_first_not_of("-0.") == std::string::npos)
    {
        strText.erase(0, 1);
    }
    return strText;
}

std::optional<std::string> FormatExact(double dValue, int nMinDecimals)
{
    std::optional<std::string> oText = FormatFixed(dValue, nMinDecimals);
    char szBuffer[NUMBER_ROOM];
    const std::to_chars_result oResult =
        std::to_chars(szBuffer, szBuffer + sizeof(szBuffer), dValue, std::chars_format::fixed);
    if (!oText || oResult.ec != std::errc())
    {
        return oText;
    }
    const std::string_view strShortest(szBuffer, static_cast<size_t>(oResult.ptr - szBuffer));
    const size_t nPoint = strShortest.find('.');
    const size_t nDecimals = nPoint == std::string_view::npos ? 0 : strShortest.size() - nPoint - 1;
    return nDecimals > static_cast<size_t>(nMinDecimals) ? FormatFixed(dValue, static_cast<int>(nDecimals)) : oText;
}

std::string FormatShortest(double dValue)
{
    std::string strText;
    AppendShortest(strText, dValue);
    return strText;
}

void AppendShortest(std::string& strOut, double dValue)
{
    if (!std::isfinite(dValue) || dValue == 0.0)
    {
        strOut += '0';
        return;
    }
    if (AppendFewDecimals(strOut, dValue))
    {
        return;
    }
    char szNumber[32];
    const std::to_chars_result oResult = std::to_chars(szNumber, szNumber + sizeof(szNumber), dValue);
    strOut.append(szNumber, oResult.ptr);
}

void AppendEscaped(std::string& strOut, std::wstring_view strText, bool bAttribute, ForbiddenE eForbidden)
{
    for (size_t n = 0; n < strText.size(); ++n)
    {
        const wchar_t c = strText[n];
        if (IsHighSurrogate(c) && n + 1 < strText.size() && IsLowSurrogate(strText[n + 1]))
        {
            strOut += EncodeUtf8(strText.data() + n, 2);
            ++n;
        }
        else if (const char* pszEntity = EntityOf(c, bAttribute))
        {
            strOut += pszEntity;
        }
        else if (c < 0x80 && IsAllowedInXml(static_cast<char32_t>(c)))
        {
            strOut += static_cast<char>(c);
        }
        else if (IsAllowedInXml(static_cast<char32_t>(c)))
        {
            strOut += EncodeUtf8(strText.data() + n, 1);
        }
        else if (eForbidden == ForbiddenE::Replaced)
        {
            strOut += REPLACEMENT;
        }
    }
}

std::string Escaped(std::wstring_view strText, bool bAttribute, ForbiddenE eForbidden)
{
    std::string strOut;
    strOut.reserve(strText.size());
    AppendEscaped(strOut, strText, bAttribute, eForbidden);
    return strOut;
}

std::string Escaped(std::string_view strUtf8, bool bAttribute, ForbiddenE eForbidden)
{
    std::wstring strWide;
    AppendDecodedUtf8(strWide, strUtf8);
    return Escaped(strWide, bAttribute, eForbidden);
}
} // namespace LandXml
