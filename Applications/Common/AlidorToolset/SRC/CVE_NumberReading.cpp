#include "CVE_NumberReading.h"
#include <charconv>
#include <cmath>
#include <cwctype>
#include <string>

namespace CVE
{
namespace
{
// Numbers up to this length are read without taking memory.
constexpr size_t SHORT_TOKEN = 128;

std::optional<double> ReadToken(const wchar_t* pBegin, const wchar_t* pEnd)
{
    char aShort[SHORT_TOKEN];
    std::string strLong;
    char* aNarrow = aShort;
    if (static_cast<size_t>(pEnd - pBegin) > SHORT_TOKEN)
    {
        strLong.resize(static_cast<size_t>(pEnd - pBegin));
        aNarrow = strLong.data();
    }
    size_t nLength = 0;
    for (const wchar_t* p = pBegin; p != pEnd; ++p)
    {
        if (*p > 0x7F)
        {
            return std::nullopt;
        }
        aNarrow[nLength++] = static_cast<char>(*p);
    }
    const char* pFirst = aNarrow;
    const char* pLast = aNarrow + nLength;
    if (pFirst != pLast && *pFirst == '+')
    {
        ++pFirst;
    }
    double dValue = 0.0;
    const auto oResult = std::from_chars(pFirst, pLast, dValue);
    if (oResult.ec != std::errc() || oResult.ptr != pLast || !std::isfinite(dValue))
    {
        return std::nullopt;
    }
    return dValue;
}

bool IsSeparator(wchar_t c)
{
    return c == L' ' || (c < 0x80 ? (c >= L'\t' && c <= L'\r') : std::iswspace(c) != 0);
}

// Calls oRead with the bounds of every blank-separated token until it answers false; false
// then.
template <class F>
bool ForEachToken(const wchar_t* pszText, F oRead)
{
    const wchar_t* p = pszText;
    while (p != nullptr && *p != L'\0')
    {
        if (IsSeparator(*p))
        {
            ++p;
            continue;
        }
        const wchar_t* pBegin = p;
        while (*p != L'\0' && !IsSeparator(*p))
        {
            ++p;
        }
        if (!oRead(pBegin, p))
        {
            return false;
        }
    }
    return true;
}
} // namespace

std::optional<double> ReadNumber(const wchar_t* pszText)
{
    std::optional<double> oNumber;
    size_t nTokens = 0;
    ForEachToken(pszText, [&](const wchar_t* pBegin, const wchar_t* pEnd) {
        oNumber = ++nTokens == 1 ? ReadToken(pBegin, pEnd) : std::nullopt;
        return nTokens == 1;
    });
    return oNumber;
}

std::optional<std::vector<double>> ReadNumberList(const wchar_t* pszText)
{
    std::vector<double> vecNumbers;
    const bool bRead = ForEachToken(pszText, [&](const wchar_t* pBegin, const wchar_t* pEnd) {
        const std::optional<double> oValue = ReadToken(pBegin, pEnd);
        if (oValue)
        {
            vecNumbers.push_back(*oValue);
        }
        return oValue.has_value();
    });
    if (!bRead)
    {
        return std::nullopt;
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
