#include "GUI/SvgText.h"

#include <cstdio>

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
} // namespace GUI
