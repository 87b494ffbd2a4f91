#include "GUI/SvgText.h"

#include <cstdio>
#include <cstring>

namespace GUI
{
std::string SvgNumber(double dValue)
{
    char szText[40];
    std::snprintf(szText, sizeof szText, "%.6g", dValue);
    return szText;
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
