#include "GUI/SvgText.h"

#include "GUI/SvgLabelPlacerC.h"

#include <algorithm>
#include <charconv>
#include <cstring>

namespace GUI
{
namespace
{
// A number of the view, at least 1 and below 10^6, as %.6g writes it, into the text: its six
// digits scaled to a whole number, where the scaling cannot have moved it across a half. False
// for any other, and where the rounding lies too near a half or carries into a seventh digit.
bool AppendViewNumber(std::string& strOut, double dValue)
{
    const double dMagnitude = dValue < 0.0 ? -dValue : dValue;
    if (!(dMagnitude >= 1.0 && dMagnitude < 1e6))
        return false;
    static constexpr double aPowers[] = {1.0, 10.0, 100.0, 1e3, 1e4, 1e5, 1e6};
    // The decimals that leave six digits: 5 below 10, none from 10^5.
    int nDecimals = 5;
    while (dMagnitude >= aPowers[6 - nDecimals])
        --nDecimals;
    // The product's error is below 10^-10; a half nearer than that is left to the exact writer.
    const double dScaled = dMagnitude * aPowers[nDecimals];
    const double dFraction = dScaled - static_cast<double>(static_cast<long long>(dScaled));
    if (dFraction > 0.5 - 1e-9 && dFraction < 0.5 + 1e-9)
        return false;
    long long llDigits = static_cast<long long>(dScaled + 0.5);
    if (llDigits >= 1000000)
        return false;
    char szText[24];
    char* pEnd = szText + sizeof szText;
    char* pAt = pEnd;
    // The decimals from the last, those ending in zero left out, then the whole part.
    bool bDecimals = false;
    for (int n = 0; n < nDecimals; ++n)
    {
        const char cDigit = static_cast<char>('0' + llDigits % 10);
        llDigits /= 10;
        if (bDecimals || cDigit != '0')
        {
            *--pAt = cDigit;
            bDecimals = true;
        }
    }
    if (bDecimals)
        *--pAt = '.';
    do
    {
        *--pAt = static_cast<char>('0' + llDigits % 10);
        llDigits /= 10;
    } while (llDigits != 0);
    if (dValue < 0.0)
        *--pAt = '-';
    strOut.append(pAt, pEnd);
    return true;
}
} // namespace

// As printf's %.6g in the C locale, which the standard promises of to_chars, at a fraction
// of printf's cost; the view's numbers, most of a picture's, at a fraction of to_chars' own.
void AppendSvgNumber(std::string& strOut, double dValue)
{
    if (AppendViewNumber(strOut, dValue))
        return;
    char szText[40];
    strOut.append(szText, std::to_chars(szText, szText + sizeof szText, dValue, std::chars_format::general, 6).ptr);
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
