/*
 * Formats numbers through the LandXml writer's AppendFixed and widens the result; the two Format
 * functions build on AppendNumber.
 */
#include "CVE_NumberWriting.h"
#include "LandXml/Writing.h"

namespace CVE
{
void AppendNumber(std::wstring& strText, double dValue, int nDecimals)
{
    std::string strNumber;
    LandXml::AppendFixed(strNumber, dValue, nDecimals);
    // Appends and never clears, so FormatNumberPair can collect both numbers in one text: 1 and
    // 2.5 with one decimal give "1.0 2.5".
    strText.append(strNumber.begin(), strNumber.end());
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
