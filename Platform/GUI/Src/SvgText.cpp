#include "GUI/SvgText.h"

#include "GUI/SvgLabelPlacerC.h"

#include <algorithm>
#include <charconv>
#include <cstring>

namespace GUI
{
namespace
{
// A number of the view, at least 1 and below 10^6, as %.6g writes it, at the place: its six
// digits scaled to a whole number, where the scaling cannot have moved it across a half; the
// end of what it wrote. Null for any other, and where the rounding lies too near a half or
// carries into a seventh digit.
char* WriteViewNumber(char* pAt, double dValue)
{
    const double dMagnitude = dValue < 0.0 ? -dValue : dValue;
    if (!(dMagnitude >= 1.0 && dMagnitude < 1e6))
        return nullptr;
    static constexpr double aPowers[] = {1.0, 10.0, 100.0, 1e3, 1e4, 1e5, 1e6};
    // The decimals that leave six digits: 5 below 10, none from 10^5.
    int nDecimals = 5;
    while (dMagnitude >= aPowers[6 - nDecimals])
        --nDecimals;
    // The product's error is below 10^-10; a half nearer than that is left to the exact writer.
    const double dScaled = dMagnitude * aPowers[nDecimals];
    const double dFraction = dScaled - static_cast<double>(static_cast<long long>(dScaled));
    if (dFraction > 0.5 - 1e-9 && dFraction < 0.5 + 1e-9)
        return nullptr;
    const auto unDigits = static_cast<unsigned>(dScaled + 0.5);
    if (unDigits >= 1000000)
        return nullptr;
    // The scaled number has six digits (the magnitude reaches the power its decimals are
    // chosen by), found two at a time.
    static constexpr char aPairs[] = "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
                                     "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
                                     "8081828384858687888990919293949596979899";
    // The decimals up to the last that is not zero.
    const int nWhole = 6 - nDecimals;
    int nEnd = 6;
    for (unsigned unRest = unDigits; nEnd > nWhole && unRest % 10 == 0; unRest /= 10)
        --nEnd;
    if (dValue < 0.0)
        *pAt++ = '-';
    // Each digit a byte of its own, the decimals after the point; where there are none, the
    // point and the zeros land after the end.
    pAt[nWhole] = '.';
    auto PutPair = [pAt, nWhole](int n, unsigned unPair) {
        pAt[n + (n >= nWhole ? 1 : 0)] = aPairs[2 * unPair];
        pAt[n + (n + 1 >= nWhole ? 2 : 1)] = aPairs[2 * unPair + 1];
    };
    PutPair(0, unDigits / 10000);
    PutPair(2, unDigits / 100 % 100);
    PutPair(4, unDigits % 100);
    pAt += nEnd > nWhole ? nEnd + 1 : nWhole;
    return pAt;
}
} // namespace

// As printf's %.6g in the C locale, which the standard promises of to_chars, at a fraction
// of printf's cost; the view's numbers, most of a picture's, at a fraction of to_chars' own.
char* WriteSvgNumber(char* pAt, double dValue)
{
    if (char* pEnd = WriteViewNumber(pAt, dValue))
        return pEnd;
    return std::to_chars(pAt, pAt + SVG_NUMBER_CHARS, dValue, std::chars_format::general, 6).ptr;
}

void AppendSvgNumber(std::string& strOut, double dValue)
{
    char szText[SVG_NUMBER_CHARS];
    strOut.append(szText, static_cast<size_t>(WriteSvgNumber(szText, dValue) - szText));
}

std::string SvgNumber(double dValue)
{
    std::string strText;
    AppendSvgNumber(strText, dValue);
    return strText;
}

std::string SvgEscape(const std::string& strText)
{
    std::string strOut;
    for (char c : strText)
    {
        switch (c)
        {
        case '<': strOut += "&lt;"; break;
        case '>': strOut += "&gt;"; break;
        case '&': strOut += "&amp;"; break;
        case '"': strOut += "&quot;"; break;
        default: strOut += c;
        }
    }
    return strOut;
}

std::vector<std::string> SvgTextLines(const std::string& strText)
{
    std::vector<std::string> vecLines;
    for (size_t nStart = 0; nStart <= strText.size();)
    {
        const size_t nEnd = std::min(strText.find('\n', nStart), strText.size());
        vecLines.push_back(strText.substr(nStart, nEnd - nStart));
        nStart = nEnd + 1;
    }
    return vecLines;
}

std::string SvgTextElement(const char* pszClass, double dX, double dY, const char* pszAnchor, double dFontSize,
                           const std::string& strText)
{
    std::string strOut = "<text class=\"" + std::string(pszClass) + "\" x=\"" + SvgNumber(dX) + "\" y=\"" + SvgNumber(dY) +
                         "\" font-size=\"" + SvgNumber(dFontSize) + "\"";
    if (std::strcmp(pszAnchor, "start") != 0)
        strOut += " text-anchor=\"" + std::string(pszAnchor) + "\"";
    if (strText.find('\n') == std::string::npos)
        return strOut + ">" + SvgEscape(strText) + "</text>";
    // A line break starts the next line under the first, as the labels' boxes reckon them.
    strOut += ">";
    const std::string strLineX = "<tspan x=\"" + SvgNumber(dX) + "\"";
    const std::string strNextLine = strLineX + " dy=\"" + SvgNumber(SvgLabelPlacerC::LINE_SPACING * dFontSize) + "\"";
    const std::vector<std::string> vecLines = SvgTextLines(strText);
    for (size_t nLine = 0; nLine < vecLines.size(); ++nLine)
        strOut += (nLine == 0 ? strLineX : strNextLine) + ">" + SvgEscape(vecLines[nLine]) + "</tspan>";
    return strOut + "</text>";
}
} // namespace GUI
