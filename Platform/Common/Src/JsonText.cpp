#include "UTL/JsonText.h"

#include "Common/StringC.h"

#include <charconv>
#include <cmath>

namespace UTL
{
std::string JsonQuote(const std::string& strText)
{
    static const char s_szHex[] = "0123456789abcdef";
    const std::string strUtf8 = StringC::FromUtf8(strText).ToUtf8();
    std::string strOut = "\"";
    for (const char c : strUtf8)
    {
        const unsigned char uc = static_cast<unsigned char>(c);
        switch (c)
        {
        case '"': strOut += "\\\""; break;
        case '\\': strOut += "\\\\"; break;
        case '\n': strOut += "\\n"; break;
        case '\r': strOut += "\\r"; break;
        case '\t': strOut += "\\t"; break;
        default:
            if (uc < 0x20 || uc == 0x7f)
            {
                strOut += "\\u00";
                strOut += s_szHex[uc >> 4];
                strOut += s_szHex[uc & 0xf];
            }
            else
            {
                strOut += c;
            }
        }
    }
    return strOut + "\"";
}

std::string JsonNumber(double dValue)
{
    if (!std::isfinite(dValue))
    {
        return "null";
    }
    char szBuffer[32];
    const std::to_chars_result oResult = std::to_chars(szBuffer, szBuffer + sizeof szBuffer, dValue);
    return std::string(szBuffer, oResult.ptr);
}
} // namespace UTL
