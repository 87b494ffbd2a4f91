#include "CVE_NumberWriting.h"
#include <charconv>

namespace CVE
{
void AppendNumber(std::wstring& strText, double dValue, int nDecimals)
{
    // Room for the largest double in full with its decimals.
    char szBuffer[400];
    const std::to_chars_result oResult =
        std::to_chars(szBuffer, szBuffer + sizeof(szBuffer), dValue, std::chars_format::fixed, nDecimals);
    const char* pEnd = oResult.ec == std::errc() ? oResult.ptr : szBuffer;
    strText.append(static_cast<const char*>(szBuffer), pEnd);
}

StringC FormatNumber(double dValue, int nDecimals)
{
    std::wstring strText;
    AppendNumber(strText, dValue, nDecimals);
    return StringC(strText);
}

StringC FormatNumberPair(double dFirst, double dSecond, int nDecimals)
{
    std::wstring strText;
    AppendNumber(strText, dFirst, nDecimals);
    strText += L' ';
    AppendNumber(strText, dSecond, nDecimals);
    return StringC(strText);
}
} // namespace CVE
