#include "GUI/SvgText.h"

#include "GUI/SvgLabelPlacerC.h"

#include <algorithm>
#include <charconv>
#include <cstring>

namespace GUI
{
// As printf's %.6g in the C locale, which the standard promises of to_chars, at a fraction
// of printf's cost.
void AppendSvgNumber(std::string& strOut, double dValue)
{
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
