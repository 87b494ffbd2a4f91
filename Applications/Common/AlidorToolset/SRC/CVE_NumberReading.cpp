#include "CVE_NumberReading.h"
#include <charconv>
#include <cmath>
#include <cwctype>
#include <string>

namespace CVE
{
namespace
{
std::optional<double> ReadToken(const std::wstring& strToken)
{
    std::string strNarrow;
    for (wchar_t c : strToken)
    {
        if (c > 0x7F)
        {
            return std::nullopt;
        }
        strNarrow += static_cast<char>(c);
    }
    const char* pBegin = strNarrow.c_str();
    if (*pBegin == '+')
    {
        ++pBegin;
    }
    double dValue = 0.0;
    const char* pEnd = strNarrow.c_str() + strNarrow.size();
    const auto oResult = std::from_chars(pBegin, pEnd, dValue);
    if (oResult.ec != std::errc() || oResult.ptr != pEnd || !std::isfinite(dValue))
    {
        return std::nullopt;
    }
    return dValue;
}

std::vector<std::wstring> Tokens(const wchar_t* pszText)
{
    std::vector<std::wstring> vecTokens;
    std::wstring strToken;
    for (const wchar_t* p = pszText; p != nullptr && *p != L'\0'; ++p)
    {
        if (std::iswspace(*p) != 0)
        {
            if (!strToken.empty())
            {
                vecTokens.push_back(strToken);
                strToken.clear();
            }
            continue;
        }
        strToken += *p;
    }
    if (!strToken.empty())
    {
        vecTokens.push_back(strToken);
    }
    return vecTokens;
}
} // namespace

std::optional<double> ReadNumber(const wchar_t* pszText)
{
    const std::vector<std::wstring> vecTokens = Tokens(pszText);
    if (vecTokens.size() != 1)
    {
        return std::nullopt;
    }
    return ReadToken(vecTokens.front());
}

std::optional<std::vector<double>> ReadNumberList(const wchar_t* pszText)
{
    std::vector<double> vecNumbers;
    for (const std::wstring& strToken : Tokens(pszText))
    {
        const std::optional<double> oValue = ReadToken(strToken);
        if (!oValue)
        {
            return std::nullopt;
        }
        vecNumbers.push_back(*oValue);
    }
    return vecNumbers;
}

bool ReadPointText(const wchar_t* pszText, double& dFirst, double& dSecond)
{
    const std::optional<std::vector<double>> oNumbers = ReadNumberList(pszText);
    if (!oNumbers || oNumbers->size() < 2 || oNumbers->size() > 3)
    {
        return false;
    }
    dFirst = (*oNumbers)[0];
    dSecond = (*oNumbers)[1];
    return true;
}
} // namespace CVE
