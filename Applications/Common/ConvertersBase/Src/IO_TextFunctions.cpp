#include "IO_TextFunctions.h"
#include "HAL/WideStrings.h"
#include <charconv>
#include <cmath>
#include <cwchar>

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
    if (str.Length() < nSuffix)
    {
        return false;
    }
    const wchar_t* pszTail = str.GetWStr() + (str.Length() - nSuffix);
    return (bIgnoreCase ? HAL::CompareWNoCase(pszTail, pszSuffix) : HAL::CompareW(pszTail, pszSuffix)) == 0;
}

const char* SkipDigits(const char* psz)
{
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
    for (size_t n = std::wcslen(psz); n > 0 && IsBlank(psz[n - 1]); --n)
    {
        psz[n - 1] = L'\0';
    }
}

std::optional<std::string> FormatFixed(double dValue, int nDecimals)
{
    if (!std::isfinite(dValue))
    {
        return std::nullopt;
    }
    char szBuffer[400];
    const auto oResult = std::to_chars(szBuffer, szBuffer + sizeof(szBuffer), dValue, std::chars_format::fixed, nDecimals);
    if (oResult.ec != std::errc())
    {
        return std::nullopt;
    }
    std::string strText(szBuffer, oResult.ptr);
    if (strText.find_first_not_of("-0.") == std::string::npos && strText[0] == '-')
    {
        strText.erase(0, 1); // no negative zero
    }
    return strText;
}

std::optional<double> ParseNumber(const std::wstring& strText)
{
    const size_t nFirst = strText.find_first_not_of(L" \t\r\n");
    if (nFirst == std::wstring::npos)
    {
        return std::nullopt;
    }
    const size_t nLast = strText.find_last_not_of(L" \t\r\n");
    std::string strNarrow;
    for (size_t i = nFirst; i <= nLast; ++i)
    {
        if (strText[i] > 0x7F)
        {
            return std::nullopt;
        }
        strNarrow += static_cast<char>(strText[i]);
    }
    const char* pszBegin = strNarrow.c_str();
    if (*pszBegin == '+')
    {
        ++pszBegin;
    }
    double dValue = 0.0;
    const char* pszEnd = strNarrow.c_str() + strNarrow.size();
    const auto oResult = std::from_chars(pszBegin, pszEnd, dValue, std::chars_format::general);
    if (oResult.ec != std::errc() || oResult.ptr != pszEnd || !std::isfinite(dValue))
    {
        return std::nullopt;
    }
    return dValue;
}
} // namespace IO
