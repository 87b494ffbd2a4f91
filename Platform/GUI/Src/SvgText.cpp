#include "GUI/SvgText.h"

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

std::string SvgTextElement(const char* pszClass, double dX, double dY, const char* pszAnchor, double dFontSize,
                           const std::string& strText)
{
    std::string strOut = "<text class=\"" + std::string(pszClass) + "\" x=\"" + SvgNumber(dX) + "\" y=\"" + SvgNumber(dY) +
                         "\" font-size=\"" + SvgNumber(dFontSize) + "\"";
    if (std::strcmp(pszAnchor, "start") != 0)
        strOut += " text-anchor=\"" + std::string(pszAnchor) + "\"";
    return strOut + ">" + SvgEscape(strText) + "</text>";
}
} // namespace GUI
